// Teksten van de gateboom, de gatelijst en gatebestanden (Nederlands).
export default {
  binding: {
    absent: 'afwezig',
    inferredMismatch:
      'Niet geteld in dit bestand: de gate is opgeslagen voordat kanaalnamen werden vastgelegd en wordt verondersteld op {channel} te liggen, maar kolom {n} van dit bestand is {actual}. Verplaats de gate of teken hem opnieuw in dit bestand om de kanalen te bevestigen.',
    markerElsewhere:
      'Niet geteld in dit bestand: de gate is getekend op {channel}. Hier draagt {named} een andere marker en staat {marker} op {elsewhere}, dus welk kanaal de gate bedoelt is dubbelzinnig.',
    nameTwice: 'Niet geteld in dit bestand: de gate is getekend op {channel}, en dit bestand heeft meer dan één kanaal met de naam {name}.',
    markerAmbiguous:
      'Niet geteld in dit bestand: de gate is getekend op {channel}. Dit bestand heeft geen kanaal {name}, en {marker} staat op meer dan één kanaal ({channels}), dus welk kanaal de gate bedoelt is dubbelzinnig.',
    noChannel: 'Niet geteld in dit bestand: de gate is getekend op {channel}, en dit bestand heeft geen kanaal met die naam of marker.'
  },
  check: {
    notObject: 'de gate is geen object',
    unknownType: 'onbekend gatetype {type}',
    missingField: 'veld {field} ontbreekt',
    badIndex: '{field} is geen geheel getal binnen het bereik',
    badNumber: '{field} is geen getal',
    badVertices: 'de hoekpunten zijn geen paren getallen',
    badOperation: 'onbekende bewerking {operation}',
    badGateIds: 'de gate_ids zijn geen lijst van gate-id’s',
    badBinding: '{field} is geen kanaalrecord',
    item: '“{name}” ({problem})',
    refused: 'Er is niets geïmporteerd: deze gates hebben een ongeldige vorm: {gates}.'
  },
  errors: {
    templateNotJson: 'Het bestand is geen gatesjabloon (het is geen geldige JSON).',
    templateNotList: 'Het bestand is geen gatesjabloon (een lijst van gates verwacht).',
    templateGateMalformed: 'Gate {n} in het sjabloon is onvolledig of misvormd.',
    booleanMissing:
      'Een booleaanse gate verwijst naar een gate die niet meer bestaat ({id}), dus hij kan niet worden geëvalueerd. Maak de booleaanse gate opnieuw uit bestaande gates.',
    booleanLoop: 'Een booleaanse gate is op zichzelf gebouwd, dus hij kan niet worden geëvalueerd. Maak de booleaanse gate opnieuw uit andere gates.',
    ancestorNotCounted: '“{parent}” kan niet worden geteld, en de populaties daarbinnen dus ook niet.'
  },
  origin: {
    drawn: 'Met de hand getekend',
    drawnQuadrant: 'Met de hand getekend (kwadrantgereedschap)',
    model: 'Gemaakt door PX-9',
    copilotModel: 'Gemaakt door de Copilot ({model})',
    copilot: 'Gemaakt door de Copilot',
    importedFormat: 'Geïmporteerd ({format})',
    imported: 'Geïmporteerd',
    clusteringMethod: 'Gemaakt door clustering ({method})',
    clustering: 'Gemaakt door clustering',
    copy: 'Kopie van {name}',
    unknown: 'Herkomst niet vastgelegd (opgeslagen door een eerdere versie)'
  },
  list: {
    collapse: 'Inklappen',
    expand: 'Uitklappen',
    changeColor: 'Klik om de kleur te wijzigen',
    renameTitle: '{name} — dubbelklik om de naam te wijzigen',
    ofParent: '{percent} van ouder',
    notCounted: 'niet geteld',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: niet geteld',
    booleanType: 'booleaans: {operation}',
    types: { rectangle: 'rechthoek', polygon: 'polygoon', ellipse: 'ellips', range: 'bereik', quadrant: 'kwadrant', label: 'label' },
    showStats: 'Statistieken per bestand tonen',
    hideStats: 'Statistieken per bestand verbergen',
    percentOfParent: 'Percentage van de ouderpopulatie',
    percentOfAll: 'Percentage van alle events in het bestand',
    noResult: '--',
    hide: 'Gate verbergen in plots',
    show: 'Gate tonen in plots',
    rename: 'Naam van gate wijzigen',
    drillDown: 'Inzoomen op gate',
    duplicate: 'Gate dupliceren',
    remove: 'Gate verwijderen',
    dropRoot: 'Hier neerzetten om naar het hoogste niveau te verplaatsen',
    empty: 'Geen gates gedefinieerd. Teken gates in de plot met het gategereedschap.',
    emptyProposals: 'Nog geen gates — de stappen hierboven zijn voorstellen tot u ze accepteert.',
    createBoolean: 'Booleaanse gate maken',
    cancel: 'Annuleren',
    operation: 'Bewerking:',
    selectMany: 'Selecteer 2+ gates om te combineren:',
    selectOne: 'Kies 1 gate voor de negatie:',
    createOperation: '{operation}-gate maken',
    exportGates: 'Gates exporteren',
    importGates: 'Gates importeren',
    importGatesTitle: 'Een Quarivent-gatesjabloon (.qvr) lezen',
    exportGatingMl: 'Gating-ML exporteren',
    exportGatingMlTitle: 'De gateboom schrijven als ISAC Gating-ML 2.0, leesbaar voor FlowKit, Cytobank en FCS Express',
    importGatingMl: 'Gating-ML importeren',
    importGatingMlTitle: 'Gates lezen uit een ISAC Gating-ML 2.0-bestand, kanalen gekoppeld op naam',
    clearAll: 'Alle gates wissen',
    dismiss: 'verbergen',
    templateFilter: 'Gatesjabloon',
    templateExport: 'Export van gatesjabloon',
    templateImport: 'Import van gatesjabloon',
    badgeData: 'datagestuurd',
    badgeEdited: 'door u bewerkt',
    badgeModel: 'PX-9',
    wholeFile: 'het hele bestand',
    tipData:
      'Door Quarivent bepaald uit de data in dit bestand ({method}, betrouwbaarheid {confidence}), gemeten in {parent}. Voorlopig — controleer hem in de plot of tegen een controle.',
    tipDataEdited:
      'Door u bewerkt. Oorspronkelijk datagestuurd: door Quarivent bepaald ({method}, betrouwbaarheid {confidence}) in {parent}; die grens beschrijft deze gate niet meer.',
    tipModel: 'Voorgesteld door PX-9 voor {population}, sindsdien niet bewerkt.',
    tipModelEdited: 'Door u bewerkt. Oorspronkelijk voorgesteld door PX-9 voor {population}.',
    undo: 'Gatewijziging ongedaan maken',
    redo: 'Gatewijziging opnieuw uitvoeren'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Niet geëxporteerd: de compensatiematrix van dit bestand noemt kanalen die het bestand niet heeft, dus de gecompenseerde waarden, en de ruimte waarin de gates liggen, zijn ongedefinieerd. Corrigeer de matrix of zet compensatie uit en exporteer opnieuw.',
    wrote: { one: '{count} gate geschreven.', other: '{count} gates geschreven.' },
    wroteOmitted: {
      one: '{count} gate geschreven. Niet uit te drukken in Gating-ML: {omitted}',
      other: '{count} gates geschreven. Niet uit te drukken in Gating-ML: {omitted}'
    },
    imported: { one: '{count} gate geïmporteerd.', other: '{count} gates geïmporteerd.' },
    importedSome: {
      one: '{imported} van {count} gate geïmporteerd. Overgeslagen:\n{skipped}',
      other: '{imported} van {count} gates geïmporteerd. Overgeslagen:\n{skipped}'
    },
    importTitle: 'Gating-ML-import',
    switched: 'Dit bestand wordt nu geteld in {space}, de compensatie waarin de gates zijn getekend.',
    markerBindings: 'Gekoppeld op marker ($PnS), omdat geen kanaalnaam ($PnN) overeenkwam: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Gating-ML-compensatie',
    switchQuestion:
      'Deze gates zijn getekend in {target}. Dit bestand wordt nu geteld in {current}. Een gate die in een andere compensatie wordt geteld dan waarin hij is getekend, telt een andere populatie. Dit bestand omzetten naar {target} en de gates importeren?',
    switchAndImport: 'Omzetten en importeren',
    cancelled: 'Er is niets geïmporteerd. De gates zijn getekend in {space}, en dit bestand blijft in de huidige compensatie.',
    switchFailed: 'Er is niets geïmporteerd: {space} kon niet op dit bestand worden toegepast.',
    space: {
      uncompensated: 'ongecompenseerde waarden',
      acquisition: 'de eigen acquisitiecompensatie van het bestand',
      matrix: 'de spillovermatrix {id} uit het Gating-ML-bestand',
      other: 'een andere compensatiematrix dan de eigen'
    },
    reason: {
      unknownChannel: 'dit bestand heeft geen kanaal met de naam {channel}',
      ambiguousMarker: 'geen kanaal heet {channel}, en meer dan één kanaal heeft het als marker ($PnS): {channels}',
      ambiguousChannel: 'dit bestand heeft meer dan één kanaal met de naam {channel}, dus is niet te zeggen op welk kanaal de gate getekend is',
      transformed:
        'de coördinaten staan op een getransformeerde schaal, die nog niet naar kanaalwaarden kan worden omgerekend; ongewijzigd geïmporteerd zou de gate op de verkeerde plek liggen',
      notAChannel: 'een dimensie noemt geen FCS-kanaal (afgeleide dimensies zoals ratio’s worden niet ondersteund)',
      dimensionCount: 'het aantal dimensies wordt hier niet ondersteund voor dit gatetype ({dimensions})',
      malformedGeometry: 'de vorm is onvolledig of ongeldig',
      boolean: 'booleaanse gates verwijzen via id naar andere gates, wat deze import nog niet oplost',
      quadrant: 'een Gating-ML-kwadrantgate (vier kwadranten rond één verdeelpunt) komt hier niet overeen met één enkele gate',
      unknownMatrix: 'de compensatie verwijst naar een spillovermatrix, {matrix}, die het Gating-ML-bestand niet definieert',
      matrixNotApplicable:
        'hij is getekend met de spillovermatrix {matrix}, die hier niet kan worden toegepast: hij is niet vierkant (zoals bij spectrale unmixing), of hij is onvolledig of niet inverteerbaar',
      matrixChannelMissing: 'hij is getekend met de spillovermatrix {matrix}, die het kanaal {channel} gebruikt, en dit bestand heeft dat kanaal niet',
      acquisitionUnusable: 'hij is getekend op waarden die zijn gecompenseerd met de eigen acquisitiematrix van dit bestand, en die is niet inverteerbaar',
      mixedCompensation: 'de dimensies geven verschillende compensaties op, dus geen enkele compensatie kan hem tellen zoals getekend',
      otherSpace: 'hij is getekend in {declared}, maar deze gates worden geteld in {chosen}; een bestand wordt in één compensatie tegelijk geteld',
      parentSkipped: 'de oudergate, {parent}, is niet geïmporteerd',
      parentSkippedBecause: 'de oudergate, {parent}, is niet geïmporteerd: {because}',
      nested: 'hij staat binnen <{within}> in plaats van op het hoogste niveau van het document, waar Gating-ML-gates worden gelezen',
      parentMissing: 'de oudergate, {parent}, staat niet in het Gating-ML-bestand',
      parentCycle: 'de oudergates vormen een lus'
    }
  },
  labels: {
    button: 'Labels importeren',
    buttonTitle: 'Labels per cel uit FlowSOM, Phenograph of uw eigen script omzetten in populaties',
    title: 'Populaties importeren uit labels',
    intro:
      'Een bestand met één label per cel, in dezelfde volgorde als de events in dit FCS-bestand — FlowSOM, Phenograph of uw eigen script. Elk afzonderlijk label wordt een populatie.',
    choose: 'Bestand kiezen…',
    filter: 'Labels',
    header: 'Eerste rij bevat de kolomnamen',
    rowsOne: '{rows} rij · gescheiden door {delimiter}',
    rows: '{rows} rijen · gescheiden door {delimiter}',
    mismatch:
      'Dit bestand heeft {rows} rijen, maar het FCS-bestand heeft {events} events. Labels worden op positie aan events gekoppeld, dus dit zijn geen labels voor dit bestand.',
    oneOff: 'Het verschil is precies één rij — probeer de kopregelinstelling hierboven.',
    which: 'Welke kolom bevat de labels?',
    distinct: '· {distinct} verschillend in eerste {n}',
    repeatHint: 'Een labelkolom herhaalt zich — weinig verschillende waarden over veel rijen. Eén verschillende waarde per rij is een event-id.',
    create: 'Populaties maken',
    working: 'Bezig…'
  },
  toolbar: {
    autoTitle: 'Automatisch gaten met clustering',
    autoButton: 'Auto',
    autoHeading: 'Auto-gate',
    algorithms: {
      label: 'Clusteralgoritme',
      kmeans: 'k-means',
      kmeansTitle: 'k-means-clustering',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Dichtheidsgebaseerde clustering (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Gaussiaans mengmodel (GMM)'
    },
    clustersK: 'Clusters (k)',
    epsilon: 'Epsilon (buurtstraal)',
    minSamples: 'Min. samples per cluster',
    noiseHint: 'Ruispunten (in geen enkel cluster) worden uitgesloten van gates',
    warningLabel: 'Waarschuwing:',
    noiseWarning: '{count} events ({percent}%) als ruis geclassificeerd en uitgesloten van gates.',
    components: 'Componenten',
    gmmHint: 'Past Gaussische verdelingen aan met het EM-algoritme. Het best voor normaal verdeelde populaties.',
    run: 'Auto-gate uitvoeren',
    computing: 'Berekenen...',
    autoGateFailed: 'Automatische gate mislukt: {error}',
    elbow: 'Optimale k zoeken (elleboogmethode)',
    bic: 'Optimale k zoeken (BIC)',
    analyzing: 'Analyseren...',
    suggested: 'voorgesteld: {k}',
    elbowFailed: 'Kon geen aantal clusters voorstellen: {error}',
    bicFailed: 'Kon geen aantal componenten voorstellen: {error}'
  },
  cluster: {
    button: 'Clusteren…',
    buttonTitle: 'Cellen groeperen op hun volledige markerprofiel en van elke groep een populatie maken',
    title: 'Clusteren tot populaties',
    intro:
      'Groepeert cellen in één keer op hun volledige markerprofiel, in plaats van op een gebied in twee kanalen. Elke groep wordt een populatie die u kunt tellen, nesten en combineren als elke andere.',
    parameters: 'Parameters ({selected} van {total})',
    markersOnly: 'Alleen markers',
    all: 'Alle',
    standardised: 'Parameters worden vóór het clusteren gestandaardiseerd, zodat een helder kanaal niet alleen door zijn schaal domineert.',
    method: 'Methode',
    kmeans: 'k-means',
    gmm: 'Gaussiaans mengsel',
    gmmNote:
      'Een Gaussiaans mengsel verdraagt langgerekte clusters, maar is veel trager — ongeveer 20 seconden op 100.000 events, waar k-means minder dan een seconde nodig heeft.',
    clusters: 'Clusters',
    seed: 'Seed',
    sameSeed: 'Dezelfde seed en instellingen geven altijd dezelfde populaties.',
    everyEvent:
      'Elk van de {total} events wordt toegewezen, dus de percentages zijn van het hele bestand. De methode wordt voor de snelheid op een steekproef ervan aangepast.',
    create: 'Populaties maken',
    running: 'Clusteren…'
  },
  exportFailed: '{what} mislukt.\n\n{detail}',
  unknownError: 'Onbekende fout.'
};
