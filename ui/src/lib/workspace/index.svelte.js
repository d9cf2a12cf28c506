// The page's workspace store, wired to the open files, the gate tree, the
// compensation, the aliases, the views and the statistics table as far as
// they are registered, to the menus, the keyboard and the window title.
import { labelSetFiles } from '$lib/labels/labelSets.svelte.js';
import { tick, untrack } from 'svelte';
import { invoke, path as shellPath, appWindow } from '$lib/shell/index.js';
import { titleSetter } from '$lib/shell/windowTitle.js';
import { language, localizedErrorText, t } from '$lib/i18n/index.svelte.js';
import { keptFormat } from '$lib/i18n/format.js';
import { openFileDialog, saveFileDialog, showMessage } from '$lib/dialogs/dialogs.svelte.js';
import { pageStores, registerPageStore } from '$lib/stores/registry.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { preferences } from '$lib/preferences/preferences.svelte.js';
import { updates, appInfo } from '$lib/update/index.svelte.js';
import { parameterNames } from '$lib/files/index.svelte.js';
import { samePath } from '$lib/files/paths.js';
import { statsTable } from '$lib/stats/index.svelte.js';
import { readStatsTableSection, writeStatsTableSection } from '$lib/stats/columns.js';
import { WorkspaceStore } from './workspaceStore.svelte.js';
import { AnnotationStore, RecentList, RECENT_FILES_KEY, RECENT_WORKSPACES_KEY } from './recent.svelte.js';

function browserStorage() {
  try {
    return typeof localStorage !== 'undefined' ? localStorage : null;
  } catch {
    return null;
  }
}

export const recentWorkspaces = new RecentList({ storage: browserStorage(), key: RECENT_WORKSPACES_KEY, limit: 10 });
export const recentFiles = new RecentList({ storage: browserStorage(), key: RECENT_FILES_KEY, limit: 15 });
export const annotations = new AnnotationStore();

const files = () => pageStores.files;
const openList = () => (Array.isArray(files()?.files) ? files().files : []);
const activePath = () => files()?.activeFile?.path ?? null;
const parametersOf = (p) => openList().find((f) => f.path === p)?.info?.parameters ?? [];
const activeParameters = () => parametersOf(activePath() ?? openList()[0]?.path);
const entryOf = (p) => openList().find((f) => samePath(f.path, p)) ?? null;
const plain = (v) => (v === undefined ? v : JSON.parse(JSON.stringify(v)));
const DEFAULT_PLOT_VIEW = { populationGateId: null, xParamIndex: 0, yParamIndex: 1 };

// Label sets in the back end: their snapshot for a saved workspace and their
// restoring from one (the workspace asks only when its gates use labels or
// the document carries label sets).
const labelSets = {
  snapshot: () => invoke('snapshot_label_sets'),
  async restore(fcsPath, snapshots) {
    const problems = await invoke('restore_label_sets', { fcsPath, snapshots });
    for (const snap of Array.isArray(snapshots) ? snapshots : []) labelSetFiles.note(snap?.setId, fcsPath);
    return problems;
  }
};

/** The page's state for the document; sections of areas not on the page keep what the opened document had. */
function collect(loaded) {
  const fs = files();
  const byId = new Map(openList().map((f) => [f.id, f.path]));
  const gates = pageStores.gates;
  const viewParts = pageStores.views?.serializeSection?.({ activePath: activePath(), parametersOf }) ?? null;
  return {
    files: openList().map((f) => ({ path: f.path, name: f.name })),
    activePath: activePath(),
    groups: (fs?.groups ?? []).map((g) => ({ id: g.id, name: g.name, filePaths: g.fileIds.map((id) => byId.get(id)).filter(Boolean) })),
    gates: gates ? plain(gates.gates) : plain(Array.isArray(loaded?.gates) ? loaded.gates : []),
    compensation: plain(pageStores.compensation?.snapshot?.() ?? {}),
    aliases: { fileAliases: parameterNames.exportFileAliases(), templates: parameterNames.exportTemplates() },
    plotView: viewParts?.plotView ?? plain(loaded?.plotView ?? DEFAULT_PLOT_VIEW),
    views: viewParts?.views ?? plain(loaded?.views ?? {}),
    statsTable: pageStores.statsTable?.serializeSection?.(activeParameters()) ?? plain(loaded?.statsTable ?? {})
  };
}

const compensationDefaults = () =>
  openList().map((f) => ({ path: f.path, hasEmbedded: !!f.info?.has_compensation, embedded: f.info?.spillover ?? null }));

