// The transport to the back end, picked when the page loads: the application
// window (WebKitGTK, commands over the "ipc" scheme, answers and deliveries
// from the shell) or the loopback bridge (the page came from
// http://127.0.0.1:PORT/ with "#token=..."; commands are POSTs, events and
// channel items arrive on one server-sent-events stream). Commands, per-call
// channels and events; the rest of the page reaches it through index.js.
// Answers with long number arrays come packed ("?packed"; see packed.js).

import { PACKED_TYPE, decodePackedReply } from './packed.js';

const OUTSIDE = 'The page is running outside Quarivent FCS: the back end is not available.';
const TOKEN_KEY = 'quarivent-bridge-token';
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

// This page's event stream: the bridge sends a call's channel items only to
// the stream the call names.
const streamId = Array.from(crypto.getRandomValues(new Uint8Array(12)), (b) => b.toString(16).padStart(2, '0')).join('');

/** @type {Promise<void> | null} */
let streamReady = null;
let streamWaited = false;
function openStream() {
  if (streamReady) return streamReady;
  streamReady = new Promise((ok) => {
    const es = new EventSource(`/events?token=${encodeURIComponent(token ?? '')}&stream=${streamId}`);
    const done = () => {
      streamWaited = true;
      ok();
    };
    const timer = setTimeout(done, 2000);
    es.onopen = () => {
      clearTimeout(timer);
      done();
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

// detect() above may have changed it
if (/** @type {ShellKind} */ (kind) === 'window') {
  /** @type {any} */ (window).__QUARIVENT_DELIVER__ = deliver;
} else if (/** @type {ShellKind} */ (kind) === 'bridge') {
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

function post(command, body) {
  // "plugin:GROUP|OP" stays readable in the path; the shell decodes it.
  const name = encodeURIComponent(command).replace(/%3A/g, ':').replace(/%7C/g, '|');
  if (kind === 'bridge') {
    const send = () =>
      fetch(`/ipc/${name}?packed`, {
        method: 'POST',
        headers: { 'X-Quarivent-Token': token ?? '', 'X-Quarivent-Stream': streamId, 'Content-Type': 'application/json' },
        body
      });
    // Once the stream is open a request leaves within the call, ahead of
    // the page work its caller's change has queued (a redraw, new controls).
    return streamWaited ? send() : openStream().then(send);
  }
  // A simple request (text body, no custom header), so no preflight is needed.
  return fetch(`ipc://localhost/${name}?packed`, { method: 'POST', headers: { 'Content-Type': 'text/plain' }, body });
}

let callsOut = 0;

/** How many commands are waiting for their answers. */
export function callsInFlight() {
  return callsOut;
}

/**
 * Calls a back-end command (or a shell operation "plugin:GROUP|OP").
 * @param {string} command
 * @param {Record<string, any>} [args]
 * @returns {Promise<any>} the JSON result; rejects with the message text
 */
export async function invoke(command, args = {}) {
  if (kind === 'none') throw `${OUTSIDE} (${command})`;
  callsOut += 1;
  try {
    return await call(command, args);
  } finally {
    callsOut -= 1;
  }
}

async function call(command, args) {
  const before = new Set(channels.keys());
  const body = JSON.stringify(args ?? {});
  const used = [...channels.keys()].filter((id) => !before.has(id));
  let answer;
  try {
    const res = await post(command, body);
    if ((res.headers.get('Content-Type') ?? '').startsWith(PACKED_TYPE)) {
      answer = decodePackedReply(await res.arrayBuffer());
    } else {
      const text = await res.text();
      try {
        answer = JSON.parse(text);
      } catch {
        answer = { error: text || `The back end answered ${res.status}` };
      }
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
