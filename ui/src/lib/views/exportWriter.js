// How the plot area tells the analyst that an export failed.
import { invoke } from '$lib/shell/index.js';
import { t, localizedErrorText } from '$lib/i18n/index.svelte.js';
import { showMessage } from '$lib/dialogs/dialogs.svelte.js';
import { createExportWriter } from '$lib/exports/exportFile.js';

export const figureExportWriter = createExportWriter({ invoke, showMessage, t, localize: localizedErrorText });
