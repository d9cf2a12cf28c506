// English, the base language: every other table carries the same keys.
export default {
  app: {
    name: 'Quarivent FCS',
    description: 'Quarivent FCS - Professional Flow Cytometry Analysis'
  },
  common: {
    ok: 'OK',
    cancel: 'Cancel',
    close: 'Close',
    save: 'Save',
    dontSave: "Don't Save",
    yes: 'Yes',
    no: 'No',
    copy: 'Copy',
    copied: 'Copied',
    clear: 'Clear',
    export: 'Export'
  },
  menu: {
    file: 'File',
    view: 'View',
    help: 'Help',
    preferences: 'Preferences…',
    quit: 'Quit',
    darkTheme: 'Dark theme',
    lightTheme: 'Light theme',
    showStatistics: 'Show statistics panel',
    hideStatistics: 'Hide statistics panel',
    checkForUpdates: 'Check for updates',
    version: 'Version {version}'
  },
  sidebar: {
    label: 'Files and gates',
    files: 'Files',
    gates: 'Gates',
    noFiles: 'No files open',
    noGates: 'No gates defined',
    fileCount: { zero: 'No files', one: '{count} file', other: '{count} files' },
    gateCount: { zero: 'No gates', one: '{count} gate', other: '{count} gates' }
  },
  plots: {
    area: 'Plots',
    empty: 'Open an FCS file to plot its events.'
  },
  stats: {
    title: 'Statistics',
    collapse: 'Collapse statistics panel',
    expand: 'Expand statistics panel',
    resetHeight: 'Reset height',
    resetHeightTip: 'Reset panel height',
    resize: 'Resize statistics panel',
    empty: 'Statistics appear here once files are open and gates are drawn.'
  },
  preferences: {
    title: 'Preferences',
    language: 'Language',
    systemLanguage: 'System language ({language})',
    useSystemLanguage: 'Use system language',
    theme: 'Theme',
    themeDark: 'Dark',
    themeLight: 'Light',
    themeSystem: 'System',
    plots: 'Plots',
    maxEvents: 'Events per dot plot',
    histogramBins: 'Histogram bins',
    workspace: 'Workspace',
    autoSave: 'Auto-save',
    autoSaveOff: 'Off',
    autoSaveSeconds: { one: 'Every {count} second', other: 'Every {count} seconds' },
    export: 'Picture export',
    dpi: 'Resolution',
    dpi72: '72 DPI (Screen)',
    dpi150: '150 DPI (Draft)',
    dpi300: '300 DPI (Print)',
    background: 'Background',
    backgroundTransparent: 'Transparent',
    backgroundWhite: 'White',
    backgroundBlack: 'Black',
    updates: 'Updates',
    autoCheckUpdates: 'Check for updates automatically',
    resetDefaults: 'Reset to Defaults'
  },
  language: {
    availableIn: 'Quarivent FCS is now available in {language}.',
    changeAnyTime: 'You can change the language at any time in Preferences.',
    keepEnglish: 'Keep English',
    switchTo: 'Switch to {language}'
  },
  update: {
    downloading: 'Downloading {version}',
    downloadingKeepWorking: 'Downloading… — you can keep working.',
    percentKeepWorking: '{percent}% — you can keep working.',
    upToDateTitle: "You're up to date",
    upToDateBody: 'No newer version is available.',
    checkFailedTitle: 'Could not check for updates',
    downloadFailedTitle: 'The update could not be downloaded',
    installFailedTitle: 'The update could not be installed',
    offlineHint: 'This is expected on a machine without internet access.',
    installFailedHint: 'Nothing was changed. You can try again from Check for updates.',
    installingTitle: 'Installing {version}',
    installingBody: 'Quarivent FCS will close and restart when the installer finishes.',
    readyTitle: 'Version {version} is ready to install',
    readyBody:
      'It has been downloaded and verified; nothing is installed yet. Installing closes Quarivent FCS and restarts it — you will be asked to save unsaved work first.',
    availableTitle: 'Version {version} is available',
    availableBody:
      'The update is signed by Quarivent and verified before it is installed. It downloads in the background; you choose when to install.',
    later: 'Later',
    installAndRestart: 'Install and restart',
    notNow: 'Not now',
    download: 'Download',
    saveBeforeInstall: 'Installing the update closes Quarivent FCS. Save your work first?'
  },
  unsaved: {
    title: 'Unsaved Changes',
    settleTitle: 'Unsaved changes',
    closeMessage: 'You have unsaved changes. What would you like to do?'
  },
  dialog: {
    prompt: 'Enter a value'
  },
  errors: {
    unknown: 'Unknown error.',
    command: {
      invalidArgs: 'Invalid argument `{key}` for command `{command}`: {reason}',
      notFound: 'Command {command} not found'
    },
    workspace: {
      loadFailed: 'Failed to load workspace: {detail}',
      writeTempFailed: 'Failed to write temporary workspace file: {detail}',
      finalizeFailed: 'Failed to finalize workspace save: {detail}'
    },
    file: {
      outputNotAbsolute: 'Output path must be absolute: {path}',
      parentMissing: 'Parent directory does not exist: {path}',
      createFailed: 'Failed to create file: {detail}',
      writeFailed: 'Failed to write: {detail}',
      writeCsvFailed: 'Failed to write CSV: {detail}',
      templateExtension: 'Gate templates use the .{ext} extension: {path}',
      templateTooLarge: '{path} is too large to be a gate template.',
      couldNotRead: 'Could not read {path}: {detail}',
      couldNotWrite: 'Could not write {path}: {detail}'
    },
    compensation: {
      autoFailed: 'Auto-compensation failed: {reason}',
      noSingleStain: 'No single-stain controls provided',
      noDetectors: 'No detector channels specified',
      noFmo: 'No FMO controls provided',
      fmoFailed: 'FMO threshold calculation failed: {reason}'
    }
  }
};
