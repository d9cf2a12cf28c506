// Teksten van het venster voor het exporteren van een gesprek (Nederlands).
export default {
  conversationExport: {
    title: 'Gesprek exporteren',
    contains: 'Het .zip-bestand bevat:',
    conversationJson: 'Elk bericht, elke toolaanroep met argumenten en resultaat, de voorgestelde stappen en wat u ermee deed, de aanbieder en het model, tijden en tokengebruik.',
    transcriptMd: 'Hetzelfde gesprek, leesbaar voor een mens.',
    figures: {
      one: 'De {count} figuur die de Copilot in dit gesprek heeft gemaakt.',
      other: 'De {count} figuren die de Copilot in dit gesprek heeft gemaakt.'
    },
    neverIncluded: 'Nooit inbegrepen: eventdata, API-sleutels of andere referenties.',
    replaceNames: 'Bestandsnamen en mappaden vervangen door plaatsaanduidingen',
    replaceHint: 'Zoals {file} en {folder}, overal in de export dezelfde.',
    nothingUploaded: 'Er wordt niets geüpload. U kiest zelf waar u het opslaat en naar wie u het stuurt.',
    cancel: 'Annuleren',
    save: 'Opslaan…',
    zipFilter: 'Zip-archief',
    failureTitle: 'Gesprek exporteren',
    saved: 'Gesprek opgeslagen als {file}.',
    menuEntry: 'Gesprek exporteren…'
  }
};
