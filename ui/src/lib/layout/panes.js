// Heights of the panels docked around the plot, and the plot's floor: with
// a panel open the plot keeps at least half of the central area (more when
// its own controls need it), and a panel is never dragged into that floor.

export const PANE_MIN = 80;

/** The plot area's minimum height in the central area of `workHeight`. */
export function plotFloor(workHeight, plotNeed, reserved = 160) {
  const work = Number.isFinite(workHeight) && workHeight > 0 ? workHeight : 0;
  const need = Number.isFinite(plotNeed) && plotNeed > 0 ? plotNeed : 0;
  const half = Math.ceil(work / 2);
  return Math.max(half, Math.min(need, work - reserved));
}

/**
 * A panel's height while its divider is dragged: `start` plus the pointer's
 * travel towards the plot, between PANE_MIN and what the plot can give up.
 * @param {{start: number, travel: number, slack: number}} d slack: plot area height above its floor at the drag's start
 */
export function dragHeight({ start, travel, slack }) {
  const max = Math.max(PANE_MIN, start + Math.max(0, slack));
  return Math.round(Math.min(max, Math.max(PANE_MIN, start + travel)));
}

export function readHeight(key, fallback) {
  try {
    const v = Number(localStorage.getItem(key));
    return Number.isFinite(v) && v >= PANE_MIN ? v : fallback;
  } catch {
    return fallback;
  }
}

export function keepHeight(key, v) {
  try {
    localStorage.setItem(key, String(Math.round(v)));
  } catch {
    // kept for this session
  }
}

/** How far the plot area stands above its floor now (0 when not measured). */
export function plotSlack() {
  const area = /** @type {HTMLElement | null} */ (document.querySelector('[data-testid="plot-area"]'));
  if (!area) return 0;
  const floor = Number(area.dataset.floor) || 0;
  return Math.max(0, area.clientHeight - floor);
}

/**
 * Pointer drag of a divider: `direction` +1 when dragging up grows the panel
 * (a panel under the plot), -1 when dragging down does (one above it).
 */
export function startDividerDrag(e, { pane, direction, onMove, onEnd }) {
  if (e.button !== 0) return;
  e.preventDefault();
  const target = e.currentTarget;
  // from the height shown, which may be less than the one kept while the plot needs the room
  const height = pane.getBoundingClientRect().height;
  target.setPointerCapture?.(e.pointerId);
  const startY = e.clientY;
  const slack = plotSlack();
  let h = height;
  const move = (ev) => {
    h = dragHeight({ start: height, travel: direction * (startY - ev.clientY), slack });
    onMove(h);
  };
  const up = () => {
    target.removeEventListener('pointermove', move);
    target.removeEventListener('pointerup', up);
    target.removeEventListener('pointercancel', up);
    onEnd(h);
  };
  target.addEventListener('pointermove', move);
  target.addEventListener('pointerup', up);
  target.addEventListener('pointercancel', up);
}
