import { describe, expect, it } from 'vitest';
import { adoptBindings, carryBindings, resolveBinding } from './bindings.js';

const p = (index, short_name, long_name = null) => ({ index, short_name, long_name });
const drawnOn = { name: 'FL1-A', marker: 'CD4' };

describe('resolveBinding', () => {
  const cases = [
    ['same column', [p(0, 'FSC-A'), p(1, 'FL1-A', 'CD4')], 1, 1],
    ['FL1-A moved to another column', [p(0, 'FL1-A', 'CD4'), p(1, 'SSC-A')], 1, 0],
    ['no FL1-A, one column whose long name is cd4 and a blank', [p(0, 'FSC-A'), p(1, 'SSC-A'), p(2, 'BL1-A', 'cd4 ')], 1, 2],
    ['column without a long name agrees with any marker', [p(0, 'FSC-A'), p(1, 'FL1-A')], 1, 1],
    ['named column carries another marker, but no column carries CD4', [p(0, 'FL1-A', 'CD8')], 1, 0]
  ];
  it.each(cases)('%s', (_, params, stored, expected) => {
    expect(resolveBinding(drawnOn, stored, params)).toBe(expected);
  });

  const failures = [
    ['two FL1-A columns, neither at the stored index', [p(0, 'FL1-A', 'CD4'), p(1, 'SSC-A'), p(2, 'FL1-A', 'CD4')], 1, /more than one channel named FL1-A/],
    ['named column has another marker and CD4 is elsewhere', [p(0, 'FL1-A', 'CD8'), p(1, 'FL2-A', 'CD4')], 3, /FL1-A \(CD8\) carries a different marker and CD4 is on FL2-A \(CD4\)/],
    ['no name and the marker on two columns', [p(0, 'BL1-A', 'CD4'), p(1, 'BL2-A', 'CD4')], 0, /no FL1-A channel, and CD4 is on more than one \(BL1-A \(CD4\), BL2-A \(CD4\)\)/],
    ['neither name nor marker', [p(0, 'FSC-A'), p(1, 'SSC-A')], 0, /drawn on FL1-A \(CD4\), and this file has no channel with that name or marker/]
  ];
  it.each(failures)('fails: %s', (_, params, stored, message) => {
    expect(() => resolveBinding(drawnOn, stored, params)).toThrow(message);
  });

  it('takes the stored index without a binding, and holds inferred bindings to their column', () => {
    expect(resolveBinding(undefined, 4, [])).toBe(4);
    const inferred = { name: 'FL1-A', inferred: true };
    expect(resolveBinding(inferred, 1, [p(0, 'FSC-A'), p(1, 'FL1-A')])).toBe(1);
    // An inferred binding never follows the name elsewhere.
    expect(() => resolveBinding(inferred, 1, [p(0, 'FL1-A'), p(1, 'FL2-A', 'CD8')])).toThrow(
      'Not counted on this file: the gate was saved before channel names were recorded and is taken to be on FL1-A, but column 2 of this file is FL2-A (CD8). Move or redraw the gate on this file to confirm its channels.'
    );
    expect(() => resolveBinding(inferred, 5, [p(0, 'FL1-A')])).toThrow(/column 6 of this file is absent/);
  });
});

describe('adopting and carrying bindings', () => {
  const fileA = [p(0, 'FSC-A'), p(1, 'FL1-A', ' CD4 ')];
  const fileB = [p(0, 'FSC-A'), p(1, 'FL2-A')];
  const range = { type: 'range', param_index: 1, min: 0, max: 1 };

  it('marks a binding inferred unless every open file has that name at that index', () => {
    expect(adoptBindings(range, fileA, [fileA, fileA]).channel).toEqual({ name: 'FL1-A', marker: 'CD4' });
    expect(adoptBindings(range, fileA, [fileA, fileB]).channel).toEqual({ name: 'FL1-A', marker: 'CD4', inferred: true });
    const bound = { ...range, channel: { name: 'X' } };
    expect(adoptBindings(bound, fileA, [fileA])).toBe(bound);
  });

  it('moving an inferred gate on a file that confirms its column makes the binding firm', () => {
    const old = { ...range, channel: { name: 'FL1-A', inferred: true } };
    const moved = carryBindings(old, { type: 'range', param_index: 1, min: 2, max: 3 }, fileA);
    expect(moved.channel).toEqual({ name: 'FL1-A', marker: 'CD4' });
  });

  it('keeps the old binding when the edit moved the gate to where the binding resolves', () => {
    const old = { ...range, param_index: 1, channel: { name: 'FL1-A', marker: 'CD4' } };
    const file = [p(0, 'FL1-A', 'CD4'), p(1, 'SSC-A')];
    expect(carryBindings(old, { type: 'range', param_index: 0, min: 0, max: 1 }, file).channel).toEqual({ name: 'FL1-A', marker: 'CD4' });
    // Index unchanged: the binding stays, whatever the column holds now.
    expect(carryBindings(old, { type: 'range', param_index: 1, min: 0, max: 1 }, file).channel).toEqual({ name: 'FL1-A', marker: 'CD4' });
  });
});
