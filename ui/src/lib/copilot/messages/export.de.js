// Texts of the conversation export dialog (German).
export default {
  conversationExport: {
    title: 'Unterhaltung exportieren',
    contains: 'Die .zip-Datei enthält:',
    conversationJson: 'Jede Nachricht, jeden Werkzeugaufruf mit Argumenten und Ergebnis, die vorgeschlagenen Schritte und was Sie damit getan haben, Anbieter und Modell, Zeiten und Tokenverbrauch.',
    transcriptMd: 'Dieselbe Unterhaltung, für Menschen lesbar.',
    figures: {
      one: 'Die {count} Abbildung, die der Copilot in dieser Unterhaltung erstellt hat.',
      other: 'Die {count} Abbildungen, die der Copilot in dieser Unterhaltung erstellt hat.'
    },
    neverIncluded: 'Nie enthalten: Ereignisdaten, API-Schlüssel oder andere Zugangsdaten.',
    replaceNames: 'Dateinamen und Ordnerpfade durch Platzhalter ersetzen',
    replaceHint: 'Etwa {file} und {folder}, im ganzen Export dieselben.',
    nothingUploaded: 'Nichts wird hochgeladen. Sie wählen, wo Sie die Datei speichern und wem Sie sie senden.',
    cancel: 'Abbrechen',
    save: 'Speichern…',
    zipFilter: 'Zip-Archiv',
    failureTitle: 'Export der Unterhaltung',
    saved: 'Unterhaltung gespeichert als {file}.',
    menuEntry: 'Unterhaltung exportieren…'
  }
};
