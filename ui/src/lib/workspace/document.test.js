import { describe, it, expect } from 'vitest';
import {
  buildWorkspaceDocument,
  checkWorkspaceShape,
  collectUnknownFields,
  compareVersions,
  describeNewerWorkspace,
  groupLooseQuadrants,
  listUnknownFieldNames,
  mergeUnknownFields,
  newerVersionName,
  parseWorkspaceText,
  placeLabelSets,
  readCompensationSection,
  writeCompensationSection,
  writeGateNode
} from './document.js';

const base = () => ({ version: 2, files: { paths: ['/d/a.fcs'], activeIndex: 0 }, gates: [] });

describe('shape check', () => {
  it.each([
    ['null', null, 'it is not a JSON object'],
    ['a number', 3, 'it is not a JSON object'],
    ['a list passes the object check and has no version', [], 'it has no valid version number'],
    ['fractional version', { ...base(), version: 2.5 }, 'it has no valid version number'],
    ['version 0', { ...base(), version: 0 }, 'it has no valid version number'],
    ['version as text', { ...base(), version: '2' }, 'it has no valid version number'],
    ['no files', { version: 2, gates: [] }, 'it has no file list'],
    ['paths not a list', { ...base(), files: { paths: 'a' } }, 'its file list is malformed'],
    ['a path that is not text', { ...base(), files: { paths: ['/a', 3] } }, 'its file list is malformed'],
    ['active index as text', { ...base(), files: { paths: [], activeIndex: '0' } }, 'its active file is malformed'],
    ['no gate list', { version: 2, files: { paths: [] } }, 'it has no gate list'],
    ['groups null', { ...base(), groups: null }, 'its groups are malformed'],
    ['label sets an object', { ...base(), labelSets: {} }, 'its label populations are malformed'],
    ['the retired marker', { retired: true }, 'it has no valid version number']
  ])('%s', (_, doc, problem) => {
    expect(checkWorkspaceShape(doc)).toBe(problem);
  });

  it.each([
    ['version 1 without groups', { ...base(), version: 1 }],
    ['null active index', { ...base(), files: { paths: [], activeIndex: null } }],
    ['a newer version', { ...base(), version: 7 }]
  ])('%s passes', (_, doc) => {
    expect(checkWorkspaceShape(doc)).toBeNull();
  });

  it('names the problem in the open failure, and passes parser errors through', () => {
    expect(() => parseWorkspaceText('{"version":2}')).toThrow('This is not a usable workspace file: it has no file list.');
    expect(() => parseWorkspaceText('{not json')).toThrow(SyntaxError);
  });
});

describe('versions', () => {
  it.each([
    ['1.2.3', '1.2.3', 0],
    ['1.10.0', '1.9.9', 1],
    ['v2.1.0', '2.0.9', 1],
    ['2.0.0-beta', '2.0.0', -1],
    ['2.0.0-beta.10', '2.0.0-beta.9', 1],
    ['2.0.0-alpha', '2.0.0-beta', -1],
    [' 2.0.0+build.5 ', '2.0.0', 0],
    ['2.0', '2.0.0', null],
    ['2.0.0', 'latest', null]
  ])('compare %s with %s', (a, b, want) => {
    expect(compareVersions(a, b)).toBe(want);
  });

  it.each([
    ['2.0.0-beta', '2.0.0', null],
    ['v2.1.0', '2.0.9', 'v2.1.0'],
    ['3.0', '2.0.0', null],
    ['3.0', null, '3.0'],
    ['  ', null, null],
    [42, null, null]
  ])('savedBy %s against %s', (savedBy, app, want) => {
    expect(newerVersionName(savedBy, app)).toBe(want);
  });

  it('warns with the unknown fields and the gates of unknown kinds', () => {
    const doc = {
      ...base(),
      version: 3,
      savedBy: '3.1.0',
      cloud: {},
      gates: [
        { id: 'g1', name: 'Blob', gate: { type: 'spline' } },
        { id: 'g2', name: 7, gate: { type: 'hull' } },
        { id: 'g3', name: 'Rect', gate: { type: 'rectangle' }, tint: 1 }
      ]
    };
    const w = describeNewerWorkspace(doc, '2.0.0');
    expect(w.title).toBe('This workspace was saved by a newer version of Quarivent FCS (3.1.0).');
    const paragraphs = w.body.split('\n\n');
    expect(paragraphs[1]).toBe('Not shown in this version: cloud, gates.tint.');
    expect(paragraphs[2]).toBe(
      "2 gates are of a kind this version doesn't have, so they can't be counted here: Blob, g2. They are kept in the file."
    );
    const plain = describeNewerWorkspace({ ...base(), version: 3 }, null);
    expect(plain.title).toBe('This workspace was saved by a newer version of Quarivent FCS.');
    expect(plain.body.split('\n\n')).toHaveLength(2);
    expect(plain.body).toContain('This version knows every setting in it.');
  });
});

