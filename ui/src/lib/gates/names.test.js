import { describe, expect, it } from 'vitest';
import { dedupeImportedNames, defaultGateName, markerLikeName } from './names.js';

describe('gate names', () => {
  it.each([
    [['Gate 1', 'CD4', 'Gate 7'], 'Gate 8'],
    [['A', 'B', 'C'], 'Gate 4'],
    [['Gate 01x', 'Gate  2'], 'Gate 3'],
    [[], 'Gate 1']
  ])('after %j the default name is %s', (names, expected) => {
    expect(defaultGateName(names)).toBe(expected);
  });

  it.each([
    ['CD4', 'CD4'],
    ['CD4 PE-Cy7', 'CD4'],
    ['  CD45RA ', 'CD45RA'],
    ['HLA-DR', null],
    ['FITC-A', null],
    ['CD4bright', null],
    ['CD4-neg', null],
    ['CD8 pos', null],
    ['CD3_high-x', null],
    ['Ki67', 'Ki67'],
    ['', null]
  ])('marker-like name of %j is %j', (text, expected) => {
    expect(markerLikeName(text)).toBe(expected);
  });

  it('gives each clashing name one new name shared by every gate that carries it', () => {
    expect(dedupeImportedNames(['CD4', 'CD4', 'CD8', ''], ['CD4', 'CD4 (2)', ''])).toEqual(['CD4 (3)', 'CD4 (3)', 'CD8', '']);
    // A suffix used by another incoming gate is skipped too.
    expect(dedupeImportedNames(['A', 'A (2)'], ['A'])).toEqual(['A (3)', 'A (2)']);
  });
});
