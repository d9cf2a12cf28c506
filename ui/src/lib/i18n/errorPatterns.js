// Back-end messages the page shows in its own language: the message as the
// back end writes it, with {name} where a value is captured, and the key of
// the localised text. Tried in order; the first match wins. Captures listed in
// `localize` are themselves localised (a failure's reason).
export const errorPatterns = [
  { pattern: 'invalid args `{key}` for command `{command}`: {reason}', key: 'errors.command.invalidArgs' },
  { pattern: 'Command {command} not found', key: 'errors.command.notFound' },

  { pattern: 'Failed to load workspace: {detail}', key: 'errors.workspace.loadFailed' },
  { pattern: 'Failed to write temporary workspace file: {detail}', key: 'errors.workspace.writeTempFailed' },
  { pattern: 'Failed to finalize workspace save: {detail}', key: 'errors.workspace.finalizeFailed' },

  { pattern: 'Output path must be absolute: {path}', key: 'errors.file.outputNotAbsolute' },
  { pattern: 'Parent directory does not exist: {path}', key: 'errors.file.parentMissing' },
  { pattern: 'Output path is the FCS file being exported: {path}; choose another file name', key: 'errors.file.outputIsSource' },
  { pattern: 'Failed to create file: {detail}', key: 'errors.file.createFailed' },
  { pattern: 'Failed to write CSV: {detail}', key: 'errors.file.writeCsvFailed' },
  { pattern: 'Failed to write: {detail}', key: 'errors.file.writeFailed' },
  { pattern: 'Gate templates use the .{ext} extension: {path}', key: 'errors.file.templateExtension' },
  { pattern: '{path} is too large to be a gate template.', key: 'errors.file.templateTooLarge' },
  { pattern: 'Could not read {path}: {detail}', key: 'errors.file.couldNotRead' },
  { pattern: 'Could not write {path}: {detail}', key: 'errors.file.couldNotWrite' },

  { pattern: 'Unsupported export DPI: {dpi}', key: 'plots.exportErrors.dpi' },
  { pattern: 'Failed to parse SVG: {detail}', key: 'plots.exportErrors.parse' },
  { pattern: 'Export too large: {width} x {height} px. Lower the size or the DPI.', key: 'plots.exportErrors.tooLarge' },
  { pattern: 'Failed to allocate the export image', key: 'plots.exportErrors.allocate' },
  { pattern: 'Failed to encode PNG: {detail}', key: 'plots.exportErrors.encodePng' },
  { pattern: 'Failed to write PNG: {detail}', key: 'plots.exportErrors.writePng' },
  { pattern: 'Failed to generate PDF: {detail}', key: 'plots.exportErrors.generatePdf' },
  { pattern: 'Failed to write PDF: {detail}', key: 'plots.exportErrors.writePdf' },

  { pattern: 'Auto-compensation failed: {reason}', key: 'errors.compensation.autoFailed', localize: ['reason'] },
  { pattern: 'FMO threshold calculation failed: {reason}', key: 'errors.compensation.fmoFailed', localize: ['reason'] },
  { pattern: 'No single-stain controls provided', key: 'errors.compensation.noSingleStain' },
  { pattern: 'No detector channels specified', key: 'errors.compensation.noDetectors' },
  { pattern: 'No FMO controls provided', key: 'errors.compensation.noFmo' },

  {
    pattern: 'Invalid gate: this is a Gating-ML 1.5 document, which is not read; only Gating-ML 2.0 documents are',
    key: 'errors.gatingml.version15'
  }
];
