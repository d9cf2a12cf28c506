// Texts of the PX-9 card and the AI-guided gating panel (Swedish).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Säker',
      qualified: 'Besvarad med förbehåll',
      declined: 'Avböjd',
      confidentBlurb: 'Inom repertoaren, och cellerna liknar träningsdata.',
      qualifiedBlurb: 'Användbar, men läs förbehållen innan du litar på siffrorna.',
      declinedBlurb: 'Utanför modellens kompetens. Inga populationer rapporteras.',
      cells: 'Celler:',
      distribution: {
        unknown: 'kunde inte bedömas – den här versionen saknar statistik för träningsmångfalden',
        notComparable: 'bara delvis kontrollerad – vissa markörer kan inte läsas',
        partialNote: '({pct} % av cellerna den kunde se; de olästa markörerna omfattas inte)',
        typical: 'typisk för träningsdata',
        shifted: 'förskjuten från träningsdata',
        farOutside: 'långt utanför träningsdata',
        note: '({pct} % utanför det tränade området; ~1 % är normalt)'
      },
      whyDeclined: 'Varför modellen avböjde',
      whatInstead: 'Gör så här i stället:',
      callsHeading: 'Modellens egen bedömning – per cell, % av alla händelser',
      notMeasurable: 'inte mätbar – steget {step} matchade inga celler',
      notAnswered: {
        unusableGate: 'inte besvarad – ingen användbar gate; modellens egen kontroll håller inte för den här filen',
        abstain: 'inte besvarad – modellen avböjde den här filen'
      },
      pctTitle: '{pct} % av alla händelser i filen',
      cellCount: { one: '{count} cell', other: '{count} celler' },
      callsNote:
        'Detta är modellens bedömningar per cell, användbara för att avgöra hur väl den passar filen. Siffrorna att rapportera kommer från gates nedan när du har granskat och tillämpat dem – de beräknas från gatens geometri, inte från modellen.',
      stepsProposed: { one: '{count} steg föreslaget', other: '{count} steg föreslagna' },
      stepsReview: '– granska dem i gatelistan',
      proposedGates: 'Föreslagna gates – 2D-approximation av modellens bedömning',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured} % fångade · {extra} % extra',
      fidelityTitle:
        'Av cellerna modellen valde ligger {captured} % inuti polygonen. Av cellerna inuti den valdes {extra} % INTE av modellen.',
      create: 'Skapa dessa gates – granska innan du sparar',
      createNote: 'Modellen föreslår; den skriver aldrig gates på egen hand. Att justera en gräns här är den korrigeringssignal som förbättrar den.',
      unusable: {
        one: 'Ingen användbar gate för {names}: en tvådimensionell gräns kring populationen skulle ta med fler celler som modellen förkastade än celler den valde. Populationen rapporteras ändå ovan.',
        other:
          'Ingen användbar gate för {names}: en tvådimensionell gräns kring populationerna skulle ta med fler celler som modellen förkastade än celler den valde. Populationerna rapporteras ändå ovan.'
      },
      notAttempted: 'Inte försökt',
      neverTrained: '(aldrig tränad på): {names}',
      detail: 'detaljer om modell och panel',
      sample: 'Prov:',
      eventCount: { one: '({count} händelse)', other: '({count} händelser)' },
      model: 'Modell:',
      markersRead: 'Lästa markörer ({count}):',
      notReadable: 'Kan inte läsas ({count}):',
      notReadableNote: '– finns i panelen men saknas i modellens vokabulär'
    },
    list: {
      heading: 'Föreslagna – ännu inte gates',
      stepCount: { one: '{count} steg', other: '{count} steg' },
      decided: '{decided}/{total}',
      scatterCleanup: 'scatterrensning – rita i diagrammet',
      cut: '{marker} {direction} · gräns {value}',
      cutNoValue: '{marker} {direction}',
      low: 'låg',
      high: 'hög',
      captured: '{percent} % fångade',
      nothingSelected: 'inget som modellen valde',
      extraAll: '>99 % extra',
      extra: '{percent} % extra',
      keeps: 'behåller {percent} % av populationen',
      gatedOn: 'Gatad på',
      readsAs: 'Läses som',
      alsoReads: 'Läser även',
      nothingBeyond: 'Inget utöver själva gates.',
      noRule: 'Ingen markör avgränsar urvalet – modellen separerar det inte på något i den här panelen.',
      waitingOn: 'väntar på {name}',
      skipped: 'överhoppad',
      undoSkip: 'Ångra överhoppning',
      undoSkipTitle: 'Ta tillbaka steget och alla steg under det som väntade på det',
      orphaned: 'inte skapad – {name} hoppades över',
      preview: 'Förhandsvisa',
      stopPreview: 'Avsluta förhandsvisning',
      previewAxesTitle: 'Sätt diagrammet på stegets axlar',
      previewCutTitle: 'Visa gränsen i diagrammet',
      draw: 'Rita',
      drawing: 'Rita den i diagrammet…',
      cancel: 'Avbryt',
      useExisting: 'Använd ”{name}”',
      useExistingTitle: 'Använd gaten du redan ritat på dessa axlar i stället för att rita en till',
      apply: 'Tillämpa',
      revise: 'Revidera',
      skip: 'Hoppa över',
      strictness: 'Stränghet',
      allPending: 'alla steg som ännu inte godkänts',
      strictnessHint: 'Strängare behåller bara de celler modellen är säkrast på, i varje steg – så den hittar en renare och mindre population.',
      cutStrictness: 'Gränsens stränghet – högre är strängare, och anpassar om varje steg under det här.',
      level: '{name} p{percentile}',
      Widest: 'Bredast',
      Inclusive: 'Inkluderande',
      Balanced: 'Balanserad',
      Strict: 'Sträng'
    },
    preview: {
      noBoundary: 'ingen gräns att föreslå – diagrammet står på de axlar du skulle rita på',
      insideButMissing: 'gräns visad inuti {population} – men {names} är inte ritad ännu, så detta är en bredare population',
      insideButMissingMany: 'gräns visad inuti {population} – men {names} är inte ritade ännu, så detta är en bredare population',
      inside: 'gräns visad inuti {population}',
      allButMissing: 'gräns visad mot ALLA händelser – {names} är inte ritad ännu',
      allButMissingMany: 'gräns visad mot ALLA händelser – {names} är inte ritade ännu',
      all: 'gräns visad mot alla händelser'
    },
    chain: {
      needsParent: '{label} behöver att dess förälder tillämpas först.',
      noAxes: '{label} har inga axlar i den här filen.',
      couldNotCreate: 'Det gick inte att skapa {label}: {error}',
      couldNotRefitStep: 'Det gick inte att anpassa om {label}: {error}',
      couldNotRefit: 'Det gick inte att anpassa om: {error}'
    },
    compensation: {
      title: 'Kompensation för PX-9-gates',
      useAcquisition:
        'PX-9 anpassade dessa gates med filens insamlingskompensation (dess egen inbäddade matris). Filen är för närvarande okompenserad eller använder en annan matris, så gates skulle räkna andra populationer. Byta filen till dess insamlingskompensation och skapa gates?',
      useAcquisitionConfirm: 'Använd insamlingskompensation och tillämpa',
      useRaw:
        'PX-9 anpassade dessa gates på okompenserade data, eftersom filen saknar en användbar insamlingsmatris. Filen är för närvarande kompenserad, så gates skulle räkna andra populationer. Slå av kompensationen för filen och skapa gates?',
      useRawConfirm: 'Slå av kompensation och tillämpa'
    }
  },
  aiGating: {
    button: 'AI-styrd gating',
    title: 'AI-styrd gating',
    close: 'Stäng',
    runModel: 'Identifiera populationer med Quarivent-modellen',
    runModelHint: 'Vår egen tränade modell – körs lokalt, ingen API-nyckel, och redovisar vad den kan och inte kan svara för.',
    readingCells: { one: 'Läser {count} cell…', other: 'Läser {count} celler…' },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s – längre än väntat',
    openFileFirst: 'Öppna en FCS-fil först.'
  }
};
