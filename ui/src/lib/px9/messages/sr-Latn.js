// Texts of the PX-9 card and the AI-guided gating panel (Serbian, Latin script).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Pouzdano',
      qualified: 'Odgovor sa ogradama',
      declined: 'Odbijeno',
      confidentBlurb: 'U okviru repertoara, a ove ćelije liče na podatke za obuku.',
      qualifiedBlurb: 'Upotrebljivo, ali pročitajte ograde pre nego što se oslonite na brojeve.',
      declinedBlurb: 'Izvan kompetencije ovog modela. Nisu prijavljene populacije.',
      cells: 'Ćelije:',
      distribution: {
        unknown: 'nije moglo da se proceni – ovo izdanje nema statistiku mnogostrukosti podataka za obuku',
        notComparable: 'samo delimično provereno – neki markeri ne mogu da se pročitaju',
        partialNote: '({pct}% ćelija koje je mogao da vidi; nepročitani markeri nisu obuhvaćeni)',
        typical: 'tipično za podatke za obuku',
        shifted: 'pomereno u odnosu na podatke za obuku',
        farOutside: 'daleko izvan podataka za obuku',
        note: '({pct}% izvan obučene oblasti; ~1% je normalno)'
      },
      whyDeclined: 'Zašto je model odbio',
      whatInstead: 'Šta uraditi umesto toga:',
      callsHeading: 'Sopstvena procena modela – po ćeliji, % svih događaja',
      notMeasurable: 'ne može da se izmeri – korak {step} nije obuhvatio nijednu ćeliju',
      notAnswered: {
        unusableGate: 'bez odgovora – nema upotrebljivog gejta; sopstvena provera modela ne važi za ovu datoteku',
        abstain: 'bez odgovora – model je odbio ovu datoteku'
      },
      pctTitle: '{pct}% svih događaja u datoteci',
      cellCount: { one: '{count} ćelija', few: '{count} ćelije', other: '{count} ćelija' },
      callsNote:
        'Ovo su procene modela po ćeliji, korisne za ocenu koliko dobro odgovara ovoj datoteci. Brojevi za izveštaj dolaze iz gejtova ispod, kada ih pregledate i primenite – računaju se iz geometrije gejta, a ne iz modela.',
      stepsProposed: { one: 'Predložen je {count} korak', few: 'Predložena su {count} koraka', other: 'Predloženo je {count} koraka' },
      stepsReview: '– pregledajte ih u listi gejtova',
      proposedGates: 'Predloženi gejtovi – 2D aproksimacija procene modela',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured}% obuhvaćeno · {extra}% viška',
      fidelityTitle:
        'Od ćelija koje je model izabrao, {captured}% je unutar ovog poligona. Od ćelija unutar njega, {extra}% model NIJE izabrao.',
      create: 'Napravi ove gejtove – pregledajte pre čuvanja',
      createNote: 'Model predlaže; nikada sam ne upisuje gejtove. Podešavanje granice ovde je korektivni signal koji ga poboljšava.',
      unusable: {
        one: 'Nema upotrebljivog gejta za {names}: dvodimenzionalna granica oko te populacije obuhvatila bi više ćelija koje je model odbacio nego ćelija koje je izabrao. Populacija je ipak prijavljena iznad.',
        few: 'Nema upotrebljivog gejta za {names}: dvodimenzionalna granica oko tih populacija obuhvatila bi više ćelija koje je model odbacio nego ćelija koje je izabrao. Populacije su ipak prijavljene iznad.',
        other:
          'Nema upotrebljivog gejta za {names}: dvodimenzionalna granica oko tih populacija obuhvatila bi više ćelija koje je model odbacio nego ćelija koje je izabrao. Populacije su ipak prijavljene iznad.'
      },
      notAttempted: 'Nije pokušano',
      neverTrained: '(nikad obučavan na): {names}',
      detail: 'detalji o modelu i panelu',
      sample: 'Uzorak:',
      eventCount: { one: '({count} događaj)', few: '({count} događaja)', other: '({count} događaja)' },
      model: 'Model:',
      markersRead: 'Pročitani markeri ({count}):',
      notReadable: 'Nečitljivi ({count}):',
      notReadableNote: '– prisutni u panelu, ali ih nema u rečniku modela'
    },
    list: {
      heading: 'Predloženo – još nisu gejtovi',
      stepCount: { one: '{count} korak', few: '{count} koraka', other: '{count} koraka' },
      decided: '{decided}/{total}',
      scatterCleanup: 'čišćenje scattera – nacrtajte na grafikonu',
      cut: '{marker} {direction} · granica {value}',
      cutNoValue: '{marker} {direction}',
      low: 'nisko',
      high: 'visoko',
      captured: '{percent}% obuhvaćeno',
      nothingSelected: 'ništa od onoga što je model izabrao',
      extraAll: '>99% viška',
      extra: '{percent}% viška',
      keeps: 'zadržava {percent}% populacije',
      gatedOn: 'Gejtovano na',
      readsAs: 'Čita se kao',
      alsoReads: 'Čita i',
      nothingBeyond: 'Ništa osim samih gejtova.',
      noRule: 'Nijedan marker ne ograničava ovaj izbor – model ga ne razdvaja ni po čemu u ovom panelu.',
      waitingOn: 'čeka na {name}',
      skipped: 'preskočeno',
      undoSkip: 'Opozovi preskakanje',
      undoSkipTitle: 'Vrati ovaj korak i svaki korak ispod njega koji ga je čekao',
      orphaned: 'nije napravljeno – {name} je preskočen',
      preview: 'Pregled',
      stopPreview: 'Zaustavi pregled',
      previewAxesTitle: 'Postavi grafikon na ose ovog koraka',
      previewCutTitle: 'Prikaži ovu granicu na grafikonu',
      draw: 'Nacrtaj',
      drawing: 'Nacrtajte ga na grafikonu…',
      cancel: 'Otkaži',
      useExisting: 'Koristi „{name}“',
      useExistingTitle: 'Koristi gejt koji ste već nacrtali na ovim osama umesto da crtate novi',
      apply: 'Primeni',
      revise: 'Izmeni',
      skip: 'Preskoči',
      strictness: 'Strogost',
      allPending: 'svi koraci koji još nisu prihvaćeni',
      strictnessHint: 'Strože zadržava samo ćelije u koje je model najsigurniji, u svakom koraku – pa nalazi čistiju i manju populaciju.',
      cutStrictness: 'Strogost granice – veće je strože i ponovo uklapa svaki korak ispod ovog.',
      level: '{name} p{percentile}',
      Widest: 'Najšire',
      Inclusive: 'Obuhvatno',
      Balanced: 'Uravnoteženo',
      Strict: 'Strogo'
    },
    preview: {
      noBoundary: 'nema granice za predlog – grafikon je na osama na kojima biste crtali',
      insideButMissing: 'granica prikazana unutar {population} – ali {names} još nije nacrtan, pa je ovo šira populacija',
      insideButMissingMany: 'granica prikazana unutar {population} – ali {names} još nisu nacrtani, pa je ovo šira populacija',
      inside: 'granica prikazana unutar {population}',
      allButMissing: 'granica prikazana naspram SVIH događaja – {names} još nije nacrtan',
      allButMissingMany: 'granica prikazana naspram SVIH događaja – {names} još nisu nacrtani',
      all: 'granica prikazana naspram svih događaja'
    },
    chain: {
      needsParent: '{label} zahteva da se prvo primeni njegov roditelj.',
      noAxes: '{label} nema ose u ovoj datoteci.',
      couldNotCreate: '{label} nije mogao da se napravi: {error}',
      couldNotRefitStep: '{label} nije mogao ponovo da se uklopi: {error}',
      couldNotRefit: 'Ponovno uklapanje nije uspelo: {error}'
    },
    compensation: {
      title: 'Kompenzacija za PX-9 gejtove',
      useAcquisition:
        'PX-9 je uklopio ove gejtove sa kompenzacijom akvizicije ove datoteke (njenom sopstvenom ugrađenom matricom). Datoteka je trenutno nekompenzovana ili koristi drugu matricu, pa bi gejtovi brojali druge populacije. Prebaciti ovu datoteku na njenu kompenzaciju akvizicije i napraviti gejtove?',
      useAcquisitionConfirm: 'Koristi kompenzaciju akvizicije i primeni',
      useRaw:
        'PX-9 je uklopio ove gejtove na nekompenzovanim podacima, jer ova datoteka nema upotrebljivu matricu akvizicije. Datoteka je trenutno kompenzovana, pa bi gejtovi brojali druge populacije. Isključiti kompenzaciju za ovu datoteku i napraviti gejtove?',
      useRawConfirm: 'Isključi kompenzaciju i primeni'
    }
  },
  aiGating: {
    button: 'Gejtovanje uz AI',
    title: 'Gejtovanje uz pomoć AI',
    close: 'Zatvori',
    runModel: 'Identifikuj populacije Quarivent modelom',
    runModelHint: 'Naš sopstveni obučeni model – radi lokalno, bez API ključa, i navodi za šta može, a za šta ne može da odgovara.',
    readingCells: { one: 'Čita se {count} ćelija…', few: 'Čitaju se {count} ćelije…', other: 'Čita se {count} ćelija…' },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s – duže od očekivanog',
    openFileFirst: 'Prvo otvorite FCS datoteku.'
  }
};
