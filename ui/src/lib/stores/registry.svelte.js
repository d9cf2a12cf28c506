// Where the page's analysis stores make themselves known to the root layout.
// Each area registers its store once it exists (registerPageStore("files",
// fileStore)); the layout's hooks act on whatever is registered.
export const pageStores = $state({
  /** file store: `files` (each with `path` and `info`), `activeFile` */
  files: null,
  /** compensation store: `seedEmbedded`, `activate`, `ensureDefaults`, `retainOnly`, `version` */
  compensation: null,
  /** gate store: `gates`, `evaluateMissing` */
  gates: null,
  /** workspace store: `isDirty`, `isRestoring`, `saveWorkspace`, `discardRecoverySnapshot`, `settleUnsavedWork` */
  workspace: null,
  /**
   * plot views: `revision`, `reset()`, `serializeSection({activePath, parametersOf})` → {views, plotView},
   * `restoreSection(views, plotView, {activePath, parametersOf})`, `replaceFilePath(from, to)`
   */
  views: null,
  /** statistics table: `revision`, `reset()`, `serializeSection(parameters)`, `restoreSection(section, parameters)` */
  statsTable: null
});

/**
 * @param {"files" | "compensation" | "gates" | "workspace" | "views" | "statsTable"} name
 * @param {object | null} store
 */
export function registerPageStore(name, store) {
  if (!Object.hasOwn(pageStores, name)) throw new Error(`Unknown page store ${name}`);
  pageStores[name] = store;
}

// End-to-end checks read the stores the way the layout does.
if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_PAGE_STORES__ = pageStores;
}
