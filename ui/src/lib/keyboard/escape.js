// Who owns an Escape key press: an open gating panel first, then a drawing
// mode, unless the analyst is typing in a field or a dialog is open.

function isEditable(target) {
  if (!target || typeof target !== 'object') return false;
  if (target.isContentEditable) return true;
  const tag = String(target.tagName ?? '').toUpperCase();
  if (tag === 'TEXTAREA' || tag === 'SELECT') return true;
  if (tag === 'INPUT') {
    const type = String(target.type ?? 'text').toLowerCase();
    return !['button', 'checkbox', 'radio', 'range', 'color', 'file', 'submit', 'reset', 'image'].includes(type);
  }
  return false;
}

/** Whether a modal dialog is open in the document. */
export function isDialogOpen(doc = typeof document !== 'undefined' ? document : null) {
  return !!doc?.querySelector?.('[role="dialog"][aria-modal="true"], [role="alertdialog"], dialog[open]');
}

/**
 * True when the event was already handled, or when it is an Escape that a
 * drawing mode should take (not yet handled, a mode active, not typed into an
 * editable field, no dialog open).
 * @param {KeyboardEvent | {key: string, defaultPrevented?: boolean, target?: any}} event
 * @param {string | null | false | undefined} drawingMode
 * @param {{dialogOpen?: boolean}} [opts]
 */
export function escapeClaimed(event, drawingMode, opts = {}) {
  if (event.defaultPrevented) return true;
  if (event.key !== 'Escape') return false;
  if (!drawingMode || drawingMode === 'none') return false;
  if (isEditable(event.target)) return false;
  const dialogOpen = opts.dialogOpen ?? isDialogOpen();
  return !dialogOpen;
}

/**
 * What the gate toolbar does with a key press: "panel" closes the open
 * gating panel (one press closes only that), "mode" ends the drawing mode,
 * null leaves the key to others.
 * @param {KeyboardEvent | {key: string, defaultPrevented?: boolean, target?: any}} event
 * @param {{panelOpen: boolean, drawingMode: string | null | false | undefined, dialogOpen?: boolean}} state
 */
export function toolbarEscape(event, { panelOpen, drawingMode, dialogOpen }) {
  if (event.key !== 'Escape' || event.defaultPrevented) return null;
  if (panelOpen) return 'panel';
  return escapeClaimed(event, drawingMode, { dialogOpen }) ? 'mode' : null;
}
