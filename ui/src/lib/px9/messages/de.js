// Texte der PX-9-Karte und des KI-Gating-Panels (Deutsch).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Sicher',
      qualified: 'Mit Vorbehalten beantwortet',
      declined: 'Abgelehnt',
      confidentBlurb: 'Im Repertoire, und diese Zellen ähneln den Trainingsdaten.',
      qualifiedBlurb: 'Verwendbar, aber lesen Sie die Vorbehalte, bevor Sie sich auf die Zahlen stützen.',
      declinedBlurb: 'Außerhalb der Kompetenz dieses Modells. Keine Populationen gemeldet.',
      cells: 'Zellen:',
      distribution: {
        unknown: 'nicht beurteilbar — dieser Build enthält keine Statistik der Trainingsdaten',
        notComparable: 'nur teilweise geprüft — einige Marker nicht lesbar',
        partialNote: '({pct} % der Zellen, die es sehen konnte; die ungelesenen Marker sind nicht abgedeckt)',
        typical: 'typisch für die Trainingsdaten',
        shifted: 'gegenüber den Trainingsdaten verschoben',
        farOutside: 'weit außerhalb der Trainingsdaten',
        note: '({pct} % außerhalb des trainierten Bereichs; ~1 % ist normal)'
      },
      whyDeclined: 'Warum das Modell abgelehnt hat',
      whatInstead: 'Was Sie stattdessen tun können:',
      callsHeading: 'Die eigene Einschätzung des Modells — pro Zelle, % aller Ereignisse',
      notMeasurable: 'nicht messbar — der Schritt {step} traf keine Zellen',
      notAnswered: {
        unusableGate: 'nicht beantwortet — kein verwendbares Gate; die eigene Prüfung des Modells hält auf dieser Datei nicht',
        abstain: 'nicht beantwortet — das Modell hat diese Datei abgelehnt'
      },
      pctTitle: '{pct} % aller Ereignisse der Datei',
      cellCount: { one: '{count} Zelle', other: '{count} Zellen' },
      callsNote:
        'Dies sind die Einschätzungen des Modells pro Zelle, nützlich, um zu beurteilen, wie gut es zu dieser Datei passt. Die zu berichtenden Zahlen stammen aus den Gates unten, sobald Sie sie geprüft und angewendet haben — diese werden aus der Gate-Geometrie berechnet, nicht vom Modell.',
      stepsProposed: { one: '{count} Schritt vorgeschlagen', other: '{count} Schritte vorgeschlagen' },
      stepsReview: '— prüfen Sie sie in der Gate-Liste',
      proposedGates: 'Vorgeschlagene Gates — 2D-Näherung der Einschätzung des Modells',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured} % erfasst · {extra} % zusätzlich',
      fidelityTitle:
        'Von den Zellen, die das Modell ausgewählt hat, liegen {captured} % in diesem Polygon. Von den Zellen darin wurden {extra} % NICHT vom Modell ausgewählt.',
      create: 'Diese Gates erstellen — vor dem Speichern prüfen',
      createNote: 'Das Modell schlägt vor; es schreibt nie selbst Gates. Eine hier angepasste Grenze ist das Korrektursignal, das es verbessert.',
      unusable: {
        one: 'Kein verwendbares Gate für {names}: Eine zweidimensionale Grenze um diese Population würde mehr vom Modell abgelehnte als ausgewählte Zellen einschließen. Die Population wird oben trotzdem gemeldet.',
        other:
          'Kein verwendbares Gate für {names}: Eine zweidimensionale Grenze um diese Populationen würde mehr vom Modell abgelehnte als ausgewählte Zellen einschließen. Die Populationen werden oben trotzdem gemeldet.'
      },
      notAttempted: 'Nicht versucht',
      neverTrained: '(nie darauf trainiert): {names}',
      detail: 'Modell- & Panel-Details',
      sample: 'Probe:',
      eventCount: { one: '({count} Ereignis)', other: '({count} Ereignisse)' },
      model: 'Modell:',
      markersRead: 'Gelesene Marker ({count}):',
      notReadable: 'Nicht lesbar ({count}):',
      notReadableNote: '— im Panel vorhanden, aber nicht im Vokabular des Modells'
    },
    list: {
      heading: 'Vorgeschlagen — noch keine Gates',
      stepCount: { one: '{count} Schritt', other: '{count} Schritte' },
      decided: '{decided}/{total}',
      scatterCleanup: 'Scatter-Bereinigung — auf dem Plot zeichnen',
      cut: '{marker} {direction} · Schnitt {value}',
      cutNoValue: '{marker} {direction}',
      low: 'niedrig',
      high: 'hoch',
      captured: '{percent} % erfasst',
      nothingSelected: 'nichts, was das Modell ausgewählt hat',
      extraAll: '>99 % zusätzlich',
      extra: '{percent} % zusätzlich',
      keeps: 'behält {percent} % der Population',
      gatedOn: 'Gegated auf',
      readsAs: 'Liest sich als',
      alsoReads: 'Liest außerdem',
      nothingBeyond: 'Nichts über die Gates selbst hinaus.',
      noRule: 'Kein Marker schränkt diese Auswahl ein — das Modell trennt sie an nichts in diesem Panel.',
      waitingOn: 'wartet auf {name}',
      skipped: 'übersprungen',
      undoSkip: 'Überspringen rückgängig',
      undoSkipTitle: 'Diesen Schritt zurückholen, und jeden Schritt darunter, der auf ihn gewartet hat',
      orphaned: 'nicht erstellt — {name} wurde übersprungen',
      preview: 'Vorschau',
      stopPreview: 'Vorschau beenden',
      previewAxesTitle: 'Den Plot auf die Achsen dieses Schritts stellen',
      previewCutTitle: 'Diesen Schnitt auf dem Plot zeigen',
      draw: 'Zeichnen',
      drawing: 'Auf dem Plot zeichnen…',
      cancel: 'Abbrechen',
      useExisting: '„{name}“ verwenden',
      useExistingTitle: 'Das schon auf diesen Achsen gezeichnete Gate verwenden, statt ein weiteres zu zeichnen',
      apply: 'Anwenden',
      revise: 'Überarbeiten',
      skip: 'Überspringen',
      strictness: 'Strenge',
      allPending: 'alle noch nicht übernommenen Schritte',
      strictnessHint: 'Strenger behält bei jedem Schritt nur die Zellen, bei denen sich das Modell am sichersten ist — so findet es eine reinere und kleinere Population.',
      cutStrictness: 'Schnittstrenge — höher ist strenger und passt jeden Schritt darunter neu an.',
      level: '{name} p{percentile}',
      Widest: 'Am weitesten',
      Inclusive: 'Einschließend',
      Balanced: 'Ausgewogen',
      Strict: 'Streng'
    },
    preview: {
      noBoundary: 'keine Grenze vorzuschlagen — der Plot zeigt die Achsen, auf denen Sie zeichnen würden',
      insideButMissing: 'Grenze innerhalb von {population} gezeigt — aber {names} ist noch nicht gezeichnet, daher ist dies eine weitere Population',
      insideButMissingMany: 'Grenze innerhalb von {population} gezeigt — aber {names} sind noch nicht gezeichnet, daher ist dies eine weitere Population',
      inside: 'Grenze innerhalb von {population} gezeigt',
      allButMissing: 'Grenze gegen ALLE Ereignisse gezeigt — {names} ist noch nicht gezeichnet',
      allButMissingMany: 'Grenze gegen ALLE Ereignisse gezeigt — {names} sind noch nicht gezeichnet',
      all: 'Grenze gegen alle Ereignisse gezeigt'
    },
    chain: {
      needsParent: 'Für {label} muss zuerst das übergeordnete Gate angewendet werden.',
      noAxes: '{label} hat in dieser Datei keine Achsen.',
      couldNotCreate: '{label} konnte nicht erstellt werden: {error}',
      couldNotRefitStep: '{label} konnte nicht neu angepasst werden: {error}',
      couldNotRefit: 'Neuanpassung fehlgeschlagen: {error}'
    },
    compensation: {
      title: 'Kompensation für PX-9-Gates',
      useAcquisition:
        'PX-9 hat diese Gates mit der Erfassungskompensation dieser Datei (ihrer eigenen eingebetteten Matrix) angepasst. Die Datei ist derzeit unkompensiert oder verwendet eine andere Matrix, daher würden die Gates andere Populationen zählen. Diese Datei auf ihre Erfassungskompensation umstellen und die Gates erstellen?',
      useAcquisitionConfirm: 'Erfassungskompensation verwenden und anwenden',
      useRaw:
        'PX-9 hat diese Gates auf unkompensierten Daten angepasst, weil diese Datei keine verwendbare Erfassungsmatrix hat. Die Datei ist derzeit kompensiert, daher würden die Gates andere Populationen zählen. Kompensation für diese Datei ausschalten und die Gates erstellen?',
      useRawConfirm: 'Kompensation ausschalten und anwenden'
    }
  },
  aiGating: {
    button: 'KI-gestütztes Gating',
    title: 'KI-gestütztes Gating',
    close: 'Schließen',
    runModel: 'Populationen mit dem Quarivent-Modell bestimmen',
    runModelHint: 'Unser eigenes trainiertes Modell — läuft lokal, ohne API-Schlüssel, und sagt, wofür es antworten kann und wofür nicht.',
    readingCells: { one: 'Lese {count} Zelle…', other: 'Lese {count} Zellen…' },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s — länger als erwartet',
    openFileFirst: 'Öffnen Sie zuerst eine FCS-Datei.'
  }
};