describe('unknown fields', () => {
  const newer = () => ({
    cloudSync: { on: true },
    version: 3,
    files: { paths: ['/d/a.fcs'], activeIndex: 0, pinned: [0] },
    compensation: { isApplied: false, matrix: null, autoTune: 1 },
    parameterAliases: { fileAliases: '{}', templates: '{}', locale: 'x' },
    plotView: { populationGateId: null, xParamIndex: 0, yParamIndex: 1, zoom: 2 },
    views: {
      layout: 'grid',
      lens: 'fish',
      main: { plotType: 'dot', glow: true },
      grid: [{ plotType: 'dot', filePath: '/d/a.fcs', tilt: 5 }, { plotType: 'hist' }]
    },
    statsTable: { columns: [], scope: 'active', heat: 'on' },
    gates: [
      { id: 'g1', name: 'Lymph', gate: {}, color: '#fff', parentId: null, blur: 3 },
      { id: 'g2', name: 'T', gate: {}, color: '#000', parentId: 'g1' }
    ],
    groups: [{ id: 'x', name: 'Day 0', filePaths: [], icon: 'sun' }]
  });

  it('lists every carried key by its place', () => {
    expect(listUnknownFieldNames(collectUnknownFields(newer()))).toEqual([
      'cloudSync',
      'files.pinned',
      'compensation.autoTune',
      'parameterAliases.locale',
      'plotView.zoom',
      'views.lens',
      'statsTable.heat',
      'views.main.glow',
      'views.grid.tilt',
      'gates.blur',
      'groups.icon'
    ]);
  });

  it('puts carried keys back before the written ones; renamed gates and groups lose theirs', () => {
    const carry = collectUnknownFields(newer());
    const written = {
      version: 3,
      files: { paths: ['/d/a.fcs'], activeIndex: 0 },
      groups: [{ id: 'new', name: 'Day 0', filePaths: [] }, { id: 'n2', name: 'Renamed', filePaths: [] }],
      gates: [
        { id: 'g1', name: 'Lymph', gate: {}, color: '#fff', parentId: null },
        { id: 'g9', name: 'T', gate: {}, color: '#000', parentId: 'g1' }
      ],
      compensation: { isApplied: false, matrix: null },
      parameterAliases: { fileAliases: '{}', templates: '{}' },
      plotView: { populationGateId: null, xParamIndex: 0, yParamIndex: 1 },
      views: { layout: 'grid', main: { plotType: 'dot' }, grid: [{ plotType: 'dot', filePath: '/d/a.fcs' }, { plotType: 'hist' }] },
      statsTable: { columns: [], scope: 'active' }
    };
    const out = mergeUnknownFields(written, carry);
    expect(Object.keys(out)[0]).toBe('cloudSync');
    expect(Object.keys(out.files)).toEqual(['pinned', 'paths', 'activeIndex']);
    expect(out.compensation.autoTune).toBe(1);
    expect(out.views.lens).toBe('fish');
    expect(out.views.main).toEqual({ glow: true, plotType: 'dot' });
    expect(out.views.grid[0]).toEqual({ tilt: 5, plotType: 'dot', filePath: '/d/a.fcs' });
    expect(out.views.grid[1]).toEqual({ plotType: 'hist' });
    expect(out.gates[0].blur).toBe(3);
    expect(out.gates[1]).not.toHaveProperty('blur');
    expect(out.groups[0]).toEqual({ icon: 'sun', id: 'new', name: 'Day 0', filePaths: [] });
    expect(out.groups[1]).not.toHaveProperty('icon');
    expect(mergeUnknownFields(written, null)).toBe(written);
  });
});

