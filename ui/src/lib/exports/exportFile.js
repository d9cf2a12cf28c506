// Writing content the page made itself to a path the analyst chose: text
// through write_export_text, bytes as base64 through write_export_bytes, and
// one way of telling the analyst when that fails.

const CHUNK = 32768;

/** Standard base64 with "=" padding, built from one character per byte in chunks. */
export function bytesToBase64(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; i += CHUNK) s += String.fromCharCode(...bytes.subarray(i, i + CHUNK));
  return btoa(s);
}

/**
 * @param {{invoke: Function, showMessage: Function, t: Function, localize: (e: any) => string, log?: {error: Function}}} deps
 */
export function createExportWriter({ invoke, showMessage, t, localize, log = console }) {
  async function writeExportFile(path, content) {
    if (content instanceof Uint8Array || content instanceof ArrayBuffer) {
      const bytes = content instanceof Uint8Array ? content : new Uint8Array(content);
      await invoke('write_export_bytes', { path, dataBase64: bytesToBase64(bytes) });
    } else {
      await invoke('write_export_text', { path, contents: String(content) });
    }
  }

  async function showExportFailure(what, error) {
    log.error(`${what} failed:`, error);
    const detail = String(localize(error) ?? '').trim() || t('app.export.unknownError');
    try {
      await showMessage(t('app.export.failed', { what, detail }), { title: what, kind: 'error' });
    } catch {
      // nothing more to tell
    }
  }

  /** Writes the content (or what the task gives); false after a failure was shown. */
  async function exportToFile(what, path, content) {
    try {
      const body = typeof content === 'function' ? await content() : await content;
      await writeExportFile(path, body);
      return true;
    } catch (e) {
      await showExportFailure(what, e);
      return false;
    }
  }

  return { writeExportFile, showExportFailure, exportToFile };
}
