// Dot-plot points, drawn by the GPU: each point's unit position (its place
// on the axes' scales, 0..1) is uploaded once per data, scale or bounds
// change, and a pan or zoom only changes the shader's uniforms. Each point
// is one GL point, a square of one or two pixels. The points are drawn into
// a picture three viewports wide and high; a pan moves the picture and a
// zoom stretches it, and the points are drawn again only when the gesture
// settles or the picture's edge comes into view, so a frame of a gesture
// costs one textured quad however many points there are.
import { Buffer, BufferUsage, Container, Geometry, Mesh, Rectangle, RenderTexture, Shader, Sprite, Texture } from '$lib/platform/pixi.js';
import { DARK_PLOT_THEME } from './theme.js';
import { unitFunction } from './transform.js';
import { effectiveTop } from './scales.js';
import { hyperlogUnitsInto, logicleUnitsInto } from './pointUnits.js';

export const MAX_POINTS = 100000;
export const SMALL_POINTS_ABOVE = 30000;
export const POINT_SIZE = 2;

/** Stride and square side for n points. */
export function pointPlan(n, size = POINT_SIZE) {
  const stride = n > MAX_POINTS ? Math.ceil(n / MAX_POINTS) : 1;
  const side = Math.min(n, MAX_POINTS) > SMALL_POINTS_ABOVE ? 1 : size;
  return { stride, side };
}

const VERTEX = `
in vec2 aPosition;
in vec3 aColor;
out vec3 vColor;
uniform mat3 uProjectionMatrix;
uniform mat3 uWorldTransformMatrix;
uniform mat3 uTransformMatrix;
uniform vec2 uOrigin;
uniform vec2 uSpan;
uniform float uSide;
uniform float uPixelRatio;
void main() {
  // aPosition is the point's unit position on the two axes.
  vec2 centre = vec2(uOrigin.x + aPosition.x * uSpan.x, uOrigin.y - aPosition.y * uSpan.y);
  // Centred on a device pixel, so one-pixel squares never fall between pixels.
  float side = uSide * uPixelRatio;
  centre = (floor(centre * uPixelRatio) + (mod(side, 2.0) == 1.0 ? 0.5 : 0.0)) / uPixelRatio;
  mat3 mvp = uProjectionMatrix * uWorldTransformMatrix * uTransformMatrix;
  gl_Position = vec4((mvp * vec3(centre, 1.0)).xy, 0.0, 1.0);
  gl_PointSize = side;
  vColor = aColor;
}`;

const FRAGMENT = `
in vec3 vColor;
uniform float uAlpha;
out vec4 finalColor;
void main() {
  finalColor = vec4(vColor * uAlpha, uAlpha);
}`;

// Where a point with no place on the axes goes: far outside, clipped.
const OFF_PLOT = -1000;

/**
 * Unit positions of every stride-th of the first n values on one axis.
 * Values the scale cannot place are sent off the plot.
 */
export function axisUnits(values, type, min, max, stride, n) {
  const out = new Float32Array(Math.ceil(n / stride));
  const f = unitFunction(type, min, max);
  // The scales' solve clamps NaN to the top end; a value that is not a number has no place on the plot.
  const g = (v) => (Number.isNaN(v) ? OFF_PLOT : f(v));
  // many values at once, within what a pixel can show of the solve per value
  if (type === 'logicle') return logicleUnitsInto(values, effectiveTop(max), stride, n, out, g);
  if (type === 'hyperlog') return hyperlogUnitsInto(values, effectiveTop(max), stride, n, out, g);
  for (let i = 0, k = 0; i < n; i += stride, k += 1) {
    const u = f(values[i]);
    out[k] = Number.isFinite(u) ? u : OFF_PLOT;
  }
  return out;
}

function interleave(ux, uy) {
  const out = new Float32Array(ux.length * 2);
  for (let k = 0; k < ux.length; k++) {
    out[2 * k] = ux[k];
    out[2 * k + 1] = uy[k];
  }
  return out;
}

/** Unit positions of every stride-th point (x then y, interleaved). */
export function unitPositions(xs, ys, types, bounds, stride = 1) {
  const n = Math.min(xs?.length ?? 0, ys?.length ?? 0);
  return interleave(axisUnits(xs, types.x, bounds.xMin, bounds.xMax, stride, n), axisUnits(ys, types.y, bounds.yMin, bounds.yMax, stride, n));
}

