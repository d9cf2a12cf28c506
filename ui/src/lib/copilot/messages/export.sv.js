// Texts of the conversation export dialog (Swedish).
export default {
  conversationExport: {
    title: 'Exportera konversation',
    contains: '.zip-filen kommer att innehålla:',
    conversationJson: 'Varje meddelande, varje verktygsanrop med argument och resultat, de föreslagna stegen och vad du gjorde med dem, leverantören och modellen, tider och tokenanvändning.',
    transcriptMd: 'Samma konversation, läsbar för en människa.',
    figures: {
      one: 'Den {count} figur som Copilot byggde i konversationen.',
      other: 'De {count} figurer som Copilot byggde i konversationen.'
    },
    neverIncluded: 'Ingår aldrig: händelsedata, API-nycklar eller andra inloggningsuppgifter.',
    replaceNames: 'Ersätt filnamn och mappsökvägar med platshållare',
    replaceHint: 'Som {file} och {folder}, desamma i hela exporten.',
    nothingUploaded: 'Inget laddas upp. Du väljer var den sparas och vem den skickas till.',
    cancel: 'Avbryt',
    save: 'Spara…',
    zipFilter: 'Zip-arkiv',
    failureTitle: 'Konversationsexport',
    saved: 'Konversationen sparades som {file}.',
    menuEntry: 'Exportera konversation…'
  }
};
