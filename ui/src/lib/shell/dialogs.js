// File and message dialogs: the shell's native ones in the window, an in-page
// dialog over the bridge (a browser has none).
import { invoke, shellKind } from './transport.js';
import {
  LAST_FOLDER_KEY,
  baseName,
  clickSelection,
  filterLabel,
  parentOf,
  proposedSavePath,
  resolveIn,
  startFolder,
  typedPaths,
  visibleEntries
} from './chooser.js';

/** @typedef {{name: string, extensions: string[]}} DialogFilter */

// The page's theme colours (app.css), with the dark theme's as fallbacks for
// a page without them: a fixed palette left buttons light-on-light in the
// light theme.
const BOX_STYLE =
  'min-width:360px;max-width:640px;background:var(--bg-panel,#16213e);color:var(--text,#eee);border:1px solid var(--border,#2a2a4e);border-radius:8px;padding:16px;box-shadow:var(--shadow,0 8px 32px rgba(0,0,0,.5))';
const FIELD_STYLE =
  'width:100%;box-sizing:border-box;font:13px monospace;margin-bottom:12px;color:var(--text,#eee);background:var(--bg-raised,#1f2b4d);border:1px solid var(--border,#2a2a4e);border-radius:4px;padding:4px 6px';

function rememberedFolder() {
  try {
    return localStorage.getItem(LAST_FOLDER_KEY);
  } catch {
    return null;
  }
}

function rememberFolder(folder) {
  try {
    localStorage.setItem(LAST_FOLDER_KEY, folder);
  } catch {
    // the folder is forgotten with the page
  }
}

async function homeFolder() {
  try {
    return await invoke('plugin:path|resolve_directory', { directory: 'home' });
  } catch {
    return null;
  }
}

function el(tag, attrs = {}, style = '') {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (style) e.style.cssText = style;
  return e;
}

/**
 * The bridge's file chooser: the folders and files of one folder at a time,
 * listed by the bridge (names and types only), with a field for typed paths.
 * Gives the chosen absolute paths, or null.
 * @param {{mode: 'open' | 'save', title: string, okLabel: string, multiple?: boolean, directory?: boolean, filters?: DialogFilter[], defaultPath?: string}} spec
 * @returns {Promise<string[] | null>}
 */