// Equal values, as the scales see them: NaN equals NaN, -0 is not 0.
function sameValues(a, b, n) {
  if (a === b) return true;
  for (let i = 0; i < n; i++) {
    const x = a[i];
    const y = b[i];
    if (x === y ? x === 0 && 1 / x !== 1 / y : !(x !== x && y !== y)) return false;
  }
  return true;
}

/** Unit positions an axis keeps: a few files shown in turn find theirs again. */
export const KEPT_UNITS = 3;

/**
 * One axis's unit positions, kept while its values, scale and bounds stay:
 * a new reply after another channel was picked for X leaves Y's as they
 * were, and going back to a file shown a moment ago (the same values) takes
 * its positions again instead of placing every point anew.
 */
export class AxisUnitCache {
  /** most recent first */
  #kept = [];
  get(values, type, min, max, stride, n) {
    const i = this.#kept.findIndex((l) => l.type === type && l.min === min && l.max === max && l.stride === stride && l.n === n && sameValues(l.values, values, n));
    if (i >= 0) {
      const [l] = this.#kept.splice(i, 1);
      l.values = values;
      this.#kept.unshift(l);
      return l.units;
    }
    const units = axisUnits(values, type, min, max, stride, n);
    this.#kept.unshift({ values, type, min, max, stride, n, units });
    this.#kept.length = Math.min(this.#kept.length, KEPT_UNITS);
    return units;
  }
}

/** The first count colour triples of out, all c (0xRRGGBB): one written, then copied in doubling runs. */
export function fillColor(out, c, count) {
  if (count <= 0) return out;
  out[0] = ((c >> 16) & 255) / 255;
  out[1] = ((c >> 8) & 255) / 255;
  out[2] = (c & 255) / 255;
  const end = 3 * count;
  for (let done = 3; done < end; done *= 2) out.copyWithin(done, 0, Math.min(done, end - done));
  return out;
}

/** Viewports of picture beyond each side of the plot area. */
export const PICTURE_MARGIN = 1;
/** A stretched picture is drawn again this long after the last change. */
export const SETTLE_MS = 120;

/**
 * Where a picture drawn at zoom s0 and offset o0 goes for zoom s and offset
 * o: its top-left corner and stretch per axis (the same maths as the
 * transform, solved for the picture's pixels).
 */
export function picturePlacement(v, s0, o0, s, o, margin = PICTURE_MARGIN) {
  const kx = s.x / s0.x;
  const ky = s.y / s0.y;
  return {
    x: v.x + o.x - (o0.x + margin * v.width) * kx,
    y: v.y + v.height - o.y - (v.height + margin * v.height - o0.y) * ky,
    kx,
    ky
  };
}

export class ScatterLayer {
  #container;
  #renderer;
  #xs = [];
  #ys = [];
  #colors = null;
  #transform = null;
  #theme = DARK_PLOT_THEME;
  #color = null;
  #alpha = null;
  #mesh = null;
  #geometry = null;
  #units = null;
  #colorBuffer = null;
  #unitKey = '';
  #colorKey = '';
  #count = 0;
  #stride = 1;
  #scene = new Container();
  #picture = null;
  #window = null;
  #sprite = null;
  #drawnAt = null;
  #settle = null;
  #pictureKey = '';
  /** times the points were drawn into the picture (a pan must not add one) */
  pictureDraws = 0;
  pointSize = POINT_SIZE;
  /** points in the last upload */
  drawnCount = 0;
  /** uploads of point positions so far (a pan or zoom must not add one) */
  uploads = 0;

