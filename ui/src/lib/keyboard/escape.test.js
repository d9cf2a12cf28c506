import { describe, it, expect } from 'vitest';
import { escapeClaimed } from './escape.js';

const plot = { tagName: 'CANVAS' };
const field = { tagName: 'INPUT', type: 'text' };
const checkbox = { tagName: 'INPUT', type: 'checkbox' };
const editable = { tagName: 'DIV', isContentEditable: true };

describe('Escape rule', () => {
  it.each([
    ['already handled, any key', { key: 'a', defaultPrevented: true, target: plot }, null, false, true],
    ['Escape while drawing', { key: 'Escape', target: plot }, 'polygon', false, true],
    ['Escape without a drawing mode', { key: 'Escape', target: plot }, null, false, false],
    ['Escape with mode "none"', { key: 'Escape', target: plot }, 'none', false, false],
    ['Escape typed in a text field', { key: 'Escape', target: field }, 'polygon', false, false],
    ['Escape in editable text', { key: 'Escape', target: editable }, 'rectangle', false, false],
    ['Escape on a checkbox', { key: 'Escape', target: checkbox }, 'rectangle', false, true],
    ['Escape while a dialog is open', { key: 'Escape', target: plot }, 'polygon', true, false],
    ['another key while drawing', { key: 'Enter', target: plot }, 'polygon', false, false]
  ])('%s', (_, event, mode, dialogOpen, claimed) => {
    expect(escapeClaimed(event, mode, { dialogOpen })).toBe(claimed);
  });
});
