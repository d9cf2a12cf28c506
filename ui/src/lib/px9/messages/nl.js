// Teksten van de PX-9-kaart en het paneel voor AI-gestuurde gating (Nederlands).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Zeker',
      qualified: 'Beantwoord met kanttekeningen',
      declined: 'Geweigerd',
      confidentBlurb: 'Binnen het repertoire, en deze cellen lijken op de trainingsdata.',
      qualifiedBlurb: 'Bruikbaar, maar lees de kanttekeningen voordat u op de getallen vertrouwt.',
      declinedBlurb: 'Buiten de competentie van dit model. Geen populaties gerapporteerd.',
      cells: 'Cellen:',
      distribution: {
        unknown: 'kon niet worden beoordeeld — deze build bevat geen statistieken van de trainingsvariëteit',
        notComparable: 'slechts deels gecontroleerd — sommige markers onleesbaar',
        partialNote: '({pct}% van de cellen die het kon zien; de niet-gelezen markers vallen erbuiten)',
        typical: 'typisch voor de trainingsdata',
        shifted: 'verschoven ten opzichte van de trainingsdata',
        farOutside: 'ver buiten de trainingsdata',
        note: '({pct}% buiten het getrainde gebied; ~1% is normaal)'
      },
      whyDeclined: 'Waarom het model weigerde',
      whatInstead: 'Wat u in plaats daarvan kunt doen:',
      callsHeading: 'De eigen classificatie van het model — per cel, % van alle events',
      notMeasurable: 'niet meetbaar — de stap {step} kwam met geen enkele cel overeen',
      notAnswered: {
        unusableGate: 'niet beantwoord — geen bruikbare gate; de eigen controle van het model houdt op dit bestand geen stand',
        abstain: 'niet beantwoord — het model heeft dit bestand afgewezen'
      },
      pctTitle: '{pct}% van alle events in het bestand',
      cellCount: { one: '{count} cel', other: '{count} cellen' },
      callsNote:
        'Dit zijn de classificaties per cel van het model, nuttig om te beoordelen hoe goed het bij dit bestand past. De te rapporteren getallen komen uit de gates hieronder, nadat u ze hebt gecontroleerd en toegepast — die worden berekend uit de geometrie van de gates, niet uit het model.',
      stepsProposed: { one: '{count} stap voorgesteld', other: '{count} stappen voorgesteld' },
      stepsReview: '— controleer ze in de gatelijst',
      proposedGates: 'Voorgestelde gates — 2D-benadering van de classificatie van het model',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured}% gevangen · {extra}% extra',
      fidelityTitle:
        'Van de cellen die het model selecteerde, valt {captured}% binnen deze polygoon. Van de cellen daarbinnen is {extra}% NIET door het model geselecteerd.',
      create: 'Deze gates maken — controleer voor het opslaan',
      createNote: 'Het model stelt voor; het schrijft nooit zelf gates. Een grens hier aanpassen is het correctiesignaal waarmee het beter wordt.',
      unusable: {
        one: 'Geen bruikbare gate voor {names}: een tweedimensionale grens rond die populatie zou meer cellen bevatten die het model afwees dan cellen die het selecteerde. De populatie wordt hierboven nog steeds gerapporteerd.',
        other:
          'Geen bruikbare gate voor {names}: een tweedimensionale grens rond die populaties zou meer cellen bevatten die het model afwees dan cellen die het selecteerde. De populaties worden hierboven nog steeds gerapporteerd.'
      },
      notAttempted: 'Niet geprobeerd',
      neverTrained: '(nooit op getraind): {names}',
      detail: 'details van model en panel',
      sample: 'Sample:',
      eventCount: { one: '({count} event)', other: '({count} events)' },
      model: 'Model:',
      markersRead: 'Gelezen markers ({count}):',
      notReadable: 'Onleesbaar ({count}):',
      notReadableNote: '— aanwezig in het panel, maar niet in de woordenschat van het model'
    },
    list: {
      heading: 'Voorgesteld — nog geen gates',
      stepCount: { one: '{count} stap', other: '{count} stappen' },
      decided: '{decided}/{total}',
      scatterCleanup: 'scatteropschoning — teken in de plot',
      cut: '{marker} {direction} · grens {value}',
      cutNoValue: '{marker} {direction}',
      low: 'laag',
      high: 'hoog',
      captured: '{percent}% gevangen',
      nothingSelected: 'niets van wat het model selecteerde',
      extraAll: '>99% extra',
      extra: '{percent}% extra',
      keeps: 'behoudt {percent}% van de populatie',
      gatedOn: 'Gegate op',
      readsAs: 'Leest als',
      alsoReads: 'Leest ook',
      nothingBeyond: 'Niets buiten de gates zelf.',
      noRule: 'Geen marker beperkt deze selectie — het model scheidt haar op niets in dit panel.',
      waitingOn: 'wacht op {name}',
      skipped: 'overgeslagen',
      undoSkip: 'Terugzetten',
      undoSkipTitle: 'Deze stap terugzetten, met elke stap eronder die erop wachtte',
      orphaned: 'niet gemaakt — {name} is overgeslagen',
      preview: 'Voorbeeld',
      stopPreview: 'Voorbeeld stoppen',
      previewAxesTitle: 'De plot op de assen van deze stap zetten',
      previewCutTitle: 'Deze grens in de plot tonen',
      draw: 'Tekenen',
      drawing: 'Teken hem in de plot…',
      cancel: 'Annuleren',
      useExisting: '“{name}” gebruiken',
      useExistingTitle: 'De gate gebruiken die u al op deze assen tekende, in plaats van een nieuwe te tekenen',
      apply: 'Toepassen',
      revise: 'Herzien',
      skip: 'Overslaan',
      strictness: 'Strengheid',
      allPending: 'alle nog niet geaccepteerde stappen',
      strictnessHint: 'Strenger houdt bij elke stap alleen de cellen waarvan het model het zekerst is — zo vindt het een zuiverdere en kleinere populatie.',
      cutStrictness: 'Strengheid van de grens — hoger is strenger, en past elke stap onder deze opnieuw aan.',
      level: '{name} p{percentile}',
      Widest: 'Breedst',
      Inclusive: 'Ruim',
      Balanced: 'Gebalanceerd',
      Strict: 'Streng'
    },
    preview: {
      noBoundary: 'geen grens voor te stellen — de plot staat op de assen waarop u zou tekenen',
      insideButMissing: 'grens getoond binnen {population} — maar {names} is nog niet getekend, dus dit is een bredere populatie',
      insideButMissingMany: 'grens getoond binnen {population} — maar {names} zijn nog niet getekend, dus dit is een bredere populatie',
      inside: 'grens getoond binnen {population}',
      allButMissing: 'grens getoond tegen ALLE events — {names} is nog niet getekend',
      allButMissingMany: 'grens getoond tegen ALLE events — {names} zijn nog niet getekend',
      all: 'grens getoond tegen alle events'
    },
    chain: {
      needsParent: '{label} heeft eerst een toegepaste ouder nodig.',
      noAxes: '{label} heeft geen assen in dit bestand.',
      couldNotCreate: 'Kon {label} niet maken: {error}',
      couldNotRefitStep: 'Kon {label} niet opnieuw aanpassen: {error}',
      couldNotRefit: 'Kon niet opnieuw aanpassen: {error}'
    },
    compensation: {
      title: 'Compensatie voor PX-9-gates',
      useAcquisition:
        'PX-9 heeft deze gates aangepast met de acquisitiecompensatie van dit bestand (de eigen ingebedde matrix). Het bestand is nu ongecompenseerd of gebruikt een andere matrix, dus de gates zouden andere populaties tellen. Dit bestand omzetten naar de acquisitiecompensatie en de gates maken?',
      useAcquisitionConfirm: 'Acquisitiecompensatie gebruiken en toepassen',
      useRaw:
        'PX-9 heeft deze gates aangepast op ongecompenseerde data, omdat dit bestand geen bruikbare acquisitiematrix heeft. Het bestand is nu gecompenseerd, dus de gates zouden andere populaties tellen. Compensatie voor dit bestand uitzetten en de gates maken?',
      useRawConfirm: 'Compensatie uitzetten en toepassen'
    }
  },
  aiGating: {
    button: 'AI-gestuurde gating',
    title: 'AI-gestuurde gating',
    close: 'Sluiten',
    runModel: 'Populaties bepalen met het Quarivent-model',
    runModelHint: 'Ons eigen getrainde model — draait lokaal, zonder API-sleutel, en zegt waarvoor het wel en niet kan instaan.',
    readingCells: { one: '{count} cel lezen…', other: '{count} cellen lezen…' },
    elapsed: '{elapsed}s',
    elapsedOfEstimate: '{elapsed}s / ~{estimate}s',
    elapsedOverran: '{elapsed}s — langer dan verwacht',
    openFileFirst: 'Open eerst een FCS-bestand.'
  }
};
