import { describe, expect, it } from 'vitest';

// pixi reads the browser's name as it loads
globalThis.navigator ??= /** @type {any} */ ({ userAgent: 'node' });
const { GlLimitsSystem, MAX_BATCH_TEXTURES, capBatchTextures } = await import('./pixi.js');

/** A WebGL context as the limits system asks it: `units` texture units, shaders compiling with at most `ifs` branches. */
function fakeGl(units, ifs = Infinity) {
  let source = '';
  return {
    FRAGMENT_SHADER: 1,
    COMPILE_STATUS: 2,
    MAX_TEXTURE_IMAGE_UNITS: 3,
    getParameter: (p) => (p === 3 ? units : 0),
    createShader: () => ({}),
    shaderSource: (_s, src) => (source = src),
    compileShader() {},
    getShaderParameter: () => (source.match(/if\(/g) ?? []).length < ifs,
    deleteShader() {}
  };
}

describe('batched textures per draw', () => {
  it.each([
    ['a device with 16 units', 16, Infinity, MAX_BATCH_TEXTURES],
    ['a device whose shaders take fewer branches', 16, 3, 2],
    ['a device with fewer units than the cap', 2, Infinity, 2]
  ])('%s', (_name, units, ifs, expected) => {
    const limits = new GlLimitsSystem({ gl: fakeGl(units, ifs), context: { webGLVersion: 1 } });
    limits.contextChange();
    expect(limits.maxTextures).toBe(units);
    expect(limits.maxBatchableTextures).toBe(expected);
  });

  it('is capped once however often the cap is applied', () => {
    class Limits {
      contextChange() {
        this.maxBatchableTextures = 16;
        this.calls = (this.calls ?? 0) + 1;
      }
    }
    capBatchTextures(Limits, 4);
    capBatchTextures(Limits, 8);
    const l = new Limits();
    l.contextChange();
    expect(l).toMatchObject({ maxBatchableTextures: 4, calls: 1 });
  });
});
