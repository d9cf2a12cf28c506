// pixi.js for the plots. The page's policy forbids 'unsafe-eval'; this import
// replaces pixi's generated shader and uniform code with plain functions, so
// it must come before any renderer is created. Plots import pixi from here.
import 'pixi.js/unsafe-eval';
import { GlLimitsSystem } from 'pixi.js';

/**
 * Textures one batched draw may sample. Pixi's batch shader picks its texture
 * with one branch per texture, and a software GL runs every branch for every
 * pixel: with the device's 16 a plot's frame cost the graphics process about
 * three times what it costs with 4, which adds only a few draws (a plot's
 * labels are one texture each). The pixels drawn are the same.
 */
export const MAX_BATCH_TEXTURES = 4;

/** Caps what a limits system reports as batchable at `max`, from its next context on. */
export function capBatchTextures(Limits, max) {
  const contextChange = Limits.prototype.contextChange;
  if (contextChange.capped) return;
  Limits.prototype.contextChange = function (...args) {
    contextChange.apply(this, args);
    this.maxBatchableTextures = Math.min(this.maxBatchableTextures, max);
  };
  Limits.prototype.contextChange.capped = true;
}
capBatchTextures(GlLimitsSystem, MAX_BATCH_TEXTURES);

export * from 'pixi.js';