const target = {
  clearAnnotations: () => annotations.clearAll(),
  clearLabelSets: () => {
    labelSetFiles.clear();
    return invoke('clear_label_sets');
  },
  clearGates: () => pageStores.gates?.restoreGates?.([]),
  clearCompensation: () => pageStores.compensation?.clear?.(),
  resetViews: () => {
    pageStores.views?.reset?.();
    pageStores.statsTable?.reset?.();
  },
  clearGroups: () => {
    if (files()) files().groups = [];
  },
  clearSelection: () => files()?.clearSelection?.(),
  openFiles: async (ps) => {
    const failed = await files().openFiles(ps, undefined, { activate: false });
    // the workspace's own message names every file that could not be opened
    if (failed.some((e) => e !== null)) files().error = null;
    return failed;
  },
  openFile: async (p) => {
    try {
      await files().openFile(p);
    } catch (e) {
      // the workspace's own message names every file that could not be opened
      files().error = null;
      throw e;
    }
  },
  setDisplayName: (p, name) => {
    const f = entryOf(p);
    if (f) files().renameFile(f.id, name);
  },
  setActive: (p) => {
    const f = entryOf(p);
    if (f) files().setActiveFile(f.id);
  },
  openPaths: () => openList().map((f) => f.path),
  activePath,
  restoreLabelSets: (fcsPath, snapshots) => labelSets.restore(fcsPath, snapshots),
  restoreGates: (list, shown) => pageStores.gates?.restoreGates?.(list, shown),
  gateReadable: (record) => pageStores.gates?.canRestore?.(record) ?? true,
  clearHistory: () => pageStores.gates?.clearHistory?.(),
  checkCompensation: (states) => pageStores.compensation?.checkSavedStates?.(states),
  restoreCompensation: async (states) => {
    await pageStores.compensation?.restoreFileStates?.(states);
  },
  ensureCompensationDefaults: () => pageStores.compensation?.ensureDefaults?.(compensationDefaults()),
  activateCompensation: (p) => {
    if (p !== null) pageStores.compensation?.activate?.(p, !!entryOf(p)?.info?.has_compensation);
  },
  importAliases: (fileAliases, templates) => {
    if (typeof fileAliases === 'string') parameterNames.importFileAliases(fileAliases);
    if (typeof templates === 'string') parameterNames.importTemplates(templates);
  },
  restoreViews: (views, plotView, shown) => pageStores.views?.restoreSection?.(views, plotView, { activePath: shown, parametersOf }),
  restoreStatsTable: (section, shown) => pageStores.statsTable?.restoreSection?.(section, parametersOf(shown ?? openList()[0]?.path)),
  createGroup: (name, paths) => {
    const id = files().createGroup(name);
    files().addToGroup(
      id,
      paths.map((p) => entryOf(p)?.id).filter(Boolean)
    );
  },
  evaluateAllGates: async (p, opts) => {
    await pageStores.gates?.evaluateAllGates?.(p, opts);
  }
};

async function relocate(from, to, state, doc) {
  if (state) await pageStores.compensation?.restoreFileStates?.({ [to]: state });
  await files().openFile(to);
  const f = entryOf(to);
  if (f) {
    const name = doc?.files?.names?.[from];
    if (typeof name === 'string') files().renameFile(f.id, name);
    for (const g of Array.isArray(doc?.groups) ? doc.groups : []) {
      if (!Array.isArray(g?.filePaths) || !g.filePaths.includes(from)) continue;
      const group = files().groups.find((x) => x.name === g.name);
      if (group) files().addToGroup(group.id, [f.id]);
    }
  }
  parameterNames.moveFileAliases(from, to);
  pageStores.views?.replaceFilePath?.(from, to);
  labelSetFiles.move(from, to);
}

async function settle() {
  await tick();
  await new Promise((r) => setTimeout(r, 0));
  await tick();
}

export const workspaceStore = new WorkspaceStore({
  invoke,
  labelSets,
  page: {
    collect,
    target,
    openFileCount: () => openList().length,
    closeAllFiles: () => files()?.closeFiles?.(openList().map((f) => f.id)),
    relocate,
    hasGates: () => (pageStores.gates?.gates?.length ?? 0) > 0,
    evaluateAllGates: (p) => target.evaluateAllGates(p)
  },
  choose: showMessage,
  saveDialog: saveFileDialog,
  openDialog: openFileDialog,
  dataDir: () => shellPath.appDataDir(),
  join: (a, b) => shellPath.join(a, b),
  recent: recentWorkspaces,
  autoSaveInterval: () => preferences.autoSaveInterval,
  appVersion: () => appInfo.version ?? null,
  updates: { available: () => updates.stage === 'available' || updates.stage === 'ready', updateNow: () => updates.updateNow() },
  t,
  localize: localizedErrorText,
  formatWhen: (iso) => {
    const d = new Date(iso);
    if (Number.isNaN(d.getTime())) return iso;
    return keptFormat(Intl.DateTimeFormat, language.locale, { dateStyle: 'medium', timeStyle: 'short' }).format(d);
  },
  settle,
  clearAnnotations: () => annotations.clearAll()
});
registerPageStore('workspace', workspaceStore);

