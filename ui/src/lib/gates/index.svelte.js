// The page's gate store, wired to the back end, the open files and their
// compensation.
import { invoke } from '$lib/shell/index.js';
import { localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { pageStores, registerPageStore } from '$lib/stores/registry.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { GateStore } from './gateStore.svelte.js';

export const gateStore = new GateStore({
  invoke,
  localize: localizedErrorText,
  openFiles: () => (Array.isArray(pageStores.files?.files) ? pageStores.files.files : []),
  activePath: () => pageStores.files?.activeFile?.path ?? null,
  spilloverArgs: (path) => pageStores.compensation?.spilloverArgs?.(path) ?? {}
});
registerPageStore('gates', gateStore);

addMenuItem('file', { id: 'gates-undo', label: () => t('gating.list.undo'), run: () => gateStore.undo(), enabled: () => gateStore.canUndo, order: 50 });
addMenuItem('file', { id: 'gates-redo', label: () => t('gating.list.redo'), run: () => gateStore.redo(), enabled: () => gateStore.canRedo, order: 51 });

/** Ctrl/Cmd+Z and Ctrl/Cmd+Shift+Z (or Ctrl+Y), outside text fields. */
export function historyShortcut(event) {
  const target = event.target;
  if (target?.closest?.('input, textarea, select, [contenteditable="true"]')) return false;
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return false;
  const key = event.key.toLowerCase();
  if (key === 'z' && !event.shiftKey) gateStore.undo();
  else if ((key === 'z' && event.shiftKey) || key === 'y') gateStore.redo();
  else return false;
  event.preventDefault();
  return true;
}
