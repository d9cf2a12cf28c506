// Texts of the gate tree, gate list and gate files (English, the base).
export default {
  binding: {
    absent: 'absent',
    inferredMismatch:
      'Not counted on this file: the gate was saved before channel names were recorded and is taken to be on {channel}, but column {n} of this file is {actual}. Move or redraw the gate on this file to confirm its channels.',
    markerElsewhere:
      'Not counted on this file: the gate was drawn on {channel}. Here {named} carries a different marker and {marker} is on {elsewhere}, so which channel the gate means is ambiguous.',
    nameTwice: 'Not counted on this file: the gate was drawn on {channel}, and this file has more than one channel named {name}.',
    markerAmbiguous:
      'Not counted on this file: the gate was drawn on {channel}. This file has no {name} channel, and {marker} is on more than one ({channels}), so which one the gate means is ambiguous.',
    noChannel: 'Not counted on this file: the gate was drawn on {channel}, and this file has no channel with that name or marker.'
  },
  check: {
    notObject: 'the gate is not an object',
    unknownType: 'unknown gate type {type}',
    missingField: 'missing field {field}',
    badIndex: '{field} is not a whole number in range',
    badNumber: '{field} is not a number',
    badVertices: 'its vertices are not pairs of numbers',
    badOperation: 'unknown operation {operation}',
    badGateIds: 'its gate_ids are not a list of gate ids',
    badBinding: 'its {field} is not a channel record',
    item: '“{name}” ({problem})',
    refused: 'Nothing was imported: these gates have an invalid shape: {gates}.'
  },
  errors: {
    templateNotJson: 'The file is not a gate template (it is not valid JSON).',
    templateNotList: 'The file is not a gate template (expected a list of gates).',
    templateGateMalformed: 'Gate {n} in the template is incomplete or malformed.',
    booleanMissing:
      'A boolean gate refers to a gate that no longer exists ({id}), so it cannot be evaluated. Rebuild the boolean gate from existing gates.',
    booleanLoop: 'A boolean gate is built on itself, so it cannot be evaluated. Rebuild the boolean gate from other gates.',
    ancestorNotCounted: '“{parent}” cannot be counted, so neither can the populations inside it.'
  },
  origin: {
    drawn: 'Drawn by hand',
    drawnQuadrant: 'Drawn by hand (quadrant tool)',
    model: 'Made by PX-9',
    copilotModel: 'Made by the Copilot ({model})',
    copilot: 'Made by the Copilot',
    importedFormat: 'Imported ({format})',
    imported: 'Imported',
    clusteringMethod: 'Made by clustering ({method})',
    clustering: 'Made by clustering',
    copy: 'Copy of {name}',
    unknown: 'Origin not recorded (saved by an earlier version)'
  },
  list: {
    collapse: 'Collapse',
    expand: 'Expand',
    changeColor: 'Click to change color',
    renameTitle: '{name} — double-click to rename',
    ofParent: '{percent} of parent',
    notCounted: 'not counted',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: not counted',
    booleanType: 'boolean: {operation}',
    types: { rectangle: 'rectangle', polygon: 'polygon', ellipse: 'ellipse', range: 'range', quadrant: 'quadrant', label: 'label' },
    showStats: 'Show file stats',
    hideStats: 'Hide file stats',
    percentOfParent: 'Percent of parent population',
    percentOfAll: 'Percent of all events in the file',
    noResult: '--',
    hide: 'Hide gate on plots',
    show: 'Show gate on plots',
    rename: 'Rename gate',
    drillDown: 'Drill down into gate',
    duplicate: 'Duplicate gate',
    remove: 'Remove gate',
    dropRoot: 'Drop here to move to root level',
    empty: 'No gates defined. Use the gate tools to draw gates on the plot.',
    emptyProposals: 'No gates yet — the steps above are proposals until you accept them.',
    createBoolean: 'Create Boolean Gate',
    cancel: 'Cancel',
    operation: 'Operation:',
    selectMany: 'Select 2+ gates to combine:',
    selectOne: 'Select 1 gate to negate:',
    createOperation: 'Create {operation} Gate',
    exportGates: 'Export Gates',
    importGates: 'Import Gates',
    importGatesTitle: 'Read a Quarivent gate template (.qvr)',
    exportGatingMl: 'Export Gating-ML',
    exportGatingMlTitle: 'Write the gate tree as ISAC Gating-ML 2.0, readable by FlowKit, Cytobank and FCS Express',
    importGatingMl: 'Import Gating-ML',
    importGatingMlTitle: 'Read gates from an ISAC Gating-ML 2.0 file, matching channels by name',
    clearAll: 'Clear All Gates',
    dismiss: 'dismiss',
    templateFilter: 'Gate Template',
    templateExport: 'Gate template export',
    templateImport: 'Gate template import',
    badgeData: 'data-driven',
    badgeEdited: 'edited by you',
    badgeModel: 'PX-9',
    wholeFile: 'the whole file',
    tipData:
      'Cut by Quarivent from the data in this file ({method}, {confidence} confidence), measured in {parent}. Provisional — review it on the plot or against a control.',
    tipDataEdited:
      'Edited by you. Originally data-driven: cut by Quarivent ({method}, {confidence} confidence) in {parent}; that cut no longer describes this gate.',
    tipModel: 'Proposed by PX-9 for {population}, not edited since.',
    tipModelEdited: 'Edited by you. Originally proposed by PX-9 for {population}.',
    undo: 'Undo gate change',
    redo: 'Redo gate change'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Not exported: this file\'s compensation matrix names channels the file does not have, so its compensated values, and the space its gates are in, are undefined. Correct the matrix or turn compensation off, then export again.',
    wrote: { one: 'Wrote {count} gate.', other: 'Wrote {count} gates.' },
    wroteOmitted: {
      one: 'Wrote {count} gate. Not representable in Gating-ML: {omitted}',
      other: 'Wrote {count} gates. Not representable in Gating-ML: {omitted}'
    },
    imported: { one: 'Imported {count} gate.', other: 'Imported {count} gates.' },
    importedSome: {
      one: 'Imported {imported} of {count} gate. Skipped:\n{skipped}',
      other: 'Imported {imported} of {count} gates. Skipped:\n{skipped}'
    },
    importTitle: 'Gating-ML import',
    switched: 'This file is now counted in {space}, the compensation the gates were drawn in.',
    markerBindings: 'Matched by marker ($PnS), because no channel name ($PnN) matched: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Gating-ML compensation',
    switchQuestion:
      'These gates were drawn in {target}. This file is currently counted in {current}. A gate counted in a different compensation from the one it was drawn in counts a different population. Switch this file to {target} and import the gates?',
    switchAndImport: 'Switch and import',
    cancelled: 'Nothing was imported. The gates were drawn in {space}, and this file stays in its current compensation.',
    switchFailed: 'Nothing was imported: {space} could not be applied to this file.',
    space: {
      uncompensated: 'uncompensated values',
      acquisition: 'the file\'s own acquisition compensation',
      matrix: 'the spillover matrix {id} from the Gating-ML file',
      other: 'a compensation matrix other than its own'
    },
    reason: {
      unknownChannel: 'this file has no channel named {channel}',
      ambiguousMarker: 'no channel is named {channel}, and more than one channel has it as its marker ($PnS): {channels}',
      ambiguousChannel: 'this file has more than one channel named {channel}, so which one the gate was drawn on cannot be told',
      transformed:
        'its coordinates are on a transformed scale, which cannot yet be converted to channel values; imported as they are, the gate would be in the wrong place',
      notAChannel: 'a dimension does not name an FCS channel (derived dimensions such as ratios are not supported)',
      dimensionCount: 'it has a number of dimensions this gate type does not support here ({dimensions})',
      malformedGeometry: 'its shape is incomplete or invalid',
      boolean: 'boolean gates refer to other gates by id, which this import does not resolve yet',
      quadrant: 'a Gating-ML quadrant gate (four quadrants around one divider) does not map onto a single gate here',
      unknownMatrix: 'its compensation refers to a spillover matrix, {matrix}, that the Gating-ML file does not define',
      matrixNotApplicable:
        'it was drawn with the spillover matrix {matrix}, which cannot be applied here: it is not square (as in spectral unmixing), or it is incomplete or cannot be inverted',
      matrixChannelMissing: 'it was drawn with the spillover matrix {matrix}, which uses the channel {channel}, and this file does not have that channel',
      acquisitionUnusable: 'it was drawn on values compensated with this file\'s own acquisition matrix, which cannot be inverted',
      mixedCompensation: 'its dimensions declare different compensations, so no single compensation can count it as drawn',
      otherSpace: 'it was drawn in {declared}, but these gates are counted in {chosen}; a file is counted in one compensation at a time',
      parentSkipped: 'its parent gate, {parent}, was not imported',
      parentSkippedBecause: 'its parent gate, {parent}, was not imported: {because}',
      nested: 'it sits inside <{within}> instead of at the top level of the document, where Gating-ML gates are read',
      parentMissing: 'its parent gate, {parent}, is not in the Gating-ML file',
      parentCycle: 'its parent gates form a loop'
    }
  },
  labels: {
    button: 'Import Labels',
    buttonTitle: 'Turn per-cell labels from FlowSOM, Phenograph or your own script into populations',
    title: 'Import Populations from Labels',
    intro:
      'A file with one label per cell, in the same order as the events in this FCS file — FlowSOM, Phenograph, or your own script. Each distinct label becomes a population.',
    choose: 'Choose file…',
    filter: 'Labels',
    header: 'First row names the columns',
    rowsOne: '{rows} row · {delimiter}-separated',
    rows: '{rows} rows · {delimiter}-separated',
    mismatch:
      'This file has {rows} rows but the FCS file has {events} events. Labels are matched to events by position, so these are not labels for this file.',
    oneOff: 'The difference is exactly one row — try the header setting above.',
    which: 'Which column holds the labels?',
    distinct: '· {distinct} distinct in first {n}',
    repeatHint: 'A label column repeats — few distinct values across many rows. One distinct value per row is an event id.',
    create: 'Create populations',
    working: 'Working…'
  },
  toolbar: {
    autoTitle: 'Auto-gate using clustering',
    autoButton: 'Auto',
    autoHeading: 'Auto-Gate',
    algorithms: {
      label: 'Clustering algorithm',
      kmeans: 'k-means',
      kmeansTitle: 'k-means clustering',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Density-based clustering (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Gaussian mixture model (GMM)'
    },
    clustersK: 'Clusters (k)',
    epsilon: 'Epsilon (neighborhood radius)',
    minSamples: 'Min samples per cluster',
    noiseHint: 'Noise points (not in any cluster) will be excluded from gates',
    warningLabel: 'Warning:',
    noiseWarning: '{count} events ({percent}%) classified as noise and excluded from gates.',
    components: 'Components',
    gmmHint: 'Fits Gaussian distributions using EM algorithm. Best for normally-distributed populations.',
    run: 'Run Auto-Gate',
    computing: 'Computing...',
    autoGateFailed: 'Auto-gate failed: {error}',
    elbow: 'Find Optimal k (Elbow Method)',
    bic: 'Find Optimal k (BIC)',
    analyzing: 'Analyzing...',
    suggested: 'suggested: {k}',
    elbowFailed: 'Could not suggest a cluster count: {error}',
    bicFailed: 'Could not suggest a component count: {error}'
  },
  cluster: {
    button: 'Cluster…',
    buttonTitle: 'Group cells by their whole marker profile and make each group a population',
    title: 'Cluster into Populations',
    intro:
      'Groups cells by their whole marker profile at once, rather than by a region of two channels. Each group becomes a population you can count, nest and combine like any other.',
    parameters: 'Parameters ({selected} of {total})',
    markersOnly: 'Markers only',
    all: 'All',
    standardised: 'Parameters are standardised before clustering, so a bright channel does not dominate by scale alone.',
    method: 'Method',
    kmeans: 'k-means',
    gmm: 'Gaussian mixture',
    gmmNote:
      'A Gaussian mixture tolerates elongated clusters but is much slower — around 20 seconds on 100,000 events where k-means takes under a second.',
    clusters: 'Clusters',
    seed: 'Seed',
    sameSeed: 'The same seed and settings always give the same populations.',
    everyEvent:
      'Every one of the {total} events is assigned, so the percentages are of the whole file. The method is fit on a sample of them for speed.',
    create: 'Create populations',
    running: 'Clustering…'
  },
  exportFailed: '{what} failed.\n\n{detail}',
  unknownError: 'Unknown error.'
};
