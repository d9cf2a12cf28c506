// The application menus. Areas add their own items (opening files, saving a
// workspace, ...) with addMenuItem once their commands exist.

/**
 * @typedef {{id: string, label: () => string, run: () => void, enabled?: () => boolean, checked?: () => boolean, order?: number}} MenuItem
 */

export const MENU_IDS = ['file', 'view', 'help'];

/** @type {Record<string, MenuItem[]>} */
export const menuItems = $state({ file: [], view: [], help: [] });

/** Adds an item to a menu (replacing one with the same id); returns its remover. */
export function addMenuItem(menu, item) {
  const list = menuItems[menu];
  if (!list) throw new Error(`Unknown menu ${menu}`);
  const i = list.findIndex((x) => x.id === item.id);
  if (i >= 0) list.splice(i, 1);
  list.push(item);
  list.sort((a, b) => (a.order ?? 0) - (b.order ?? 0));
  return () => {
    const j = menuItems[menu].findIndex((x) => x.id === item.id);
    if (j >= 0) menuItems[menu].splice(j, 1);
  };
}
