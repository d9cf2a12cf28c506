// Which of the gate toolbar's panels is open: the AI gating panel ("ai") or
// one plot's auto-gating popover ("auto:" and its plot), never two at once.
export class GatingPanels {
  open = $state(null);

  isOpen(key) {
    return this.open === key;
  }

  /** Opens `key`, closing whichever was open; a second press closes it. */
  toggle(key) {
    this.open = this.open === key ? null : key;
  }

  close(key) {
    if (this.open === key) this.open = null;
  }
}

export const gatingPanels = new GatingPanels();