describe('gates', () => {
  it('writes the gate keys in order and drops the rest', () => {
    const node = writeGateNode({
      extra: 1,
      origin: { kind: 'drawn' },
      visible: true,
      color: '#123456',
      gate: { type: 'range' },
      parentId: undefined,
      name: 'A',
      id: 'a',
      quadrant_group_id: null
    });
    expect(Object.keys(node)).toEqual(['id', 'name', 'gate', 'color', 'parentId', 'origin']);
    expect(node.parentId).toBeNull();
    expect(writeGateNode({ id: 'b', name: 'B', gate: {}, color: '#fff', parentId: 'a', visible: false }).visible).toBe(false);
  });

  const quad = (id, index, extra = {}) => ({
    id,
    name: id,
    color: '#fff',
    parentId: 'p',
    gate: { type: 'quadrant', x_param_index: 1, y_param_index: 2, center_x: 10, center_y: 20, quadrant_index: index },
    ...extra
  });

  it.each([
    ['four with indices 0..3', [quad('a', 1), quad('b', 0), quad('c', 2), quad('d', 3)], 'quadrants-b'],
    ['three', [quad('a', 1), quad('b', 0), quad('c', 2)], undefined],
    ['an index twice', [quad('a', 1), quad('b', 0), quad('c', 2), quad('d', 2)], undefined],
    ['the id taken already', [quad('a', 1), quad('b', 0), quad('c', 2), quad('d', 3), quad('e', 0, { quadrant_group_id: 'quadrants-b' })], undefined]
  ])('loose quadrants: %s', (_, list, group) => {
    const out = groupLooseQuadrants(list);
    expect(out[0].quadrant_group_id).toBe(group);
  });
});

describe('compensation section', () => {
  const m = { channels: ['A', 'B'], values: [1, 0, 0, 1], size: 2, is_valid: true };

  it('writes the active state and one entry per open file with a state', () => {
    const s = writeCompensationSection({ '/a': { isApplied: true, matrix: m }, '/gone': { isApplied: true, matrix: m } }, '/a', ['/a', '/b']);
    expect(s).toEqual({ isApplied: true, matrix: { channels: ['A', 'B'], values: [1, 0, 0, 1], size: 2 }, files: { '/a': { isApplied: true, matrix: s.matrix } } });
    expect(writeCompensationSection({}, null, ['/a'])).toEqual({ isApplied: false, matrix: null });
  });

  it.each([
    ['per-file entries, null and unknown ones skipped', { files: { '/a': { isApplied: true, matrix: m }, '/b': null, '/x': {} } }, { '/a': { isApplied: true, matrix: m } }],
    ['an older single applied matrix goes to every file', { isApplied: true, matrix: m }, { '/a': { isApplied: true, matrix: m }, '/b': { isApplied: true, matrix: m } }],
    ['a stored but unapplied matrix stays with the active file', { isApplied: false, matrix: m }, { '/a': { isApplied: false, matrix: null }, '/b': { isApplied: false, matrix: m } }]
  ])('%s', (_, section, want) => {
    expect(readCompensationSection(section, { paths: ['/a', '/b'], activeIndex: 1 }, ['/a', '/b'])).toEqual(want);
  });
});

describe('label sets and the whole document', () => {
  it('places snapshots by their file, else the fallback', () => {
    const snaps = [{ source: 'x', sourceFile: { path: '/a' } }, { source: 'y' }, { source: 'z', sourceFile: { path: '/gone' } }];
    const { byFile, unplaced } = placeLabelSets(snaps, ['/a', '/b'], '/b');
    expect([...byFile.entries()]).toEqual([['/a', [snaps[0]]], ['/b', [snaps[1]]]]);
    expect(unplaced).toEqual([{ snapshot: snaps[2], path: '/gone' }]);
  });

  it('writes the sections in order, names only where they differ, groups only when there are some', () => {
    const page = {
      files: [
        { path: '/d/a.fcs', name: 'a.fcs' },
        { path: 'C:\\d\\b.fcs', name: 'Sample B' }
      ],
      activePath: 'C:\\d\\b.fcs',
      groups: [],
      gates: [],
      compensation: {},
      aliases: { fileAliases: '{}', templates: '{}' },
      plotView: { populationGateId: null, xParamIndex: 0, yParamIndex: 1 },
      views: { layout: 'single' },
      statsTable: { columns: [] }
    };
    const doc = buildWorkspaceDocument(page, { savedAt: '2026-01-01T00:00:00.000Z', savedBy: '1.0.0' });
    expect(Object.keys(doc)).toEqual(['version', 'savedAt', 'savedBy', 'files', 'gates', 'compensation', 'parameterAliases', 'plotView', 'views', 'statsTable']);
    expect(doc.files).toEqual({ paths: ['/d/a.fcs', 'C:\\d\\b.fcs'], activeIndex: 1, names: { 'C:\\d\\b.fcs': 'Sample B' } });
    const plain = buildWorkspaceDocument(
      { ...page, files: [page.files[0]], activePath: null, groups: [{ id: 'g', name: 'G', filePaths: ['/d/a.fcs', '/closed'] }] },
      { savedAt: 'x', version: 3 }
    );
    expect(plain.version).toBe(3);
    expect(plain).not.toHaveProperty('savedBy');
    expect(plain.files).toEqual({ paths: ['/d/a.fcs'], activeIndex: null });
    expect(plain.groups).toEqual([{ id: 'g', name: 'G', filePaths: ['/d/a.fcs'] }]);
  });
});
