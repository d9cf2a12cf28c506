// The page's file and parameter-name stores, wired to the back end, and the
// opener of several files at once.
import { invoke, onFileDrop } from '$lib/shell/index.js';
import { localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { openFileDialog } from '$lib/dialogs/dialogs.svelte.js';
import { registerPageStore } from '$lib/stores/registry.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { FileStore } from './fileStore.svelte.js';
import { ParameterNameStore } from './parameterNames.svelte.js';
import { failureNamingFile, fileNameOf } from './paths.js';

export const parameterNames = new ParameterNameStore();
export const fileStore = new FileStore({ invoke, localize: localizedErrorText, parameterNames });
registerPageStore('files', fileStore);

/** Opens several files (read side by side, listed in order); the failures are collected in the store's error. */
export async function openPaths(paths) {
  const list = (Array.isArray(paths) ? paths : [paths]).filter((p) => typeof p === 'string' && p !== '');
  const outcome = await fileStore.openFiles(list, (i) => {
    fileStore.loadProgress = { current: i + 1, total: list.length, name: fileNameOf(list[i]) };
  });
  const failures = [];
  outcome.forEach((e, i) => {
    if (e !== null) failures.push(failureNamingFile(list[i], localizedErrorText(e)));
  });
  fileStore.loadProgress = null;
  if (failures.length > 0) fileStore.error = failures.join('\n');
  return failures.length === 0;
}

export async function chooseAndOpenFiles() {
  const chosen = await openFileDialog({
    title: t('workspace.open.title'),
    multiple: true,
    filters: [{ name: t('compensation.fileFilters.fcs'), extensions: ['fcs', 'FCS'] }]
  });
  if (!chosen) return;
  await openPaths(chosen);
}

addMenuItem('file', { id: 'open-fcs-files', label: () => t('workspace.open.menu'), run: () => void chooseAndOpenFiles(), order: -100 });

// Files dropped on the window open like files chosen in the dialog.
onFileDrop((paths) => {
  if (paths.length > 0) void openPaths(paths);
});
