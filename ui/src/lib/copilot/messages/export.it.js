// Testi della finestra di esportazione delle conversazioni (italiano).
export default {
  conversationExport: {
    title: 'Esporta conversazione',
    contains: 'Il file .zip conterrà:',
    conversationJson: 'Ogni messaggio, ogni chiamata agli strumenti con argomenti e risultato, i passaggi proposti e cosa ne hai fatto, provider e modello, tempi e uso dei token.',
    transcriptMd: 'La stessa conversazione, leggibile da una persona.',
    figures: {
      one: 'La {count} figura che il Copilot ha costruito in questa conversazione.',
      other: 'Le {count} figure che il Copilot ha costruito in questa conversazione.'
    },
    neverIncluded: 'Mai inclusi: dati degli eventi, chiavi API o altre credenziali.',
    replaceNames: 'Sostituisci nomi di file e percorsi delle cartelle con segnaposto',
    replaceHint: 'Come {file} e {folder}, uguali in tutta l’esportazione.',
    nothingUploaded: 'Non viene caricato nulla. Scegli tu dove salvarlo e a chi inviarlo.',
    cancel: 'Annulla',
    save: 'Salva…',
    zipFilter: 'Archivio zip',
    failureTitle: 'Esportazione conversazione',
    saved: 'Conversazione salvata come {file}.',
    menuEntry: 'Esporta conversazione…'
  }
};
