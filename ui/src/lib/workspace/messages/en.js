// Texts of workspace files: saving, opening, recovery, newer versions and
// missing files (English, the base).
export default {
  shape: {
    notObject: 'it is not a JSON object',
    noVersion: 'it has no valid version number',
    noFileList: 'it has no file list',
    fileListMalformed: 'its file list is malformed',
    activeFileMalformed: 'its active file is malformed',
    noGateList: 'it has no gate list',
    groupsMalformed: 'its groups are malformed',
    labelSetsMalformed: 'its label populations are malformed'
  },
  newerVersion: {
    titleNamed: 'This workspace was saved by a newer version of Quarivent FCS ({version}).',
    title: 'This workspace was saved by a newer version of Quarivent FCS.',
    body: "Files, gates and statistics open normally. Settings from the newer version that this version doesn't know won't show here, but they're kept in the file and will be there again in the newer version.",
    notShown: 'Not shown in this version: {fields}.',
    nothingUnknown: 'This version knows every setting in it.',
    unknownGates: {
      one: "{count} gate is of a kind this version doesn't have, so it can't be counted here: {names}. It is kept in the file.",
      other: "{count} gates are of a kind this version doesn't have, so they can't be counted here: {names}. They are kept in the file."
    },
    updateNow: 'Update now',
    openAnyway: 'Open anyway',
    hint: 'Opened from a newer version',
    hintTip:
      "This workspace was saved by a newer version of Quarivent FCS. Settings this version doesn't know are kept, and saving writes them back unchanged."
  },
  persistence: {
    fileFilter: 'Quarivent Workspace',
    saveMenu: 'Save Workspace',
    loadMenu: 'Load Workspace…',
    recentMenu: 'Recent Workspaces',
    clearRecent: 'Clear',
    saveTip: 'Save workspace (Ctrl+S)',
    loadTip: 'Open workspace (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Missing files',
    missingOnSaveBody: {
      one: '{count} file in this workspace could not be found: {names}.\n\nSaving now removes it, with its groups, name and compensation, from the workspace file. Use Locate to find it first, or save anyway.',
      other:
        '{count} files in this workspace could not be found: {names}.\n\nSaving now removes them, with their groups, names and compensation, from the workspace file. Use Locate to find them first, or save anyway.'
    },
    saveAnyway: 'Save anyway',
    saveBeforeOpening: 'Save current workspace before opening another?',
    couldNotOpen: 'Could not open {name}: {error}',
    notUsable: 'This is not a usable workspace file: {problem}.',
    recoverTitle: 'Recover unsaved changes?',
    recoverBody:
      'This workspace has unsaved changes from {when}, recovered from an auto-save.\n\nOpen the recovered version instead of the last saved one?',
    restoreTitle: 'Restore unsaved analysis?',
    restoreBody: 'Quarivent FCS closed with unsaved work from {when} ({files}, {gates}).\n\nRestore it? Choosing No discards it.',
    earlierSession: 'an earlier session',
    files: { one: '{count} file', other: '{count} files' },
    gates: { one: '{count} gate', other: '{count} gates' },
    unsavedTitle: 'Unsaved changes',
    save: 'Save',
    dontSave: "Don't Save",
    labelsNotSaved: 'The workspace was saved, but imported label populations could not be stored with it.',
    labelFileNotOpen: '{source}: its file ({path}) is not open',
    unknownPath: 'unknown',
    labelsNotRestored: 'Some imported label populations could not be restored: {problems}',
    gatesKept: 'These gates could not be read, so they are not shown; they are kept in the file unchanged: {names}',
    axesNotKept: 'The plot showed {channels}, computed columns that a workspace does not keep; it shows the file\'s first two parameters instead. Run UMAP again to see the embedding.',
    filesNotOpened: { one: 'Could not open {count} file: {names}', other: 'Could not open {count} files: {names}' },
    autoSaveFailed:
      'Automatic saving of unsaved work failed ({error}). Recovery copies now go to the application data folder.',
    autoSaveFallbackFailed: 'Automatic saving of unsaved work failed ({error}). Save the workspace to keep your changes.',
    snapshotUnreadable: 'An automatic recovery copy could not be read ({error}). It is kept and offered again at the next start.',
    snapshotSetAside: 'An automatic recovery copy could not be used ({error}). It was kept as {path}.',
    dismiss: 'Dismiss'
  },
  missingFiles: {
    title: 'Missing Files ({count})',
    dismiss: 'Dismiss',
    locate: 'Locate',
    locating: 'Locating…',
    dialogTitle: 'Locate missing file',
    fcsFilter: 'FCS Files'
  }
};
