// The window's title, kept in step with the page without costing a frame at
// a busy moment: a title is set only when it differs from the one shown, and
// only once the page has drawn its next frame and is idle. A new title set
// while a file opens makes the browser draw a frame of its own beside the
// page's, and the open's frames wait for it.

/** Runs `fn` after the next frame, when the page is idle (within a second). */
export function afterFrameWhenIdle(fn) {
  const idle = () => {
    if (typeof requestIdleCallback === 'function') requestIdleCallback(() => fn(), { timeout: 1000 });
    else setTimeout(fn, 0);
  };
  if (typeof requestAnimationFrame === 'function') requestAnimationFrame(() => setTimeout(idle, 0));
  else idle();
}

/**
 * A setter of the title through `set(title)` (a promise; its failure is
 * ignored, as a title is only shown). `shown` is the title the window has
 * now; `later(fn)` runs fn when the title may be set. Titles asked for while
 * one waits replace it: only the last is set, and none when it is the one
 * shown.
 * @param {(title: string) => Promise<unknown> | unknown} set
 * @param {{ shown?: string | null, later?: (fn: () => void) => void }} [options]
 */
export function titleSetter(set, { shown = null, later = afterFrameWhenIdle } = {}) {
  let current = shown;
  /** @type {string | null} */
  let wanted = null;
  let waiting = false;
  return (/** @type {string} */ title) => {
    wanted = title;
    if (waiting || title === current) return;
    waiting = true;
    later(() => {
      waiting = false;
      if (wanted === null || wanted === current) return;
      current = wanted;
      void Promise.resolve()
        .then(() => set(/** @type {string} */ (current)))
        .catch(() => {});
    });
  };
}
