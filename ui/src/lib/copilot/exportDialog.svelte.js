// The conversation export dialog's state: opened by openConversationExport
// with the panel's conversation, drawn by ConversationExportHost, saved as one
// archive through write_conversation_zip.
import { invoke } from '$lib/shell/index.js';
import { saveFileDialog, showMessage } from '$lib/dialogs/dialogs.svelte.js';
import { createExportWriter } from '$lib/exports/exportFile.js';
import { t, localizedErrorText, language } from '$lib/i18n/index.svelte.js';
import { appInfo } from '$lib/update/index.svelte.js';
import { fileStore } from '$lib/files/index.svelte.js';
import { buildConversationExport, defaultExportFileName } from './conversationExport.js';

/**
 * What the panel hands over: the ExportInput of conversationExport.js without
 * `redact` and `exportedAt`; `appVersion`, `uiLanguage` and `knownPaths` (the
 * open files' paths and names) default to the page's own.
 * @typedef {Omit<import('./conversationExport.js').ExportInput, 'redact' | 'exportedAt'>} ConversationForExport
 */

const fileNameOf = (path) => String(path).split(/[/\\]/).pop() ?? String(path);

/** Every open file's path and name, in the order of the open files. */
function openFilePaths() {
  const files = Array.isArray(fileStore.files) ? fileStore.files : [];
  return files.flatMap((f) => (f?.path ? [f.path, fileNameOf(f.path)] : []));
}

class ConversationExportDialog {
  /** @type {ConversationForExport | null} */
  conversation = $state(null);
  redact = $state(true);
  saving = $state(false);
  /** The last saved archive's name, for the panel's "Conversation saved as {file}." */
  lastSaved = $state(null);
  #resolve = null;

  /**
   * Opens the dialog (the box ticked); resolves with the saved file's name, or
   * null when it is closed without saving.
   * @param {ConversationForExport} conversation
   * @returns {Promise<string | null>}
   */
  open(conversation) {
    this.#finish(null);
    this.conversation = conversation;
    this.redact = true;
    this.saving = false;
    this.lastSaved = null;
    return new Promise((resolve) => (this.#resolve = resolve));
  }

  close() {
    if (this.saving) return;
    this.conversation = null;
    this.#finish(null);
  }

  #finish(value) {
    const r = this.#resolve;
    this.#resolve = null;
    r?.(value);
  }

  get figureCount() {
    return (this.conversation?.messages ?? []).reduce((n, m) => n + (m.role === 'user' ? 0 : (m.figures?.length ?? 0)), 0);
  }

  /** "Save…": build, ask where, write; on failure the dialog stays open. */
  async save() {
    const conversation = this.conversation;
    if (this.saving || !conversation || !(conversation.messages?.length > 0)) return;
    this.saving = true;
    try {
      const built = buildConversationExport({
        ...conversation,
        appVersion: conversation.appVersion ?? appInfo.version ?? null,
        uiLanguage: conversation.uiLanguage ?? language.locale,
        knownPaths: conversation.knownPaths ?? openFilePaths(),
        redact: this.redact,
        exportedAt: new Date()
      });
      const path = await saveFileDialog({
        filters: [{ name: t('conversationExport.zipFilter'), extensions: ['zip'] }],
        defaultPath: defaultExportFileName(new Date())
      });
      if (!path) return;
      try {
        await invoke('write_conversation_zip', { path, entries: built.entries });
      } catch (e) {
        await exportWriter.showExportFailure(t('conversationExport.failureTitle'), e);
        return;
      }
      const name = fileNameOf(path);
      this.lastSaved = name;
      this.saving = false;
      this.conversation = null;
      this.#finish(name);
    } finally {
      this.saving = false;
    }
  }
}

const exportWriter = createExportWriter({ invoke, showMessage, t, localize: localizedErrorText });

export const conversationExportDialog = new ConversationExportDialog();

/**
 * Opens the export dialog for a conversation; resolves with the saved file's
 * name or null.
 * @param {ConversationForExport} conversation
 */
export function openConversationExport(conversation) {
  return conversationExportDialog.open(conversation);
}

/** The panel's notice after a save, or null. */
export function savedExportNotice() {
  const f = conversationExportDialog.lastSaved;
  return f ? t('conversationExport.saved', { file: f }) : null;
}

// End-to-end checks open the dialog with a conversation of their own.
if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_CONVERSATION_EXPORT__ = {
    open: (conversation) => openConversationExport(conversation),
    state: () => ({ open: !!conversationExportDialog.conversation, saving: conversationExportDialog.saving, lastSaved: conversationExportDialog.lastSaved })
  };
}
