import { describe, it, expect, vi } from 'vitest';

// A stand-in scene graph: enough of pixi to see what is drawn, made and moved.
const counts = { cleared: 0, made: 0 };
vi.mock('$lib/platform/pixi.js', () => {
  class Point {
    x = 0;
    y = 0;
    set(x, y = x) {
      this.x = x;
      this.y = y;
    }
  }
  class Node {
    children = [];
    parent = null;
    visible = true;
    rotation = 0;
    position = new Point();
    scale = new Point();
    constructor() {
      this.scale.set(1, 1);
      counts.made += 1;
    }
    addChild(...c) {
      for (const n of c) {
        n.parent = this;
        this.children.push(n);
      }
      return c[0];
    }
    removeChildren() {
      const c = this.children;
      this.children = [];
      return c;
    }
    destroy() {
      if (this.parent) this.parent.children = this.parent.children.filter((n) => n !== this);
    }
  }
  class Graphics extends Node {
    ops = [];
    clear() {
      counts.cleared += 1;
      this.ops = [];
      return this;
    }
  }
  for (const op of ['rect', 'roundRect', 'circle', 'poly', 'moveTo', 'lineTo', 'fill', 'stroke'])
    Graphics.prototype[op] = function (...a) {
      this.ops.push([op, ...a]);
      return this;
    };
  class Sprite extends Node {
    width = 1;
    height = 1;
    tint = 0;
    alpha = 1;
    anchor = new Point();
  }
  class Text extends Node {
    anchor = new Point();
    constructor({ text }) {
      super();
      this.text = text;
      this.width = 7 * text.length;
      this.height = 13;
    }
  }
  return { Container: Node, Graphics, Sprite, Text, TextStyle: class {}, Texture: { WHITE: {} } };
});

import { Container } from '$lib/platform/pixi.js';
import { AxisRenderer, axisTickLayout } from './axes.js';
import { GateLayer } from './gateLayer.js';
import { PlotTransform } from './transform.js';
import { thinTickLabels } from './geometry.js';

const bounds = { xMin: -500, xMax: 262144, yMin: 0, yMax: 262144 };
function viewOf(types) {
  const t = new PlotTransform(bounds, { x: 60, y: 20, width: 520, height: 380 });
  t.setXTransform(types.x);
  t.setYTransform(types.y);
  return t;
}
// pans and wheel steps as a gesture makes them
const gesture = [
  (t) => t.pan({ x: 37, y: -12 }),
  (t) => t.zoom(1.1, { x: 250, y: 180 }),
  (t) => t.zoom(1.1, { x: 250, y: 180 }),
  (t) => t.pan({ x: -140, y: 66 }),
  (t) => t.zoom(0.9, { x: 400, y: 90 }),
  (t) => t.zoom(1.1, { x: 90, y: 390 }),
  (t) => t.pan({ x: 300, y: 5 })
];

describe('axes under a pan or zoom', () => {
  for (const types of [
    { x: 'linear', y: 'linear' },
    { x: 'logicle', y: 'log' }
  ]) {
    it(`place the same ticks and labels as the axes laid out afresh, making nothing (${types.x}/${types.y})`, () => {
      const t = viewOf(types);
      const layer = new Container();
      const axes = new AxisRenderer(layer);
      axes.setTransform(t);
      const xa = { label: 'FSC-A', min: bounds.xMin, max: bounds.xMax };
      const ya = { label: 'SSC-A', min: bounds.yMin, max: bounds.yMax };
      axes.setAxes(xa, ya);
      axes.setTransformTypes(types.x, types.y);
      axes.update(640, 450);
      const made = counts.made;
      const cleared = counts.cleared;
      const texts = axes.textsMade;
      for (const step of gesture) {
        step(t);
        axes.setAxes({ ...xa }, { ...ya });
        axes.update(640, 450);
        // the old way: ticks laid out, labels measured and thinned
        const want = axisTickLayout(t, xa, ya, types);
        const grid = layer.children[1].children.filter((s) => s.visible);
        expect(grid.map((s) => (s.width === 1 ? s.position.x + 0.5 : s.position.y + 0.5))).toEqual([...want.x.map((k) => k.px), ...want.y.map((k) => k.py)]);
        const v = t.getViewport();
        const box = (x, y, text, ax, ay) => ({ x: x - ax * 7 * text.length, y: y - ay * 13, width: 7 * text.length, height: 13 });
        const kept = [
          ...thinTickLabels(want.x.map((k) => ({ value: k.value, label: k.label, box: box(k.px, v.y + v.height + 8, k.label, 0.5, 0) }))),
          ...thinTickLabels(want.y.map((k) => ({ value: k.value, label: k.label, box: box(v.x - 8, k.py, k.label, 1, 0.5) })))
        ];
        const shown = layer.children.filter((n) => n.text !== undefined && n.visible && !n.text.includes('-A'));
        expect(shown.map((n) => n.text)).toEqual(kept.map((k) => k.label));
        expect(shown.length).toBeGreaterThan(2);
      }
      expect(counts.made - made).toBe(0);
      expect(counts.cleared - cleared).toBe(0);
      expect(axes.textsMade).toBe(texts);
      expect(axes.rebuilds).toBe(2);
    });
  }
});

