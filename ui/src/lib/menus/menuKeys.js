// Keyboard rules of a drop-down menu: which keys open it from its button,
// where focus goes inside it and which keys close it.

/**
 * A key pressed on the menu's button. Arrow Down opens on the first item,
 * Arrow Up on the last; other keys are the button's own.
 * @param {string} key
 * @returns {{open: true, focus: 'first' | 'last'} | null}
 */
export function buttonKey(key) {
  if (key === 'ArrowDown') return { open: true, focus: 'first' };
  if (key === 'ArrowUp') return { open: true, focus: 'last' };
  return null;
}

/**
 * A click on the menu's button: a pointer click opens without moving focus,
 * a keyboard click (Enter, Space: no pointer detail) opens on the first item.
 * @param {boolean} open whether the menu is open now
 * @param {number} detail the click event's detail (0 for a keyboard click)
 * @returns {{open: boolean, focus: 'first' | null}}
 */
export function buttonClick(open, detail) {
  if (open) return { open: false, focus: null };
  return { open: true, focus: detail === 0 ? 'first' : null };
}

/**
 * A key pressed inside the open menu, with `index` the focused item (-1 for
 * none) of `count`. Moves wrap around; Escape closes and gives focus back to
 * the button; Tab closes and lets focus move on from the button.
 * @param {string} key
 * @param {number} index
 * @param {number} count
 * @returns {{focus?: number, close?: boolean, returnFocus?: boolean, handled: boolean}}
 */
export function menuKey(key, index, count) {
  switch (key) {
    case 'ArrowDown':
      return count ? { focus: index < 0 ? 0 : (index + 1) % count, handled: true } : { handled: true };
    case 'ArrowUp':
      return count ? { focus: index < 0 ? count - 1 : (index - 1 + count) % count, handled: true } : { handled: true };
    case 'Home':
      return count ? { focus: 0, handled: true } : { handled: true };
    case 'End':
      return count ? { focus: count - 1, handled: true } : { handled: true };
    case 'Escape':
      return { close: true, returnFocus: true, handled: true };
    case 'Tab':
      // back on the button first, so Tab moves on from there
      return { close: true, returnFocus: true, handled: false };
    default:
      return { handled: false };
  }
}

/**
 * The text of an item: a check item carries a check mark while checked.
 * @param {{label: string, checked?: boolean}} item
 */
export function itemText(item) {
  return item.checked ? `✓ ${item.label}` : item.label;
}

/**
 * The ARIA role of an item: one with a `checked` state is a check item.
 * @param {{checked?: boolean}} item
 */
export function itemRole(item) {
  return typeof item.checked === 'boolean' ? 'menuitemcheckbox' : 'menuitem';
}
