import { describe, it, expect } from 'vitest';
import { gridMinHeight } from './gridHeight.js';

describe('grid height rule', () => {
  it.each([
    ['nothing measured keeps the grid height', 600, [], 1, 600],
    ['one panel', 600, [420], 1, 420],
    ['two columns, one row: the taller panel', 600, [300, 450.2], 1, 451],
    ['two rows: the rows add up', 600, [300, 350], 2, 650],
    ['2x2: tallest of each row', 600, [300, 320, 280, 400], 2, 720],
    ['unmeasured panels count as nothing', 600, [null, 310, undefined, NaN], 2, 310],
    ['bad inputs', NaN, [-5], 0, 0]
  ])('%s', (_, grid, heights, rows, expected) => {
    expect(gridMinHeight(grid, heights, rows)).toBe(expected);
  });
});
