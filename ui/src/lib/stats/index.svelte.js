// The statistics panel's stores wired to the page: the table layout the
// workspace keeps, the loader of its results, and what batch analysis and the
// exports need of the open files, gates and compensation.
import { invoke } from '$lib/shell/index.js';
import { localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { pageStores } from '$lib/stores/registry.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { saveFileDialog, showMessage } from '$lib/dialogs/dialogs.svelte.js';
import { parameterNames } from '$lib/files/index.svelte.js';
import { createExportWriter } from '$lib/exports/exportFile.js';
import { StatsTableStore } from './statsTable.svelte.js';
import { StatsLoader } from './loader.svelte.js';
import { BatchAnalysis } from './batchAnalysis.svelte.js';
import { compensationLabel } from './csv.js';
import { resolveChannelPlain } from './requests.js';

export const statsTable = new StatsTableStore();

export const spilloverArgs = (path) => pageStores.compensation?.spilloverArgs?.(path) ?? {};

export const statsLoader = new StatsLoader({ invoke, localize: localizedErrorText, spilloverArgs });

export const openFiles = () => (Array.isArray(pageStores.files?.files) ? pageStores.files.files : []);
export const activeFile = () => pageStores.files?.activeFile ?? null;

// The gate store's channel resolution where the page has it, so a parameter
// column means the same channel in every file that a gate on it would.
const gateBindings = /** @type {any} */ (Object.values(import.meta.glob('../gates/bindings.js', { eager: true }))[0]);

/** The channel resolution of gates, so a parameter means the same channel in every file. */
let channelResolver = gateBindings?.resolveBinding ?? resolveChannelPlain;
export const resolveChannel = (binding, index, parameters) => channelResolver(binding, index, parameters);
export function setChannelResolver(fn) {
  channelResolver = fn ?? resolveChannelPlain;
}

/** A parameter's display name in a file: alias, marker, short name, "P" + number. */
export function displayName(file, index, fallback) {
  const p = (file?.info?.parameters ?? []).find((x) => x.index === index);
  const short = fallback ?? p?.short_name ?? `P${index + 1}`;
  return file ? parameterNames.getDisplayName(file.path, index, short) : short;
}

export const compLabel = (file) => compensationLabel(pageStores.compensation, file);

export const exportWriter = createExportWriter({ invoke, showMessage, t, localize: localizedErrorText });

/** What the panel shows above the table's header when collapsed. */
export const statsView = $state({ rowCount: 0, chosenStats: ['median'], batchOpen: false });

export const batchAnalysis = new BatchAnalysis({
  invoke,
  localize: localizedErrorText,
  gateStore: () => pageStores.gates,
  files: openFiles,
  activeFile,
  spilloverArgs,
  compLabel,
  displayName,
  saveDialog: saveFileDialog,
  exportToFile: (what, path, content) => exportWriter.exportToFile(what, path, content)
});

addMenuItem('view', {
  id: 'batch-analysis',
  label: () => t('workspace.toolbar.batchAnalysis'),
  run: () => (statsView.batchOpen = true),
  enabled: () => openFiles().length > 0 && (pageStores.gates?.gates?.length ?? 0) > 0
});

// The table's layout belongs to the analysis: closing the last file starts
// afresh (a workspace being opened restores its own instead).
if (typeof window !== 'undefined') {
  $effect.root(() => {
    let had = false;
    $effect(() => {
      const n = openFiles().length;
      if (n === 0 && had && !pageStores.workspace?.isRestoring) statsTable.reset();
      had = n > 0;
    });
  });
}
