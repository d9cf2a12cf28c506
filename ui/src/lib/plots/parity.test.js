// The page's scales, gate containment and robust range against the back
// end's answers for one table of values (tests/data/parity/page_parity.json,
// which a back-end test keeps in step with the back end).
import { describe, it, expect } from 'vitest';
import { readFileSync } from 'node:fs';
import { toUnit } from './scales.js';
import { gateContains } from './gateGeometry.js';
import { robustRange } from './range.js';

const table = JSON.parse(readFileSync(new URL('../../../../tests/data/parity/page_parity.json', import.meta.url), 'utf8'));
const number = (v) => (v === 'nan' ? NaN : v === 'inf' ? Infinity : v === '-inf' ? -Infinity : v);

/** Equal, NaN to NaN, or within `tol` of each other. */
function near(got, want, tol) {
  if (Number.isNaN(want)) return Number.isNaN(got);
  if (!Number.isFinite(want)) return got === want;
  return Math.abs(got - want) <= tol * Math.max(1, Math.abs(want));
}

describe('page parity with the back end', () => {
  it('the table holds every part', () => {
    expect(table.scales.length).toBeGreaterThan(10);
    expect(table.gates.length).toBeGreaterThan(5);
    expect(table.ranges.length).toBeGreaterThan(5);
  });

  // The compressive scales are solved by iteration on both sides; a last-bit
  // difference would be harmless, anything more is a different formula.
  it.each(table.scales.map((r) => [`${r.scale} over ${r.min} … ${r.max}`, r]))('scale %s', (_, row) => {
    const axis = { type: row.scale, min: row.min, max: row.max };
    const off = [];
    row.values.forEach((v, i) => {
      const got = toUnit(number(v), axis);
      const want = number(row.units[i]);
      if (!near(got, want, 1e-12)) off.push(`${v}: page ${got}, back end ${want}`);
    });
    expect(off).toEqual([]);
  });

  it.each(table.gates.map((r) => [JSON.stringify(r.gate), r]))('containment in %s', (_, row) => {
    const off = [];
    row.points.forEach(([x, y], i) => {
      const got = gateContains(row.gate, number(x), number(y));
      if (got !== row.inside[i]) off.push(`(${x}, ${y}): page ${got}, back end ${row.inside[i]}`);
    });
    expect(off).toEqual([]);
  });

  it.each(table.ranges.map((r, i) => [`${i} (${r.values.length} values)`, r]))('robust range %s', (_, row) => {
    const got = robustRange(row.values.map(number));
    expect([got.min, got.max]).toEqual([number(row.min), number(row.max)]);
  });
});
