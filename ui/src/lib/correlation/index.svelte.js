// The correlation panel wired to the page: its request store, whether it is
// shown (kept across sessions), its View menu entry, and what it reads of the
// active file, plot view, gates and compensation.
import { invoke } from '$lib/shell/index.js';
import { localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { pageStores } from '$lib/stores/registry.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { parameterNames } from '$lib/files/index.svelte.js';
import { panelStates } from '$lib/views/panelState.svelte.js';
import { CorrelationRun } from './correlationRun.svelte.js';

const SHOWN_KEY = 'quarivent.correlationShown';

function readShown() {
  try {
    return localStorage.getItem(SHOWN_KEY) === 'true';
  } catch {
    return false;
  }
}

// Hidden until asked for from the View menu: open, it takes the height the plots need.
export const correlationView = $state({ shown: typeof window !== 'undefined' ? readShown() : false, collapsed: false });

export function toggleCorrelationPanel() {
  correlationView.shown = !correlationView.shown;
  try {
    localStorage.setItem(SHOWN_KEY, String(correlationView.shown));
  } catch {
    // kept for this session
  }
}

export const correlationRun = new CorrelationRun({ invoke, localize: localizedErrorText });

export const activeFile = () => pageStores.files?.activeFile ?? null;

/** The plot view whose scales the panel follows: the first panel's settings. */
export const currentView = () => panelStates.panel(0);

/** The analyst's name for a parameter: alias, marker, short name. */
export const displayName = (path, p) => parameterNames.getDisplayName(path, p.index, p.short_name ?? `P${p.index + 1}`);

/** The population: the selected gate, else the plot's; its combined gate and name. */
export function currentPopulation(path) {
  const gates = pageStores.gates;
  const id = gates?.selectedGateId ?? currentView()?.populationId ?? null;
  const node = id ? (gates?.gates ?? []).find((g) => g.id === id) : null;
  if (!node || !path) return { gate: null, name: t('correlation.allEvents') };
  return { gate: gates.getPopulationGate?.(id, path) ?? null, name: node.name };
}

export function spilloverFor(path) {
  const a = pageStores.compensation?.spilloverArgs?.(path);
  return a && a.spilloverChannels ? a : null;
}

export { invoke };

addMenuItem('view', {
  id: 'parameter-correlations',
  label: () => t('correlation.menu'),
  run: toggleCorrelationPanel,
  checked: () => correlationView.shown
});
