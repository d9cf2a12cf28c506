// The height the plot grid needs so no panel's plot is squeezed below what it
// reports; the layout grows the plot area to it and scrolls beyond.

/**
 * @param {number} gridHeight the grid's current height in CSS pixels
 * @param {Array<number | null | undefined>} plotAreaHeights per panel, in panel order (row-major)
 * @param {number} rows the number of rows of the layout
 * @returns {number} the minimum height in CSS pixels
 */
export function gridMinHeight(gridHeight, plotAreaHeights, rows) {
  const base = Number.isFinite(gridHeight) && gridHeight > 0 ? gridHeight : 0;
  const r = Number.isInteger(rows) && rows > 0 ? rows : 1;
  const heights = Array.isArray(plotAreaHeights) ? plotAreaHeights : [];
  const columns = Math.max(1, Math.ceil(heights.length / r));
  let needed = 0;
  let measured = false;
  for (let row = 0; row < r; row++) {
    let tallest = 0;
    for (let col = 0; col < columns; col++) {
      const h = heights[row * columns + col];
      if (Number.isFinite(h) && h > 0) {
        tallest = Math.max(tallest, h);
        measured = true;
      }
    }
    needed += tallest;
  }
  return measured ? Math.ceil(Math.max(needed, 0)) : Math.ceil(base);
}
