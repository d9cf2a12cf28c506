// The Graph Builder wired to the page: its services over the file, gate and
// compensation stores, whether it is open, its menu entry, and the figure
// bridge's open requests.
import { invoke } from '$lib/shell/index.js';
import { localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { pageStores } from '$lib/stores/registry.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { saveFileDialog, showMessage } from '$lib/dialogs/dialogs.svelte.js';
import { createExportWriter } from '$lib/exports/exportFile.js';
import { bindingFor, channelIndexIn } from '$lib/gates/bindings.js';
import { onGraphPanelRequest } from './figureBridge.js';

export const graphView = $state({ open: false });

export const openFiles = () => (Array.isArray(pageStores.files?.files) ? pageStores.files.files : []);
export const activeFile = () => pageStores.files?.activeFile ?? null;

export const graphWriter = createExportWriter({ invoke, showMessage, t, localize: localizedErrorText });

/** The services a generation runs over (see generate.js). */
export const graphServices = {
  invoke,
  t,
  errorText: (e) => localizedErrorText(e),
  findGate: (id) => (pageStores.gates?.gates ?? []).find((g) => g.id === id) ?? null,
  resolveGate: (node, path) => pageStores.gates.resolveGate(node, path),
  ancestorChain: (id, path) => pageStores.gates.getAncestorChainGate(id, path) ?? null,
  spillover: (path) => {
    const a = pageStores.compensation?.spilloverArgs?.(path);
    return a && a.spilloverChannels ? a : null;
  },
  mapParameter(file, index) {
    const active = activeFile();
    const activeParams = active?.info?.parameters ?? null;
    const fileParams = file?.info?.parameters ?? null;
    const binding = Array.isArray(activeParams) ? bindingFor(activeParams, index) : null;
    const j = !binding || fileParams === activeParams ? index : channelIndexIn(binding, index, fileParams);
    if (j == null) throw new Error(`no channel for parameter ${index + 1} in ${file?.name ?? ''}`);
    return j;
  }
};

export const askSavePath = (defaultName, format) =>
  saveFileDialog({ filters: [{ name: format.toUpperCase(), extensions: [format] }], defaultPath: defaultName });

export function openGraphBuilder() {
  graphView.open = true;
}

addMenuItem('view', {
  id: 'graph-builder',
  label: () => t('analysis.graph.title'),
  run: openGraphBuilder,
  enabled: () => openFiles().length > 0
});

onGraphPanelRequest(openGraphBuilder);
