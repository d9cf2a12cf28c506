// File and message dialogs: the shell's native ones in the window, an in-page
// dialog over the bridge (a browser has none).
import { invoke, shellKind } from './transport.js';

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
    if (shellKind() !== 'bridge') return invoke('plugin:dialog|open', { options });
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
    if (shellKind() !== 'bridge') return invoke('plugin:dialog|save', { options });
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
    if (shellKind() !== 'bridge') {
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
    if (shellKind() !== 'bridge') {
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
    if (shellKind() !== 'bridge') {
      return !!(await invoke('plugin:dialog|confirm', { message: String(text), title: options.title ?? null, kind: options.kind ?? 'info', okLabel: options.okLabel ?? 'OK', cancelLabel: options.cancelLabel ?? 'Cancel' }));
    }
    return dialog.ask(text, { okLabel: 'OK', cancelLabel: 'Cancel', ...options });
  }
};
