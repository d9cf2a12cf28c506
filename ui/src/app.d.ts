// Globals the page reads: the build's facts (set by vite.config.js) and the
// hooks the end-to-end tests install on window.
declare const __QV_BUILD__: { commit: string; date: string } | undefined;

interface Window {
  __QUARIVENT_PLOTS__?: any;
  __QUARIVENT_TEST__?: any;
}

// Not in every browser's typings: the screen's top edge in multi-monitor set-ups.
interface Screen {
  availTop?: number;
  availLeft?: number;
}
