// Texts of the conversation export dialog (Serbian, Latin script).
export default {
  conversationExport: {
    title: 'Izvoz razgovora',
    contains: '.zip datoteka će sadržati:',
    conversationJson: 'Svaku poruku, svaki poziv alata sa argumentima i rezultatom, predložene korake i šta ste s njima uradili, dobavljača i model, vremena i potrošnju tokena.',
    transcriptMd: 'Isti razgovor, čitljiv za čoveka.',
    figures: {
      one: '{count} slika koju je Copilot napravio u ovom razgovoru.',
      few: '{count} slike koje je Copilot napravio u ovom razgovoru.',
      other: '{count} slika koje je Copilot napravio u ovom razgovoru.'
    },
    neverIncluded: 'Nikad se ne uključuju: podaci događaja, API ključevi ni drugi akreditivi.',
    replaceNames: 'Zameni nazive datoteka i putanje fascikli oznakama',
    replaceHint: 'Kao što su {file} i {folder}, iste u celom izvozu.',
    nothingUploaded: 'Ništa se ne otprema. Vi birate gde ćete ga sačuvati i kome ćete ga poslati.',
    cancel: 'Otkaži',
    save: 'Sačuvaj…',
    zipFilter: 'Zip arhiva',
    failureTitle: 'Izvoz razgovora',
    saved: 'Razgovor je sačuvan kao {file}.',
    menuEntry: 'Izvezi razgovor…'
  }
};
