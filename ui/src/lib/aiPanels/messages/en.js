// Texts of the AI analysis dialogs (English, the base).
export default {
  shared: {
    close: 'Close',
    noFileOpenFirst: 'No file loaded. Open an FCS file first.',
    dataAnalysisSteps: { one: '{count} data analysis step', other: '{count} data analysis steps' },
    copy: 'Copy',
    copied: 'Copied!',
    events: { one: '{n} event', other: '{n} events' },
    parameters: { one: '{count} parameter', other: '{count} parameters' },
    params: { one: '{count} param', other: '{count} params' },
    gates: { one: '{count} gate', other: '{count} gates' },
    noFile: 'No file loaded. Open an FCS file first.',
    noProvider: 'No AI provider configured.',
    configureFirst: 'Configure an AI provider in settings first.',
    gateTypes: {
      rectangle: 'Rectangle',
      polygon: 'Polygon',
      ellipse: 'Ellipse',
      quadrant: 'Quadrant',
      range: 'Range',
      boolean: 'Boolean',
      label: 'Label'
    }
  },
  gating: {
    title: 'AI-Guided Gating',
    orDescribe: 'Or describe what you want and let the assistant drive the tools:',
    instructionPlaceholder:
      "Describe the gates you want (e.g., 'Gate the lymphocyte population' or 'Suggest a T cell panel gating strategy')…",
    suggestGates: 'Suggest Gates',
    analyzingData: 'Analyzing data…',
    quickActions: 'Quick actions:',
    presets: {
      tCellStrategy: 'Suggest a standard gating strategy for T cell immunophenotyping',
      lymphocyteScatter: 'Create a lymphocyte scatter gate',
      cd3cd4: 'Gate the CD3+ CD4+ population',
      singlets: 'Set up singlet discrimination gates',
      viability: 'Create viability gate to exclude dead cells'
    },
    namePopulations: 'Name Populations with AI',
    analyzingPopulations: 'Analyzing populations…',
    namePopulationsHint: {
      one: 'AI will suggest a biologically meaningful name for your {count} gate',
      other: 'AI will suggest biologically meaningful names for your {count} gates'
    },
    analyzingDistributions: 'AI is analyzing your data distributions…',
    gatesSuggested: { one: '{count} Gate Suggested', other: '{count} Gates Suggested' },
    applyAll: 'Apply all',
    apply: 'Apply',
    applied: 'Applied',
    applyParentFirst: 'Apply its parent gate “{parent}” first.',
    noStructuredSuggestions: 'No structured gate suggestions were returned. The AI provided guidance above.',
    withheld: {
      one: '{count} suggested gate was withheld because it failed the app’s checks:',
      other: '{count} suggested gates were withheld because they failed the app’s checks:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'its parent gate was withheld or could not be found',
      marker: 'its name claims a marker that neither its channels nor its parent gates carry',
      singlet: 'it does not lie on this file’s singlet diagonal',
      geometry: 'its shape or coordinates cannot contain any events in this file',
      unverifiable: 'the file could not be read to check it'
    },
    newQuery: 'New Query',
    populationNames: 'Population Names',
    applying: 'Applying "{name}"…',
    evaluating: 'Evaluating gates…',
    unsupportedGateType: 'Unsupported gate type: {type}',
    createGateFailed: 'Failed to create gate: {error}',
    notConfigured: 'AI provider not configured.',
    providerNotReady: 'Active provider is not properly configured',
    notConfiguredHint: 'Set up a provider in AI Settings to use AI-guided gating.'
  },
  report: {
    title: 'AI Report Generator',
    palette: 'Generate AI Report',
    noFileTitle: 'No file loaded',
    noFileText: 'Open an FCS file to generate a report.',
    noProvider: 'No AI provider configured. Set up a provider in AI Settings.',
    reportType: 'Report Type',
    types: {
      full: { label: 'Full Analysis', description: 'Comprehensive report with all sections' },
      statistics: { label: 'Population Statistics', description: 'Detailed statistics for all gated populations' },
      qc: { label: 'QC Summary', description: 'Quality control assessment and notes' },
      summary: { label: 'Quick Summary', description: 'Brief overview of key findings' },
      references: { label: 'Literature & References', description: 'Relevant papers, OMIP panels, and protocols' }
    },
    focus: 'Additional Focus (optional)',
    focusPlaceholder: 'e.g., Focus on T cell subsets, Compare to expected ranges…',
    file: 'File: {name}',
    generate: 'Generate Report',
    configure: 'Configure an AI provider in settings to generate reports.',
    busy: 'Generating report — analyzing your data…',
    download: 'Download .md',
    newReport: 'New Report',
    steps: { one: '{count} data analysis step', other: '{count} data analysis steps' },
    exportWhat: 'Report export',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Data Quality Check',
    palette: 'Check Data Quality',
    fullCheck: 'Full AI Check',
    noFile: 'No file loaded. Open an FCS file to check data quality.',
    heading: 'AI-Powered Quality Check',
    intro: 'Checks for debris, doublets, dead cells, saturation, unusual populations, and instrument artifacts in {file}.',
    run: 'Check My Data',
    busy: 'Inspecting your data for quality issues…',
    runAgain: 'Run Again',
    steps: { one: '{count} data check performed', other: '{count} data checks performed' }
  },
  batch: {
    title: 'Batch Insights',
    palette: 'Batch Insights',
    tooFew: 'Load at least 2 FCS files to use batch insights.',
    loaded: { one: 'Currently {count} file loaded.', other: 'Currently {count} files loaded.' },
    heading: 'Select Files to Compare',
    selectAll: 'Select All',
    clear: 'Clear',
    selected: { one: '{count} file selected', other: '{count} files selected' },
    selectTwo: '— select at least 2',
    run: 'Analyze Batch',
    busy: { one: 'Comparing {count} file…', other: 'Comparing {count} files…' },
    newAnalysis: 'New Analysis',
    steps: { one: '{count} analysis step', other: '{count} analysis steps' }
  },
  gateReview: {
    title: 'Gate Review',
    button: 'AI gate review',
    notFound: 'Gate not found.',
    noFile: 'No file loaded. Open an FCS file to review this gate.',
    heading: 'AI Gate Review',
    intro: 'Reviews {name} ({type}) for placement accuracy, population separation, event count, and common gating issues.',
    ofTotal: '{pct}% of total',
    ofParent: '{pct}% of parent',
    run: 'Review Gate',
    busy: 'Reviewing gate placement and statistics…',
    runAgain: 'Run Again',
    steps: { one: '{count} analysis step performed', other: '{count} analysis steps performed' }
  }
};