  constructor(container, renderer) {
    this.#container = container;
    this.#renderer = renderer;
  }
  setData(xs, ys) {
    this.#xs = xs ?? [];
    this.#ys = ys ?? [];
    this.#unitKey = '';
    this.#colorKey = '';
  }
  getData() {
    return { x: this.#xs, y: this.#ys, colors: this.#colors };
  }
  setPointColors(colors) {
    this.#colors = colors ?? null;
    this.#colorKey = '';
  }
  setTransform(t) {
    this.#transform = t;
  }
  setTheme(theme) {
    this.#theme = theme;
    this.#colorKey = '';
  }
  setColor(c) {
    this.#color = c;
    this.#colorKey = '';
  }
  setAlpha(a) {
    this.#alpha = a;
  }

  #ensureMesh(count) {
    if (this.#mesh && this.#capacity === count) return;
    this.#dropMesh();
    this.#capacity = count;
    this.#units = new Buffer({ data: new Float32Array(Math.max(1, count) * 2), usage: BufferUsage.VERTEX | BufferUsage.COPY_DST });
    this.#colorBuffer = new Buffer({ data: new Float32Array(Math.max(1, count) * 3), usage: BufferUsage.VERTEX | BufferUsage.COPY_DST });
    this.#geometry = new Geometry({
      topology: 'point-list',
      attributes: {
        aPosition: { buffer: this.#units, format: 'float32x2' },
        aColor: { buffer: this.#colorBuffer, format: 'float32x3' }
      }
    });
    const shader = Shader.from({
      gl: { vertex: VERTEX, fragment: FRAGMENT },
      resources: {
        pointUniforms: {
          uOrigin: { value: [0, 0], type: 'vec2<f32>' },
          uSpan: { value: [1, 1], type: 'vec2<f32>' },
          uSide: { value: 2, type: 'f32' },
          uPixelRatio: { value: 1, type: 'f32' },
          uAlpha: { value: 0.5, type: 'f32' }
        }
      }
    });
    this.#mesh = new Mesh({ geometry: this.#geometry, shader });
    this.#scene.addChild(this.#mesh);
    this.#unitKey = '';
    this.#colorKey = '';
  }
  #capacity = 0;
  #side = 2;
  #xUnits = new AxisUnitCache();
  #yUnits = new AxisUnitCache();

  #upload(t) {
    const n = Math.min(this.#xs.length, this.#ys.length);
    const { stride, side } = pointPlan(n, this.pointSize);
    const b = t.getDataBounds();
    const types = t.getTransformTypes();
    const key = `${types.x}|${types.y}|${b.xMin}|${b.xMax}|${b.yMin}|${b.yMax}`;
    const count = Math.ceil(n / stride);
    this.#ensureMesh(count);
    if (key !== this.#unitKey) {
      const ux = this.#xUnits.get(this.#xs, types.x, b.xMin, b.xMax, stride, n);
      const uy = this.#yUnits.get(this.#ys, types.y, b.yMin, b.yMax, stride, n);
      // interleaved straight into the buffer's own array
      const out = this.#units.data;
      for (let k = 0; k < count; k++) {
        out[2 * k] = ux[k];
        out[2 * k + 1] = uy[k];
      }
      this.#units.update(count * 8);
      this.#unitKey = key;
      this.uploads += 1;
    }
    const base = this.#color ?? this.#theme.pointColor;
    const colors = this.#colors && this.#colors.length >= n ? this.#colors : null;
    const ckey = `${colors ? 'own' : base}|${n}|${stride}`;
    if (ckey !== this.#colorKey) {
      const out = this.#colorBuffer.data;
      if (colors) {
        for (let i = 0, k = 0; i < n; i += stride, k += 3) {
          const c = colors[i];
          out[k] = ((c >> 16) & 255) / 255;
          out[k + 1] = ((c >> 8) & 255) / 255;
          out[k + 2] = (c & 255) / 255;
        }
      } else fillColor(out, base, count);
      this.#colorBuffer.update(count * 12);
      this.#colorKey = ckey;
    }
    this.#count = count;
    this.#stride = stride;
    this.#side = side;
    return side;
  }

  update() {
    const t = this.#transform;
    const n = Math.min(this.#xs.length, this.#ys.length);
    this.drawnCount = 0;
    if (!t || n === 0) {
      if (this.#sprite) this.#sprite.visible = false;
      this.#drawnAt = null;
      this.#renderer?.invalidate();
      return;
    }
    const before = `${this.#unitKey}|${this.#colorKey}`;
    this.#upload(t);
    const uploaded = before !== `${this.#unitKey}|${this.#colorKey}`;
    const v = t.getViewport();
    if (!(v.width > 0 && v.height > 0)) return;
    const res = this.#renderer?.app?.renderer?.resolution ?? 1;
    const key = `${v.x}|${v.y}|${v.width}|${v.height}|${res}|${this.#alpha}|${this.#theme.pointAlpha}`;
    const s = t.getScale();
    const o = t.getOffset();
    const d = this.#drawnAt;
    const stale = !d || uploaded || key !== this.#pictureKey;
    // the picture's edge would come into view
    const place = d && picturePlacement(v, d.scale, d.offset, s, o);
    const uncovered =
      place &&
      (place.x > v.x || place.y > v.y || place.x + (1 + 2 * PICTURE_MARGIN) * v.width * place.kx < v.x + v.width || place.y + (1 + 2 * PICTURE_MARGIN) * v.height * place.ky < v.y + v.height);
    if (stale || uncovered) this.#draw(t, key);
    else {
      this.#position(t);
      if (place.kx !== 1 || place.ky !== 1) this.#settleLater();
    }
    this.drawnCount = this.#count;
    this.#renderer?.invalidate();
  }

  #settleLater() {
    clearTimeout(this.#settle);
    this.#settle = setTimeout(() => {
      this.#settle = null;
      const t = this.#transform;
      if (!t || !this.#mesh || !this.#renderer?.app) return;
      this.#draw(t, this.#pictureKey);
      this.#renderer.invalidate();
    }, SETTLE_MS);
  }

  /** Draws the points into the picture at the current zoom and offset. */
  #draw(t, key) {
    const app = this.#renderer?.app;
    if (!app || !this.#mesh) return;
    const v = t.getViewport();
    const s = t.getScale();
    const o = t.getOffset();
    const res = app.renderer.resolution ?? 1;
    const m = PICTURE_MARGIN;
    const w = Math.ceil(v.width * (1 + 2 * m));
    const h = Math.ceil(v.height * (1 + 2 * m));
    if (!this.#picture || this.#picture.width !== w || this.#picture.height !== h || this.#picture.source.resolution !== res) {
      this.#sprite?.destroy();
      this.#window?.destroy();
      this.#picture?.destroy(true);
      this.#picture = RenderTexture.create({ width: w, height: h, resolution: res });
      // Only the part of the picture inside the plot area is drawn on screen:
      // a quad of the whole picture would cost nine plot areas of fill.
      this.#window = new Texture({ source: this.#picture.source, frame: new Rectangle(0, 0, w, h) });
      this.#sprite = new Sprite(this.#window);
      this.#container.addChild(this.#sprite);
    }
    const u = this.#mesh.shader.resources.pointUniforms.uniforms;
    u.uOrigin[0] = o.x + m * v.width;
    u.uOrigin[1] = v.height + m * v.height - o.y;
    u.uSpan[0] = v.width * s.x;
    u.uSpan[1] = v.height * s.y;
    u.uSide = this.#side;
    u.uPixelRatio = res;
    u.uAlpha = this.#alpha ?? this.#theme.pointAlpha;
    this.#mesh.visible = true;
    app.renderer.render({ container: this.#scene, target: this.#picture, clear: true, clearColor: [0, 0, 0, 0] });
    this.#drawnAt = { scale: s, offset: o };
    this.#pictureKey = key;
    this.pictureDraws += 1;
    clearTimeout(this.#settle);
    this.#settle = null;
    this.#position(t);
  }

  #position(t) {
    const d = this.#drawnAt;
    if (!d || !this.#sprite) return;
    const v = t.getViewport();
    const p = picturePlacement(v, d.scale, d.offset, t.getScale(), t.getOffset());
    const pw = this.#picture.width;
    const ph = this.#picture.height;
    // the plot area in picture pixels, inside the picture
    const x0 = Math.max(0, Math.min(pw, (v.x - p.x) / p.kx));
    const y0 = Math.max(0, Math.min(ph, (v.y - p.y) / p.ky));
    const x1 = Math.max(x0, Math.min(pw, (v.x + v.width - p.x) / p.kx));
    const y1 = Math.max(y0, Math.min(ph, (v.y + v.height - p.y) / p.ky));
    if (!(x1 > x0 && y1 > y0)) {
      this.#sprite.visible = false;
      return;
    }
    const f = this.#window.frame;
    f.x = x0;
    f.y = y0;
    f.width = x1 - x0;
    f.height = y1 - y0;
    this.#window.update();
    this.#sprite.position.set(p.x + x0 * p.kx, p.y + y0 * p.ky);
    this.#sprite.setSize((x1 - x0) * p.kx, (y1 - y0) * p.ky);
    this.#sprite.visible = true;
  }

  #dropMesh() {
    this.#drawnAt = null;
    this.#mesh?.destroy();
    this.#geometry?.destroy();
    this.#units?.destroy();
    this.#colorBuffer?.destroy();
    this.#mesh = this.#geometry = this.#units = this.#colorBuffer = null;
    this.#capacity = 0;
  }
  destroy() {
    clearTimeout(this.#settle);
    this.#dropMesh();
    this.#sprite?.destroy();
    this.#window?.destroy();
    this.#picture?.destroy(true);
    this.#sprite = this.#picture = this.#window = null;
    this.#scene.destroy();
  }
}
