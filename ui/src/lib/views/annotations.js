// Text and arrow annotations of a plot, kept in data coordinates and placed
// through the plot's transform, so margins, axis bounds, scales and zoom move
// them with the data.

/** A text annotation for a click at (px, py) of the plot element. */
export function textAnnotation(text, px, py, tr) {
  return { type: 'text', text, x: px, y: py, dataX: tr.fromPixelX(px), dataY: tr.fromPixelY(py), fontSize: 13, color: '#ffffff' };
}

export function arrowAnnotation(from, to, label, tr) {
  const a = {
    type: 'arrow', fromX: from[0], fromY: from[1], toX: to[0], toY: to[1],
    dataFromX: tr.fromPixelX(from[0]), dataFromY: tr.fromPixelY(from[1]),
    dataToX: tr.fromPixelX(to[0]), dataToY: tr.fromPixelY(to[1]), color: '#ffffff'
  };
  if (label) a.label = label;
  return a;
}

const finite = (...v) => v.every(Number.isFinite);

/** Where an annotation stands now: from its data coordinates when it has them. */
export function placeAnnotation(a, tr) {
  if (a.type === 'text') {
    return finite(a.dataX, a.dataY) ? { ...a, x: tr.toPixelX(a.dataX), y: tr.toPixelY(a.dataY) } : a;
  }
  if (finite(a.dataFromX, a.dataFromY, a.dataToX, a.dataToY)) {
    return { ...a, fromX: tr.toPixelX(a.dataFromX), fromY: tr.toPixelY(a.dataFromY), toX: tr.toPixelX(a.dataToX), toY: tr.toPixelY(a.dataToY) };
  }
  return a;
}

/** The arrowhead (10 long, 7 wide) at the arrow's end, as polygon points. */
export function arrowHead(a) {
  const ang = Math.atan2(a.toY - a.fromY, a.toX - a.fromX);
  const back = [a.toX - 10 * Math.cos(ang), a.toY - 10 * Math.sin(ang)];
  const nx = -Math.sin(ang) * 3.5;
  const ny = Math.cos(ang) * 3.5;
  return [[a.toX, a.toY], [back[0] + nx, back[1] + ny], [back[0] - nx, back[1] - ny]];
}

/**
 * The message key of the prompt shown on the plot while an annotation tool
 * is active, or null when none is.
 * @param {string} tool "none", "text" or "arrow"
 * @param {boolean} arrowStarted whether the arrow's start point is set
 */
export function annotationHintKey(tool, arrowStarted) {
  if (tool === 'text') return 'plots.container.placeTextHint';
  if (tool === 'arrow') return arrowStarted ? 'plots.container.arrowEndHint' : 'plots.container.arrowStartHint';
  return null;
}
