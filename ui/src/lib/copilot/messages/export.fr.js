// Textes de la boîte d’export des conversations (français).
export default {
  conversationExport: {
    title: 'Exporter la conversation',
    contains: 'Le fichier .zip contiendra :',
    conversationJson: 'Chaque message, chaque appel d’outil avec ses arguments et son résultat, les étapes proposées et ce que vous en avez fait, le fournisseur et le modèle, les durées et l’usage des tokens.',
    transcriptMd: 'La même conversation, lisible par une personne.',
    figures: {
      one: 'La figure ({count}) que le Copilot a construite dans cette conversation.',
      other: 'Les {count} figures que le Copilot a construites dans cette conversation.'
    },
    neverIncluded: 'Jamais inclus : données d’événements, clés API ou autres identifiants.',
    replaceNames: 'Remplacer les noms de fichiers et les chemins de dossiers par des substituts',
    replaceHint: 'Comme {file} et {folder}, identiques dans tout l’export.',
    nothingUploaded: 'Rien n’est envoyé. Vous choisissez où l’enregistrer et à qui l’envoyer.',
    cancel: 'Annuler',
    save: 'Enregistrer…',
    zipFilter: 'Archive zip',
    failureTitle: 'Export de la conversation',
    saved: 'Conversation enregistrée sous {file}.',
    menuEntry: 'Exporter la conversation…'
  }
};
