// The proliferation dialog wired to the page: its run store over the active
// file, the gates and the compensation, whether it is open, and its menu entry.
import { invoke } from '$lib/shell/index.js';
import { localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { pageStores } from '$lib/stores/registry.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { ProliferationRun } from './proliferationRun.svelte.js';

export const proliferationView = $state({ open: false });

const activePath = () => pageStores.files?.activeFile?.path ?? null;

export const proliferationRun = new ProliferationRun({
  invoke,
  localize: localizedErrorText,
  t,
  activePath,
  compKey: (path) => pageStores.compensation?.compKeyOf?.(path) ?? '',
  spillover: (path) => pageStores.compensation?.spilloverArgs?.(path) ?? {},
  populationGate: (id, path) => pageStores.gates?.getPopulationGate?.(id, path) ?? null
});

export function openProliferation() {
  proliferationView.open = true;
}

addMenuItem('view', {
  id: 'proliferation-analysis',
  label: () => t('proliferation.menu'),
  run: openProliferation,
  enabled: () => activePath() !== null
});

// A result belongs to one file's data: another active file or another
// compensation clears it, open dialog or not.
if (typeof window !== 'undefined') {
  $effect.root(() => {
    let lastPath;
    $effect(() => {
      const path = activePath();
      void proliferationRun.currentKey();
      proliferationRun.dataChanged();
      if (lastPath !== undefined && path !== lastPath) proliferationRun.resetChoices();
      lastPath = path;
    });
  });
}
