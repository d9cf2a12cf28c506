// Texts of the gate tree, gate list and gate files (Danish).
export default {
  binding: {
    absent: 'mangler',
    inferredMismatch:
      'Tælles ikke i denne fil: gaten blev gemt, før kanalnavne blev registreret, og antages at ligge på {channel}, men kolonne {n} i denne fil er {actual}. Flyt eller tegn gaten igen i denne fil for at bekræfte dens kanaler.',
    markerElsewhere:
      'Tælles ikke i denne fil: gaten blev tegnet på {channel}. Her bærer {named} en anden markør, og {marker} ligger på {elsewhere}, så det er uklart, hvilken kanal gaten mener.',
    nameTwice: 'Tælles ikke i denne fil: gaten blev tegnet på {channel}, og filen har mere end én kanal med navnet {name}.',
    markerAmbiguous:
      'Tælles ikke i denne fil: gaten blev tegnet på {channel}. Filen har ingen kanal {name}, og {marker} ligger på mere end én ({channels}), så det er uklart, hvilken gaten mener.',
    noChannel: 'Tælles ikke i denne fil: gaten blev tegnet på {channel}, og filen har ingen kanal med det navn eller den markør.'
  },
  check: {
    notObject: 'gaten er ikke et objekt',
    unknownType: 'ukendt gatetype {type}',
    missingField: 'feltet {field} mangler',
    badIndex: '{field} er ikke et heltal inden for intervallet',
    badNumber: '{field} er ikke et tal',
    badVertices: 'dens hjørner er ikke talpar',
    badOperation: 'ukendt operation {operation}',
    badGateIds: 'dens gate_ids er ikke en liste af gate-id’er',
    badBinding: 'dens {field} er ikke en kanalpost',
    item: '»{name}« ({problem})',
    refused: 'Intet blev importeret: disse gates har en ugyldig form: {gates}.'
  },
  errors: {
    templateNotJson: 'Filen er ikke en gate-skabelon (den er ikke gyldig JSON).',
    templateNotList: 'Filen er ikke en gate-skabelon (der forventedes en liste af gates).',
    templateGateMalformed: 'Gate {n} i skabelonen er ufuldstændig eller fejlbehæftet.',
    booleanMissing:
      'En boolesk gate henviser til en gate, der ikke længere findes ({id}), så den kan ikke evalueres. Genopbyg den booleske gate af eksisterende gates.',
    booleanLoop: 'En boolesk gate er bygget på sig selv, så den kan ikke evalueres. Genopbyg den booleske gate af andre gates.',
    ancestorNotCounted: '»{parent}« kan ikke tælles, og derfor heller ikke populationerne i den.'
  },
  origin: {
    drawn: 'Tegnet i hånden',
    drawnQuadrant: 'Tegnet i hånden (kvadrantværktøj)',
    model: 'Lavet af PX-9',
    copilotModel: 'Lavet af Copilot ({model})',
    copilot: 'Lavet af Copilot',
    importedFormat: 'Importeret ({format})',
    imported: 'Importeret',
    clusteringMethod: 'Lavet ved klyngeanalyse ({method})',
    clustering: 'Lavet ved klyngeanalyse',
    copy: 'Kopi af {name}',
    unknown: 'Oprindelse ikke registreret (gemt af en tidligere version)'
  },
  list: {
    collapse: 'Fold sammen',
    expand: 'Fold ud',
    changeColor: 'Klik for at skifte farve',
    renameTitle: '{name} – dobbeltklik for at omdøbe',
    ofParent: '{percent} af forælder',
    notCounted: 'ikke talt',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: ikke talt',
    booleanType: 'boolesk: {operation}',
    types: { rectangle: 'rektangel', polygon: 'polygon', ellipse: 'ellipse', range: 'interval', quadrant: 'kvadrant', label: 'label' },
    showStats: 'Vis filstatistik',
    hideStats: 'Skjul filstatistik',
    percentOfParent: 'Procent af forælderpopulationen',
    percentOfAll: 'Procent af alle events i filen',
    noResult: '--',
    hide: 'Skjul gaten i plots',
    show: 'Vis gaten i plots',
    rename: 'Omdøb gate',
    drillDown: 'Gå ned i gaten',
    duplicate: 'Duplikér gate',
    remove: 'Fjern gate',
    dropRoot: 'Slip her for at flytte til rodniveau',
    empty: 'Ingen gates defineret. Brug gate-værktøjerne til at tegne gates i plottet.',
    emptyProposals: 'Ingen gates endnu — trinene ovenfor er forslag, indtil du accepterer dem.',
    createBoolean: 'Opret boolesk gate',
    cancel: 'Annuller',
    operation: 'Operation:',
    selectMany: 'Vælg 2+ gates, der skal kombineres:',
    selectOne: 'Vælg 1 gate, der skal negeres:',
    createOperation: 'Opret {operation}-gate',
    exportGates: 'Eksportér gates',
    importGates: 'Importér gates',
    importGatesTitle: 'Læs en Quarivent-gate-skabelon (.qvr)',
    exportGatingMl: 'Eksportér Gating-ML',
    exportGatingMlTitle: 'Skriv gatetræet som ISAC Gating-ML 2.0, læsbart for FlowKit, Cytobank og FCS Express',
    importGatingMl: 'Importér Gating-ML',
    importGatingMlTitle: 'Læs gates fra en ISAC Gating-ML 2.0-fil, og match kanaler efter navn',
    clearAll: 'Ryd alle gates',
    dismiss: 'luk',
    templateFilter: 'Gate-skabelon',
    templateExport: 'Eksport af gate-skabelon',
    templateImport: 'Import af gate-skabelon',
    badgeData: 'datadrevet',
    badgeEdited: 'redigeret af dig',
    badgeModel: 'PX-9',
    wholeFile: 'hele filen',
    tipData:
      'Sat af Quarivent ud fra dataene i denne fil ({method}, {confidence} sikkerhed), målt i {parent}. Foreløbig – gennemgå den i plottet eller mod en kontrol.',
    tipDataEdited:
      'Redigeret af dig. Oprindeligt datadrevet: sat af Quarivent ({method}, {confidence} sikkerhed) i {parent}; den grænse beskriver ikke længere denne gate.',
    tipModel: 'Foreslået af PX-9 for {population}, ikke redigeret siden.',
    tipModelEdited: 'Redigeret af dig. Oprindeligt foreslået af PX-9 for {population}.',
    undo: 'Fortryd gate-ændring',
    redo: 'Gentag gate-ændring'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Ikke eksporteret: filens kompensationsmatrix nævner kanaler, som filen ikke har, så dens kompenserede værdier, og det rum dens gates ligger i, er udefinerede. Ret matricen, eller slå kompensation fra, og eksportér igen.',
    wrote: { one: 'Skrev {count} gate.', other: 'Skrev {count} gates.' },
    wroteOmitted: {
      one: 'Skrev {count} gate. Kan ikke repræsenteres i Gating-ML: {omitted}',
      other: 'Skrev {count} gates. Kan ikke repræsenteres i Gating-ML: {omitted}'
    },
    imported: { one: 'Importerede {count} gate.', other: 'Importerede {count} gates.' },
    importedSome: {
      one: 'Importerede {imported} af {count} gate. Sprunget over:\n{skipped}',
      other: 'Importerede {imported} af {count} gates. Sprunget over:\n{skipped}'
    },
    importTitle: 'Gating-ML-import',
    switched: 'Filen tælles nu i {space}, den kompensation gatene blev tegnet i.',
    markerBindings: 'Matchet via markør ($PnS), fordi intet kanalnavn ($PnN) matchede: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Gating-ML-kompensation',
    switchQuestion:
      'Disse gates blev tegnet i {target}. Filen tælles i øjeblikket i {current}. En gate, der tælles i en anden kompensation end den, den blev tegnet i, tæller en anden population. Skift filen til {target}, og importér gatene?',
    switchAndImport: 'Skift og importér',
    cancelled: 'Intet blev importeret. Gatene blev tegnet i {space}, og filen beholder sin nuværende kompensation.',
    switchFailed: 'Intet blev importeret: {space} kunne ikke anvendes på filen.',
    space: {
      uncompensated: 'ukompenserede værdier',
      acquisition: 'filens egen opsamlingskompensation',
      matrix: 'spillover-matricen {id} fra Gating-ML-filen',
      other: 'en anden kompensationsmatrix end filens egen'
    },
    reason: {
      unknownChannel: 'filen har ingen kanal med navnet {channel}',
      ambiguousMarker: 'ingen kanal hedder {channel}, og mere end én kanal har den som markør ($PnS): {channels}',
      ambiguousChannel: 'filen har mere end én kanal med navnet {channel}, så det kan ikke afgøres, hvilken gaten blev tegnet på',
      transformed:
        'dens koordinater ligger på en transformeret skala, som endnu ikke kan omregnes til kanalværdier; importeret som de er, ville gaten ligge forkert',
      notAChannel: 'en dimension navngiver ikke en FCS-kanal (afledte dimensioner som forhold understøttes ikke)',
      dimensionCount: 'den har et antal dimensioner, som denne gatetype ikke understøtter her ({dimensions})',
      malformedGeometry: 'dens form er ufuldstændig eller ugyldig',
      boolean: 'booleske gates henviser til andre gates via id, hvilket denne import endnu ikke opløser',
      quadrant: 'en Gating-ML-kvadrantgate (fire kvadranter om én deler) svarer ikke til en enkelt gate her',
      unknownMatrix: 'dens kompensation henviser til en spillover-matrix, {matrix}, som Gating-ML-filen ikke definerer',
      matrixNotApplicable:
        'den blev tegnet med spillover-matricen {matrix}, som ikke kan anvendes her: den er ikke kvadratisk (som ved spektral unmixing), eller den er ufuldstændig eller kan ikke inverteres',
      matrixChannelMissing: 'den blev tegnet med spillover-matricen {matrix}, som bruger kanalen {channel}, og filen har ikke den kanal',
      acquisitionUnusable: 'den blev tegnet på værdier kompenseret med filens egen opsamlingsmatrix, som ikke kan inverteres',
      mixedCompensation: 'dens dimensioner angiver forskellige kompensationer, så ingen enkelt kompensation kan tælle den som tegnet',
      otherSpace: 'den blev tegnet i {declared}, men disse gates tælles i {chosen}; en fil tælles i én kompensation ad gangen',
      parentSkipped: 'dens forældergate, {parent}, blev ikke importeret',
      parentSkippedBecause: 'dens forældergate, {parent}, blev ikke importeret: {because}',
      nested: 'den ligger inde i <{within}> i stedet for på dokumentets øverste niveau, hvor Gating-ML-gates læses',
      parentMissing: 'dens forældergate, {parent}, findes ikke i Gating-ML-filen',
      parentCycle: 'dens forældergates danner en løkke'
    }
  },
  labels: {
    button: 'Importér labels',
    buttonTitle: 'Gør labels pr. celle fra FlowSOM, Phenograph eller dit eget script til populationer',
    title: 'Importér populationer fra labels',
    intro:
      'En fil med én label pr. celle, i samme rækkefølge som events i denne FCS-fil – FlowSOM, Phenograph eller dit eget script. Hver forskellig label bliver en population.',
    choose: 'Vælg fil…',
    filter: 'Labels',
    header: 'Første række navngiver kolonnerne',
    rowsOne: '{rows} række · {delimiter}-separeret',
    rows: '{rows} rækker · {delimiter}-separeret',
    mismatch:
      'Filen har {rows} rækker, men FCS-filen har {events} events. Labels matches til events efter position, så dette er ikke labels til denne fil.',
    oneOff: 'Forskellen er præcis én række – prøv overskriftsindstillingen ovenfor.',
    which: 'Hvilken kolonne indeholder labels?',
    distinct: '· {distinct} forskellige i de første {n}',
    repeatHint: 'En labelkolonne gentager sig – få forskellige værdier over mange rækker. Én forskellig værdi pr. række er et event-id.',
    create: 'Opret populationer',
    working: 'Arbejder…'
  },
  toolbar: {
    autoTitle: 'Autogate med klyngeanalyse',
    autoButton: 'Auto',
    autoHeading: 'Autogate',
    algorithms: {
      label: 'Klyngealgoritme',
      kmeans: 'k-means',
      kmeansTitle: 'k-means-klyngeanalyse',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Tæthedsbaseret klyngeanalyse (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Gaussisk blandingsmodel (GMM)'
    },
    clustersK: 'Klynger (k)',
    epsilon: 'Epsilon (naboradius)',
    minSamples: 'Min. punkter pr. klynge',
    noiseHint: 'Støjpunkter (uden for alle klynger) udelukkes fra gates',
    warningLabel: 'Advarsel:',
    noiseWarning: '{count} events ({percent} %) klassificeret som støj og udelukket fra gates.',
    components: 'Komponenter',
    gmmHint: 'Tilpasser gaussiske fordelinger med EM-algoritmen. Bedst til normalfordelte populationer.',
    run: 'Kør autogate',
    computing: 'Beregner...',
    autoGateFailed: 'Autogate mislykkedes: {error}',
    elbow: 'Find optimalt k (albuemetoden)',
    bic: 'Find optimalt k (BIC)',
    analyzing: 'Analyserer...',
    suggested: 'forslag: {k}',
    elbowFailed: 'Kunne ikke foreslå et antal klynger: {error}',
    bicFailed: 'Kunne ikke foreslå et antal komponenter: {error}'
  },
  cluster: {
    button: 'Klyng…',
    buttonTitle: 'Gruppér celler efter hele deres markørprofil, og gør hver gruppe til en population',
    title: 'Klyng til populationer',
    intro:
      'Grupperer celler efter hele markørprofilen på én gang i stedet for efter et område i to kanaler. Hver gruppe bliver en population, som du kan tælle, indlejre og kombinere som enhver anden.',
    parameters: 'Parametre ({selected} af {total})',
    markersOnly: 'Kun markører',
    all: 'Alle',
    standardised: 'Parametrene standardiseres før klyngeanalysen, så en lysstærk kanal ikke dominerer alene på grund af sin skala.',
    method: 'Metode',
    kmeans: 'k-means',
    gmm: 'Gaussisk blanding',
    gmmNote:
      'En gaussisk blanding tåler aflange klynger, men er meget langsommere – omkring 20 sekunder på 100.000 events, hvor k-means tager under et sekund.',
    clusters: 'Klynger',
    seed: 'Seed',
    sameSeed: 'Samme seed og indstillinger giver altid de samme populationer.',
    everyEvent:
      'Hver eneste af de {total} events tildeles, så procenterne gælder hele filen. Metoden tilpasses på et udsnit af dem af hensyn til hastigheden.',
    create: 'Opret populationer',
    running: 'Klynger…'
  },
  exportFailed: '{what} mislykkedes.\n\n{detail}',
  unknownError: 'Ukendt fejl.'
};
