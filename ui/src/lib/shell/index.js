// The page's one way to the back end. It picks the transport when it loads:
// the application window (WebKitGTK, commands over the "ipc" scheme, answers
// and deliveries from the shell) or the loopback bridge (the page came from
// http://127.0.0.1:PORT/ with "#token=..."; commands are POSTs, events and
// channel items arrive on one server-sent-events stream). Nothing else in the
// page knows which one runs.

const OUTSIDE = 'The page is running outside Quarivent FCS: the back end is not available.';
const TOKEN_KEY = 'quarivent-bridge-token';
const CLOSE_EVENT = 'quarivent://close-requested';
const DROP_EVENT = 'quarivent://file-drop';
// How long an answer waits for channel items still on their way.
const CHANNEL_SETTLE_MS = 3000;

/** @typedef {'window' | 'bridge' | 'none'} ShellKind */

/** @type {ShellKind} */
let kind = 'none';
/** @type {string | null} */
let token = null;

function detect() {
  if (typeof window === 'undefined' || typeof location === 'undefined') return;
  if (/** @type {any} */ (window).__QUARIVENT_SHELL__ === 'window') {
    kind = 'window';
    return;
  }
  const loopback = location.protocol === 'http:' && (location.hostname === '127.0.0.1' || location.hostname === 'localhost');
  if (!loopback) return;
  const m = /(?:^#|&)token=([0-9A-Za-z_-]+)/.exec(location.hash ?? '');
  try {
    if (m) sessionStorage.setItem(TOKEN_KEY, m[1]);
    token = m ? m[1] : sessionStorage.getItem(TOKEN_KEY);
  } catch {
    token = m ? m[1] : null;
  }
  if (!token) return;
  kind = 'bridge';
  if (m) {
    // Keep the token out of the visible address; reloads read it from the session.
    const rest = location.hash.replace(/(?:^#|&)token=[0-9A-Za-z_-]+/, '').replace(/^&/, '');
    history.replaceState(history.state, '', location.pathname + location.search + (rest ? `#${rest}` : ''));
  }
}
detect();

/** @returns {ShellKind} */
export function shellKind() {
  return kind;
}

// ---- deliveries: events and channel items -------------------------------

/** @type {Map<string, Set<(payload: any) => void>>} */
const listeners = new Map();
/** @type {Map<number, Channel>} */
const channels = new Map();
let nextChannel = 1;

function deliver(msg) {
  if (!msg || typeof msg !== 'object') return;
  if ('channel' in msg) {
    const ch = channels.get(Number(msg.channel));
    if (!ch) return;
    ch._received += 1;
    try {
      ch.onmessage?.(msg.item);
    } finally {
      ch._wake?.();
    }
    return;
  }
  if (typeof msg.event === 'string') {
    for (const h of [...(listeners.get(msg.event) ?? [])]) {
      try {
        h(msg.payload);
      } catch (e) {
        console.error(e);
      }
    }
  }
}

/** @type {Promise<void> | null} */
let streamReady = null;
function openStream() {
  if (streamReady) return streamReady;
  streamReady = new Promise((ok) => {
    const es = new EventSource(`/events?token=${encodeURIComponent(token ?? '')}`);
    const timer = setTimeout(ok, 2000);
    es.onopen = () => {
      clearTimeout(timer);
      ok();
    };
    es.onmessage = (e) => {
      try {
        deliver(JSON.parse(e.data));
      } catch (err) {
        console.error(err);
      }
    };
  });
  return streamReady;
}

if (kind === 'window') {
  /** @type {any} */ (window).__QUARIVENT_DELIVER__ = deliver;
} else if (kind === 'bridge') {
  openStream();
}

// ---- commands ----------------------------------------------------------

/** A per-call channel: pass it inside `args`; items arrive in `onmessage`. */
export class Channel {
  /** @param {(item: any) => void} [onmessage] */
  constructor(onmessage) {
    this.id = nextChannel++;
    /** @type {(item: any) => void} */
    this.onmessage = onmessage ?? (() => {});
    this._received = 0;
    /** @type {(() => void) | null} */
    this._wake = null;
  }
  toJSON() {
    channels.set(this.id, this);
    return { __channel__: this.id };
  }
}

function waitForItems(ch, count) {
  if (ch._received >= count) return Promise.resolve();
  return new Promise((ok) => {
    const timer = setTimeout(done, CHANNEL_SETTLE_MS);
    function done() {
      clearTimeout(timer);
      ch._wake = null;
      ok();
    }
    ch._wake = () => {
      if (ch._received >= count) done();
    };
  });
}

async function post(command, body) {
  // "plugin:GROUP|OP" stays readable in the path; the shell decodes it.
  const name = encodeURIComponent(command).replace(/%3A/g, ':').replace(/%7C/g, '|');
  if (kind === 'bridge') {
    await openStream();
    return fetch(`/ipc/${name}`, {
      method: 'POST',
      headers: { 'X-Quarivent-Token': token ?? '', 'Content-Type': 'application/json' },
      body
    });
  }
  // A simple request (text body, no custom header), so no preflight is needed.
  return fetch(`ipc://localhost/${name}`, { method: 'POST', headers: { 'Content-Type': 'text/plain' }, body });
}

/**
 * Calls a back-end command (or a shell operation "plugin:GROUP|OP").
 * @param {string} command
 * @param {Record<string, any>} [args]
 * @returns {Promise<any>} the JSON result; rejects with the message text
 */
export async function invoke(command, args = {}) {
  if (kind === 'none') throw `${OUTSIDE} (${command})`;
  const before = new Set(channels.keys());
  const body = JSON.stringify(args ?? {});
  const used = [...channels.keys()].filter((id) => !before.has(id));
  let answer;
  try {
    const res = await post(command, body);
    const text = await res.text();
    try {
      answer = JSON.parse(text);
    } catch {
      answer = { error: text || `The back end answered ${res.status}` };
    }
  } catch (e) {
    for (const id of used) channels.delete(id);
    throw `The back end could not be reached: ${e?.message ?? e}`;
  }
  const sent = answer?.sent ?? {};
  await Promise.all(used.map((id) => waitForItems(channels.get(id), Number(sent[id] ?? 0))));
  for (const id of used) channels.delete(id);
  if (answer && 'error' in answer) throw String(answer.error);
  return answer?.ok ?? null;
}

/**
 * @param {string} eventName
 * @param {(payload: any) => void} handler
 * @returns {Promise<() => void>} unlisten
 */
export async function listen(eventName, handler) {
  if (!listeners.has(eventName)) listeners.set(eventName, new Set());
  const set = /** @type {Set<(payload: any) => void>} */ (listeners.get(eventName));
  const h = (p) => handler(p);
  set.add(h);
  return () => {
    set.delete(h);
  };
}

// ---- dialogs -------------------------------------------------------------

/** @typedef {{name: string, extensions: string[]}} DialogFilter */

/**
 * The in-page dialog of the bridge (a browser has no native dialogs): a
 * message, an optional path field and buttons. Gives the chosen button's
 * value and the field's text.
 * @param {{title?: string, text?: string, field?: {value?: string, hint?: string}, buttons: {label: string, value: any}[], cancel: any}} spec
 */
function pageDialog(spec) {
  return new Promise((resolve) => {
    const overlay = document.createElement('div');
    overlay.setAttribute('data-shell-dialog', '');
    overlay.setAttribute('role', 'dialog');
    overlay.setAttribute('aria-modal', 'true');
    overlay.style.cssText =
      'position:fixed;inset:0;z-index:2147483647;display:flex;align-items:center;justify-content:center;background:rgba(0,0,0,.45);font:14px system-ui,sans-serif';
    const box = document.createElement('div');
    box.style.cssText =
      'min-width:360px;max-width:560px;background:#1f2437;color:#eee;border:1px solid #3a4060;border-radius:8px;padding:16px;box-shadow:0 8px 32px rgba(0,0,0,.5)';
    if (spec.title) {
      const h = document.createElement('div');
      h.setAttribute('data-shell-dialog-title', '');
      h.textContent = spec.title;
      h.style.cssText = 'font-weight:600;margin-bottom:8px';
      box.append(h);
    }
    if (spec.text) {
      const p = document.createElement('div');
      p.setAttribute('data-shell-dialog-text', '');
      p.textContent = spec.text;
      p.style.cssText = 'white-space:pre-wrap;margin-bottom:12px';
      box.append(p);
    }
    /** @type {HTMLTextAreaElement | null} */
    let input = null;
    if (spec.field) {
      input = document.createElement('textarea');
      input.setAttribute('data-shell-dialog-input', '');
      input.rows = 2;
      input.value = spec.field.value ?? '';
      input.placeholder = spec.field.hint ?? '';
      input.style.cssText = 'width:100%;box-sizing:border-box;font:13px monospace;margin-bottom:12px';
      box.append(input);
    }
    const row = document.createElement('div');
    row.style.cssText = 'display:flex;gap:8px;justify-content:flex-end';
    const finish = (value) => {
      overlay.remove();
      document.removeEventListener('keydown', onKey, true);
      resolve({ value, text: input?.value ?? '' });
    };
    const onKey = (e) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        finish(spec.cancel);
      }
    };
    document.addEventListener('keydown', onKey, true);
    spec.buttons.forEach((b, i) => {
      const btn = document.createElement('button');
      btn.type = 'button';
      btn.textContent = b.label;
      btn.setAttribute('data-shell-dialog-button', b.label);
      if (i === spec.buttons.length - 1) btn.setAttribute('data-shell-dialog-ok', '');
      if (b.value === spec.cancel) btn.setAttribute('data-shell-dialog-cancel', '');
      btn.onclick = () => finish(b.value);
      row.append(btn);
    });
    box.append(row);
    overlay.append(box);
    document.body.append(overlay);
    (input ?? row.lastElementChild)?.focus?.();
  });
}

function describeFilters(filters) {
  if (!filters?.length) return '';
  return filters.map((f) => `${f.name} (${(f.extensions ?? []).map((e) => `*.${e}`).join(', ')})`).join('; ');
}

export const dialog = {
  /**
   * @param {{title?: string, multiple?: boolean, directory?: boolean, filters?: DialogFilter[], defaultPath?: string}} [options]
   * @returns {Promise<string | string[] | null>}
   */
  async open(options = {}) {
    if (kind !== 'bridge') return invoke('plugin:dialog|open', { options });
    const hint = options.multiple ? 'One absolute path per line' : 'Absolute path';
    const { value, text } = await pageDialog({
      title: options.title ?? (options.directory ? 'Choose a folder' : 'Open'),
      text: describeFilters(options.filters),
      field: { value: options.defaultPath ?? '', hint },
      buttons: [
        { label: 'Cancel', value: false },
        { label: 'Open', value: true }
      ],
      cancel: false
    });
    if (!value) return null;
    const paths = text
      .split('\n')
      .map((s) => s.trim())
      .filter(Boolean);
    if (!paths.length) return null;
    return options.multiple ? paths : paths[0];
  },
  /**
   * @param {{title?: string, filters?: DialogFilter[], defaultPath?: string}} [options]
   * @returns {Promise<string | null>}
   */
  async save(options = {}) {
    if (kind !== 'bridge') return invoke('plugin:dialog|save', { options });
    const { value, text } = await pageDialog({
      title: options.title ?? 'Save',
      text: describeFilters(options.filters),
      field: { value: options.defaultPath ?? '', hint: 'Absolute path' },
      buttons: [
        { label: 'Cancel', value: false },
        { label: 'Save', value: true }
      ],
      cancel: false
    });
    const p = text.trim();
    return value && p ? p : null;
  },
  /**
   * @param {string} text
   * @param {{title?: string, kind?: 'info' | 'warning' | 'error', buttons?: string[]}} [options]
   * @returns {Promise<string>} the label of the button chosen
   */
  async message(text, options = {}) {
    const buttons = options.buttons?.length ? options.buttons.slice(0, 3) : ['OK'];
    if (kind !== 'bridge') {
      return invoke('plugin:dialog|message', { message: String(text), title: options.title ?? null, kind: options.kind ?? 'info', buttons });
    }
    const { value } = await pageDialog({
      title: options.title,
      text: String(text),
      buttons: buttons.map((b) => ({ label: b, value: b })),
      cancel: buttons[buttons.length - 1] === 'OK' ? 'OK' : buttons.find((b) => /cancel/i.test(b)) ?? buttons[0]
    });
    return value;
  },
  /**
   * @param {string} text
   * @param {{title?: string, kind?: string, okLabel?: string, cancelLabel?: string}} [options]
   * @returns {Promise<boolean>}
   */
  async ask(text, options = {}) {
    const okLabel = options.okLabel ?? 'Yes';
    const cancelLabel = options.cancelLabel ?? 'No';
    if (kind !== 'bridge') {
      return !!(await invoke('plugin:dialog|ask', { message: String(text), title: options.title ?? null, kind: options.kind ?? 'info', okLabel, cancelLabel }));
    }
    const { value } = await pageDialog({
      title: options.title,
      text: String(text),
      buttons: [
        { label: cancelLabel, value: false },
        { label: okLabel, value: true }
      ],
      cancel: false
    });
    return value;
  },
  /**
   * @param {string} text
   * @param {{title?: string, kind?: string, okLabel?: string, cancelLabel?: string}} [options]
   * @returns {Promise<boolean>}
   */
  async confirm(text, options = {}) {
    if (kind !== 'bridge') {
      return !!(await invoke('plugin:dialog|confirm', { message: String(text), title: options.title ?? null, kind: options.kind ?? 'info', okLabel: options.okLabel ?? 'OK', cancelLabel: options.cancelLabel ?? 'Cancel' }));
    }
    return dialog.ask(text, { okLabel: 'OK', cancelLabel: 'Cancel', ...options });
  }
};

// ---- paths (POSIX: the back end runs on Linux) ---------------------------

function normalize(p) {
  const abs = p.startsWith('/');
  const out = [];
  for (const part of p.split('/')) {
    if (part === '' || part === '.') continue;
    if (part === '..') {
      if (out.length && out[out.length - 1] !== '..') out.pop();
      else if (!abs) out.push('..');
      continue;
    }
    out.push(part);
  }
  const s = out.join('/');
  return abs ? `/${s}` : s || '.';
}

function stripTrailing(p) {
  return p.length > 1 ? p.replace(/\/+$/, '') || '/' : p;
}

export const path = {
  /** @returns {Promise<string>} */
  appDataDir: () => invoke('plugin:path|resolve_directory', { directory: 'appData' }),
  /** @param {...string} parts */
  join: async (...parts) => normalize(parts.filter((p) => p !== '').join('/')),
  /** @param {string} p */
  dirname: async (p) => {
    const s = stripTrailing(String(p));
    const i = s.lastIndexOf('/');
    if (i < 0) return '.';
    return i === 0 ? '/' : s.slice(0, i);
  },
  /** @param {string} p */
  basename: async (p) => {
    const s = stripTrailing(String(p));
    return s === '/' ? '' : s.slice(s.lastIndexOf('/') + 1);
  },
  /** @param {string} p extension without the dot, "" when none */
  extname: async (p) => {
    const base = await path.basename(p);
    const dot = base.lastIndexOf('.');
    return dot > 0 ? base.slice(dot + 1) : '';
  }
};

// ---- application, window, process, links, updates, file drops ----------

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
    if (kind !== 'none') await invoke('plugin:window|set_title', { value: title });
  },
  /** Closes at once, without asking the close handlers. */
  destroy: async () => {
    if (kind === 'none') return;
    await invoke('plugin:window|destroy');
  }
};

export const process = {
  /** @param {number} [code] */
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

// The transports' end-to-end tests reach the module through the page.
if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_SHELL_API__ = { invoke, Channel, listen, dialog, path, app, appWindow, process, openUrl, updater, onFileDrop, shellKind };
}
