// Texts of the start page and the About dialog (English, the base).
export default {
  start: {
    title: 'Welcome to Quarivent FCS',
    subtitle: 'Open FCS files or a saved workspace to begin.',
    openFiles: 'Open FCS Files…',
    loadWorkspace: 'Load Workspace…',
    drop: 'Or drop FCS files anywhere in this window.',
    recentWorkspaces: 'Recent workspaces',
    recentFiles: 'Recent files',
    noRecentWorkspaces: 'No workspaces opened yet.',
    noRecentFiles: 'No files opened yet.',
    missing: 'Not found',
    missingHint: '{name} is no longer at {folder}.',
    remove: 'Remove',
    removeNamed: 'Remove {name} from the list',
    openNamed: 'Open {name}',
    when: 'Opened {when}'
  },
  about: {
    menu: 'About Quarivent FCS',
    title: 'About Quarivent FCS',
    version: 'Version',
    unknownVersion: 'unknown',
    built: 'Built',
    commit: 'Commit',
    dataFolder: 'Data folder',
    dataFolderUnknown: 'not available',
    notices: 'Third-party notices',
    noticesLoading: 'Loading the notices…',
    noticesFailed: 'The third-party notices could not be read: {detail}'
  }
};
