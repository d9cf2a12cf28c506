import { describe, expect, it } from 'vitest';
import { collectPackages, noticesMarkdown, packageDirOf, shortenCopyright } from './collect.js';

const tree = {
  '/r/node_modules/pixi.js/package.json': { name: 'pixi.js', version: '8.0.0', license: 'MIT' },
  '/r/node_modules/pixi.js/LICENSE': 'MIT Licence text',
  '/r/node_modules/@scope/lib/package.json': { name: '@scope/lib', version: '1.2.3', license: { type: 'ISC' } },
  '/r/node_modules/a/node_modules/b/package.json': { name: 'b', version: '2.0.0', license: 'BSD-3-Clause' },
  '/r/node_modules/a/node_modules/b/COPYING.txt': 'B licence',
  '/r/node_modules/bare/package.json': { name: 'bare', version: '0.1.0' }
};
const fs = {
  readJson: (p) => tree[p] ?? null,
  list: (d) => Object.keys(tree).filter((k) => k.startsWith(`${d}/`) && !k.slice(d.length + 1).includes('/')).map((k) => k.slice(d.length + 1)),
  readText: (p) => tree[p]
};

describe('third-party notices', () => {
  it.each([
    ['/r/node_modules/pixi.js/lib/index.mjs', '/r/node_modules/pixi.js'],
    ['\0/r/node_modules/@scope/lib/x.js?commonjs', '/r/node_modules/@scope/lib'],
    ['/r/node_modules/a/node_modules/b/i.js', '/r/node_modules/a/node_modules/b'],
    ['/r/src/lib/files/index.js', null],
    ['\0vite/preload-helper', null]
  ])('package folder of %s', (id, dir) => expect(packageDirOf(id)).toBe(dir));

  it('lists each bundled package once, by name, with its licence text', () => {
    const ids = [
      '/r/node_modules/pixi.js/a.js',
      '/r/node_modules/pixi.js/b.js',
      '/r/node_modules/@scope/lib/x.js',
      '/r/node_modules/a/node_modules/b/i.js',
      '/r/src/app.js'
    ];
    expect(collectPackages(ids, fs)).toEqual([
      { name: '@scope/lib', version: '1.2.3', license: 'ISC', text: '' },
      { name: 'b', version: '2.0.0', license: 'BSD-3-Clause', text: 'B licence' },
      { name: 'pixi.js', version: '8.0.0', license: 'MIT', text: 'MIT Licence text' }
    ]);
  });

  it('fails the build for a bundled package that names no licence', () => {
    expect(() => collectPackages(['/r/node_modules/bare/i.js'], fs)).toThrow('bare@0.1.0 has no licence file and no license field');
  });

  it('keeps only the licence paragraphs of a very long copyright file', () => {
    const long = `Format: x\n\nFiles: *\nCopyright: someone\nLicense: BSL-1.0\n\n${'Files: f\nCopyright: c\nLicense: BSL-1.0\n\n'.repeat(20000)}License: BSL-1.0\n Boost Software License text`;
    const short = shortenCopyright(long, '/usr/share/doc/x/copyright');
    expect(short).toBe('License: BSL-1.0\n Boost Software License text\n\n(The full list of copyright holders is in /usr/share/doc/x/copyright.)');
    expect(shortenCopyright('  short  ', 'p')).toBe('short');
  });

  it('writes identical back-end texts once and fences texts that hold backticks', () => {
    const md = noticesMarkdown(
      [{ name: 'p', version: '1', license: 'MIT', text: 'has ``` inside' }],
      [
        { name: 'libwebkit', version: '2', text: 'T' },
        { name: 'libjsc', version: '2', text: 'T' }
      ]
    );
    expect(md).toContain('````text\nhas ``` inside\n````');
    expect(md).toContain('### libjsc 2\n\nSame copyright and licence as libwebkit.');
  });
});
