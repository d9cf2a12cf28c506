// Texts of the gate tree, gate list and gate files (Swedish).
export default {
  binding: {
    absent: 'saknas',
    inferredMismatch:
      'Räknas inte i den här filen: gaten sparades innan kanalnamn registrerades och antas ligga på {channel}, men kolumn {n} i filen är {actual}. Flytta eller rita om gaten i den här filen för att bekräfta dess kanaler.',
    markerElsewhere:
      'Räknas inte i den här filen: gaten ritades på {channel}. Här bär {named} en annan markör och {marker} ligger på {elsewhere}, så det är oklart vilken kanal gaten avser.',
    nameTwice: 'Räknas inte i den här filen: gaten ritades på {channel}, och filen har mer än en kanal med namnet {name}.',
    markerAmbiguous:
      'Räknas inte i den här filen: gaten ritades på {channel}. Filen har ingen kanal {name}, och {marker} ligger på mer än en ({channels}), så det är oklart vilken gaten avser.',
    noChannel: 'Räknas inte i den här filen: gaten ritades på {channel}, och filen har ingen kanal med det namnet eller den markören.'
  },
  check: {
    notObject: 'gaten är inte ett objekt',
    unknownType: 'okänd gatetyp {type}',
    missingField: 'fältet {field} saknas',
    badIndex: '{field} är inte ett heltal inom intervallet',
    badNumber: '{field} är inte ett tal',
    badVertices: 'dess hörn är inte talpar',
    badOperation: 'okänd operation {operation}',
    badGateIds: 'dess gate_ids är inte en lista med gate-id:n',
    badBinding: 'dess {field} är ingen kanalpost',
    item: '”{name}” ({problem})',
    refused: 'Inget importerades: dessa gates har en ogiltig form: {gates}.'
  },
  errors: {
    templateNotJson: 'Filen är ingen gatemall (den är inte giltig JSON).',
    templateNotList: 'Filen är ingen gatemall (en lista med gates förväntades).',
    templateGateMalformed: 'Gate {n} i mallen är ofullständig eller felaktig.',
    booleanMissing:
      'En boolesk gate hänvisar till en gate som inte längre finns ({id}), så den kan inte utvärderas. Bygg om den booleska gaten av befintliga gates.',
    booleanLoop: 'En boolesk gate är byggd på sig själv, så den kan inte utvärderas. Bygg om den booleska gaten av andra gates.',
    ancestorNotCounted: '”{parent}” kan inte räknas, och därför inte heller populationerna i den.'
  },
  origin: {
    drawn: 'Ritad för hand',
    drawnQuadrant: 'Ritad för hand (kvadrantverktyget)',
    model: 'Skapad av PX-9',
    copilotModel: 'Skapad av Copilot ({model})',
    copilot: 'Skapad av Copilot',
    importedFormat: 'Importerad ({format})',
    imported: 'Importerad',
    clusteringMethod: 'Skapad genom klustring ({method})',
    clustering: 'Skapad genom klustring',
    copy: 'Kopia av {name}',
    unknown: 'Ursprung inte registrerat (sparad av en tidigare version)'
  },
  list: {
    collapse: 'Fäll ihop',
    expand: 'Fäll ut',
    changeColor: 'Klicka för att byta färg',
    renameTitle: '{name} – dubbelklicka för att byta namn',
    ofParent: '{percent} av föräldern',
    notCounted: 'inte räknad',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: inte räknad',
    booleanType: 'boolesk: {operation}',
    types: { rectangle: 'rektangel', polygon: 'polygon', ellipse: 'ellips', range: 'intervall', quadrant: 'kvadrant', label: 'etikett' },
    showStats: 'Visa filstatistik',
    hideStats: 'Dölj filstatistik',
    percentOfParent: 'Procent av föräldrapopulationen',
    percentOfAll: 'Procent av alla händelser i filen',
    noResult: '--',
    hide: 'Dölj gaten i diagrammen',
    show: 'Visa gaten i diagrammen',
    rename: 'Byt namn på gate',
    drillDown: 'Gå ner i grinden',
    duplicate: 'Duplicera gate',
    remove: 'Ta bort gate',
    dropRoot: 'Släpp här för att flytta till rotnivån',
    empty: 'Inga gates definierade. Använd gateverktygen för att rita gates i diagrammet.',
    emptyProposals: 'Inga grindar ännu — stegen ovan är förslag tills du godkänner dem.',
    createBoolean: 'Skapa boolesk gate',
    cancel: 'Avbryt',
    operation: 'Operation:',
    selectMany: 'Välj 2+ gates att kombinera:',
    selectOne: 'Välj 1 gate att negera:',
    createOperation: 'Skapa {operation}-gate',
    exportGates: 'Exportera gates',
    importGates: 'Importera gates',
    importGatesTitle: 'Läs en Quarivent-gatemall (.qvr)',
    exportGatingMl: 'Exportera Gating-ML',
    exportGatingMlTitle: 'Skriv gateträdet som ISAC Gating-ML 2.0, läsbart för FlowKit, Cytobank och FCS Express',
    importGatingMl: 'Importera Gating-ML',
    importGatingMlTitle: 'Läs gates från en ISAC Gating-ML 2.0-fil och matcha kanaler efter namn',
    clearAll: 'Rensa alla gates',
    dismiss: 'stäng',
    templateFilter: 'Gatemall',
    templateExport: 'Export av gatemall',
    templateImport: 'Import av gatemall',
    badgeData: 'datadriven',
    badgeEdited: 'redigerad av dig',
    badgeModel: 'PX-9',
    wholeFile: 'hela filen',
    tipData:
      'Satt av Quarivent utifrån data i den här filen ({method}, {confidence} säkerhet), mätt i {parent}. Preliminär – granska den i diagrammet eller mot en kontroll.',
    tipDataEdited:
      'Redigerad av dig. Ursprungligen datadriven: satt av Quarivent ({method}, {confidence} säkerhet) i {parent}; den gränsen beskriver inte längre gaten.',
    tipModel: 'Föreslagen av PX-9 för {population}, inte redigerad sedan dess.',
    tipModelEdited: 'Redigerad av dig. Ursprungligen föreslagen av PX-9 för {population}.',
    undo: 'Ångra gateändring',
    redo: 'Gör om gateändring'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Inte exporterad: filens kompensationsmatris nämner kanaler som filen saknar, så dess kompenserade värden, och rummet som gates ligger i, är odefinierade. Rätta matrisen eller slå av kompensationen och exportera igen.',
    wrote: { one: 'Skrev {count} gate.', other: 'Skrev {count} gates.' },
    wroteOmitted: {
      one: 'Skrev {count} gate. Kan inte representeras i Gating-ML: {omitted}',
      other: 'Skrev {count} gates. Kan inte representeras i Gating-ML: {omitted}'
    },
    imported: { one: 'Importerade {count} gate.', other: 'Importerade {count} gates.' },
    importedSome: {
      one: 'Importerade {imported} av {count} gate. Överhoppade:\n{skipped}',
      other: 'Importerade {imported} av {count} gates. Överhoppade:\n{skipped}'
    },
    importTitle: 'Gating-ML-import',
    switched: 'Filen räknas nu i {space}, den kompensation som gates ritades i.',
    markerBindings: 'Matchade via markör ($PnS), eftersom inget kanalnamn ($PnN) matchade: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Gating-ML-kompensation',
    switchQuestion:
      'Dessa gates ritades i {target}. Filen räknas för närvarande i {current}. En gate som räknas i en annan kompensation än den den ritades i räknar en annan population. Byt filen till {target} och importera gates?',
    switchAndImport: 'Byt och importera',
    cancelled: 'Inget importerades. Gates ritades i {space}, och filen behåller sin nuvarande kompensation.',
    switchFailed: 'Inget importerades: {space} kunde inte tillämpas på filen.',
    space: {
      uncompensated: 'okompenserade värden',
      acquisition: 'filens egen insamlingskompensation',
      matrix: 'spillovermatrisen {id} från Gating-ML-filen',
      other: 'en annan kompensationsmatris än filens egen'
    },
    reason: {
      unknownChannel: 'filen har ingen kanal med namnet {channel}',
      ambiguousMarker: 'ingen kanal heter {channel}, och mer än en kanal har den som markör ($PnS): {channels}',
      ambiguousChannel: 'filen har mer än en kanal med namnet {channel}, så det går inte att avgöra vilken gaten ritades på',
      transformed:
        'dess koordinater ligger på en transformerad skala, som ännu inte kan räknas om till kanalvärden; importerad som den är skulle gaten hamna på fel ställe',
      notAChannel: 'en dimension namnger ingen FCS-kanal (härledda dimensioner som kvoter stöds inte)',
      dimensionCount: 'den har ett antal dimensioner som den här gatetypen inte stöder här ({dimensions})',
      malformedGeometry: 'dess form är ofullständig eller ogiltig',
      boolean: 'booleska gates hänvisar till andra gates via id, vilket den här importen ännu inte löser upp',
      quadrant: 'en Gating-ML-kvadrantgate (fyra kvadranter kring en delare) motsvarar inte en enskild gate här',
      unknownMatrix: 'dess kompensation hänvisar till en spillovermatris, {matrix}, som Gating-ML-filen inte definierar',
      matrixNotApplicable:
        'den ritades med spillovermatrisen {matrix}, som inte kan tillämpas här: den är inte kvadratisk (som vid spektral unmixing), eller är ofullständig eller kan inte inverteras',
      matrixChannelMissing: 'den ritades med spillovermatrisen {matrix}, som använder kanalen {channel}, och filen har inte den kanalen',
      acquisitionUnusable: 'den ritades på värden kompenserade med filens egen insamlingsmatris, som inte kan inverteras',
      mixedCompensation: 'dess dimensioner anger olika kompensationer, så ingen enskild kompensation kan räkna den som ritad',
      otherSpace: 'den ritades i {declared}, men dessa gates räknas i {chosen}; en fil räknas i en kompensation åt gången',
      parentSkipped: 'dess föräldragate, {parent}, importerades inte',
      parentSkippedBecause: 'dess föräldragate, {parent}, importerades inte: {because}',
      nested: 'den ligger inuti <{within}> i stället för på dokumentets översta nivå, där Gating-ML-gates läses',
      parentMissing: 'dess föräldragate, {parent}, finns inte i Gating-ML-filen',
      parentCycle: 'dess föräldragates bildar en slinga'
    }
  },
  labels: {
    button: 'Importera etiketter',
    buttonTitle: 'Gör etiketter per cell från FlowSOM, Phenograph eller ditt eget skript till populationer',
    title: 'Importera populationer från etiketter',
    intro:
      'En fil med en etikett per cell, i samma ordning som händelserna i den här FCS-filen – FlowSOM, Phenograph eller ditt eget skript. Varje unik etikett blir en population.',
    choose: 'Välj fil…',
    filter: 'Etiketter',
    header: 'Första raden namnger kolumnerna',
    rowsOne: '{rows} rad · {delimiter}-separerad',
    rows: '{rows} rader · {delimiter}-separerade',
    mismatch:
      'Filen har {rows} rader men FCS-filen har {events} händelser. Etiketter matchas mot händelser efter position, så detta är inte etiketter för den här filen.',
    oneOff: 'Skillnaden är exakt en rad – prova rubrikinställningen ovan.',
    which: 'Vilken kolumn innehåller etiketterna?',
    distinct: '· {distinct} unika i de första {n}',
    repeatHint: 'En etikettkolumn upprepas – få unika värden över många rader. Ett unikt värde per rad är ett händelse-id.',
    create: 'Skapa populationer',
    working: 'Arbetar…'
  },
  toolbar: {
    autoTitle: 'Autogate med klustring',
    autoButton: 'Auto',
    autoHeading: 'Autogate',
    algorithms: {
      label: 'Klustringsalgoritm',
      kmeans: 'k-means',
      kmeansTitle: 'k-means-klustring',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Densitetsbaserad klustring (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Gaussisk blandningsmodell (GMM)'
    },
    clustersK: 'Kluster (k)',
    epsilon: 'Epsilon (grannskapsradie)',
    minSamples: 'Min. punkter per kluster',
    noiseHint: 'Brus (punkter utanför alla kluster) utesluts från gates',
    warningLabel: 'Varning:',
    noiseWarning: '{count} händelser ({percent} %) klassade som brus och uteslutna från gates.',
    components: 'Komponenter',
    gmmHint: 'Anpassar gaussiska fördelningar med EM-algoritmen. Bäst för normalfördelade populationer.',
    run: 'Kör autogate',
    computing: 'Beräknar...',
    autoGateFailed: 'Autogate misslyckades: {error}',
    elbow: 'Hitta optimalt k (armbågsmetoden)',
    bic: 'Hitta optimalt k (BIC)',
    analyzing: 'Analyserar...',
    suggested: 'förslag: {k}',
    elbowFailed: 'Kunde inte föreslå antal kluster: {error}',
    bicFailed: 'Kunde inte föreslå antal komponenter: {error}'
  },
  cluster: {
    button: 'Klustra…',
    buttonTitle: 'Gruppera celler efter hela deras markörprofil och gör varje grupp till en population',
    title: 'Klustra till populationer',
    intro:
      'Grupperar celler efter hela markörprofilen på en gång, i stället för efter ett område i två kanaler. Varje grupp blir en population som du kan räkna, nästla och kombinera som vilken annan som helst.',
    parameters: 'Parametrar ({selected} av {total})',
    markersOnly: 'Bara markörer',
    all: 'Alla',
    standardised: 'Parametrarna standardiseras före klustringen, så att en ljusstark kanal inte dominerar bara genom sin skala.',
    method: 'Metod',
    kmeans: 'k-means',
    gmm: 'Gaussisk blandning',
    gmmNote:
      'En gaussisk blandning tål utdragna kluster men är mycket långsammare – runt 20 sekunder på 100 000 händelser där k-means tar under en sekund.',
    clusters: 'Kluster',
    seed: 'Frö',
    sameSeed: 'Samma frö och inställningar ger alltid samma populationer.',
    everyEvent:
      'Var och en av de {total} händelserna tilldelas, så procentsatserna gäller hela filen. Metoden anpassas på ett urval av dem för snabbhetens skull.',
    create: 'Skapa populationer',
    running: 'Klustrar…'
  },
  exportFailed: '{what} misslyckades.\n\n{detail}',
  unknownError: 'Okänt fel.'
};
