import { describe, expect, it } from 'vitest';
import { buttonClick, buttonKey, itemRole, itemText, menuKey } from './menuKeys.js';

describe('menu keys', () => {
  it('open from the button on the first or last item', () => {
    const cases = [
      ['ArrowDown', { open: true, focus: 'first' }],
      ['ArrowUp', { open: true, focus: 'last' }],
      ['Enter', null],
      [' ', null],
      ['a', null]
    ];
    for (const [key, want] of cases) expect(buttonKey(key), key).toEqual(want);
  });

  it('open on a click, focusing the first item only for a keyboard click', () => {
    const cases = [
      [false, 1, { open: true, focus: null }],
      [false, 2, { open: true, focus: null }],
      [false, 0, { open: true, focus: 'first' }],
      [true, 1, { open: false, focus: null }],
      [true, 0, { open: false, focus: null }]
    ];
    for (const [open, detail, want] of cases) expect(buttonClick(open, detail), `${open} ${detail}`).toEqual(want);
  });

  it('move, jump and close inside the menu', () => {
    // [key, focused index, item count, expected]
    const cases = [
      ['ArrowDown', 0, 3, { focus: 1, handled: true }],
      ['ArrowDown', 2, 3, { focus: 0, handled: true }],
      ['ArrowDown', -1, 3, { focus: 0, handled: true }],
      ['ArrowUp', 1, 3, { focus: 0, handled: true }],
      ['ArrowUp', 0, 3, { focus: 2, handled: true }],
      ['ArrowUp', -1, 3, { focus: 2, handled: true }],
      ['ArrowDown', 0, 1, { focus: 0, handled: true }],
      ['Home', 2, 3, { focus: 0, handled: true }],
      ['End', 0, 3, { focus: 2, handled: true }],
      ['ArrowDown', -1, 0, { handled: true }],
      ['End', -1, 0, { handled: true }],
      ['Escape', 1, 3, { close: true, returnFocus: true, handled: true }],
      ['Tab', 1, 3, { close: true, returnFocus: true, handled: false }],
      ['Enter', 1, 3, { handled: false }],
      ['x', 1, 3, { handled: false }]
    ];
    for (const [key, index, count, want] of cases) expect(menuKey(key, index, count), `${key} at ${index} of ${count}`).toEqual(want);
  });

  it('mark check items with a check and the check-box role', () => {
    const cases = [
      [{ label: 'Add Text' }, 'Add Text', 'menuitem'],
      [{ label: 'Add Text', checked: false }, 'Add Text', 'menuitemcheckbox'],
      [{ label: 'Add Text', checked: true }, '✓ Add Text', 'menuitemcheckbox']
    ];
    for (const [item, text, role] of cases) {
      expect(itemText(item)).toBe(text);
      expect(itemRole(item)).toBe(role);
    }
  });
});
