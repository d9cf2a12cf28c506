import { describe, expect, it } from 'vitest';
import { defaultPlotView } from '$lib/plots/viewStack.svelte.js';
import { PanelStates, connectGateHooks, consumeRequestedParams, exportTitle, followChannels, shownFile, viewsSection } from './panelState.svelte.js';

const params = (...names) => names.map((short_name, index) => ({ index, short_name, long_name: null }));

describe('plot panel settings', () => {
  it('a suggestion applies to new axes but never overrides a chosen scale', () => {
    const s = new PanelStates();
    const p = s.panel(0);
    s.applySuggestions(p, { 0: 'linear', 1: 'logicle' });
    expect([p.xTransform, p.yTransform]).toEqual(['linear', 'logicle']);
    s.setScale(p, 'y', 'log');
    s.applySuggestions(p, { 1: 'logicle' });
    expect(p.yTransform).toBe('log');
    s.setAxis(p, 'y', 1); // picking a parameter again lets suggestions apply
    s.applySuggestions(p, { 1: 'logicle' });
    expect(p.yTransform).toBe('logicle');
  });

  it('another file keeps each axis and the colour-by on its channel, else the default for that file', () => {
    const beads = params('FSC-A', 'FSC-H', 'FSC-W', 'SSC-A', 'SSC-H', 'SSC-W', 'Red B-A', 'Red A-A', 'Blue B-A', 'Green A-A', 'Time');
    const yeast = params('FSC-A', 'FSC-H', 'FSC-W', 'SSC-A', 'SSC-H', 'SSC-W', 'FITC-A', 'PerCP-Cy5-5-A', 'Time');
    const data1 = params('FSC-H', 'SSC-H', 'FL1-H', 'FL2-H', 'FL3-H', 'FL2-A', 'FL4-H', 'Time');
    const p = new PanelStates().panel(0);
    Object.assign(p, { xIndex: 6, yIndex: 3, colorParamIndex: 10, xTransform: 'logicle', xChosen: true, yTransform: 'log', yChosen: true });
    // on its own file every index stays; a colour-by index past the end takes the default
    followChannels(p, yeast, yeast);
    expect([p.xIndex, p.yIndex, p.colorParamIndex]).toEqual([6, 3, 0]);
    Object.assign(p, { colorParamIndex: 8 });
    followChannels(p, yeast, beads);
    // FITC-A is not in the bead control: the default first parameter with a fresh scale
    expect([p.xIndex, p.yIndex, p.colorParamIndex]).toEqual([0, 3, 10]);
    expect([p.xTransform, p.xChosen, p.yTransform, p.yChosen]).toEqual(['linear', false, 'log', true]);
    followChannels(p, beads, data1);
    // neither FSC-A nor SSC-A in data1; Time is at 7
    expect([p.xIndex, p.yIndex, p.colorParamIndex]).toEqual([0, 1, 7]);
    expect([p.yTransform, p.yChosen]).toEqual(['linear', false]);
    // a one-parameter file and an unknown previous list never leave an index out of range
    Object.assign(p, { xIndex: 5, yIndex: 6 });
    followChannels(p, null, params('FL1'));
    expect([p.xIndex, p.yIndex, p.colorParamIndex]).toEqual([0, 0, 0]);
    expect(followChannels(p, null, [])).toBe(false);
  });

  it('coming back to a file shows the axes, scales and colour-by it had there, even the ones the other file lacks', () => {
    // the embedded file's UMAP 1 and UMAP 2 are nowhere else
    const embedded = params('Time', 'FSC-A', 'FSC-H', 'SSC-A', 'SSC-H', 'V1-A', 'V2-A', 'B1-A', 'B2-A', 'R1-A', 'UMAP 1', 'UMAP 2');
    const other = params('FSC-A', 'SSC-A', 'FITC-A', 'PE-A', 'Time');
    const s = new PanelStates();
    for (const p of [s.main, s.grid[1]]) {
      s.setAxis(p, 'x', 10);
      s.setAxis(p, 'y', 11);
      s.setScale(p, 'y', 'arcsinh');
      p.colorParamIndex = 7;
      followChannels(p, embedded, other);
      expect([p.xIndex, p.yIndex, p.yTransform]).toEqual([0, 1, 'linear']);
      // a suggestion and a colour-by on the other file do not stay behind on the embedded one
      s.applySuggestions(p, { 0: 'log' });
      p.colorParamIndex = 3;
      followChannels(p, other, embedded);
      expect([p.xIndex, p.yIndex, p.xTransform, p.yTransform, p.yChosen, p.colorParamIndex]).toEqual([10, 11, 'linear', 'arcsinh', true, 7]);
      // once shown again, following goes on by channel
      s.setAxis(p, 'x', 1);
      s.setAxis(p, 'y', 3);
      followChannels(p, embedded, other);
      followChannels(p, other, embedded);
      expect([p.xIndex, p.yIndex]).toEqual([1, 3]);
    }
    // a population drilled into on the other file keeps its followed axes (Time, SSC-A); the level left keeps the embedding's
    const p = s.main;
    p.setStack([defaultPlotView({ xParamIndex: 10, yParamIndex: 11 })]);
    followChannels(p, embedded, other);
    p.setStack([...p.stack, defaultPlotView({ populationGateId: 'g', xParamIndex: 4, yParamIndex: 1 })]);
    followChannels(p, other, embedded);
    expect(p.stack.map((v) => [v.populationGateId, v.xParamIndex, v.yParamIndex])).toEqual([
      [null, 10, 11],
      ['g', 0, 3]
    ]);
  });

  it('layouts: 2x2 gives four independent panels, 1x1 the main settings', () => {
    const s = new PanelStates();
    s.setLayout('2x2');
    expect(s.count).toBe(4);
    s.setPanelFile(2, '/b.fcs');
    expect(s.panel(2).filePath).toBe('/b.fcs');
    expect(s.panel(2)).not.toBe(s.panel(0));
    s.setLayout('1x1');
    expect(s.panel(0)).toBe(s.main);
    s.setLayout('3x3');
    expect(s.layout).toBe('1x1');
    expect([exportTitle('a.fcs', []), exportTitle('a.fcs', ['Lymph', 'CD4'])]).toEqual(['a.fcs', 'a.fcs: Lymph / CD4']);
    expect([shownFile('/x', ['/y'], '/y'), shownFile('/y', ['/y', '/z'], '/z')]).toEqual(['/y', '/y']);
  });

  describe('drill-down levels', () => {
    // a > b > c, each drawn on its own axes
    const tree = () => {
      const nodes = {
        a: { id: 'a', name: 'A', parentId: null, gate: { type: 'rectangle', x_param_index: 2, y_param_index: 5 } },
        b: { id: 'b', name: 'B', parentId: 'a', gate: { type: 'range', param_index: 4 } },
        c: { id: 'c', name: 'C', parentId: 'b', gate: { type: 'rectangle', x_param_index: 6, y_param_index: 7 } }
      };
      const store = {
        nodes,
        find: (id) => nodes[id] ?? null,
        getAncestorIds: (id) => {
          const out = [];
          for (let p = nodes[id]?.parentId; p; p = nodes[p]?.parentId) out.push(p);
          return out;
        },
        // as the list does: the hook runs, then the gate goes and its children move up
        remove(id) {
          store.gateDeletedHook(id);
          for (const n of Object.values(nodes)) if (n.parentId === id) n.parentId = nodes[id].parentId;
          delete nodes[id];
        }
      };
      return store;
    };

    it('going up shows the parent level on the axes it had', () => {
      const store = tree();
      const s = new PanelStates(() => store);
      s.setAxis(s.main, 'x', 3);
      s.main.populationId = 'a';
      expect([s.main.xIndex, s.main.yIndex]).toEqual([3, 1]);
      s.setAxis(s.main, 'x', 6);
      s.setAxis(s.main, 'y', 7);
      s.setScale(s.main, 'y', 'logicle');
      s.main.populationId = 'c'; // drills through b, each level with a's axes of now
      expect(s.main.breadcrumbs().map((c) => c.name)).toEqual(['All Events', 'A', 'B', 'C']);
      s.setAxis(s.main, 'x', 0);
      s.main.goUp();
      expect([s.main.populationId, s.main.xIndex, s.main.yIndex, s.main.yTransform]).toEqual(['b', 6, 7, 'logicle']);
      s.main.goUp();
      s.main.goUp();
      expect([s.main.populationId, s.main.xIndex, s.main.yIndex, s.main.yTransform]).toEqual([null, 3, 1, 'linear']);
    });

    it('a deleted gate that a panel shows moves that panel to the level below it', () => {
      const store = tree();
      const s = new PanelStates(() => store);
      connectGateHooks(store, s);
      s.setAxis(s.main, 'x', 2);
      s.main.populationId = 'a';
      s.setAxis(s.main, 'x', 4);
      s.main.populationId = 'c';
      s.grid[1].populationId = 'c';
      s.grid[2].populationId = 'a';
      store.remove('b');
      expect([s.main.populationId, s.main.xIndex]).toEqual(['a', 4]);
      expect(s.main.stack.map((v) => v.populationGateId)).toEqual([null, 'a']);
      expect([s.grid[1].populationId, s.grid[2].populationId]).toEqual(['a', 'a']);
      store.remove('a');
      expect([s.main.populationId, s.main.xIndex, s.grid[2].populationId]).toEqual([null, 2, null]);
      expect(s.revision).toBe(2); // the two axis picks; moving down a level is no edit
    });

    it('the list\'s drill-down shows the gate\'s population on the current axes, in the first plot of a grid too', () => {
      const store = tree();
      const s = new PanelStates(() => store);
      connectGateHooks(store, s);
      s.setAxis(s.main, 'x', 3);
      store.drillDownHook('c');
      expect([s.main.stack.map((v) => v.populationGateId), s.main.xIndex]).toEqual([[null, 'a', 'b', 'c'], 3]);
      store.drillDownHook('gone');
      expect(s.main.populationId).toBe('c');
      s.setLayout('2x2');
      store.drillDownHook('b');
      expect([s.grid[0].populationId, s.main.populationId]).toEqual(['b', 'c']);
    });

    it('a gate chosen in the list shows its parent on the gate\'s own axes, without an edit', () => {
      const store = tree();
      const s = new PanelStates(() => store);
      connectGateHooks(store, s);
      store.viewGateHook('c', '/a.fcs');
      expect(s.main.stack.map((v) => v.populationGateId)).toEqual([null, 'a', 'b']);
      expect(consumeRequestedParams(s)).toBe(true);
      expect([s.main.xIndex, s.main.yIndex]).toEqual([6, 7]);
      store.viewGateHook('b', '/a.fcs');
      consumeRequestedParams(s);
      expect([s.main.populationId, s.main.xIndex, s.main.yIndex, s.main.plotType]).toEqual(['a', 4, 7, 'histogram']);
      store.viewGateHook('a', '/a.fcs');
      consumeRequestedParams(s);
      expect([s.main.populationId, s.main.xIndex, s.main.yIndex]).toEqual([null, 2, 5]);
      expect(consumeRequestedParams(s)).toBe(false);
      expect(s.revision).toBe(0);
    });
  });
});

