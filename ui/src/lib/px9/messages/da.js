// Texts of the PX-9 card and the AI-guided gating panel (Danish).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Sikker',
      qualified: 'Besvaret med forbehold',
      declined: 'Afvist',
      confidentBlurb: 'Inden for repertoiret, og cellerne ligner træningsdataene.',
      qualifiedBlurb: 'Brugbar, men læs forbeholdene, før du stoler på tallene.',
      declinedBlurb: 'Uden for modellens kompetence. Ingen populationer rapporteret.',
      cells: 'Celler:',
      distribution: {
        unknown: 'kunne ikke vurderes – dette byg har ingen statistik for træningsmangfoldigheden',
        notComparable: 'kun delvist kontrolleret – nogle markører kan ikke læses',
        partialNote: '({pct} % af de celler, den kunne se; de ulæste markører er ikke dækket)',
        typical: 'typisk for træningsdataene',
        shifted: 'forskudt fra træningsdataene',
        farOutside: 'langt uden for træningsdataene',
        note: '({pct} % uden for det trænede område; ~1 % er normalt)'
      },
      whyDeclined: 'Hvorfor modellen afviste',
      whatInstead: 'Gør i stedet dette:',
      callsHeading: 'Modellens egen vurdering – pr. celle, % af alle events',
      notMeasurable: 'ikke målbar – trinnet {step} matchede ingen celler',
      notAnswered: {
        unusableGate: 'ikke besvaret – ingen brugbar gate; modellens egen kontrol holder ikke på denne fil',
        abstain: 'ikke besvaret – modellen afviste denne fil'
      },
      pctTitle: '{pct} % af alle events i filen',
      cellCount: { one: '{count} celle', other: '{count} celler' },
      callsNote:
        'Dette er modellens vurderinger pr. celle, nyttige til at bedømme, hvor godt den passer til filen. De tal, der skal rapporteres, kommer fra gatene nedenfor, når du har gennemgået og anvendt dem – de beregnes ud fra gatens geometri, ikke ud fra modellen.',
      stepsProposed: { one: '{count} trin foreslået', other: '{count} trin foreslået' },
      stepsReview: '– gennemgå dem i gate-listen',
      proposedGates: 'Foreslåede gates – 2D-tilnærmelse af modellens vurdering',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured} % fanget · {extra} % ekstra',
      fidelityTitle:
        'Af de celler, modellen valgte, ligger {captured} % inden for polygonen. Af cellerne inden for den blev {extra} % IKKE valgt af modellen.',
      create: 'Opret disse gates – gennemgå før du gemmer',
      createNote: 'Modellen foreslår; den skriver aldrig gates på egen hånd. At justere en grænse her er det korrektionssignal, der forbedrer den.',
      unusable: {
        one: 'Ingen brugbar gate for {names}: en todimensional grænse om populationen ville tage flere celler med, som modellen afviste, end celler, den valgte. Populationen rapporteres stadig ovenfor.',
        other:
          'Ingen brugbar gate for {names}: en todimensional grænse om populationerne ville tage flere celler med, som modellen afviste, end celler, den valgte. Populationerne rapporteres stadig ovenfor.'
      },
      notAttempted: 'Ikke forsøgt',
      neverTrained: '(aldrig trænet på): {names}',
      detail: 'detaljer om model og panel',
      sample: 'Prøve:',
      eventCount: { one: '({count} event)', other: '({count} events)' },
      model: 'Model:',
      markersRead: 'Læste markører ({count}):',
      notReadable: 'Kan ikke læses ({count}):',
      notReadableNote: '– findes i panelet, men ikke i modellens ordforråd'
    },
    list: {
      heading: 'Foreslået – endnu ikke gates',
      stepCount: { one: '{count} trin', other: '{count} trin' },
      decided: '{decided}/{total}',
      scatterCleanup: 'scatter-oprydning – tegn i plottet',
      cut: '{marker} {direction} · grænse {value}',
      cutNoValue: '{marker} {direction}',
      low: 'lav',
      high: 'høj',
      captured: '{percent} % fanget',
      nothingSelected: 'intet, som modellen valgte',
      extraAll: '>99 % ekstra',
      extra: '{percent} % ekstra',
      keeps: 'beholder {percent} % af populationen',
      gatedOn: 'Gatet på',
      readsAs: 'Læses som',
      alsoReads: 'Læser også',
      nothingBeyond: 'Intet ud over selve gatene.',
      noRule: 'Ingen markør afgrænser dette udvalg – modellen adskiller det ikke på noget i dette panel.',
      waitingOn: 'venter på {name}',
      skipped: 'sprunget over',
      undoSkip: 'Fortryd overspring',
      undoSkipTitle: 'Bring dette trin tilbage, og hvert trin under det, der ventede på det',
      orphaned: 'ikke oprettet – {name} blev sprunget over',
      preview: 'Forhåndsvis',
      stopPreview: 'Stop forhåndsvisning',
      previewAxesTitle: 'Sæt plottet på dette trins akser',
      previewCutTitle: 'Vis denne grænse i plottet',
      draw: 'Tegn',
      drawing: 'Tegn den i plottet…',
      cancel: 'Annuller',
      useExisting: 'Brug »{name}«',
      useExistingTitle: 'Brug den gate, du allerede har tegnet på disse akser, i stedet for at tegne en ny',
      apply: 'Anvend',
      revise: 'Revidér',
      skip: 'Spring over',
      strictness: 'Strenghed',
      allPending: 'alle trin, der endnu ikke er godkendt',
      strictnessHint: 'Strengere beholder kun de celler, modellen er mest sikker på, i hvert trin – så den finder en renere og mindre population.',
      cutStrictness: 'Grænsens strenghed – højere er strengere og tilpasser hvert trin under dette igen.',
      level: '{name} p{percentile}',
      Widest: 'Bredest',
      Inclusive: 'Inkluderende',
      Balanced: 'Afbalanceret',
      Strict: 'Streng'
    },
    preview: {
      noBoundary: 'ingen grænse at foreslå – plottet står på de akser, du ville tegne på',
      insideButMissing: 'grænse vist inden for {population} – men {names} er ikke tegnet endnu, så dette er en bredere population',
      insideButMissingMany: 'grænse vist inden for {population} – men {names} er ikke tegnet endnu, så dette er en bredere population',
      inside: 'grænse vist inden for {population}',
      allButMissing: 'grænse vist mod ALLE events – {names} er ikke tegnet endnu',
      allButMissingMany: 'grænse vist mod ALLE events – {names} er ikke tegnet endnu',
      all: 'grænse vist mod alle events'
    },
    chain: {
      needsParent: '{label} kræver, at dens forælder anvendes først.',
      noAxes: '{label} har ingen akser i denne fil.',
      couldNotCreate: '{label} kunne ikke oprettes: {error}',
      couldNotRefitStep: '{label} kunne ikke tilpasses igen: {error}',
      couldNotRefit: 'Kunne ikke tilpasse igen: {error}'
    },
    compensation: {
      title: 'Kompensation for PX-9-gates',
      useAcquisition:
        'PX-9 tilpassede disse gates med filens opsamlingskompensation (dens egen indlejrede matrix). Filen er i øjeblikket ukompenseret eller bruger en anden matrix, så gatene ville tælle andre populationer. Skift filen til dens opsamlingskompensation, og opret gatene?',
      useAcquisitionConfirm: 'Brug opsamlingskompensation og anvend',
      useRaw:
        'PX-9 tilpassede disse gates på ukompenserede data, fordi filen ikke har nogen brugbar opsamlingsmatrix. Filen er i øjeblikket kompenseret, så gatene ville tælle andre populationer. Slå kompensation fra for filen, og opret gatene?',
      useRawConfirm: 'Slå kompensation fra og anvend'
    }
  },
  aiGating: {
    button: 'AI-guidet gating',
    title: 'AI-guidet gating',
    close: 'Luk',
    runModel: 'Identificér populationer med Quarivent-modellen',
    runModelHint: 'Vores egen trænede model – kører lokalt, ingen API-nøgle, og oplyser, hvad den kan og ikke kan svare for.',
    readingCells: { one: 'Læser {count} celle…', other: 'Læser {count} celler…' },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s – længere end forventet',
    openFileFirst: 'Åbn først en FCS-fil.'
  }
};
