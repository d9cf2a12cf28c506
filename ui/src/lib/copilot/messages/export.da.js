// Texts of the conversation export dialog (Danish).
export default {
  conversationExport: {
    title: 'Eksportér samtale',
    contains: '.zip-filen vil indeholde:',
    conversationJson: 'Hver besked, hvert værktøjskald med argumenter og resultat, de foreslåede trin og hvad du gjorde med dem, udbyderen og modellen, tider og tokenforbrug.',
    transcriptMd: 'Den samme samtale i en form, et menneske kan læse.',
    figures: {
      one: 'Den {count} figur, Copilot byggede i samtalen.',
      other: 'De {count} figurer, Copilot byggede i samtalen.'
    },
    neverIncluded: 'Medtages aldrig: eventdata, API-nøgler eller andre legitimationsoplysninger.',
    replaceNames: 'Erstat filnavne og mappestier med pladsholdere',
    replaceHint: 'Såsom {file} og {folder}, de samme i hele eksporten.',
    nothingUploaded: 'Intet uploades. Du vælger, hvor den gemmes, og hvem den sendes til.',
    cancel: 'Annuller',
    save: 'Gem…',
    zipFilter: 'Zip-arkiv',
    failureTitle: 'Samtaleeksport',
    saved: 'Samtalen blev gemt som {file}.',
    menuEntry: 'Eksportér samtale…'
  }
};
