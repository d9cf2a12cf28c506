// The assistant's page store, wired to the back end.
import { invoke } from '$lib/shell/index.js';
import { AiSettingsStore } from './aiSettingsStore.js';

export const aiSettingsStore = new AiSettingsStore({ invoke });
