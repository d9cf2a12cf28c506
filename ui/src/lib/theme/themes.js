// Colour records of the two themes. Plot colours are 24-bit numbers (the
// renderer's form); chart colours are CSS texts.

/**
 * @typedef {{backgroundColor: number, plotBackgroundColor: number, axisColor: number, gridColor: number,
 *   textColor: number, pointColor: number, pointAlpha: number}} PlotTheme
 */

/** @type {Readonly<PlotTheme>} */
export const DARK_PLOT_THEME = Object.freeze({
  backgroundColor: 0x1a1a2e,
  plotBackgroundColor: 0x16213e,
  axisColor: 0x888888,
  gridColor: 0x2a2a4e,
  textColor: 0xeeeeee,
  pointColor: 0x4fc3f7,
  pointAlpha: 0.5
});

/** @type {Readonly<PlotTheme>} */
export const LIGHT_PLOT_THEME = Object.freeze({
  backgroundColor: 0xffffff,
  plotBackgroundColor: 0xf5f5f5,
  axisColor: 0x666666,
  gridColor: 0xd0d0d0,
  textColor: 0x1a1a2e,
  pointColor: 0x1565c0,
  pointAlpha: 0.5
});

export const DARK_CHART_THEME = Object.freeze({
  background: '#16213e',
  grid: '#2a2a4e',
  axis: '#888888',
  textPrimary: '#eeeeee',
  textSecondary: '#b0b0b0',
  textMuted: '#888888',
  markOutline: '#cccccc',
  markContrast: '#ffffff',
  markHalo: '#1a1a2e',
  bracket: '#999999',
  accent: '#4fc3f7',
  series: Object.freeze(['#3987e5', '#d95926', '#199e70', '#c98500', '#d55181', '#008300', '#9085e9', '#e66767'])
});

export const LIGHT_CHART_THEME = Object.freeze({
  background: '#f5f5f5',
  grid: '#d0d0d0',
  axis: '#666666',
  textPrimary: '#1a1a2e',
  textSecondary: '#4a4a4a',
  textMuted: '#666666',
  markOutline: '#555555',
  markContrast: '#ffffff',
  markHalo: '#1a1a2e',
  bracket: '#777777',
  accent: '#1976d2',
  series: Object.freeze(['#2a78d6', '#eb6834', '#1baf7a', '#eda100', '#e87ba4', '#008300', '#4a3aa7', '#e34948'])
});

// Exported figures are drawn on white, whatever the page shows.
export const EXPORT_CHART_THEME = Object.freeze({ ...LIGHT_CHART_THEME, background: '#ffffff' });

/** "#rrggbb" → 24-bit number, or null when the text is not that form. */
export function hexColor(text) {
  return typeof text === 'string' && /^#[0-9a-fA-F]{6}$/.test(text) ? parseInt(text.slice(1), 16) : null;
}
