import { describe, expect, it } from 'vitest';
import {
  clickSelection,
  filterLabel,
  parentOf,
  passesFilter,
  proposedSavePath,
  resolveIn,
  startFolder,
  typedPaths,
  visibleEntries
} from './chooser.js';

const fcs = { name: 'FCS files', extensions: ['fcs', 'LMD'] };

describe('paths in the chooser', () => {
  it.each([
    ['/data', 'a.fcs', '/data/a.fcs'],
    ['/data', '/abs/b.fcs', '/abs/b.fcs'],
    ['/data/x', '../y/c.fcs', '/data/y/c.fcs'],
    ['/', '../../etc', '/etc'],
    ['/data/', './sub//d.fcs', '/data/sub/d.fcs']
  ])('%s + %s', (folder, name, want) => expect(resolveIn(folder, name)).toBe(want));

  it('walks up to the root and no further', () => {
    expect(parentOf('/data/x')).toBe('/data');
    expect(parentOf('/data')).toBe('/');
    expect(parentOf('/')).toBe('/');
  });

  it('reads typed lines against the folder on view and drops blanks', () => {
    expect(typedPaths(' a.fcs \n\n/abs/b.fcs\n', '/data')).toEqual(['/data/a.fcs', '/abs/b.fcs']);
    // ".." may cross a link: it is the back end's to resolve
    expect(typedPaths('../x/c.fcs\n/a/./b/../d.fcs', '/data/')).toEqual(['/data/../x/c.fcs', '/a/./b/../d.fcs']);
    expect(typedPaths('c.fcs', '/')).toEqual(['/c.fcs']);
    expect(typedPaths('   ', '/data')).toEqual([]);
  });
});

describe('filters', () => {
  it('match extensions without case and pass folders', () => {
    const entries = [
      { name: 'b.FCS', type: 'file' },
      { name: 'c.lmd', type: 'file' },
      { name: 'notes.txt', type: 'file' },
      { name: 'fcs', type: 'file' },
      { name: 'runs', type: 'folder' },
      { name: '.cache', type: 'folder' }
    ];
    expect(visibleEntries(entries, { filter: fcs }).map((e) => e.name)).toEqual(['b.FCS', 'c.lmd', 'runs']);
    expect(visibleEntries(entries, { filter: null }).map((e) => e.name)).toEqual(['b.FCS', 'c.lmd', 'notes.txt', 'fcs', 'runs']);
    expect(visibleEntries(entries, { showHidden: true, foldersOnly: true }).map((e) => e.name)).toEqual(['runs', '.cache']);
  });

  it('treat "*" and an empty list as all files', () => {
    expect(passesFilter('x.bin', { name: 'All', extensions: ['*'] })).toBe(true);
    expect(passesFilter('x.bin', { name: 'All', extensions: [] })).toBe(true);
    expect(passesFilter('x.bin', { name: 'CSV', extensions: ['.csv'] })).toBe(false);
    expect(passesFilter('x.csv', { name: 'CSV', extensions: ['.csv'] })).toBe(true);
  });

  it('are labelled with their patterns', () => {
    expect(filterLabel(fcs)).toBe('FCS files (*.fcs, *.LMD)');
  });
});

describe('where a dialog starts and what a save proposes', () => {
  it('prefers an absolute default, then the last folder, then home', () => {
    expect(startFolder({ defaultPath: '/w/x/out.csv', last: '/last', home: '/home/u' })).toBe('/w/x');
    expect(startFolder({ defaultPath: '/w/x', directory: true, last: '/last' })).toBe('/w/x');
    expect(startFolder({ defaultPath: 'out.csv', last: '/last', home: '/home/u' })).toBe('/last');
    expect(startFolder({ last: 'relative', home: '/home/u' })).toBe('/home/u');
    expect(startFolder({})).toBe('/');
  });

  it('always proposes an absolute path in the folder', () => {
    expect(proposedSavePath('/home/u', 'statistics.csv')).toBe('/home/u/statistics.csv');
    expect(proposedSavePath('/home/u', '/else/where.csv')).toBe('/else/where.csv');
    expect(proposedSavePath('/home/u', '')).toBe('/home/u/untitled');
    expect(proposedSavePath('/home/u', undefined, 'figure.png')).toBe('/home/u/figure.png');
  });
});

describe('selection', () => {
  it('is one file unless a multiple chooser toggles', () => {
    expect(clickSelection(['/a'], '/b', { multiple: false, toggle: true })).toEqual(['/b']);
    expect(clickSelection(['/a'], '/b', { multiple: true, toggle: false })).toEqual(['/b']);
    expect(clickSelection(['/a'], '/b', { multiple: true, toggle: true })).toEqual(['/a', '/b']);
    expect(clickSelection(['/a', '/b'], '/a', { multiple: true, toggle: true })).toEqual(['/b']);
  });
});
