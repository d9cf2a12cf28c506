// The page's one way to the back end: commands, channels and events
// (transport.js), dialogs (dialogs.js), paths (paths.js), and the
// application and its window (window.js). Nothing else in the page knows
// which transport runs.
import { Channel, callsInFlight, invoke, listen, shellKind } from './transport.js';
import { dialog } from './dialogs.js';
import { path } from './paths.js';
import { app, appWindow, onFileDrop, openUrl, process, updater } from './window.js';

export { Channel, callsInFlight, invoke, listen, shellKind, dialog, path, app, appWindow, onFileDrop, openUrl, process, updater };

// The transports' end-to-end tests reach the module through the page.
if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_SHELL_API__ = { invoke, Channel, listen, dialog, path, app, appWindow, process, openUrl, updater, onFileDrop, shellKind };
}
