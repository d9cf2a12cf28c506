import { describe, expect, it } from 'vitest';
import { FigureTransform, figureLayout } from '$lib/figures/figureLayout.js';
import { annotationHintKey, arrowAnnotation, arrowHead, placeAnnotation, textAnnotation } from './annotations.js';
import en from '$lib/i18n/messages/en.js';

const axes = (type = 'linear') => [{ type, min: 0, max: 1000 }, { type: 'linear', min: 0, max: 100 }];

describe('annotations', () => {
  it('stay on their data point through margins, new bounds, scales and zoom', () => {
    const tr = new FigureTransform(figureLayout({ width: 400, height: 300 }).viewport, ...axes());
    const a = textAnnotation('peak', 220, 135, tr); // inside the 320 × 230 viewport at (60, 20)
    expect([a.dataX, a.dataY]).toEqual([500, 50]);
    const cases = [
      [new FigureTransform(figureLayout({ width: 800, height: 600 }).viewport, ...axes()), [420, 285]],
      [new FigureTransform(figureLayout({ width: 400, height: 300 }).viewport, { type: 'linear', min: 500, max: 1500 }, axes()[1]), [60, 135]],
      [new FigureTransform(figureLayout({ width: 400, height: 300 }).viewport, ...axes(), { viewport: { width: 320, height: 230 }, scale: { x: 2, y: 1 }, offset: { x: -320, y: 0 } }), [60, 135]]
    ];
    for (const [t, want] of cases) {
      const p = placeAnnotation(a, t);
      expect([p.x, p.y].map((v) => Math.round(v * 1000) / 1000)).toEqual(want);
    }
    const log = new FigureTransform(figureLayout({ width: 400, height: 300 }).viewport, { type: 'log', min: 1, max: 1000 }, axes()[1]);
    const b = textAnnotation('x', 220, 135, log);
    expect(b.dataX).toBeCloseTo(Math.pow(10, 1.5), 9);
    expect(placeAnnotation(b, log).x).toBeCloseTo(220, 9);
  });

  it('arrows keep both ends and an optional label; old records without data stay put', () => {
    const tr = new FigureTransform(figureLayout({ width: 400, height: 300 }).viewport, ...axes());
    const a = arrowAnnotation([60, 250], [380, 20], '', tr);
    expect(a).not.toHaveProperty('label');
    expect([a.dataFromX, a.dataFromY, a.dataToX, a.dataToY]).toEqual([0, 0, 1000, 100]);
    expect(arrowAnnotation([0, 0], [1, 1], 'CD4', tr).label).toBe('CD4');
    const head = arrowHead({ fromX: 0, fromY: 0, toX: 10, toY: 0 });
    expect(head.map(([x, y]) => [Math.round(x), Math.round(y * 10) / 10])).toEqual([[10, 0], [0, 3.5], [0, -3.5]]);
    const plain = { type: 'text', text: 'x', x: 5, y: 6 };
    expect(placeAnnotation(plain, tr)).toBe(plain);
  });

  it('prompt on the plot for the active tool and the next arrow point', () => {
    const cases = [
      ['none', false, null, null],
      ['none', true, null, null],
      ['text', false, 'plots.container.placeTextHint', 'Click on the plot to place text annotation'],
      ['arrow', false, 'plots.container.arrowStartHint', 'Click to set arrow start point'],
      ['arrow', true, 'plots.container.arrowEndHint', 'Click to set arrow endpoint']
    ];
    for (const [tool, started, key, text] of cases) {
      expect(annotationHintKey(tool, started), `${tool} ${started}`).toBe(key);
      if (key) expect(key.split('.').reduce((o, k) => o?.[k], en)).toBe(text);
    }
  });
});
