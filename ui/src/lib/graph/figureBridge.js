// The page's end of the Copilot's figure requests: it listens for
// "copilot-figure-request", shows the Graph Builder when a request needs it,
// hands the request to the handler the open Graph Builder attached, keeps the
// last figures built and answers through `ai_figure_reply`. The Graph Builder
// has one set of settings, so builds and exports run one after another, each
// answered under its own id.

export const FIGURE_REQUEST_EVENT = 'copilot-figure-request';
export const KEPT_FIGURES = 20;
export const OPEN_WAIT_MS = 10_000;

const messageOf = (e) => (e instanceof Error ? e.message : String(e));

/** The report of a build that failed before the Graph Builder reported. */
export function failedFigureReport(message) {
  return {
    ok: false,
    error: message,
    warnings: [],
    groups: [],
    test: null,
    normality: [],
    post_hoc: null,
    brackets: [],
    chart_type: null,
    center: null,
    error_bars: null
  };
}

/**
 * @param {{ now?: () => number, log?: { error: Function } }} [deps]
 */
export function createFigureBridge({ now = () => Date.now(), log = console } = {}) {
  let handler = null;
  let openRequests = 0;
  let lastBuild = null;
  let invoke = null;
  const waiting = [];
  const built = [];
  const openListeners = new Set();
  let queue = Promise.resolve();

  // One request at a time: a build's report must describe its own figure.
  function oneAtATime(work) {
    const run = queue.then(work, work);
    queue = run.catch(() => {});
    return run;
  }

  const bridge = {
    get openRequests() {
      return openRequests;
    },
    get handler() {
      return handler;
    },
    get waiting() {
      return waiting.length;
    },
    get lastBuild() {
      return lastBuild;
    },
    get built() {
      return built.slice();
    },
    isAttached: () => handler != null,

    /** Calls `fn(count)` whenever the bridge asks for the Graph Builder; returns the unsubscribe function. */
    onOpenRequest(fn) {
      openListeners.add(fn);
      return () => openListeners.delete(fn);
    },

    /**
     * Subscribes to the event; answers go out through `shell.invoke`.
     * @param {{ listen: Function, invoke: Function }} shell
     * @returns {Promise<() => void>}
     */
    async listen(shell) {
      invoke = shell.invoke;
      try {
        return await shell.listen(FIGURE_REQUEST_EVENT, (event) => {
          void bridge.handle(event);
        });
      } catch (e) {
        log.error('Copilot figures are unavailable:', e);
        return () => {};
      }
    },

    async handle(event) {
      const { request_id: requestId, kind, payload } = event ?? {};
      let reply;
      if (kind === 'build') reply = await oneAtATime(() => bridge.build(payload));
      else if (kind === 'export') reply = await oneAtATime(() => bridge.export(payload));
      else reply = { outcome: 'failed', error: `unknown request ${String(kind)}` };
      try {
        if (!invoke) throw new Error('the bridge is not listening');
        await invoke('ai_figure_reply', { requestId, reply });
      } catch (e) {
        log.error('[figureBridge] could not answer the Copilot:', e);
      }
      return reply;
    },

    /** Asks the main view to show the Graph Builder; the new count. */
    requestOpen() {
      openRequests += 1;
      for (const fn of [...openListeners]) fn(openRequests);
      return openRequests;
    },

    /** The attached handler, showing the Graph Builder first when none is. */
    open() {
      if (handler) return Promise.resolve(handler);
      const opened = new Promise((resolve, reject) => {
        const callback = (h) => {
          clearTimeout(timer);
          resolve(h);
        };
        const timer = setTimeout(() => {
          const i = waiting.indexOf(callback);
          if (i >= 0) waiting.splice(i, 1);
          reject(new Error('Graph Builder did not open'));
        }, OPEN_WAIT_MS);
        waiting.push(callback);
      });
      // Waiting first: a view that attaches while being asked is not missed.
      bridge.requestOpen();
      return opened;
    },

    attach(h) {
      handler = h;
      for (const callback of waiting.splice(0)) callback(h);
      return () => {
        if (handler === h) handler = null;
      };
    },

    async build(payload) {
      try {
        const h = await bridge.open();
        const report = await h.build(payload);
        if (report?.ok === true) {
          lastBuild = payload;
          bridge.capture(h);
        }
        return report;
      } catch (e) {
        return failedFigureReport(messageOf(e));
      }
    },

    async export(payload) {
      try {
        let h = handler;
        if (!h) {
          if (lastBuild == null) return { outcome: 'no_figure' };
          h = await bridge.open();
          const redraw = await h.build(lastBuild);
          if (redraw?.ok !== true) return { outcome: 'failed', error: redraw?.error ?? null };
        }
        return await h.export(payload);
      } catch (e) {
        return { outcome: 'failed', error: messageOf(e) };
      }
    },

    capture(h) {
      try {
        if (typeof h?.svg !== 'function') return;
        const svg = h.svg();
        if (!svg) return;
        built.push({ at: now(), svg });
        while (built.length > KEPT_FIGURES) built.shift();
      } catch (e) {
        log.error('[figureBridge] could not keep the figure for export:', e);
      }
    },

    /** The kept figures captured between `from` and `to` (both included), oldest first. */
    builtBetween(from, to) {
      return built.filter((f) => f.at >= from && f.at <= to);
    }
  };
  return bridge;
}

/** The page's one bridge. */
export const figureBridge = createFigureBridge();

/** Attaches the open panel's handler; the returned function detaches it (only if still attached). */
export const attachFigureHandler = (h) => figureBridge.attach(h);
/** The open panel's handler, or null when the Graph Builder is closed. */
export const figureHandler = () => figureBridge.handler;
/** Calls `fn(count)` on every request to show the Graph Builder; returns the unsubscribe function. */
export const onGraphPanelRequest = (fn) => figureBridge.onOpenRequest(fn);
export const graphPanelRequests = () => figureBridge.openRequests;
/** Asks the page to show the Graph Builder (the request the bridge makes when none is attached). */
export const requestGraphPanel = () => figureBridge.requestOpen();
