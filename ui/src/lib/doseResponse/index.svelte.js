// The dose-response dialog wired to the page: whether it is open, its menu
// entry, and the services its gated mode uses over the files, gates and
// compensation stores.
import { invoke } from '$lib/shell/index.js';
import { localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { pageStores } from '$lib/stores/registry.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { saveFileDialog, showMessage } from '$lib/dialogs/dialogs.svelte.js';
import { createExportWriter } from '$lib/exports/exportFile.js';
import { bindingFor, channelIndexIn } from '$lib/gates/bindings.js';

export const doseResponseView = $state({ open: false });

export const doseWriter = createExportWriter({ invoke, showMessage, t, localize: localizedErrorText });

export const askCsvPath = () => saveFileDialog({ filters: [{ name: 'CSV', extensions: ['csv'] }], defaultPath: 'dose_response.csv' });

export const openFiles = () => (Array.isArray(pageStores.files?.files) ? pageStores.files.files : []);

export const gatedServices = {
  invoke,
  resolveGate: (node, path) => pageStores.gates.resolveGate(node, path),
  ancestorChain: (id, path) => pageStores.gates.getAncestorChainGate(id, path) ?? null,
  spillover: (path) => {
    const a = pageStores.compensation?.spilloverArgs?.(path);
    return a && a.spilloverChannels ? a : null;
  },
  compensated: (path) => pageStores.compensation?.stateOf?.(path)?.isApplied === true,
  /** The channel of the group's first file, found in another file (throws when it lacks it). */
  mapParameter(file, index, first) {
    const ref = first?.info?.parameters ?? null;
    const params = file?.info?.parameters ?? null;
    if (!ref || ref === params) return index;
    const binding = bindingFor(ref, index);
    const j = binding ? channelIndexIn(binding, index, params) : index;
    if (j == null) throw new Error('channel not found');
    return j;
  }
};

export { invoke, localizedErrorText };

export function openDoseResponse() {
  doseResponseView.open = true;
}

addMenuItem('view', {
  id: 'dose-response',
  label: () => t('doseResponse.menu'),
  run: openDoseResponse
});
