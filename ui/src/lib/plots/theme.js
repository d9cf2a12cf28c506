// Plot colours (24-bit numbers) and the margins around the plot area.

import { DARK_PLOT_THEME, LIGHT_PLOT_THEME } from '$lib/theme/themes.js';

export { DARK_PLOT_THEME, LIGHT_PLOT_THEME };

export const PLOT_MARGINS = Object.freeze({ left: 60, right: 20, top: 20, bottom: 50 });

export const LABEL_FONT = 'system-ui, -apple-system, sans-serif';

export function plotThemeFor(mode) {
  return mode === 'light' ? LIGHT_PLOT_THEME : DARK_PLOT_THEME;
}

/** The plot area inside a canvas of the given size. */
export function plotViewport(width, height, margins = PLOT_MARGINS) {
  return {
    x: margins.left,
    y: margins.top,
    width: Math.max(0, width - margins.left - margins.right),
    height: Math.max(0, height - margins.top - margins.bottom)
  };
}

/** "#rrggbb" as a 24-bit number; anything unreadable gives the fallback. */
export function colorNumber(text, fallback = 0x4fc3f7) {
  if (typeof text === 'number') return text;
  const m = /^#?([0-9a-f]{6})$/i.exec(String(text ?? '').trim());
  return m ? parseInt(m[1], 16) : fallback;
}
