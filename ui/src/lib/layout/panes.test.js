import { describe, expect, it } from 'vitest';
import { PANE_MIN, dragHeight, plotFloor } from './panes.js';

describe('docked panels and the plot', () => {
  it('keeps the plot at least half the central area, more when its controls need it', () => {
    const cases = [
      { work: 800, need: 0, floor: 400 },
      { work: 800, need: 300, floor: 400 },
      { work: 800, need: 560, floor: 560 },
      // never so much that the panels' headers are pushed out of the window
      { work: 800, need: 790, floor: 640 },
      { work: 301, need: 0, floor: 151 },
      { work: 0, need: 500, floor: 0 },
      { work: NaN, need: NaN, floor: 0 }
    ];
    for (const c of cases) expect(plotFloor(c.work, c.need), JSON.stringify(c)).toBe(c.floor);
  });
  it('moves a divider within what the plot can give up', () => {
    const cases = [
      { start: 200, travel: 50, slack: 100, h: 250 },
      { start: 200, travel: 500, slack: 100, h: 300 },
      { start: 200, travel: -60, slack: 0, h: 140 },
      { start: 200, travel: -500, slack: 0, h: PANE_MIN },
      { start: 200, travel: 30, slack: -10, h: 200 },
      { start: 50, travel: 0, slack: 0, h: PANE_MIN }
    ];
    for (const c of cases) expect(dragHeight(c), JSON.stringify(c)).toBe(c.h);
  });
});