async function pageChooser(spec) {
  const home = await homeFolder();
  let folder = startFolder({ defaultPath: spec.defaultPath, last: rememberedFolder(), home, directory: spec.directory });
  const save = spec.mode === 'save';
  const filters = spec.filters?.length ? spec.filters : [];
  let filter = filters[0] ?? null;
  /** @type {string[]} */
  let selected = [];
  /** @type {import('./chooser.js').FolderEntry[]} */
  let entries = [];

  return new Promise((resolve) => {
    const overlay = el('div', { 'data-shell-dialog': '', 'data-shell-chooser': spec.mode, role: 'dialog', 'aria-modal': 'true' },
      'position:fixed;inset:0;z-index:2147483647;display:flex;align-items:center;justify-content:center;background:rgba(0,0,0,.45);font:14px system-ui,sans-serif');
    const box = el('div', {}, BOX_STYLE + ';width:600px');
    const title = el('div', { 'data-shell-dialog-title': '' }, 'font-weight:600;margin-bottom:8px');
    title.textContent = spec.title;
    overlay.setAttribute('aria-label', spec.title);

    const bar = el('div', {}, 'display:flex;gap:8px;align-items:center;margin-bottom:8px');
    const up = el('button', { type: 'button', 'data-shell-chooser-up': '', title: 'Parent folder' });
    up.textContent = 'Up';
    const homeBtn = el('button', { type: 'button', 'data-shell-chooser-home': '' });
    homeBtn.textContent = 'Home';
    const where = el('div', { 'data-shell-chooser-folder': '' }, 'flex:1;font:13px monospace;overflow:hidden;text-overflow:ellipsis;white-space:nowrap');
    bar.append(up, homeBtn, where);

    const list = el('div', { 'data-shell-chooser-list': '', role: 'listbox', 'aria-label': 'Folder contents', 'aria-multiselectable': spec.multiple ? 'true' : 'false' },
      'height:280px;overflow:auto;border:1px solid var(--border,#2a2a4e);border-radius:4px;background:var(--bg,#1a1a2e);margin-bottom:8px');
    const error = el('div', { 'data-shell-chooser-error': '', role: 'alert' }, 'color:var(--danger,#ef5350);min-height:1.2em;margin-bottom:6px;white-space:pre-wrap');

    const fieldRow = el('label', {}, 'display:block;margin-bottom:4px');
    fieldRow.textContent = save ? 'File name' : spec.multiple ? 'Paths (one a line)' : 'Path';
    const input = save ? el('input', { type: 'text', 'data-shell-dialog-input': '' }) : el('textarea', { 'data-shell-dialog-input': '', rows: '2' });
    input.style.cssText = FIELD_STYLE;
    /** @type {any} */ (input).placeholder = save ? 'Absolute path, or a name in this folder' : 'Or type an absolute path';
    fieldRow.append(input);

    const row = el('div', {}, 'display:flex;gap:8px;justify-content:flex-end;align-items:center');
    let select = null;
    if (filters.length > 1) {
      select = el('select', { 'data-shell-chooser-filter': '', 'aria-label': 'File type' }, 'margin-right:auto');
      filters.forEach((f, i) => {
        const o = el('option', { value: String(i) });
        o.textContent = filterLabel(f);
        select.append(o);
      });
      select.onchange = () => {
        filter = filters[Number(select.value)] ?? null;
        draw();
      };
      row.append(select);
    } else if (filters.length === 1) {
      const f = el('div', { 'data-shell-chooser-filter-label': '' }, 'margin-right:auto;color:var(--text-secondary,#b0b0b0)');
      f.textContent = filterLabel(filters[0]);
      row.append(f);
    }
    const cancel = el('button', { type: 'button', 'data-shell-dialog-button': 'Cancel', 'data-shell-dialog-cancel': '' });
    cancel.textContent = 'Cancel';
    const ok = el('button', { type: 'button', 'data-shell-dialog-button': spec.okLabel, 'data-shell-dialog-ok': '', class: 'primary' });
    ok.textContent = spec.okLabel;
    row.append(cancel, ok);
    box.append(title, bar, list, error, fieldRow, row);
    overlay.append(box);

    const finish = (paths) => {
      overlay.remove();
      document.removeEventListener('keydown', onKey, true);
      if (paths?.length) rememberFolder(spec.directory ? paths[0] : parentOf(paths[0]));
      resolve(paths?.length ? paths : null);
    };
    const onKey = (e) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        finish(null);
      } else if (e.key === 'Enter' && e.target === input && !(e.shiftKey && !save)) {
        e.preventDefault();
        accept();
      }
    };
    document.addEventListener('keydown', onKey, true);

    function showSelection() {
      if (save) return;
      input.value = selected.join('\n');
    }

    function draw() {
      where.textContent = folder;
      where.title = folder;
      up.disabled = folder === '/';
      list.replaceChildren();
      const shown = visibleEntries(entries, { filter, foldersOnly: spec.directory });
      if (!shown.length) {
        const empty = el('div', { 'data-shell-chooser-empty': '' }, 'padding:8px;color:var(--text-secondary,#b0b0b0)');
        empty.textContent = 'Nothing to show here';
        list.append(empty);
      }
      for (const e of shown) {
        const path = resolveIn(folder, e.name);
        const item = el('button', { type: 'button', role: 'option', 'data-shell-chooser-entry': e.name, 'data-type': e.type, 'data-path': path },
          'display:block;width:100%;text-align:left;border:0;border-radius:0;padding:3px 8px');
        item.textContent = (e.type === 'folder' ? '\u{1F4C1} ' : '') + e.name + (e.type === 'folder' ? '/' : '');
        item.onclick = (ev) => {
          if (e.type === 'folder') {
            go(path);
            return;
          }
          if (save) {
            input.value = path;
            return;
          }
          selected = clickSelection(selected, path, { multiple: spec.multiple, toggle: ev.ctrlKey || ev.metaKey });
          showSelection();
          paintSelection();
        };
        item.ondblclick = () => {
          if (e.type === 'file') {
            if (save) input.value = path;
            else {
              selected = [path];
              showSelection();
            }
            accept();
          }
        };
        list.append(item);
      }
      paintSelection();
    }

    // In place, so that a double click lands on the item it started on.
    function paintSelection() {
      for (const item of list.querySelectorAll('[data-shell-chooser-entry]')) {
        const on = selected.includes(item.getAttribute('data-path') ?? '');
        item.setAttribute('aria-selected', on ? 'true' : 'false');
        item.style.background = on ? 'var(--accent,#4fc3f7)' : 'transparent';
        item.style.color = on ? 'var(--accent-text,#0b1a2a)' : 'var(--text,#eee)';
      }
    }

    // What was typed before the first listing arrives is kept as typed.
    let typedEarly = false;
    input.addEventListener('input', () => {
      typedEarly = true;
    });

    async function go(target, first = false) {
      error.textContent = '';
      try {
        const l = await invoke('plugin:dialog|list_directory', { path: target });
        folder = l.path;
        entries = l.entries ?? [];
        selected = [];
        if (!(first && typedEarly)) {
          if (save) {
            // The name stays; the folder is the one on view.
            input.value = resolveIn(folder, baseName(input.value) || 'untitled');
          } else if (spec.directory) {
            input.value = folder;
          }
        }
      } catch (e) {
        error.textContent = String(e);
      }
      draw();
    }

    function accept() {
      if (spec.directory) {
        const typed = typedPaths(input.value, folder);
        finish(typed.length ? typed : [folder]);
        return;
      }
      const typed = typedPaths(input.value, folder);
      if (!typed.length) {
        error.textContent = save ? 'Type a file name' : 'Choose a file';
        return;
      }
      // A typed folder of this listing is walked into rather than returned.
      if (typed.length === 1) {
        const hit = entries.find((e) => e.type === 'folder' && resolveIn(folder, e.name) === typed[0]);
        if (hit) {
          go(typed[0]);
          return;
        }
      }
      finish(spec.multiple ? typed : [typed[0]]);
    }

    up.onclick = () => go(parentOf(folder));
    homeBtn.onclick = () => go(home ?? '/');
    homeBtn.disabled = !home;
    cancel.onclick = () => finish(null);
    ok.onclick = () => accept();

    if (save) input.value = proposedSavePath(folder, baseName(spec.defaultPath ?? ''));
    else if (spec.directory) input.value = folder;
    document.body.append(overlay);
    draw();
    const start = folder;
    go(start, true).then(() => {
      // A start folder that is gone (a removed last folder) gives way to home.
      if (error.textContent && home && start !== home) go(home, true);
    });
    input.focus();
  });
}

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
    box.style.cssText = BOX_STYLE;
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
      input.style.cssText = FIELD_STYLE;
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
      if (i === spec.buttons.length - 1) {
        btn.setAttribute('data-shell-dialog-ok', '');
        btn.className = 'primary';
      }
      if (b.value === spec.cancel) btn.setAttribute('data-shell-dialog-cancel', '');
      btn.onclick = () => finish(b.value);
      row.append(btn);
    });
    box.append(row);
    overlay.append(box);
    document.body.append(overlay);
    (input ?? /** @type {HTMLElement | null} */ (row.lastElementChild))?.focus?.();
  });
}

export const dialog = {
  /**
   * @param {{title?: string, multiple?: boolean, directory?: boolean, filters?: DialogFilter[], defaultPath?: string}} [options]
   * @returns {Promise<string | string[] | null>}
   */
  async open(options = {}) {
    if (shellKind() !== 'bridge') return invoke('plugin:dialog|open', { options });
    const paths = await pageChooser({
      mode: 'open',
      title: options.title ?? (options.directory ? 'Choose a folder' : 'Open'),
      okLabel: options.directory ? 'Choose' : 'Open',
      multiple: options.multiple,
      directory: options.directory,
      filters: options.filters,
      defaultPath: options.defaultPath
    });
    if (!paths) return null;
    return options.multiple ? paths : paths[0];
  },
  /**
   * @param {{title?: string, filters?: DialogFilter[], defaultPath?: string}} [options]
   * @returns {Promise<string | null>}
   */
  async save(options = {}) {
    if (shellKind() !== 'bridge') return invoke('plugin:dialog|save', { options });
    const paths = await pageChooser({
      mode: 'save',
      title: options.title ?? 'Save',
      okLabel: 'Save',
      filters: options.filters,
      defaultPath: options.defaultPath
    });
    return paths ? paths[0] : null;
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
