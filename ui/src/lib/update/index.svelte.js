import { updater, process, app } from '$lib/shell/index.js';
import { UpdateStore } from './update.svelte.js';

function browserStorage() {
  try {
    return typeof localStorage !== 'undefined' ? localStorage : null;
  } catch {
    return null;
  }
}

export const updates = new UpdateStore({ updater, process, storage: browserStorage() });

/** The application's version text, or null until (or unless) the shell tells it. */
export const appInfo = $state({ version: null });

export async function loadAppVersion() {
  try {
    appInfo.version = (await app.getVersion()) ?? null;
  } catch {
    appInfo.version = null;
  }
}
