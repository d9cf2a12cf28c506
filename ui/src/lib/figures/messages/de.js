// Texte der Plotansichten, des Plotbereichs und des Abbildungsexports.
export default {
  exportFile: {
    pngFilter: 'PNG-Bild',
    svgFilter: 'SVG-Bild',
    pdfFilter: 'PDF-Dokument',
    pngExport: 'PNG-Export',
    svgExport: 'SVG-Export',
    pdfExport: 'PDF-Export',
    plotExport: 'Plot-Export',
    failed: '{what} fehlgeschlagen.\n\n{detail}',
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
