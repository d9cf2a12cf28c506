// Texts of plot views, the plot panel and grid, and figure export (English, the base).
export default {
  exportFile: {
    pngFilter: 'PNG Image',
    svgFilter: 'SVG Image',
    pdfFilter: 'PDF Document',
    pngExport: 'PNG export',
    svgExport: 'SVG export',
    pdfExport: 'PDF export',
    plotExport: 'Plot export',
    failed: '{what} failed.\n\n{detail}',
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
