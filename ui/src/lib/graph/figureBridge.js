// Seam between the Graph Builder and the assistant's figures: while the panel
// is open it attaches a handler (build, export, svg); a request to show the
// panel bumps a counter that the page watches.

let handler = null;
let openRequests = 0;
const listeners = new Set();

/** Attaches the open panel's handler; the returned function detaches it (only if still attached). */
export function attachFigureHandler(h) {
  handler = h;
  return () => {
    if (handler === h) handler = null;
  };
}

/** The open panel's handler, or null when the Graph Builder is closed. */
export function figureHandler() {
  return handler;
}

/** Asks the page to open the Graph Builder. */
export function requestGraphPanel() {
  openRequests += 1;
  for (const fn of listeners) fn(openRequests);
  return openRequests;
}

export function graphPanelRequests() {
  return openRequests;
}

/** Calls `fn(count)` on every open request; returns the unsubscribe function. */
export function onGraphPanelRequest(fn) {
  listeners.add(fn);
  return () => listeners.delete(fn);
}
