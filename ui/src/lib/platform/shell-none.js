// Stand-in for the shell module while the page runs outside the application
// (a plain browser or the logic tests): every back-end call fails clearly.
const OUTSIDE = 'The page is running outside Quarivent FCS: the back end is not available.';

export function shellKind() {
  return 'none';
}

export async function invoke(command) {
  throw `${OUTSIDE} (${command})`;
}

export function callsInFlight() {
  return 0;
}

export class Channel {
  constructor(onmessage) {
    this.onmessage = onmessage ?? (() => {});
  }
}

export async function listen() {
  return () => {};
}

export const dialog = {
  open: async () => null,
  save: async () => null,
  message: async () => {},
  ask: async () => false,
  confirm: async () => false
};

function splitPath(p) {
  return String(p).split('/');
}

export const path = {
  appDataDir: async () => {
    throw OUTSIDE;
  },
  join: async (...parts) =>
    parts
      .filter((p) => p !== '')
      .join('/')
      .replace(/\/{2,}/g, '/'),
  dirname: async (p) => splitPath(p).slice(0, -1).join('/') || '/',
  basename: async (p) => splitPath(p).pop() ?? '',
  extname: async (p) => {
    const base = splitPath(p).pop() ?? '';
    const dot = base.lastIndexOf('.');
    return dot > 0 ? base.slice(dot + 1) : '';
  }
};

export const app = {
  getName: async () => 'Quarivent FCS',
  getVersion: async () => {
    throw OUTSIDE;
  }
};

export const appWindow = {
  close: async () => {},
  onCloseRequested: async () => () => {},
  setTitle: async (t) => {
    if (typeof document !== 'undefined') document.title = t;
  },
  destroy: async () => {}
};

export const process = {
  exit: async () => {},
  relaunch: async () => {
    throw OUTSIDE;
  }
};

export async function openUrl() {
  throw OUTSIDE;
}

export const updater = {
  check: async () => {
    throw OUTSIDE;
  }
};

export function onFileDrop() {
  return () => {};
}