// The statistics table's layout travels with the workspace.
if (!pageStores.statsTable) {
  registerPageStore('statsTable', {
    store: statsTable,
    get revision() {
      return statsTable.revision;
    },
    reset: () => statsTable.reset(),
    serializeSection: (parameters) => writeStatsTableSection(statsTable, parameters),
    restoreSection: (section, parameters) => {
      const state = readStatsTableSection(section, parameters);
      if (state) statsTable.restore(state);
    }
  });
}

addMenuItem('file', { id: 'workspace-save', label: () => t('workspace.persistence.saveMenu'), run: () => void workspaceStore.saveWorkspace(), enabled: () => !workspaceStore.isBusy, order: -90 });
addMenuItem('file', { id: 'workspace-load', label: () => t('workspace.persistence.loadMenu'), run: () => void workspaceStore.loadWorkspace(), enabled: () => !workspaceStore.isBusy, order: -89 });

/** Ctrl/Cmd+S saves, Ctrl/Cmd+Shift+O opens a workspace. */
export function workspaceShortcut(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return false;
  const key = event.key.toLowerCase();
  if (key === 's' && !event.shiftKey) void workspaceStore.saveWorkspace();
  else if (key === 'o' && event.shiftKey) void workspaceStore.loadWorkspace();
  else return false;
  event.preventDefault();
  return true;
}

let watching = false;

/** Starts the change watcher, the detach rule, the window title and the recent-workspace menu; once per page. */
export function watchWorkspace() {
  if (watching) return () => {};
  watching = true;
  let removers = [];
  const showTitle = titleSetter((title) => appWindow.setTitle(title), { shown: typeof document !== 'undefined' ? document.title : null });
  const stop = $effect.root(() => {
    let first = true;
    $effect(() => {
      void openList().map((f) => `${f.path}\u0000${f.name}`).join('\n');
      const gates = pageStores.gates?.gates;
      void (gates ? $state.snapshot(gates) : null);
      void pageStores.compensation?.editRevision;
      void parameterNames.version;
      void pageStores.views?.revision;
      void pageStores.statsTable?.revision;
      void files()?.groups?.map((g) => `${g.name}:${g.fileIds.join(',')}`).join('|');
      if (first) {
        first = false;
        return;
      }
      untrack(() => workspaceStore.markDirty());
    });

    let lastCount = 0;
    $effect(() => {
      const count = openList().length;
      untrack(() => {
        if (count === 0 && lastCount > 0 && !workspaceStore.isBusy && !workspaceStore.isRestoring) {
          workspaceStore.detachWorkspace();
          pageStores.views?.reset?.();
          pageStores.statsTable?.reset?.();
        }
        lastCount = count;
      });
    });

    $effect(() => {
      const name = workspaceStore.workspaceName;
      const star = workspaceStore.isDirty ? '* ' : '';
      const hint = workspaceStore.newerOrigin ? ` (${t('workspace.newerVersion.hint')})` : '';
      const title = name ? `${star}${name}${hint} — ${t('app.name')}` : `${star}${t('app.name')}${hint}`;
      untrack(() => showTitle(title));
    });

    $effect(() => {
      const entries = recentWorkspaces.entries;
      untrack(() => {
        for (const r of removers) r();
        removers = entries.map((e, i) =>
          addMenuItem('file', { id: `workspace-recent-${i}`, label: () => `${t('workspace.persistence.recentMenu')}: ${e.name}`, run: () => void workspaceStore.openWorkspacePath(e.path), order: -80 + i / 100 })
        );
        if (entries.length > 0) {
          removers.push(
            addMenuItem('file', { id: 'workspace-recent-clear', label: () => `${t('workspace.persistence.recentMenu')}: ${t('workspace.persistence.clearRecent')}`, run: () => recentWorkspaces.clear(), order: -79 })
          );
        }
      });
    });
  });
  return () => {
    stop();
    for (const r of removers) r();
    workspaceStore.destroy();
    watching = false;
  };
}

// Recently opened FCS files, each when it is opened.
$effect.root(() => {
  const seen = new Set();
  $effect(() => {
    const paths = openList().map((f) => f.path);
    untrack(() => {
      for (const p of paths) if (!seen.has(p)) recentFiles.add(p);
      seen.clear();
      for (const p of paths) seen.add(p);
    });
  });
});

if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_WORKSPACE__ = workspaceStore;
}
