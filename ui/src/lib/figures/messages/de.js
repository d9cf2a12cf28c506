// Texte der Plotansichten, des Plotbereichs und des Abbildungsexports.
export default {
  plotTypes: {
    label: 'Plot:',
    scatter: 'Punktwolke',
    density: 'Dichte',
    zebra: 'Zebra',
    contour: 'Kontur',
    histogram: 'Histogramm',
    overlay: 'Überlagerung'
  },
  status: {
    loadingPlot: 'Plotdaten werden geladen...',
    loadingDensity: 'Dichtedaten werden geladen...',
    loadingContour: 'Konturdaten werden geladen...',
    loadingZebra: 'Zebra-Plotdaten werden geladen...',
    loadingHistogram: 'Histogrammdaten werden geladen...',
    loadingOverlay: 'Überlagerungsdaten werden geladen...'
  },
  controls: {
    backgate: 'Backgate',
    backgateTip: 'Backgating ein/aus (Elternpopulation zeigen)',
    exportTip: 'Als PNG exportieren',
    palette: 'Farbskala',
    bands: 'Bänder'
  },
  palettes: { jet: 'Jet', viridis: 'Viridis', inferno: 'Inferno', grayscale: 'Graustufen' },
  events: {
    drawing: { one: '{population} Ereignis ({shown} gezeichnet)', other: '{population} Ereignisse ({shown} gezeichnet)' },
    count: '{shown} Ereignisse'
  },
  overlay: { allEvents: 'Alle Ereignisse ({shown})', emptyHint: 'Gates zeichnen, um Überlagerungen zu sehen' },
  breadcrumb: { nav: 'Brotkrumen', allEvents: 'Alle Ereignisse' },
  axisPicker: {
    dialog: 'Achseneinstellungen',
    scale: 'Skala',
    suggested: 'Vorschlag für diese Daten: {scale}',
    searchPlaceholder: 'Marker oder Detektor suchen…',
    search: 'Parameter suchen',
    noMatch: 'Kein Parameter passt zu „{query}“.'
  },
  container: {
    goUpEsc: 'Eine Ebene hoch (Esc)',
    addText: 'Text hinzufügen',
    addTextTip: 'Textanmerkung hinzufügen - zum Platzieren in den Plot klicken',
    addArrow: 'Pfeil hinzufügen',
    addArrowTip: 'Pfeil hinzufügen - Start- und dann Endpunkt anklicken',
    clearTip: 'Alle Anmerkungen dieses Plots entfernen',
    addTextTitle: 'Textanmerkung hinzufügen',
    textField: 'Text',
    addArrowTitle: 'Pfeil hinzufügen',
    arrowLabel: 'Pfeilbeschriftung (optional)',
    add: 'Hinzufügen',
    removeAnnotation: 'Anmerkung entfernen',
    fileLabel: 'Datei:',
    population: 'Population:',
    xAxis: 'X:',
    yAxis: 'Y:',
    scale: 'Skala',
    colorLabel: 'Farbe:',
    colorNone: 'Keine',
    colorByParameter: 'Nach Parameter',
    colorByGate: 'Nach Gate',
    exportTip: 'Plot exportieren',
    exportPng: 'Als PNG exportieren',
    exportSvg: 'Als SVG exportieren',
    exportPdf: 'Als PDF exportieren',
    compareFiles: 'Dateien vergleichen',
    compareFilesTip: 'Parameter über alle offenen Dateien vergleichen',
    goUp: 'Eine Ebene hoch',
    xAxisControl: 'X-Achse: {name} — Parameter oder Skala ändern',
    xAxisTip: 'X-Parameter oder -Skala ändern',
    yAxisControl: 'Y-Achse: {name} — Parameter oder Skala ändern',
    yAxisTip: 'Y-Parameter oder -Skala ändern',
    parameterFallback: 'Parameter'
  },
  scales: { linear: 'Linear', log: 'Log', logicle: 'Logicle', asinh: 'Asinh', hyperlog: 'Hyperlog' },
  exportSettings: {
    title: 'Exporteinstellungen',
    format: 'Format',
    width: 'Breite',
    height: 'Höhe',
    sizeTip: '1 pt = 1/72 Zoll. PNG-Pixel = pt × DPI ÷ 72.',
    dpi: 'DPI',
    dpi72: '72 (Bildschirm)',
    dpi150: '150 (Entwurf)',
    dpi300: '300 (Druck)',
    background: 'Hintergrund',
    transparent: 'Transparent',
    white: 'Weiß',
    black: 'Schwarz',
    plotTitle: 'Titel',
    titleEach: 'Jeden Plot betiteln (Datei und Population)'
  },
  grid: {
    layout: 'Anordnung:',
    exportAll: 'Alle exportieren',
    exportAllTip: 'Jeden Plot des Rasters als eigene Datei exportieren (SVG, PDF oder PNG)',
    exporting: 'Plot {current} von {total} wird exportiert',
    cancelTip: 'Export abbrechen'
  },
  exportFile: {
    pngFilter: 'PNG-Bild',
    svgFilter: 'SVG-Bild',
    pdfFilter: 'PDF-Dokument',
    pngExport: 'PNG-Export',
    svgExport: 'SVG-Export',
    pdfExport: 'PDF-Export',
    plotExport: 'Plot-Export',
    renderFailed: 'Der Plot konnte nicht als Bild ausgegeben werden.',
    renderFailedN: 'Plot {n} konnte nicht als Bild ausgegeben werden.',
    selectFolder: 'Ausgabeordner für die Plots wählen'
  },
  exportErrors: {
    dpi: 'Nicht unterstützte Export-Auflösung: {dpi} DPI',
    parse: 'Die Abbildung konnte nicht gelesen werden: {detail}',
    tooLarge: 'Export zu groß: {width} x {height} px. Größe oder Auflösung verringern.',
    allocate: 'Für das Exportbild reicht der Speicher nicht.',
    encodePng: 'Das PNG-Bild konnte nicht kodiert werden: {detail}',
    writePng: 'Die PNG-Datei konnte nicht geschrieben werden: {detail}',
    generatePdf: 'Das PDF-Dokument konnte nicht erzeugt werden: {detail}',
    writePdf: 'Die PDF-Datei konnte nicht geschrieben werden: {detail}'
  }
};
