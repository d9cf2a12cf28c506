// Texte des Gate-Baums, der Gate-Liste und der Gate-Dateien (Deutsch).
export default {
  binding: {
    absent: 'nicht vorhanden',
    inferredMismatch:
      'In dieser Datei nicht gezählt: Das Gate wurde gespeichert, bevor Kanalnamen festgehalten wurden, und gilt als auf {channel} gezeichnet, aber Spalte {n} dieser Datei ist {actual}. Verschieben oder zeichnen Sie das Gate in dieser Datei neu, um seine Kanäle zu bestätigen.',
    markerElsewhere:
      'In dieser Datei nicht gezählt: Das Gate wurde auf {channel} gezeichnet. Hier trägt {named} einen anderen Marker und {marker} liegt auf {elsewhere}, daher ist unklar, welchen Kanal das Gate meint.',
    nameTwice: 'In dieser Datei nicht gezählt: Das Gate wurde auf {channel} gezeichnet, und diese Datei hat mehr als einen Kanal namens {name}.',
    markerAmbiguous:
      'In dieser Datei nicht gezählt: Das Gate wurde auf {channel} gezeichnet. Diese Datei hat keinen Kanal {name}, und {marker} liegt auf mehreren ({channels}), daher ist unklar, welchen das Gate meint.',
    noChannel: 'In dieser Datei nicht gezählt: Das Gate wurde auf {channel} gezeichnet, und diese Datei hat keinen Kanal mit diesem Namen oder Marker.'
  },
  check: {
    notObject: 'das Gate ist kein Objekt',
    unknownType: 'unbekannter Gate-Typ {type}',
    missingField: 'Feld {field} fehlt',
    badIndex: '{field} ist keine ganze Zahl im gültigen Bereich',
    badNumber: '{field} ist keine Zahl',
    badVertices: 'seine Eckpunkte sind keine Zahlenpaare',
    badOperation: 'unbekannte Operation {operation}',
    badGateIds: 'seine gate_ids sind keine Liste von Gate-Kennungen',
    badBinding: 'sein {field} ist kein Kanaleintrag',
    item: '„{name}“ ({problem})',
    refused: 'Nichts wurde importiert: Diese Gates haben eine ungültige Form: {gates}.'
  },
  errors: {
    templateNotJson: 'Die Datei ist keine Gate-Vorlage (kein gültiges JSON).',
    templateNotList: 'Die Datei ist keine Gate-Vorlage (erwartet wird eine Liste von Gates).',
    templateGateMalformed: 'Gate {n} der Vorlage ist unvollständig oder fehlerhaft.',
    booleanMissing:
      'Ein boolesches Gate verweist auf ein Gate, das nicht mehr existiert ({id}), und kann daher nicht ausgewertet werden. Bauen Sie das boolesche Gate aus vorhandenen Gates neu auf.',
    booleanLoop: 'Ein boolesches Gate ist auf sich selbst aufgebaut und kann daher nicht ausgewertet werden. Bauen Sie es aus anderen Gates neu auf.',
    ancestorNotCounted: '„{parent}“ kann nicht gezählt werden, daher auch nicht die Populationen darin.'
  },
  origin: {
    drawn: 'Von Hand gezeichnet',
    drawnQuadrant: 'Von Hand gezeichnet (Quadrantenwerkzeug)',
    model: 'Von PX-9 erstellt',
    copilotModel: 'Vom Copilot erstellt ({model})',
    copilot: 'Vom Copilot erstellt',
    importedFormat: 'Importiert ({format})',
    imported: 'Importiert',
    clusteringMethod: 'Durch Clustering erstellt ({method})',
    clustering: 'Durch Clustering erstellt',
    copy: 'Kopie von {name}',
    unknown: 'Herkunft nicht festgehalten (von einer früheren Version gespeichert)'
  },
  list: {
    collapse: 'Zuklappen',
    expand: 'Aufklappen',
    changeColor: 'Klicken, um die Farbe zu ändern',
    renameTitle: '{name} — Doppelklick zum Umbenennen',
    ofParent: '{percent} der Elternpopulation',
    notCounted: 'nicht gezählt',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: nicht gezählt',
    booleanType: 'boolesch: {operation}',
    types: { rectangle: 'Rechteck', polygon: 'Polygon', ellipse: 'Ellipse', range: 'Bereich', quadrant: 'Quadrant', label: 'Label' },
    showStats: 'Dateistatistik zeigen',
    hideStats: 'Dateistatistik ausblenden',
    percentOfParent: 'Prozent der Elternpopulation',
    percentOfAll: 'Prozent aller Ereignisse der Datei',
    noResult: '--',
    hide: 'Gate in Plots ausblenden',
    show: 'Gate in Plots zeigen',
    rename: 'Gate umbenennen',
    drillDown: 'In das Gate hineinzoomen',
    duplicate: 'Gate duplizieren',
    remove: 'Gate entfernen',
    dropRoot: 'Hier ablegen, um auf die oberste Ebene zu verschieben',
    empty: 'Keine Gates definiert. Zeichnen Sie Gates mit den Gate-Werkzeugen im Plot.',
    emptyProposals: 'Noch keine Gates — die Schritte oben sind Vorschläge, bis Sie sie annehmen.',
    createBoolean: 'Boolesches Gate erstellen',
    cancel: 'Abbrechen',
    operation: 'Operation:',
    selectMany: '2+ Gates zum Kombinieren wählen:',
    selectOne: '1 Gate zum Negieren wählen:',
    createOperation: '{operation}-Gate erstellen',
    exportGates: 'Gates exportieren',
    importGates: 'Gates importieren',
    importGatesTitle: 'Eine Quarivent-Gate-Vorlage (.qvr) lesen',
    exportGatingMl: 'Gating-ML exportieren',
    exportGatingMlTitle: 'Den Gate-Baum als ISAC Gating-ML 2.0 schreiben, lesbar von FlowKit, Cytobank und FCS Express',
    importGatingMl: 'Gating-ML importieren',
    importGatingMlTitle: 'Gates aus einer ISAC-Gating-ML-2.0-Datei lesen, Kanäle nach Namen zugeordnet',
    clearAll: 'Alle Gates löschen',
    dismiss: 'schließen',
    templateFilter: 'Gate-Vorlage',
    templateExport: 'Export der Gate-Vorlage',
    templateImport: 'Import der Gate-Vorlage',
    badgeData: 'datenbasiert',
    badgeEdited: 'von Ihnen bearbeitet',
    badgeModel: 'PX-9',
    wholeFile: 'der ganzen Datei',
    tipData:
      'Von Quarivent aus den Daten dieser Datei geschnitten ({method}, Konfidenz {confidence}), gemessen in {parent}. Vorläufig — prüfen Sie es im Plot oder an einer Kontrolle.',
    tipDataEdited:
      'Von Ihnen bearbeitet. Ursprünglich datenbasiert: von Quarivent geschnitten ({method}, Konfidenz {confidence}) in {parent}; dieser Schnitt beschreibt das Gate nicht mehr.',
    tipModel: 'Von PX-9 für {population} vorgeschlagen, seitdem nicht bearbeitet.',
    tipModelEdited: 'Von Ihnen bearbeitet. Ursprünglich von PX-9 für {population} vorgeschlagen.',
    undo: 'Gate-Änderung rückgängig',
    redo: 'Gate-Änderung wiederholen'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Nicht exportiert: Die Kompensationsmatrix dieser Datei nennt Kanäle, die die Datei nicht hat; ihre kompensierten Werte und der Raum ihrer Gates sind daher undefiniert. Korrigieren Sie die Matrix oder schalten Sie die Kompensation aus und exportieren Sie erneut.',
    wrote: { one: '{count} Gate geschrieben.', other: '{count} Gates geschrieben.' },
    wroteOmitted: {
      one: '{count} Gate geschrieben. In Gating-ML nicht darstellbar: {omitted}',
      other: '{count} Gates geschrieben. In Gating-ML nicht darstellbar: {omitted}'
    },
    imported: { one: '{count} Gate importiert.', other: '{count} Gates importiert.' },
    importedSome: {
      one: '{imported} von {count} Gate importiert. Übersprungen:\n{skipped}',
      other: '{imported} von {count} Gates importiert. Übersprungen:\n{skipped}'
    },
    importTitle: 'Gating-ML-Import',
    switched: 'Diese Datei wird jetzt in {space} gezählt, der Kompensation, in der die Gates gezeichnet wurden.',
    markerBindings: 'Nach Marker ($PnS) zugeordnet, weil kein Kanalname ($PnN) passte: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Gating-ML-Kompensation',
    switchQuestion:
      'Diese Gates wurden in {target} gezeichnet. Diese Datei wird derzeit in {current} gezählt. Ein Gate, das in einer anderen Kompensation gezählt wird als der, in der es gezeichnet wurde, zählt eine andere Population. Diese Datei auf {target} umstellen und die Gates importieren?',
    switchAndImport: 'Umstellen und importieren',
    cancelled: 'Nichts wurde importiert. Die Gates wurden in {space} gezeichnet, und diese Datei bleibt in ihrer aktuellen Kompensation.',
    switchFailed: 'Nichts wurde importiert: {space} ließ sich auf diese Datei nicht anwenden.',
    space: {
      uncompensated: 'unkompensierten Werten',
      acquisition: 'der eigenen Aufnahmekompensation der Datei',
      matrix: 'der Spillover-Matrix {id} aus der Gating-ML-Datei',
      other: 'einer anderen als ihrer eigenen Kompensationsmatrix'
    },
    reason: {
      unknownChannel: 'diese Datei hat keinen Kanal namens {channel}',
      ambiguousMarker: 'kein Kanal heißt {channel}, und mehrere Kanäle haben ihn als Marker ($PnS): {channels}',
      ambiguousChannel: 'diese Datei hat mehr als einen Kanal namens {channel}, daher ist nicht zu erkennen, auf welchem das Gate gezeichnet wurde',
      transformed:
        'seine Koordinaten liegen auf einer transformierten Skala, die sich noch nicht in Kanalwerte umrechnen lässt; unverändert importiert läge das Gate an der falschen Stelle',
      notAChannel: 'eine Dimension nennt keinen FCS-Kanal (abgeleitete Dimensionen wie Verhältnisse werden nicht unterstützt)',
      dimensionCount: 'es hat eine Zahl von Dimensionen, die dieser Gate-Typ hier nicht unterstützt ({dimensions})',
      malformedGeometry: 'seine Form ist unvollständig oder ungültig',
      boolean: 'boolesche Gates verweisen über Kennungen auf andere Gates, was dieser Import noch nicht auflöst',
      quadrant: 'ein Gating-ML-Quadranten-Gate (vier Quadranten um einen Teiler) entspricht hier keinem einzelnen Gate',
      unknownMatrix: 'seine Kompensation verweist auf eine Spillover-Matrix {matrix}, die die Gating-ML-Datei nicht definiert',
      matrixNotApplicable:
        'es wurde mit der Spillover-Matrix {matrix} gezeichnet, die hier nicht anwendbar ist: sie ist nicht quadratisch (wie beim spektralen Entmischen), unvollständig oder nicht invertierbar',
      matrixChannelMissing: 'es wurde mit der Spillover-Matrix {matrix} gezeichnet, die den Kanal {channel} nutzt, den diese Datei nicht hat',
      acquisitionUnusable: 'es wurde auf Werten gezeichnet, die mit der eigenen, nicht invertierbaren Aufnahmematrix dieser Datei kompensiert sind',
      mixedCompensation: 'seine Dimensionen nennen verschiedene Kompensationen, daher kann keine einzelne Kompensation es wie gezeichnet zählen',
      otherSpace: 'es wurde in {declared} gezeichnet, diese Gates werden aber in {chosen} gezählt; eine Datei wird immer in einer Kompensation gezählt',
      parentSkipped: 'sein Eltern-Gate {parent} wurde nicht importiert',
      parentSkippedBecause: 'sein Eltern-Gate {parent} wurde nicht importiert: {because}',
      nested: 'es steht in <{within}> statt auf der obersten Ebene des Dokuments, wo Gating-ML-Gates gelesen werden',
      parentMissing: 'sein Eltern-Gate {parent} ist nicht in der Gating-ML-Datei',
      parentCycle: 'seine Eltern-Gates bilden eine Schleife'
    }
  },
  labels: {
    button: 'Labels importieren',
    buttonTitle: 'Zellweise Labels aus FlowSOM, Phenograph oder einem eigenen Skript in Populationen umwandeln',
    title: 'Populationen aus Labels importieren',
    intro:
      'Eine Datei mit einem Label pro Zelle, in derselben Reihenfolge wie die Events dieser FCS-Datei — FlowSOM, Phenograph oder ein eigenes Skript. Jedes eindeutige Label wird zu einer Population.',
    choose: 'Datei wählen…',
    filter: 'Labels',
    header: 'Erste Zeile benennt die Spalten',
    rowsOne: '{rows} Zeile · {delimiter}-getrennt',
    rows: '{rows} Zeilen · {delimiter}-getrennt',
    mismatch:
      'Diese Datei hat {rows} Zeilen, die FCS-Datei aber {events} Events. Labels werden den Events nach Position zugeordnet, daher sind dies keine Labels für diese Datei.',
    oneOff: 'Der Unterschied beträgt genau eine Zeile — versuchen Sie die Kopfzeilen-Einstellung oben.',
    which: 'Welche Spalte enthält die Labels?',
    distinct: '· {distinct} verschiedene in den ersten {n}',
    repeatHint: 'Eine Label-Spalte wiederholt sich — wenige verschiedene Werte über viele Zeilen. Ein eigener Wert pro Zeile ist eine Event-ID.',
    create: 'Populationen erstellen',
    working: 'Wird bearbeitet…'
  },
  toolbar: {
    autoTitle: 'Automatisch gaten mit Clustering',
    autoButton: 'Auto',
    autoHeading: 'Auto-Gate',
    algorithms: {
      label: 'Clustering-Verfahren',
      kmeans: 'k-means',
      kmeansTitle: 'k-means-Clustering',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Dichtebasiertes Clustering (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Gaußsches Mischmodell (GMM)'
    },
    clustersK: 'Cluster (k)',
    epsilon: 'Epsilon (Nachbarschaftsradius)',
    minSamples: 'Mindestpunkte pro Cluster',
    noiseHint: 'Rauschpunkte (in keinem Cluster) werden von den Gates ausgeschlossen',
    warningLabel: 'Warnung:',
    noiseWarning: '{count} Ereignisse ({percent} %) als Rauschen eingestuft und von den Gates ausgeschlossen.',
    components: 'Komponenten',
    gmmHint: 'Passt Gauß-Verteilungen mit dem EM-Algorithmus an. Am besten für normalverteilte Populationen.',
    run: 'Auto-Gate ausführen',
    computing: 'Berechne...',
    autoGateFailed: 'Auto-Gate fehlgeschlagen: {error}',
    elbow: 'Optimales k finden (Ellbogen)',
    bic: 'Optimales k finden (BIC)',
    analyzing: 'Analysiere...',
    suggested: 'Vorschlag: {k}',
    elbowFailed: 'Keine Clusterzahl vorgeschlagen: {error}',
    bicFailed: 'Keine Komponentenzahl vorgeschlagen: {error}'
  },
  cluster: {
    button: 'Clustern…',
    buttonTitle: 'Zellen nach ihrem ganzen Markerprofil gruppieren und jede Gruppe zu einer Population machen',
    title: 'In Populationen clustern',
    intro:
      'Gruppiert Zellen nach ihrem ganzen Markerprofil auf einmal statt nach einer Region zweier Kanäle. Jede Gruppe wird zu einer Population, die Sie wie jede andere zählen, verschachteln und kombinieren können.',
    parameters: 'Parameter ({selected} von {total})',
    markersOnly: 'Nur Marker',
    all: 'Alle',
    standardised: 'Die Parameter werden vor dem Clustern standardisiert, damit ein heller Kanal nicht allein durch seine Skala dominiert.',
    method: 'Methode',
    kmeans: 'k-means',
    gmm: 'Gauß-Mischmodell',
    gmmNote:
      'Ein Gauß-Mischmodell verträgt langgestreckte Cluster, ist aber viel langsamer — etwa 20 Sekunden für 100.000 Events, wo k-means unter einer Sekunde braucht.',
    clusters: 'Cluster',
    seed: 'Startwert',
    sameSeed: 'Derselbe Startwert und dieselben Einstellungen ergeben immer dieselben Populationen.',
    everyEvent:
      'Jedes der {total} Events wird zugeordnet, die Prozentwerte beziehen sich also auf die ganze Datei. Die Methode wird der Geschwindigkeit halber an einer Stichprobe angepasst.',
    create: 'Populationen erstellen',
    running: 'Wird geclustert…'
  },
  exportFailed: '{what} fehlgeschlagen.\n\n{detail}',
  unknownError: 'Unbekannter Fehler.'
};