describe('workspace views section', () => {
  const tree = [
    { id: 'b', parentId: null },
    { id: 'c', parentId: 'b' }
  ];
  const gates = {
    find: (id) => tree.find((g) => g.id === id) ?? null,
    getAncestorIds: (id) => {
      const out = [];
      for (let p = gates.find(id)?.parentId; p; p = gates.find(p)?.parentId) out.push(p);
      return out;
    }
  };
  const params = [0, 1, 2, 3, 4].map((i) => ({ index: i, short_name: `P${i}`, long_name: i === 3 ? 'CD3' : '' }));
  const io = { activePath: '/a.fcs', parametersOf: () => params };
  const FIELDS = ['filePath', 'populationId', 'plotType', 'xIndex', 'yIndex', 'xTransform', 'yTransform', 'xChosen', 'yChosen', 'colorMode', 'colorParamIndex', 'showBackgate', 'densityPalette', 'contourPalette', 'zebraPalette', 'bandCount', 'compareFiles'];
  const shown = (s) => [s.main, ...s.grid].map((p) => ({ ...Object.fromEntries(FIELDS.map((k) => [k, p[k]])), levels: p.stack.map((v) => v.populationGateId) }));

  it('saving and reopening brings back every panel: kind, axes, scales, population, layout', () => {
    const s = new PanelStates(() => gates);
    s.setLayout('2x2');
    const [, , p2, p3] = s.grid;
    s.setPanelFile(3, '/b.fcs'); // another file starts from one default view
    s.set(p3, 'plotType', 'histogram');
    s.setAxis(p3, 'x', 3);
    s.setScale(p3, 'x', 'log');
    s.setScale(p2, 'y', 'logicle', false);
    p2.populationId = 'c';
    s.set(s.main, 'colorMode', 'parameter');
    s.set(s.main, 'colorParamIndex', 4);
    s.set(s.grid[1], 'zebraPalette', 'inferno');
    s.grid[1].bandCount = 20;
    const doc = JSON.parse(JSON.stringify(viewsSection(s, () => gates).serializeSection(io)));
    expect(doc.views.grid[2].viewStack.map((v) => v.populationGateId)).toEqual([null, 'b', 'c']);
    expect(doc.views.grid[3].viewStack[0].x).toEqual({ paramIndex: 3, channel: 'P3', marker: 'CD3', transform: 'log', scaleChosen: true });
    expect(doc.plotView).toEqual({ populationGateId: null, xParamIndex: 0, yParamIndex: 1 });

    const t = new PanelStates(() => gates);
    const section = viewsSection(t, () => gates);
    section.restoreSection(doc.views, doc.plotView, io);
    expect(t.layout).toBe('2x2');
    expect(shown(t)).toEqual(shown(s));
    // the test hooks read a panel as plain fields
    expect(JSON.parse(JSON.stringify(t.grid[3]))).toMatchObject({ filePath: '/b.fcs', plotType: 'histogram', xIndex: 3, xTransform: 'log', xChosen: true });
    expect(t.revision).toBe(0);
  });

  it('an older document: an empty views section and a plotView, its population drilled through its ancestors', () => {
    const t = new PanelStates();
    viewsSection(t, () => gates).restoreSection({}, { populationGateId: 'c', xParamIndex: 2, yParamIndex: 4 }, io);
    expect(t.main).toMatchObject({ populationId: 'c', xIndex: 2, yIndex: 4 });
    const missing = new PanelStates();
    viewsSection(missing, () => gates).restoreSection({}, { populationGateId: 'gone', xParamIndex: -1, yParamIndex: 3 }, io);
    expect(missing.main).toMatchObject({ populationId: null, xIndex: 0, yIndex: 3 });
  });

  it('a stack naming a deleted gate is repaired; bad fields fall back to defaults', () => {
    const t = new PanelStates();
    const views = {
      layout: '3x3',
      main: { plotType: 'pie', zebraBands: 40, viewStack: [{ populationGateId: null, x: { paramIndex: 1 }, y: { paramIndex: 2, transform: 'weird' } }, { populationGateId: 'gone' }, { populationGateId: 'c' }] },
      grid: [null, { filePath: 7 }]
    };
    viewsSection(t, () => gates).restoreSection(views, null, io);
    expect(t.layout).toBe('1x1');
    expect(t.main).toMatchObject({ plotType: 'scatter', bandCount: 32, xIndex: 1, yIndex: 2, yTransform: 'linear', populationId: null });
    expect(t.grid).toHaveLength(4);
    expect(t.grid[1].filePath).toBeNull();
  });

  it('an axis on a computed column the reopened file lacks falls back to the default axes and is reported', () => {
    const umap = [...params, { index: 5, short_name: 'UMAP1', long_name: 'UMAP 1' }, { index: 6, short_name: 'UMAP2', long_name: 'UMAP 2' }];
    const s = new PanelStates(() => gates);
    s.setAxis(s.main, 'x', 5);
    s.setAxis(s.main, 'y', 6);
    s.setScale(s.main, 'x', 'asinh');
    s.setLayout('1x2');
    s.setAxis(s.grid[1], 'x', 3);
    const doc = JSON.parse(JSON.stringify(viewsSection(s, () => gates).serializeSection({ activePath: '/a.fcs', parametersOf: () => umap })));
    expect(doc.views.main.viewStack[0].x).toMatchObject({ paramIndex: 5, channel: 'UMAP1' });
    // a new session: the file has its measured parameters only
    const t = new PanelStates(() => gates);
    const lost = viewsSection(t, () => gates).restoreSection(doc.views, doc.plotView, io);
    expect(lost).toEqual(['UMAP1', 'UMAP2']);
    expect([t.main.xIndex, t.main.yIndex, t.main.xTransform, t.main.xChosen]).toEqual([0, 1, 'linear', false]);
    expect(t.grid[1].xIndex).toBe(3);
    expect(t.revision).toBe(0);
    // in the session that made it the file still has them: nothing is dropped
    const same = new PanelStates(() => gates);
    expect(viewsSection(same, () => gates).restoreSection(doc.views, doc.plotView, { activePath: '/a.fcs', parametersOf: () => umap })).toEqual([]);
    expect([same.main.xIndex, same.main.yIndex]).toEqual([5, 6]);
  });

  it('edits raise the revision; drilling, suggestions and the same choice again do not', () => {
    const s = new PanelStates(() => gates);
    const p = s.main;
    p.populationId = 'b';
    s.applySuggestions(p, { 0: 'logicle' });
    s.setScale(p, 'x', 'asinh', false);
    s.set(p, 'plotType', 'scatter');
    s.setLayout('1x1');
    expect(s.revision).toBe(0);
    s.set(p, 'plotType', 'density');
    s.setAxis(p, 'y', 3);
    s.setScale(p, 'y', 'log');
    s.setLayout('1x2');
    expect(s.revision).toBe(4);
  });
});
