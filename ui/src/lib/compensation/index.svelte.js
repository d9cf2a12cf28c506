// The page's compensation store, wired to the back end and the file dialogs.
import { invoke } from '$lib/shell/index.js';
import { localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { openFileDialog, saveFileDialog } from '$lib/dialogs/dialogs.svelte.js';
import { registerPageStore } from '$lib/stores/registry.svelte.js';
import { CompensationStore } from './compensationStore.svelte.js';

export const compensationStore = new CompensationStore({
  invoke,
  localize: localizedErrorText,
  openDialog: openFileDialog,
  saveDialog: saveFileDialog,
  tr: t
});
registerPageStore('compensation', compensationStore);
