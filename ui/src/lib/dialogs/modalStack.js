// The open modal dialogs, in the order they were opened: only the topmost
// answers Escape, so closing one drawn over another leaves the other open.

const open = [];

/**
 * Registers a dialog that has just opened.
 * @returns {{isTop: () => boolean, release: () => void}}
 */
export function openModal() {
  const token = {};
  open.push(token);
  return {
    isTop: () => open.at(-1) === token,
    release: () => {
      const i = open.indexOf(token);
      if (i >= 0) open.splice(i, 1);
    }
  };
}
