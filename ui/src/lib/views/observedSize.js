// Element sizes for state, as `bind:clientWidth` gives them, but never read in
// the middle of a task: the first value comes from the size observer once the
// browser has laid the element out for its frame. A binding reads the size as
// soon as its element is made, which forces a layout of everything built so
// far, and again after every later change to the page in the same task.

/** @typedef {'clientWidth' | 'clientHeight' | 'offsetWidth' | 'offsetHeight'} SizeProperty */

/** @type {ResizeObserver | null} */
let observer = null;
/** element → its listeners */
const watched = new Map();

function shared() {
  if (observer || typeof ResizeObserver === 'undefined') return observer;
  observer = new ResizeObserver((entries) => {
    // Layout is clean while the observer reports, so these reads cost nothing.
    for (const e of entries) for (const report of watched.get(e.target) ?? []) report();
  });
  return observer;
}

/**
 * An attachment (`{@attach observedSize({ clientWidth: (v) => (w = v) })}`)
 * that hands the element's sizes to the setters each time the observer sees
 * the element change size, the first time once it is laid out.
 * @param {Partial<Record<SizeProperty, (value: number) => void>>} setters
 */
export function observedSize(setters) {
  /** @param {HTMLElement} element */
  return (element) => {
    const ro = shared();
    if (!ro) return;
    const report = () => {
      for (const [property, set] of Object.entries(setters)) set?.(element[/** @type {SizeProperty} */ (property)]);
    };
    const list = watched.get(element);
    if (list) list.push(report);
    else {
      watched.set(element, [report]);
      ro.observe(element);
    }
    return () => {
      const left = (watched.get(element) ?? []).filter((r) => r !== report);
      if (left.length > 0) watched.set(element, left);
      else {
        watched.delete(element);
        ro.unobserve(element);
      }
    };
  };
}
