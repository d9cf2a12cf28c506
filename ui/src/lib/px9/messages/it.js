// Testi della scheda PX-9 e del pannello di gating guidato dall’IA (italiano).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Affidabile',
      qualified: 'Risposta con riserve',
      declined: 'Rifiutato',
      confidentBlurb: 'Nel suo repertorio, e queste cellule somigliano ai dati di addestramento.',
      qualifiedBlurb: 'Utilizzabile, ma leggi le riserve prima di fidarti dei numeri.',
      declinedBlurb: 'Fuori dalla competenza di questo modello. Nessuna popolazione riportata.',
      cells: 'Cellule:',
      distribution: {
        unknown: 'non valutabile – questa build non contiene statistiche della varietà di addestramento',
        notComparable: 'verificato solo in parte – alcuni marcatori sono illeggibili',
        partialNote: '({pct}% delle cellule che ha potuto vedere; i marcatori non letti non sono coperti)',
        typical: 'tipico dei dati di addestramento',
        shifted: 'spostato rispetto ai dati di addestramento',
        farOutside: 'molto al di fuori dei dati di addestramento',
        note: '({pct}% fuori dalla regione addestrata; ~1% è normale)'
      },
      whyDeclined: 'Perché il modello ha rifiutato',
      whatInstead: 'Che cosa fare invece:',
      callsHeading: 'La classificazione del modello – per cellula, % di tutti gli eventi',
      notMeasurable: 'non misurabile – il passaggio {step} non corrisponde ad alcuna cellula',
      notAnswered: {
        unusableGate: 'senza risposta – nessun gate utilizzabile; il controllo del modello stesso non regge su questo file',
        abstain: 'senza risposta – il modello ha rifiutato questo file'
      },
      pctTitle: '{pct}% di tutti gli eventi del file',
      cellCount: { one: '{count} cellula', other: '{count} cellule' },
      callsNote:
        'Queste sono le classificazioni per cellula del modello, utili per giudicare quanto si adatta a questo file. Le cifre da riportare vengono dai gate qui sotto, dopo averli verificati e applicati – sono calcolate dalla geometria dei gate, non dal modello.',
      stepsProposed: { one: '{count} passaggio proposto', other: '{count} passaggi proposti' },
      stepsReview: '– verificali nell’elenco dei gate',
      proposedGates: 'Gate proposti – approssimazione 2D della classificazione del modello',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured}% catturato · {extra}% in più',
      fidelityTitle:
        'Delle cellule selezionate dal modello, il {captured}% cade dentro questo poligono. Delle cellule al suo interno, il {extra}% NON è stato selezionato dal modello.',
      create: 'Crea questi gate – verificali prima di salvare',
      createNote: 'Il modello propone; non scrive mai gate da solo. Regolare qui un limite è il segnale di correzione che lo migliora.',
      unusable: {
        one: 'Nessun gate utilizzabile per {names}: un limite bidimensionale attorno a quella popolazione includerebbe più cellule rifiutate dal modello che cellule selezionate. La popolazione resta indicata qui sopra.',
        other:
          'Nessun gate utilizzabile per {names}: un limite bidimensionale attorno a quelle popolazioni includerebbe più cellule rifiutate dal modello che cellule selezionate. Le popolazioni restano indicate qui sopra.'
      },
      notAttempted: 'Non tentato',
      neverTrained: '(mai addestrato su): {names}',
      detail: 'dettagli di modello e pannello',
      sample: 'Campione:',
      eventCount: { one: '({count} evento)', other: '({count} eventi)' },
      model: 'Modello:',
      markersRead: 'Marcatori letti ({count}):',
      notReadable: 'Non leggibili ({count}):',
      notReadableNote: '– presenti nel pannello ma assenti dal vocabolario del modello'
    },
    list: {
      heading: 'Proposti – non ancora gate',
      stepCount: { one: '{count} passaggio', other: '{count} passaggi' },
      decided: '{decided}/{total}',
      scatterCleanup: 'pulizia dello scatter – disegna sul grafico',
      cut: '{marker} {direction} · soglia {value}',
      cutNoValue: '{marker} {direction}',
      low: 'basso',
      high: 'alto',
      captured: '{percent}% catturato',
      nothingSelected: 'nulla di quanto selezionato dal modello',
      extraAll: '>99% in più',
      extra: '{percent}% in più',
      keeps: 'mantiene il {percent}% della popolazione',
      gatedOn: 'Gate su',
      readsAs: 'Si legge come',
      alsoReads: 'Legge anche',
      nothingBeyond: 'Niente oltre ai gate stessi.',
      noRule: 'Nessun marcatore vincola questa selezione – il modello non la separa su nulla di questo pannello.',
      waitingOn: 'in attesa di {name}',
      skipped: 'saltato',
      undoSkip: 'Annulla salto',
      undoSkipTitle: 'Ripristina questo passaggio e tutti quelli sotto che lo aspettavano',
      orphaned: 'non creato – {name} è stato saltato',
      preview: 'Anteprima',
      stopPreview: 'Ferma anteprima',
      previewAxesTitle: 'Metti il grafico sugli assi di questo passaggio',
      previewCutTitle: 'Mostra questa soglia sul grafico',
      draw: 'Disegna',
      drawing: 'Disegnalo sul grafico…',
      cancel: 'Annulla',
      useExisting: 'Usa “{name}”',
      useExistingTitle: 'Usa il gate già disegnato su questi assi invece di disegnarne un altro',
      apply: 'Applica',
      revise: 'Rivedi',
      skip: 'Salta',
      strictness: 'Rigore',
      allPending: 'tutti i passaggi non ancora accettati',
      strictnessHint: 'Più rigore mantiene solo le cellule di cui il modello è più sicuro, a ogni passaggio – così trova una popolazione più pura e più piccola.',
      cutStrictness: 'Rigore della soglia – più alto è più restrittivo, e riadatta tutti i passaggi sotto questo.',
      level: '{name} p{percentile}',
      Widest: 'Massima ampiezza',
      Inclusive: 'Inclusivo',
      Balanced: 'Bilanciato',
      Strict: 'Rigoroso'
    },
    preview: {
      noBoundary: 'nessun limite da proporre – il grafico è sugli assi su cui disegneresti',
      insideButMissing: 'limite mostrato dentro {population} – ma {names} non è ancora disegnato, quindi questa è una popolazione più ampia',
      insideButMissingMany: 'limite mostrato dentro {population} – ma {names} non sono ancora disegnati, quindi questa è una popolazione più ampia',
      inside: 'limite mostrato dentro {population}',
      allButMissing: 'limite mostrato su TUTTI gli eventi – {names} non è ancora disegnato',
      allButMissingMany: 'limite mostrato su TUTTI gli eventi – {names} non sono ancora disegnati',
      all: 'limite mostrato su tutti gli eventi'
    },
    chain: {
      needsParent: '{label} richiede che prima sia applicato il suo parent.',
      noAxes: '{label} non ha assi su questo file.',
      couldNotCreate: 'Impossibile creare {label}: {error}',
      couldNotRefitStep: 'Impossibile riadattare {label}: {error}',
      couldNotRefit: 'Impossibile riadattare: {error}'
    },
    compensation: {
      title: 'Compensazione per i gate PX-9',
      useAcquisition:
        'PX-9 ha adattato questi gate con la compensazione di acquisizione di questo file (la sua matrice incorporata). Il file è ora non compensato o usa un’altra matrice, quindi i gate conterebbero popolazioni diverse. Passare questo file alla sua compensazione di acquisizione e creare i gate?',
      useAcquisitionConfirm: 'Usa la compensazione di acquisizione e applica',
      useRaw:
        'PX-9 ha adattato questi gate su dati non compensati, perché questo file non ha una matrice di acquisizione utilizzabile. Il file è ora compensato, quindi i gate conterebbero popolazioni diverse. Disattivare la compensazione per questo file e creare i gate?',
      useRawConfirm: 'Disattiva la compensazione e applica'
    }
  },
  aiGating: {
    button: 'Gating guidato dall’IA',
    title: 'Gating guidato dall’IA',
    close: 'Chiudi',
    runModel: 'Identifica le popolazioni con il modello Quarivent',
    runModelHint: 'Il nostro modello addestrato – funziona in locale, senza chiave API, e dichiara a che cosa può e non può rispondere.',
    readingCells: { one: 'Lettura di {count} cellula…', other: 'Lettura di {count} cellule…' },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s – più del previsto',
    openFileFirst: 'Apri prima un file FCS.'
  }
};
