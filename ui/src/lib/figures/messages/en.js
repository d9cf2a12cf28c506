// Texts of plot views, the plot panel and grid, and figure export (English, the base).
export default {
  plotTypes: {
    label: 'Plot:',
    scatter: 'Scatter',
    density: 'Density',
    zebra: 'Zebra',
    contour: 'Contour',
    histogram: 'Histogram',
    overlay: 'Overlay'
  },
  status: {
    loadingPlot: 'Loading plot data...',
    loadingDensity: 'Loading density data...',
    loadingContour: 'Loading contour data...',
    loadingZebra: 'Loading zebra plot data...',
    loadingHistogram: 'Loading histogram data...',
    loadingOverlay: 'Loading overlay data...'
  },
  controls: {
    backgate: 'Backgate',
    backgateTip: 'Toggle backgating (show parent population)',
    exportTip: 'Export as PNG',
    palette: 'Palette',
    bands: 'Bands'
  },
  palettes: { jet: 'Jet', viridis: 'Viridis', inferno: 'Inferno', grayscale: 'Grayscale' },
  events: {
    drawing: { one: '{population} event (drawing {shown})', other: '{population} events (drawing {shown})' },
    count: '{shown} events'
  },
  overlay: { allEvents: 'All events ({shown})', emptyHint: 'Draw gates to see overlays' },
  breadcrumb: { nav: 'Breadcrumb', allEvents: 'All Events' },
  axisPicker: {
    dialog: 'Axis settings',
    scale: 'Scale',
    suggested: 'Suggested for this data: {scale}',
    searchPlaceholder: 'Search marker or detector…',
    search: 'Search parameters',
    noMatch: 'No parameter matches “{query}”.'
  },
  container: {
    goUpEsc: 'Go up (Esc)',
    addText: 'Add Text',
    addTextTip: 'Add text annotation - click on plot to place',
    addArrow: 'Add Arrow',
    addArrowTip: 'Add arrow annotation - click start then end point',
    clearTip: 'Remove all annotations from this plot',
    addTextTitle: 'Add text annotation',
    textField: 'Text',
    addArrowTitle: 'Add arrow',
    arrowLabel: 'Arrow label (optional)',
    add: 'Add',
    removeAnnotation: 'Remove annotation',
    fileLabel: 'File:',
    population: 'Population:',
    xAxis: 'X:',
    yAxis: 'Y:',
    scale: 'Scale',
    colorLabel: 'Color:',
    colorNone: 'None',
    colorByParameter: 'By Parameter',
    colorByGate: 'By Gate',
    exportTip: 'Export plot',
    exportPng: 'Export as PNG',
    exportSvg: 'Export as SVG',
    exportPdf: 'Export as PDF',
    compareFiles: 'Compare Files',
    compareFilesTip: 'Compare parameter across all open files',
    goUp: 'Go up',
    xAxisControl: 'X axis: {name} — change parameter or scale',
    xAxisTip: 'Change X parameter or scale',
    yAxisControl: 'Y axis: {name} — change parameter or scale',
    yAxisTip: 'Change Y parameter or scale',
    parameterFallback: 'parameter'
  },
  scales: { linear: 'Linear', log: 'Log', logicle: 'Logicle', asinh: 'Asinh', hyperlog: 'Hyperlog' },
  exportSettings: {
    title: 'Export Settings',
    format: 'Format',
    width: 'Width',
    height: 'Height',
    sizeTip: '1 pt = 1/72 inch. PNG pixels = pt × DPI ÷ 72.',
    dpi: 'DPI',
    dpi72: '72 (Screen)',
    dpi150: '150 (Draft)',
    dpi300: '300 (Print)',
    background: 'Background',
    transparent: 'Transparent',
    white: 'White',
    black: 'Black',
    plotTitle: 'Title',
    titleEach: 'Title each plot (file and population)'
  },
  grid: {
    layout: 'Layout:',
    exportAll: 'Export All',
    exportAllTip: 'Export every plot in the grid, one file each, as SVG, PDF or PNG',
    exporting: 'Exporting plot {current} of {total}',
    cancelTip: 'Cancel export'
  },
  exportFile: {
    pngFilter: 'PNG Image',
    svgFilter: 'SVG Image',
    pdfFilter: 'PDF Document',
    pngExport: 'PNG export',
    svgExport: 'SVG export',
    pdfExport: 'PDF export',
    plotExport: 'Plot export',
    renderFailed: 'The plot could not be rendered to an image.',
    renderFailedN: 'Plot {n} could not be rendered to an image.',
    selectFolder: 'Select output folder for plots'
  },
  exportErrors: {
    dpi: 'Unsupported export DPI: {dpi}',
    parse: 'The figure could not be read: {detail}',
    tooLarge: 'Export too large: {width} x {height} px. Lower the size or the DPI.',
    allocate: 'There is not enough memory for the export image.',
    encodePng: 'The PNG image could not be encoded: {detail}',
    writePng: 'The PNG file could not be written: {detail}',
    generatePdf: 'The PDF document could not be made: {detail}',
    writePdf: 'The PDF file could not be written: {detail}'
  }
};
