// Texts of the gate tree, gate list and gate files (Czech).
export default {
  binding: {
    absent: 'chybí',
    inferredMismatch:
      'V tomto souboru se nepočítá: gate byl uložen dříve, než se zaznamenávaly názvy kanálů, a předpokládá se, že leží na {channel}, ale sloupec {n} tohoto souboru je {actual}. Přesuňte nebo znovu nakreslete gate v tomto souboru, abyste potvrdili jeho kanály.',
    markerElsewhere:
      'V tomto souboru se nepočítá: gate byl nakreslen na {channel}. Zde {named} nese jiný marker a {marker} je na {elsewhere}, takže není jasné, který kanál gate myslí.',
    nameTwice: 'V tomto souboru se nepočítá: gate byl nakreslen na {channel} a tento soubor má více než jeden kanál s názvem {name}.',
    markerAmbiguous:
      'V tomto souboru se nepočítá: gate byl nakreslen na {channel}. Tento soubor nemá kanál {name} a {marker} je na více než jednom ({channels}), takže není jasné, který gate myslí.',
    noChannel: 'V tomto souboru se nepočítá: gate byl nakreslen na {channel} a tento soubor nemá žádný kanál s tímto názvem ani markerem.'
  },
  check: {
    notObject: 'gate není objekt',
    unknownType: 'neznámý typ gatu {type}',
    missingField: 'chybí pole {field}',
    badIndex: '{field} není celé číslo v rozsahu',
    badNumber: '{field} není číslo',
    badVertices: 'jeho vrcholy nejsou dvojice čísel',
    badOperation: 'neznámá operace {operation}',
    badGateIds: 'jeho gate_ids nejsou seznam ID gatů',
    badBinding: 'jeho {field} není záznam kanálu',
    item: '„{name}“ ({problem})',
    refused: 'Nic nebylo importováno: tyto gaty mají neplatný tvar: {gates}.'
  },
  errors: {
    templateNotJson: 'Soubor není šablona gatů (není to platný JSON).',
    templateNotList: 'Soubor není šablona gatů (očekáván seznam gatů).',
    templateGateMalformed: 'Gate {n} v šabloně je neúplný nebo poškozený.',
    booleanMissing:
      'Booleovský gate odkazuje na gate, který už neexistuje ({id}), takže ho nelze vyhodnotit. Sestavte booleovský gate znovu z existujících gatů.',
    booleanLoop: 'Booleovský gate je postaven sám na sobě, takže ho nelze vyhodnotit. Sestavte booleovský gate znovu z jiných gatů.',
    ancestorNotCounted: '„{parent}“ nelze spočítat, a proto ani populace uvnitř.'
  },
  origin: {
    drawn: 'Nakresleno ručně',
    drawnQuadrant: 'Nakresleno ručně (nástroj kvadrant)',
    model: 'Vytvořil PX-9',
    copilotModel: 'Vytvořil Copilot ({model})',
    copilot: 'Vytvořil Copilot',
    importedFormat: 'Importováno ({format})',
    imported: 'Importováno',
    clusteringMethod: 'Vytvořeno shlukováním ({method})',
    clustering: 'Vytvořeno shlukováním',
    copy: 'Kopie {name}',
    unknown: 'Původ nezaznamenán (uloženo starší verzí)'
  },
  list: {
    collapse: 'Sbalit',
    expand: 'Rozbalit',
    changeColor: 'Kliknutím změníte barvu',
    renameTitle: '{name} – dvojklikem přejmenujete',
    ofParent: '{percent} z rodiče',
    notCounted: 'nespočítáno',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: nespočítáno',
    booleanType: 'booleovský: {operation}',
    types: { rectangle: 'obdélník', polygon: 'polygon', ellipse: 'elipsa', range: 'rozsah', quadrant: 'kvadrant', label: 'štítek' },
    showStats: 'Zobrazit statistiky souborů',
    hideStats: 'Skrýt statistiky souborů',
    percentOfParent: 'Procento z rodičovské populace',
    percentOfAll: 'Procento ze všech událostí v souboru',
    noResult: '--',
    hide: 'Skrýt gate v grafech',
    show: 'Zobrazit gate v grafech',
    rename: 'Přejmenovat gate',
    duplicate: 'Duplikovat gate',
    remove: 'Odebrat gate',
    dropRoot: 'Pusťte sem pro přesun na kořenovou úroveň',
    empty: 'Nejsou definovány žádné gaty. Nakreslete gaty do grafu nástroji pro gaty.',
    createBoolean: 'Vytvořit booleovský gate',
    cancel: 'Zrušit',
    operation: 'Operace:',
    selectMany: 'Vyberte 2+ gaty ke spojení:',
    selectOne: 'Vyberte 1 gate k negaci:',
    createOperation: 'Vytvořit gate {operation}',
    exportGates: 'Exportovat gaty',
    importGates: 'Importovat gaty',
    importGatesTitle: 'Načíst šablonu gatů Quarivent (.qvr)',
    exportGatingMl: 'Exportovat Gating-ML',
    exportGatingMlTitle: 'Zapsat strom gatů jako ISAC Gating-ML 2.0, čitelný pro FlowKit, Cytobank a FCS Express',
    importGatingMl: 'Importovat Gating-ML',
    importGatingMlTitle: 'Načíst gaty ze souboru ISAC Gating-ML 2.0 a přiřadit kanály podle názvu',
    clearAll: 'Vymazat všechny gaty',
    dismiss: 'zavřít',
    templateFilter: 'Šablona gatů',
    templateExport: 'Export šablony gatů',
    templateImport: 'Import šablony gatů',
    badgeData: 'z dat',
    badgeEdited: 'upraveno vámi',
    badgeModel: 'PX-9',
    wholeFile: 'celý soubor',
    tipData:
      'Stanoveno systémem Quarivent z dat tohoto souboru ({method}, spolehlivost {confidence}), měřeno v {parent}. Předběžné – zkontrolujte ho v grafu nebo proti kontrole.',
    tipDataEdited:
      'Upraveno vámi. Původně z dat: stanoveno systémem Quarivent ({method}, spolehlivost {confidence}) v {parent}; tato hranice už tento gate nepopisuje.',
    tipModel: 'Navrženo modelem PX-9 pro {population}, od té doby neupraveno.',
    tipModelEdited: 'Upraveno vámi. Původně navrženo modelem PX-9 pro {population}.',
    undo: 'Vrátit změnu gatu',
    redo: 'Zopakovat změnu gatu'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Neexportováno: kompenzační matice tohoto souboru uvádí kanály, které soubor nemá, takže jeho kompenzované hodnoty i prostor, v němž leží jeho gaty, nejsou definovány. Opravte matici nebo vypněte kompenzaci a exportujte znovu.',
    wrote: { one: 'Zapsán {count} gate.', few: 'Zapsány {count} gaty.', many: 'Zapsáno {count} gatu.', other: 'Zapsáno {count} gatů.' },
    wroteOmitted: {
      one: 'Zapsán {count} gate. V Gating-ML nelze vyjádřit: {omitted}',
      few: 'Zapsány {count} gaty. V Gating-ML nelze vyjádřit: {omitted}',
      many: 'Zapsáno {count} gatu. V Gating-ML nelze vyjádřit: {omitted}',
      other: 'Zapsáno {count} gatů. V Gating-ML nelze vyjádřit: {omitted}'
    },
    imported: { one: 'Importován {count} gate.', few: 'Importovány {count} gaty.', many: 'Importováno {count} gatu.', other: 'Importováno {count} gatů.' },
    importedSome: {
      one: 'Importováno {imported} z {count} gatu. Přeskočeno:\n{skipped}',
      few: 'Importováno {imported} ze {count} gatů. Přeskočeno:\n{skipped}',
      many: 'Importováno {imported} z {count} gatu. Přeskočeno:\n{skipped}',
      other: 'Importováno {imported} z {count} gatů. Přeskočeno:\n{skipped}'
    },
    importTitle: 'Import Gating-ML',
    switched: 'Tento soubor se nyní počítá v {space}, tedy v kompenzaci, v níž byly gaty nakresleny.',
    markerBindings: 'Přiřazeno podle markeru ($PnS), protože žádný název kanálu ($PnN) neodpovídal: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Kompenzace Gating-ML',
    switchQuestion:
      'Tyto gaty byly nakresleny v {target}. Tento soubor se nyní počítá v {current}. Gate počítaný v jiné kompenzaci, než v jaké byl nakreslen, počítá jinou populaci. Přepnout tento soubor na {target} a importovat gaty?',
    switchAndImport: 'Přepnout a importovat',
    cancelled: 'Nic nebylo importováno. Gaty byly nakresleny v {space} a tento soubor zůstává ve své současné kompenzaci.',
    switchFailed: 'Nic nebylo importováno: počítání v {space} nelze na tento soubor použít.',
    space: {
      uncompensated: 'nekompenzovaných hodnotách',
      acquisition: 'vlastní akviziční kompenzaci souboru',
      matrix: 'matici spilloveru {id} ze souboru Gating-ML',
      other: 'jiné kompenzační matici, než je jeho vlastní'
    },
    reason: {
      unknownChannel: 'tento soubor nemá kanál s názvem {channel}',
      ambiguousMarker: 'žádný kanál se nejmenuje {channel} a více než jeden kanál ho má jako marker ($PnS): {channels}',
      transformed:
        'jeho souřadnice jsou na transformované škále, kterou zatím nelze převést na hodnoty kanálů; importovaný tak, jak je, by gate ležel na špatném místě',
      notAChannel: 'některý rozměr neoznačuje kanál FCS (odvozené rozměry, jako jsou poměry, nejsou podporovány)',
      dimensionCount: 'má počet rozměrů, který tento typ gatu zde nepodporuje ({dimensions})',
      malformedGeometry: 'jeho tvar je neúplný nebo neplatný',
      boolean: 'booleovské gaty odkazují na jiné gaty pomocí ID, což tento import zatím neřeší',
      quadrant: 'kvadrantový gate Gating-ML (čtyři kvadranty kolem jednoho dělítka) neodpovídá jedinému gatu zde',
      unknownMatrix: 'jeho kompenzace odkazuje na matici spilloveru {matrix}, kterou soubor Gating-ML nedefinuje',
      matrixNotApplicable:
        'byl nakreslen s maticí spilloveru {matrix}, kterou zde nelze použít: není čtvercová (jako při spektrálním unmixingu), nebo je neúplná či ji nelze invertovat',
      matrixChannelMissing: 'byl nakreslen s maticí spilloveru {matrix}, která používá kanál {channel}, a tento soubor tento kanál nemá',
      acquisitionUnusable: 'byl nakreslen na hodnotách kompenzovaných vlastní akviziční maticí souboru, kterou nelze invertovat',
      mixedCompensation: 'jeho rozměry uvádějí různé kompenzace, takže žádná jediná kompenzace ho nemůže spočítat tak, jak byl nakreslen',
      otherSpace: 'byl nakreslen v {declared}, ale tyto gaty se počítají v {chosen}; soubor se počítá vždy jen v jedné kompenzaci',
      parentSkipped: 'jeho rodičovský gate {parent} nebyl importován',
      parentSkippedBecause: 'jeho rodičovský gate {parent} nebyl importován: {because}',
      nested: 'leží uvnitř <{within}> místo na nejvyšší úrovni dokumentu, kde se gaty Gating-ML načítají',
      parentMissing: 'jeho rodičovský gate {parent} není v souboru Gating-ML',
      parentCycle: 'jeho rodičovské gaty tvoří smyčku'
    }
  },
  labels: {
    button: 'Importovat štítky',
    buttonTitle: 'Převést štítky jednotlivých buněk z FlowSOM, Phenographu nebo vlastního skriptu na populace',
    title: 'Importovat populace ze štítků',
    intro:
      'Soubor s jedním štítkem na buňku ve stejném pořadí jako události v tomto souboru FCS – FlowSOM, Phenograph nebo váš vlastní skript. Každý odlišný štítek se stane populací.',
    choose: 'Vybrat soubor…',
    filter: 'Štítky',
    header: 'První řádek obsahuje názvy sloupců',
    rowsOne: '{rows} řádek · oddělovač {delimiter}',
    rows: '{rows} řádků · oddělovač {delimiter}',
    mismatch:
      'Tento soubor má {rows} řádků, ale soubor FCS má {events} událostí. Štítky se k událostem přiřazují podle pořadí, takže to nejsou štítky pro tento soubor.',
    oneOff: 'Rozdíl je přesně jeden řádek – zkuste nastavení záhlaví výše.',
    which: 'Který sloupec obsahuje štítky?',
    distinct: '· {distinct} odlišných v prvních {n}',
    repeatHint: 'Sloupec štítků se opakuje – málo odlišných hodnot v mnoha řádcích. Jedna odlišná hodnota na řádek je ID události.',
    create: 'Vytvořit populace',
    working: 'Pracuje se…'
  },
  toolbar: {
    autoTitle: 'Automatický gating pomocí shlukování',
    autoButton: 'Auto',
    autoHeading: 'Auto-gate',
    algorithms: {
      label: 'Algoritmus shlukování',
      kmeans: 'k-means',
      kmeansTitle: 'Shlukování k-means',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Shlukování podle hustoty (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Gaussovský směsný model (GMM)'
    },
    clustersK: 'Shluky (k)',
    epsilon: 'Epsilon (poloměr okolí)',
    minSamples: 'Min. bodů na shluk',
    noiseHint: 'Body šumu (mimo všechny shluky) budou z gatů vyloučeny',
    warningLabel: 'Upozornění:',
    noiseWarning: '{count} událostí ({percent} %) klasifikováno jako šum a vyloučeno z gatů.',
    components: 'Komponenty',
    gmmHint: 'Prokládá gaussovská rozdělení algoritmem EM. Nejlepší pro normálně rozdělené populace.',
    run: 'Spustit auto-gate',
    computing: 'Počítá se...',
    autoGateFailed: 'Auto-gate selhal: {error}',
    elbow: 'Najít optimální k (metoda lokte)',
    bic: 'Najít optimální k (BIC)',
    analyzing: 'Analyzuje se...',
    suggested: 'návrh: {k}',
    elbowFailed: 'Počet shluků nelze navrhnout: {error}',
    bicFailed: 'Počet komponent nelze navrhnout: {error}'
  },
  cluster: {
    button: 'Shlukovat…',
    buttonTitle: 'Seskupit buňky podle celého profilu markerů a z každé skupiny udělat populaci',
    title: 'Shlukovat do populací',
    intro:
      'Seskupuje buňky podle celého profilu markerů najednou, nikoli podle oblasti ve dvou kanálech. Každá skupina se stane populací, kterou můžete počítat, vnořovat a kombinovat jako kteroukoli jinou.',
    parameters: 'Parametry ({selected} z {total})',
    markersOnly: 'Jen markery',
    all: 'Vše',
    standardised: 'Parametry se před shlukováním standardizují, aby jasný kanál nedominoval jen svým měřítkem.',
    method: 'Metoda',
    kmeans: 'k-means',
    gmm: 'Gaussovská směs',
    gmmNote:
      'Gaussovská směs snese protáhlé shluky, ale je mnohem pomalejší – kolem 20 sekund na 100 000 událostí, kde k-means trvá méně než sekundu.',
    clusters: 'Shluky',
    seed: 'Seed',
    sameSeed: 'Stejný seed a nastavení dají vždy stejné populace.',
    everyEvent:
      'Přiřazena je každá z {total} událostí, takže procenta jsou z celého souboru. Metoda se kvůli rychlosti prokládá na jejich vzorku.',
    create: 'Vytvořit populace',
    running: 'Shlukuje se…'
  },
  exportFailed: '{what} selhal.\n\n{detail}',
  unknownError: 'Neznámá chyba.'
};
