import { describe, it, expect } from 'vitest';
import { escapeClaimed, toolbarEscape } from './escape.js';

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

describe('the gate toolbar’s Escape', () => {
  it.each([
    ['a panel open and a drawing mode set: the panel only', { key: 'Escape', target: plot }, true, 'rectangle', false, 'panel'],
    ['a panel open, no mode', { key: 'Escape', target: plot }, true, null, false, 'panel'],
    ['a panel open, typed in its field', { key: 'Escape', target: field }, true, 'polygon', false, 'panel'],
    ['no panel, a drawing mode', { key: 'Escape', target: plot }, false, 'ellipse', false, 'mode'],
    ['no panel, no mode', { key: 'Escape', target: plot }, false, null, false, null],
    ['no panel, typed in a field', { key: 'Escape', target: field }, false, 'polygon', false, null],
    ['no panel, a dialog open', { key: 'Escape', target: plot }, false, 'polygon', true, null],
    ['already handled', { key: 'Escape', defaultPrevented: true, target: plot }, true, 'polygon', false, null],
    ['another key', { key: 'Enter', target: plot }, true, 'polygon', false, null]
  ])('%s', (_, event, panelOpen, drawingMode, dialogOpen, action) => {
    expect(toolbarEscape(event, { panelOpen, drawingMode, dialogOpen })).toBe(action);
  });
});
