import { describe, it, expect } from 'vitest';
import { normalizePath, samePath, fileNameOf, folderOf, compactCount, failureNamingFile } from './paths.js';

describe('path identity', () => {
  it.each([
    ['/data/run1.fcs', '/data/run1.fcs', true],
    ['/data/run1.fcs', '/data/./run1.fcs', true],
    ['/data/run1.fcs', '/data//run1.fcs', true],
    ['/data/run1.fcs', '/data/x/../run1.fcs', false],
    ['/data/run1.fcs', '/Data/run1.fcs', false],
    ['C:\\Data\\Run1.fcs', 'c:/data/sub/../run1.fcs', true],
    ['\\\\?\\C:\\Data\\a.fcs', 'c:/data/A.FCS', true],
    ['\\\\?\\UNC\\server\\share\\a.fcs', '//SERVER/share/x/../a.fcs', true],
    ['C:\\..\\a.fcs', 'c:/a.fcs', true],
    ['rel\\..\\..\\a.fcs', '../a.fcs', true]
  ])('%s vs %s → %s', (a, b, same) => {
    expect(samePath(a, b)).toBe(same);
  });

  it.each([
    ['/data/./x//y.fcs', '/data/x/y.fcs'],
    ['data/../y.fcs', 'data/../y.fcs'],
    ['C:\\A\\.\\B\\..\\c.FCS', 'c:/a/c.fcs'],
    ['C:rel\\x', 'c:rel/x'],
    ['a\\..\\..\\b', '../b'],
    ['\\\\srv\\share\\..\\x', '//srv/share/x'],
    ['\\x\\..\\..\\y', '/y']
  ])('normalizePath(%s) = %s', (p, want) => {
    expect(normalizePath(p)).toBe(want);
  });
});

describe('file names and counts', () => {
  it.each([
    ['/a/b/run.fcs', 'run.fcs'],
    ['C:\\x\\y.fcs', 'y.fcs'],
    ['/a/b/', '/a/b/'],
    ['plain.fcs', 'plain.fcs']
  ])('fileNameOf(%s) = %s', (p, want) => expect(fileNameOf(p)).toBe(want));

  it.each([
    ['/a/b/run.qvws', '/a/b'],
    ['/run.qvws', '/'],
    ['C:\\x\\y.qvws', 'C:\\x'],
    ['plain.qvws', '']
  ])('folderOf(%s) = %s', (p, want) => expect(folderOf(p)).toBe(want));

  it.each([
    [1, '1'],
    [999, '999'],
    [1000, '1.0K'],
    [1500, '1.5K'],
    [2_345_678, '2.3M']
  ])('compactCount(%d) = %s', (n, want) => expect(compactCount(n)).toBe(want));
});

describe('failureNamingFile', () => {
  it.each([
    ['/d/a.fcs', 'Not an FCS file', 'a.fcs: Not an FCS file'],
    ['/d/a.fcs', 'File not found: /d/a.fcs', 'File not found: /d/a.fcs'],
    ['/d/a.fcs', 'a.fcs has no data segment', 'a.fcs has no data segment']
  ])('%s: %s', (path, text, want) => expect(failureNamingFile(path, text)).toBe(want));
});
