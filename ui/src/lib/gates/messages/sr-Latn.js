// Texts of the gate tree, gate list and gate files (Serbian, Latin script).
export default {
  binding: {
    absent: 'nedostaje',
    inferredMismatch:
      'Ne broji se u ovoj datoteci: gejt je sačuvan pre nego što su se beležili nazivi kanala i pretpostavlja se da je na {channel}, ali kolona {n} ove datoteke je {actual}. Pomerite ili ponovo nacrtajte gejt u ovoj datoteci da biste potvrdili njegove kanale.',
    markerElsewhere:
      'Ne broji se u ovoj datoteci: gejt je nacrtan na {channel}. Ovde {named} nosi drugi marker, a {marker} je na {elsewhere}, pa nije jasno koji kanal gejt označava.',
    nameTwice: 'Ne broji se u ovoj datoteci: gejt je nacrtan na {channel}, a ova datoteka ima više od jednog kanala pod nazivom {name}.',
    markerAmbiguous:
      'Ne broji se u ovoj datoteci: gejt je nacrtan na {channel}. Ova datoteka nema kanal {name}, a {marker} je na više od jednog ({channels}), pa nije jasno koji gejt označava.',
    noChannel: 'Ne broji se u ovoj datoteci: gejt je nacrtan na {channel}, a ova datoteka nema kanal s tim nazivom ni markerom.'
  },
  check: {
    notObject: 'gejt nije objekat',
    unknownType: 'nepoznat tip gejta {type}',
    missingField: 'nedostaje polje {field}',
    badIndex: '{field} nije ceo broj u opsegu',
    badNumber: '{field} nije broj',
    badVertices: 'njegova temena nisu parovi brojeva',
    badOperation: 'nepoznata operacija {operation}',
    badGateIds: 'njegovi gate_ids nisu lista ID-jeva gejtova',
    badBinding: 'njegov {field} nije zapis kanala',
    item: '„{name}“ ({problem})',
    refused: 'Ništa nije uvezeno: ovi gejtovi imaju neispravan oblik: {gates}.'
  },
  errors: {
    templateNotJson: 'Datoteka nije šablon gejtova (nije ispravan JSON).',
    templateNotList: 'Datoteka nije šablon gejtova (očekivana je lista gejtova).',
    templateGateMalformed: 'Gejt {n} u šablonu je nepotpun ili neispravan.',
    booleanMissing:
      'Bulov gejt upućuje na gejt koji više ne postoji ({id}), pa ne može da se izračuna. Ponovo sastavite Bulov gejt od postojećih gejtova.',
    booleanLoop: 'Bulov gejt je sagrađen sam na sebi, pa ne može da se izračuna. Ponovo sastavite Bulov gejt od drugih gejtova.',
    ancestorNotCounted: '„{parent}“ ne može da se prebroji, pa ni populacije unutar njega.'
  },
  origin: {
    drawn: 'Nacrtano ručno',
    drawnQuadrant: 'Nacrtano ručno (alat kvadrant)',
    model: 'Napravio PX-9',
    copilotModel: 'Napravio Copilot ({model})',
    copilot: 'Napravio Copilot',
    importedFormat: 'Uvezeno ({format})',
    imported: 'Uvezeno',
    clusteringMethod: 'Napravljeno klasterovanjem ({method})',
    clustering: 'Napravljeno klasterovanjem',
    copy: 'Kopija od {name}',
    unknown: 'Poreklo nije zabeleženo (sačuvano ranijom verzijom)'
  },
  list: {
    collapse: 'Skupi',
    expand: 'Proširi',
    changeColor: 'Kliknite da promenite boju',
    renameTitle: '{name} – dvaput kliknite da preimenujete',
    ofParent: '{percent} roditelja',
    notCounted: 'nije prebrojano',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: nije prebrojano',
    booleanType: 'Bulov: {operation}',
    types: { rectangle: 'pravougaonik', polygon: 'poligon', ellipse: 'elipsa', range: 'opseg', quadrant: 'kvadrant', label: 'oznaka' },
    showStats: 'Prikaži statistiku datoteka',
    hideStats: 'Sakrij statistiku datoteka',
    percentOfParent: 'Procenat roditeljske populacije',
    percentOfAll: 'Procenat svih događaja u datoteci',
    noResult: '--',
    hide: 'Sakrij gejt na grafikonima',
    show: 'Prikaži gejt na grafikonima',
    rename: 'Preimenuj gejt',
    drillDown: 'Uđi u gejt',
    duplicate: 'Dupliraj gejt',
    remove: 'Ukloni gejt',
    dropRoot: 'Otpustite ovde da premestite na osnovni nivo',
    empty: 'Nema definisanih gejtova. Nacrtajte gejtove na grafikonu alatima za gejtove.',
    emptyProposals: 'Još nema gejtova — koraci iznad su predlozi dok ih ne prihvatite.',
    createBoolean: 'Napravi Bulov gejt',
    cancel: 'Otkaži',
    operation: 'Operacija:',
    selectMany: 'Izaberite 2+ gejta za kombinovanje:',
    selectOne: 'Izaberite 1 gejt za negaciju:',
    createOperation: 'Napravi {operation} gejt',
    exportGates: 'Izvezi gejtove',
    importGates: 'Uvezi gejtove',
    importGatesTitle: 'Učitaj Quarivent šablon gejtova (.qvr)',
    exportGatingMl: 'Izvezi Gating-ML',
    exportGatingMlTitle: 'Upiši stablo gejtova kao ISAC Gating-ML 2.0, čitljivo za FlowKit, Cytobank i FCS Express',
    importGatingMl: 'Uvezi Gating-ML',
    importGatingMlTitle: 'Učitaj gejtove iz ISAC Gating-ML 2.0 datoteke, uparujući kanale po nazivu',
    clearAll: 'Obriši sve gejtove',
    dismiss: 'zatvori',
    templateFilter: 'Šablon gejtova',
    templateExport: 'Izvoz šablona gejtova',
    templateImport: 'Uvoz šablona gejtova',
    badgeData: 'iz podataka',
    badgeEdited: 'izmenili ste',
    badgeModel: 'PX-9',
    wholeFile: 'cela datoteka',
    tipData:
      'Postavio Quarivent na osnovu podataka ove datoteke ({method}, pouzdanost {confidence}), mereno u {parent}. Privremeno – proverite ga na grafikonu ili prema kontroli.',
    tipDataEdited:
      'Izmenili ste. Prvobitno iz podataka: postavio Quarivent ({method}, pouzdanost {confidence}) u {parent}; ta granica više ne opisuje ovaj gejt.',
    tipModel: 'Predložio PX-9 za {population}, od tada nije menjano.',
    tipModelEdited: 'Izmenili ste. Prvobitno predložio PX-9 za {population}.',
    undo: 'Opozovi izmenu gejta',
    redo: 'Ponovi izmenu gejta'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Nije izvezeno: matrica kompenzacije ove datoteke navodi kanale koje datoteka nema, pa njene kompenzovane vrednosti, kao i prostor u kojem su njeni gejtovi, nisu definisani. Ispravite matricu ili isključite kompenzaciju, pa izvezite ponovo.',
    wrote: { one: 'Upisan je {count} gejt.', few: 'Upisana su {count} gejta.', other: 'Upisano je {count} gejtova.' },
    wroteOmitted: {
      one: 'Upisan je {count} gejt. Ne može se predstaviti u Gating-ML: {omitted}',
      few: 'Upisana su {count} gejta. Ne može se predstaviti u Gating-ML: {omitted}',
      other: 'Upisano je {count} gejtova. Ne može se predstaviti u Gating-ML: {omitted}'
    },
    imported: { one: 'Uvezen je {count} gejt.', few: 'Uvezena su {count} gejta.', other: 'Uvezeno je {count} gejtova.' },
    importedSome: {
      one: 'Uvezeno {imported} od {count} gejta. Preskočeno:\n{skipped}',
      few: 'Uvezeno {imported} od {count} gejta. Preskočeno:\n{skipped}',
      other: 'Uvezeno {imported} od {count} gejtova. Preskočeno:\n{skipped}'
    },
    importTitle: 'Uvoz Gating-ML',
    switched: 'Ova datoteka se sada broji u {space}, kompenzaciji u kojoj su gejtovi nacrtani.',
    markerBindings: 'Upareno po markeru ($PnS), jer nijedan naziv kanala ($PnN) nije odgovarao: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Gating-ML kompenzacija',
    switchQuestion:
      'Ovi gejtovi su nacrtani u {target}. Ova datoteka se trenutno broji u {current}. Gejt koji se broji u drugoj kompenzaciji od one u kojoj je nacrtan broji drugu populaciju. Prebaciti ovu datoteku na {target} i uvesti gejtove?',
    switchAndImport: 'Prebaci i uvezi',
    cancelled: 'Ništa nije uvezeno. Gejtovi su nacrtani u {space}, a ova datoteka ostaje u svojoj trenutnoj kompenzaciji.',
    switchFailed: 'Ništa nije uvezeno: brojanje u {space} nije moglo da se primeni na ovu datoteku.',
    space: {
      uncompensated: 'nekompenzovanim vrednostima',
      acquisition: 'sopstvenoj kompenzaciji akvizicije datoteke',
      matrix: 'spillover matrici {id} iz Gating-ML datoteke',
      other: 'matrici kompenzacije koja nije njena sopstvena'
    },
    reason: {
      unknownChannel: 'ova datoteka nema kanal pod nazivom {channel}',
      ambiguousMarker: 'nijedan kanal se ne zove {channel}, a više od jednog kanala ga ima kao marker ($PnS): {channels}',
      transformed:
        'njegove koordinate su na transformisanoj skali, koja još ne može da se pretvori u vrednosti kanala; uvezen takav kakav je, gejt bi bio na pogrešnom mestu',
      notAChannel: 'neka dimenzija ne označava FCS kanal (izvedene dimenzije kao što su odnosi nisu podržane)',
      dimensionCount: 'ima broj dimenzija koji ovaj tip gejta ovde ne podržava ({dimensions})',
      malformedGeometry: 'njegov oblik je nepotpun ili neispravan',
      boolean: 'Bulovi gejtovi upućuju na druge gejtove preko ID-ja, što ovaj uvoz još ne razrešava',
      quadrant: 'Gating-ML kvadrantni gejt (četiri kvadranta oko jednog razdelnika) ne odgovara jednom gejtu ovde',
      unknownMatrix: 'njegova kompenzacija upućuje na spillover matricu {matrix} koju Gating-ML datoteka ne definiše',
      matrixNotApplicable:
        'nacrtan je sa spillover matricom {matrix}, koja ovde ne može da se primeni: nije kvadratna (kao kod spektralnog unmixinga), ili je nepotpuna ili ne može da se invertuje',
      matrixChannelMissing: 'nacrtan je sa spillover matricom {matrix}, koja koristi kanal {channel}, a ova datoteka nema taj kanal',
      acquisitionUnusable: 'nacrtan je na vrednostima kompenzovanim sopstvenom matricom akvizicije datoteke, koja ne može da se invertuje',
      mixedCompensation: 'njegove dimenzije navode različite kompenzacije, pa ga nijedna pojedinačna kompenzacija ne može prebrojati onako kako je nacrtan',
      otherSpace: 'nacrtan je u {declared}, ali se ovi gejtovi broje u {chosen}; datoteka se broji u jednoj kompenzaciji istovremeno',
      parentSkipped: 'njegov roditeljski gejt {parent} nije uvezen',
      parentSkippedBecause: 'njegov roditeljski gejt {parent} nije uvezen: {because}',
      nested: 'nalazi se unutar <{within}> umesto na najvišem nivou dokumenta, gde se čitaju Gating-ML gejtovi',
      parentMissing: 'njegov roditeljski gejt {parent} nije u Gating-ML datoteci',
      parentCycle: 'njegovi roditeljski gejtovi čine petlju'
    }
  },
  labels: {
    button: 'Uvezi oznake',
    buttonTitle: 'Pretvori oznake po ćeliji iz FlowSOM-a, Phenographa ili sopstvene skripte u populacije',
    title: 'Uvoz populacija iz oznaka',
    intro:
      'Datoteka sa jednom oznakom po ćeliji, istim redosledom kao događaji u ovoj FCS datoteci – FlowSOM, Phenograph ili vaša sopstvena skripta. Svaka različita oznaka postaje populacija.',
    choose: 'Izaberi datoteku…',
    filter: 'Oznake',
    header: 'Prvi red sadrži nazive kolona',
    rowsOne: '{rows} red · razdvojeno znakom {delimiter}',
    rows: '{rows} redova · razdvojeno znakom {delimiter}',
    mismatch:
      'Ova datoteka ima {rows} redova, a FCS datoteka ima {events} događaja. Oznake se uparuju sa događajima po poziciji, pa ovo nisu oznake za ovu datoteku.',
    oneOff: 'Razlika je tačno jedan red – probajte podešavanje zaglavlja iznad.',
    which: 'Koja kolona sadrži oznake?',
    distinct: '· {distinct} različitih u prvih {n}',
    repeatHint: 'Kolona oznaka se ponavlja – malo različitih vrednosti u mnogo redova. Jedna različita vrednost po redu je ID događaja.',
    create: 'Napravi populacije',
    working: 'Radi se…'
  },
  toolbar: {
    autoTitle: 'Automatsko gejtovanje klasterovanjem',
    autoButton: 'Auto',
    autoHeading: 'Auto-gejt',
    algorithms: {
      label: 'Algoritam klasterovanja',
      kmeans: 'k-means',
      kmeansTitle: 'Klasterovanje k-means',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Klasterovanje po gustini (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Gausov model mešavine (GMM)'
    },
    clustersK: 'Klasteri (k)',
    epsilon: 'Epsilon (poluprečnik okoline)',
    minSamples: 'Min. tačaka po klasteru',
    noiseHint: 'Tačke šuma (van svih klastera) biće isključene iz gejtova',
    warningLabel: 'Upozorenje:',
    noiseWarning: '{count} događaja ({percent}%) klasifikovano je kao šum i isključeno iz gejtova.',
    components: 'Komponente',
    gmmHint: 'Uklapa Gausove raspodele algoritmom EM. Najbolje za normalno raspodeljene populacije.',
    run: 'Pokreni auto-gejt',
    computing: 'Izračunava se...',
    autoGateFailed: 'Auto-gejt nije uspeo: {error}',
    elbow: 'Nađi optimalno k (metoda lakta)',
    bic: 'Nađi optimalno k (BIC)',
    analyzing: 'Analizira se...',
    suggested: 'predlog: {k}',
    elbowFailed: 'Broj klastera nije mogao da se predloži: {error}',
    bicFailed: 'Broj komponenti nije mogao da se predloži: {error}'
  },
  cluster: {
    button: 'Klasteruj…',
    buttonTitle: 'Grupiši ćelije po celom profilu markera i od svake grupe napravi populaciju',
    title: 'Klasterovanje u populacije',
    intro:
      'Grupiše ćelije po celom profilu markera odjednom, a ne po oblasti na dva kanala. Svaka grupa postaje populacija koju možete brojati, ugnežđavati i kombinovati kao bilo koju drugu.',
    parameters: 'Parametri ({selected} od {total})',
    markersOnly: 'Samo markeri',
    all: 'Svi',
    standardised: 'Parametri se pre klasterovanja standardizuju, tako da svetao kanal ne dominira samo zbog svoje skale.',
    method: 'Metoda',
    kmeans: 'k-means',
    gmm: 'Gausova mešavina',
    gmmNote:
      'Gausova mešavina podnosi izdužene klastere, ali je mnogo sporija – oko 20 sekundi na 100.000 događaja, gde k-means traje manje od sekunde.',
    clusters: 'Klasteri',
    seed: 'Seed',
    sameSeed: 'Isti seed i podešavanja uvek daju iste populacije.',
    everyEvent:
      'Dodeljuje se svaki od {total} događaja, pa su procenti od cele datoteke. Metoda se zbog brzine uklapa na uzorku tih događaja.',
    create: 'Napravi populacije',
    running: 'Klasteruje se…'
  },
  exportFailed: '{what} nije uspeo.\n\n{detail}',
  unknownError: 'Nepoznata greška.'
};
