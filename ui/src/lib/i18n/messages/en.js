// English, the base language: every other table carries the same keys.
import conversationExportTexts from '$lib/copilot/messages/export.en.js';
import gating from '$lib/gates/messages/en.js';
import embedding from '$lib/embedding/messages/en.js';
import plotTexts from '$lib/figures/messages/en.js';
import plotDrawingTexts from '$lib/plots/messages/en.js';
import proliferationTexts from '$lib/proliferation/messages/en.js';
import graphTexts from '$lib/graph/messages/en.js';
import statsTexts from '$lib/stats/messages/en.js';
import workspaceFiles from '$lib/workspace/messages/en.js';
import startTexts from '$lib/start/messages/en.js';
import correlationTexts from '$lib/correlation/messages/en.js';
import doseResponseTexts from '$lib/doseResponse/messages/en.js';
import aiTexts from '$lib/ai/messages/en.js';
import px9Texts from '$lib/px9/messages/en.js';
import copilotTexts from '$lib/copilot/messages/en.js';
import tutorTexts from '$lib/tutor/messages/en.js';
import aiPanelsTexts from '$lib/aiPanels/messages/en.js';
import paletteTexts from '$lib/palette/messages/en.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS - Professional Flow Cytometry Analysis',
    unsaved: {
      title: 'Unsaved Changes',
      message: 'You have unsaved changes. What would you like to do?',
      save: 'Save',
      dontSave: "Don't Save",
      cancel: 'Cancel',
      beforeUpdate: 'Installing the update closes Quarivent FCS. Save your work first?'
    }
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
    dismiss: 'Dismiss',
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
    empty: 'Open an FCS file to plot its events.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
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
    download: 'Download'
  },
  dialog: {
    prompt: 'Enter a value'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Open FCS Files…',
      title: 'Open FCS files',
      progress: 'Opening {name} ({current}/{total})'
    },
    fileList: {
      empty: 'No files open',
      deleteGroupTip: 'Delete group',
      dragHere: 'Drag samples here',
      newGroupButton: '+ New Group',
      newGroup: { title: 'New group', label: 'Group name', placeholder: 'e.g. Day 0 controls', create: 'Create' },
      selected: '{count} selected',
      selectAll: 'All',
      selectAllTip: 'Select all',
      selectNone: 'None',
      selectNoneTip: 'Clear selection',
      applyGates: 'Apply Gates',
      applyGatesTip: 'Evaluate all gates on selected files',
      applyingGates: 'Applying…',
      applyComp: 'Apply Comp',
      applyCompTip: "Apply the active file's compensation matrix to the selected files and turn compensation on for them",
      applyCompSkipped: 'Not applied to {files}: the matrix names channels those files do not have.',
      close: 'Close',
      closeTip: 'Close selected files',
      cancelBatchTip: 'Cancel batch operation',
      cancelling: 'Cancelling…',
      confirmCloseTitle: 'Close files',
      confirmClose: { one: 'Close {count} selected file?', other: 'Close {count} selected files?' },
      dropToUngroup: 'Drop here to ungroup',
      menu: {
        moveToGroup: 'Move to group',
        noGroups: 'No groups yet',
        newGroup: '+ New group…',
        removeFromGroup: 'Remove from group'
      }
    },
    fileItem: {
      renameTip: 'Double-click to rename',
      events: { one: '{n} event', other: '{n} events' },
      closeTip: 'Close file',
      compOn: 'Comp',
      compOnTip: 'Compensation is on for this file: its plots, counts, statistics and exports use its matrix.',
      compEdited: 'Comp*',
      compEditedTip:
        'Compensation is on for this file with a matrix that is not its own acquisition matrix: edited, imported, computed, or applied from another file.',
      compMismatch: 'Comp ⚠',
      compMismatchTip:
        'Compensation is on for this file, but its matrix names channels the file does not have, so its counts and statistics cannot be computed. Turn compensation off for this file, or apply a matrix that fits it.',
      compUnreadable: 'No comp',
      compUnreadableTip: "The file's spillover matrix could not be read: {reason}. Compensation is not applied."
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'the channel count “{value}” is not a whole number',
        wrongEntryCount: 'it declares {n} channels, which needs {expected} entries, but has {actual}',
        nonNumeric: 'the coefficient “{value}” is not a number',
        unknownChannel: 'channel “{channel}” is not a parameter of this file',
        duplicateChannel: 'channel “{channel}” is listed twice',
        legacyComp: 'it is stored only in the legacy $COMP keyword, which is not supported'
      },
      spilloverUnreadableFallback: 'The spillover matrix in this file ({keyword}) could not be read: {reason}. {other} is used instead.',
      spilloverUnreadable: 'The spillover matrix in this file ({keyword}) could not be read: {reason}. Compensation was not applied.',
      legacyComp:
        'This file stores its compensation only in the legacy $COMP keyword, which is not supported. Compensation was not applied.',
      keywordsDefaulted: 'Some parameter keywords of this file are missing or cannot be read, so defaults were used: {entries}.',
      keywordMissing: 'parameter {parameter} ({name}): {keyword} is missing, {used} is used',
      keywordUnreadable: 'parameter {parameter} ({name}): {keyword} “{value}” cannot be read, {used} is used',
      multipleDataSets: 'Data sets in this file: {count}. Only the first is read; the others are left out.',
      nextDataUnreadable: 'The $NEXTDATA keyword of data set {dataSet} (“{value}”) is not a whole number, so further data sets cannot be found. Only the first data set is read.',
      nextDataPastEnd: 'The $NEXTDATA keyword of data set {dataSet} (“{value}”) points past the end of the file ({size} bytes), so further data sets cannot be found. Only the first data set is read.',
      nextDataInside: 'The $NEXTDATA keyword of data set {dataSet} (“{value}”) points back inside that data set, so further data sets cannot be found. Only the first data set is read.',
      nextDataNoDataSet: 'The $NEXTDATA keyword of data set {dataSet} (“{value}”) points to byte {offset}, where no data set can be read, so further data sets cannot be found. Only the first data set is read.'
    },
    fileInfo: {
      file: 'File:',
      events: 'Events:',
      parameters: 'Parameters:',
      edit: 'Edit',
      editTip: 'Edit parameter names',
      keywords: 'Keywords',
      keywordsTip: 'View FCS keywords/metadata',
      compensation: 'Comp:',
      compOn: 'ON',
      compOff: 'OFF',
      sample: 'Sample:'
    },
    parameterEditor: {
      title: 'Edit Parameter Names',
      template: 'Template: {name}',
      applyTemplate: 'Apply Template…',
      saveAsTemplate: 'Save as Template',
      templateName: 'Template name',
      clearAll: 'Clear All',
      index: '#',
      detector: 'Detector ($PnN)',
      marker: 'Marker ($PnS)',
      displayName: 'Display Name',
      applyChanges: 'Apply Changes'
    },
    metadata: {
      title: 'FCS Keywords',
      loading: 'Loading keywords…',
      count: { one: '{count} keyword', other: '{count} keywords' },
      filterPlaceholder: 'Filter keywords…',
      keyword: 'Keyword',
      value: 'Value',
      showing: 'Showing {shown} of {total}',
      noMatch: 'No keywords match "{filter}"'
    }
  },
  compensation: {
    panel: { title: 'Compensation', show: 'Compensation', showTip: 'Show or hide the compensation panel' },
    fileFilters: { fcs: 'FCS Files', matrix: 'Compensation Matrix', all: 'All Files' },
    matrix: {
      on: 'Comp ON',
      off: 'Comp OFF',
      toggleTitle: 'Toggle compensation',
      singularTitle: 'Matrix is singular (not invertible)',
      singular: 'Singular matrix',
      sliders: 'Sliders',
      slidersTitle: 'Toggle slider view for fine adjustment',
      auto: 'Auto',
      autoTitle: 'Calculate from single-stain controls',
      export: 'Export',
      exportTitle: 'Export compensation matrix to CSV',
      import: 'Import',
      importTitle: 'Import compensation matrix from CSV',
      reset: 'Reset',
      resetTitle: 'Reset to identity matrix (no compensation)',
      diagonalTitle: 'Diagonal (always 1.0)',
      cellTitle: 'Spillover {from} → {to}: click to edit',
      loading: 'Loading compensation matrix...',
      noMatrix: 'No compensation matrix found in this file.',
      calculateFromControls: 'Calculate from Controls',
      importFromFile: 'Import from File',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Apply to all open files',
      title: "Copy this file's current matrix, with compensation on, to every open file whose channels it fits",
      changed: 'Applied to: {files}.',
      skipped: 'Skipped, the matrix names channels these files do not have: {files}.'
    },
    auto: {
      title: 'Auto-Compensation',
      modeSingleStain: 'Single-Stain',
      modeFmo: 'FMO Controls',
      singleStainControls: 'Single-Stain Controls',
      addControls: '+ Add Controls',
      singleStainEmpty: 'Add single-stain control FCS files, one per fluorochrome',
      unstained: 'Unstained Control (optional)',
      addUnstained: '+ Add Unstained Control',
      positivePercent: 'Positive % (top)',
      negativePercent: 'Negative % (bottom)',
      calculating: 'Calculating...',
      calculateSpillover: 'Calculate Spillover Matrix',
      computedMatrix: 'Computed Spillover Matrix',
      diagnostics: 'Diagnostics',
      columns: {
        channel: 'Channel',
        pos: 'Pos',
        neg: 'Neg',
        posMfi: 'Pos MFI',
        negMfi: 'Neg MFI',
        stainIndex: 'Stain Index',
        median: 'Median',
        spread: 'Spread (rSD)',
        gateBoundary: 'Gate Boundary',
        quality: 'Quality'
      },
      applyToWorkspace: 'Apply to Workspace',
      discard: 'Discard',
      fmoFiles: 'FMO Control Files',
      addFmo: '+ Add FMO Controls',
      fmoHint: 'Each FMO tube contains all fluorochromes EXCEPT one. Select the missing channel for each file.',
      fmoEmpty: 'Add FMO control FCS files, one per missing fluorochrome',
      missing: 'Missing:',
      calculateFmo: 'Calculate FMO Thresholds',
      fmoResults: 'FMO Threshold Results',
      quality: { tight: 'Tight', moderate: 'Moderate', wide: 'Wide' },
      clearResults: 'Clear Results',
      remove: 'Remove'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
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
      outputIsSource: 'Output path is the FCS file being exported: {path}; choose another file name',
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
    },
    gatingml: {
      version15: 'This is a Gating-ML 1.5 document, which is not read; only Gating-ML 2.0 documents are.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