describe('gates under a pan or zoom', () => {
  const entries = [
    { id: 'r', gate: { type: 'rectangle', x_min: 20000, x_max: 90000, y_min: 30000, y_max: 120000 }, color: '#4fc3f7', label: 'Cells\n41.2%' },
    { id: 'p', gate: { type: 'polygon', vertices: [[100000, 100000], [180000, 110000], [170000, 200000], [110000, 190000]] }, color: '#e91e63', label: 'Poly\n12.0%', selected: true },
    { id: 'e', gate: { type: 'ellipse', center_x: 60000, center_y: 200000, radius_x: 30000, radius_y: 20000, rotation: 0.4 }, color: '#8bc34a', label: 'Blob' },
    { id: 'q', gate: { type: 'quadrant', center_x: 150000, center_y: 60000, quadrant_index: 1 }, color: '#ff9800', quadrantGroup: 'g' },
    { id: 'g', gate: { type: 'range', min: 200000, max: 240000 }, color: '#9c27b0', label: 'Hi' }
  ];
  const layerOf = (t) => {
    // shapes, outlines and handles come first in the layer
    const c = new Container();
    const g = new GateLayer(c, null);
    g.setTransform(t);
    g.setGates(entries);
    g.parts = () => c.children;
    return g;
  };
  it('move the shapes drawn once, and place labels and handles where a fresh drawing puts them', () => {
    const t = viewOf({ x: 'logicle', y: 'linear' });
    const layer = layerOf(t);
    layer.update();
    const [shapes, edges, handles] = layer.parts();
    // the polygon's points as first drawn, and the data they stand for
    const poly = shapes.ops.find((o) => o[0] === 'poly')[1];
    const cleared = counts.cleared;
    for (const step of gesture) {
      step(t);
      const made = counts.made;
      layer.follow();
      expect(counts.made).toBe(made);
      const fresh = layerOf(t);
      fresh.update();
      expect(layer.labelBoxes().length).toBeGreaterThan(0);
      expect(layer.labelBoxes()).toEqual(fresh.labelBoxes().map((b) => expect.objectContaining(close(b))));
      // the drawn points, moved and scaled, land where the view puts the data now
      entries[1].gate.vertices.forEach(([x, y], i) => {
        const p = t.dataToPixel(x, y);
        expect(poly[2 * i] * shapes.scale.x + shapes.position.x).toBeCloseTo(p.x, 6);
        expect(poly[2 * i + 1] * shapes.scale.y + shapes.position.y).toBeCloseTo(p.y, 6);
      });
      const [, freshEdges, freshHandles] = fresh.parts();
      expect(handles.children.map((h) => [h.position.x, h.position.y])).toEqual(freshHandles.children.map((h) => [h.position.x, h.position.y]));
      // the outlines: every edge where a fresh drawing puts it, as wide as it was
      const strips = (c) => c.children.map((e) => [e.position.x, e.position.y, e.rotation, e.width, e.height]);
      expect(strips(edges).length).toBe(4 + 4 + 96 + 2 + 2);
      expect(strips(edges)).toEqual(strips(freshEdges).map((r) => r.map((v) => expect.closeTo(v, 6))));
    }
    expect(counts.cleared - cleared).toBe(gesture.length); // the fresh layers' own drawings only
    expect(layer.rebuilds).toBe(1);
    // drawn again for the same gates (a count came in), it reuses its strips, handles and pills
    const made = counts.made;
    layer.update();
    expect(counts.made).toBe(made);
    expect(layer.parts()[1].children.length).toBe(4 + 4 + 96 + 2 + 2);
  });
  it('draw again when the plot area changes size', () => {
    const t = viewOf({ x: 'linear', y: 'linear' });
    const layer = layerOf(t);
    layer.update();
    t.setViewport({ x: 60, y: 20, width: 300, height: 200 });
    layer.follow();
    expect(layer.rebuilds).toBe(2);
  });
});

function close(b) {
  const r = {};
  for (const k of Object.keys(b)) r[k] = expect.closeTo(b[k], 6);
  return r;
}
