// Text objects kept between frames: a pan or zoom redraws the axes with the
// same tick labels moved, and making a pixi text (canvas measure and texture
// upload) per label per frame would cost more than the whole plot.
import { Text, TextStyle } from '$lib/platform/pixi.js';
import { LABEL_FONT } from './theme.js';

/** Texts kept beyond this many unused ones are destroyed. */
export const SPARE_TEXTS = 200;

export class TextPool {
  #container;
  #free = new Map();
  #used = [];
  #styles = new Map();
  /** texts made so far (tests and the benchmark read it) */
  made = 0;

  constructor(container) {
    this.#container = container;
  }
  #style(size, fill, align) {
    const key = `${size}|${fill}|${align}`;
    let s = this.#styles.get(key);
    if (!s) {
      s = new TextStyle({ fontSize: size, fill, fontFamily: LABEL_FONT, align });
      this.#styles.set(key, s);
    }
    return s;
  }
  /** Starts a frame: every text handed out before is free again. */
  begin() {
    for (const t of this.#used) {
      const list = this.#free.get(t.poolKey);
      if (list) list.push(t);
      else this.#free.set(t.poolKey, [t]);
    }
    this.#used = [];
  }
  /** A visible text of this content and style, reused when one is free. */
  get(text, size, fill, align = 'left') {
    const key = `${size}|${fill}|${align}|${text}`;
    let t = this.#free.get(key)?.pop();
    if (!t) {
      t = new Text({ text, style: this.#style(size, fill, align) });
      t.poolKey = key;
      this.#container.addChild(t);
      this.made += 1;
    }
    t.visible = true;
    t.rotation = 0;
    t.anchor.set(0, 0);
    this.#used.push(t);
    return t;
  }
  /** Ends a frame: free texts are hidden, and destroyed beyond the spare count. */
  end() {
    let spare = 0;
    for (const [key, list] of this.#free) {
      for (const t of list) t.visible = false;
      spare += list.length;
      if (spare > SPARE_TEXTS) {
        for (const t of list) t.destroy();
        this.#free.delete(key);
      }
    }
  }
  destroy() {
    this.begin();
    for (const list of this.#free.values()) for (const t of list) t.destroy();
    this.#free.clear();
    for (const s of this.#styles.values()) s.destroy?.();
    this.#styles.clear();
  }
}
