// The application and its window: name and version, closing (with handlers
// that may keep it open), the title, process exit and restart, links, the
// update check and file drops.
import { invoke, listen, shellKind } from './transport.js';

const CLOSE_EVENT = 'quarivent://close-requested';
const DROP_EVENT = 'quarivent://file-drop';

export const app = {
  /** @returns {Promise<string>} */
  getName: () => invoke('plugin:app|name'),
  /** @returns {Promise<string>} */
  getVersion: () => invoke('plugin:app|version')
};

/** @type {Set<(event: {preventDefault(): void}) => any>} */
const closeHandlers = new Set();
let closing = false;

async function requestClose() {
  if (closing) return;
  closing = true;
  try {
    let prevented = false;
    const event = {
      preventDefault() {
        prevented = true;
      }
    };
    for (const h of [...closeHandlers]) await h(event);
    if (!prevented) await appWindow.destroy();
  } finally {
    closing = false;
  }
}

listen(CLOSE_EVENT, () => {
  requestClose();
});

export const appWindow = {
  /** Asks to close: the close handlers may keep the window open. */
  close: () => requestClose(),
  /**
   * @param {(event: {preventDefault(): void}) => any} handler
   * @returns {Promise<() => void>}
   */
  onCloseRequested: async (handler) => {
    closeHandlers.add(handler);
    return () => {
      closeHandlers.delete(handler);
    };
  },
  /** @param {string} title */
  setTitle: async (title) => {
    if (typeof document !== 'undefined') document.title = title;
    if (shellKind() !== 'none') await invoke('plugin:window|set_title', { value: title });
  },
  /** Closes at once, without asking the close handlers. */
  destroy: async () => {
    if (shellKind() === 'none') return;
    await invoke('plugin:window|destroy');
  }
};

export const process = {
  /**
   * Refused by the shell's permission table (the page ends the program by
   * closing its window); kept so that the refusal can be shown.
   * @param {number} [code]
   */
  exit: (code = 0) => invoke('plugin:process|exit', { code }),
  relaunch: () => invoke('plugin:process|restart')
};

/**
 * Opens a link with the system's handler; rejects when the link does not
 * match the allowed pattern or the shell opens none (the bridge).
 * @param {string} url
 */
export function openUrl(url) {
  return invoke('plugin:shell|open', { path: String(url) });
}

export const updater = {
  /** @returns {Promise<null | {version: string, body?: string}>} null when there is no update */
  check: () => invoke('plugin:updater|check')
};

/**
 * @param {(paths: string[]) => void} handler receives absolute paths
 * @returns {() => void} unlisten
 */
export function onFileDrop(handler) {
  let off = () => {};
  let gone = false;
  listen(DROP_EVENT, (payload) => handler(Array.isArray(payload?.paths) ? payload.paths : [])).then((u) => {
    if (gone) u();
    else off = u;
  });
  return () => {
    gone = true;
    off();
  };
}
