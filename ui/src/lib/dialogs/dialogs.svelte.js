// The page's dialogs. File dialogs and plain messages go through the shell
// (native in the window); choices of several buttons and text prompts are
// drawn in the page, one at a time, by DialogHost.
import { dialog } from '$lib/shell/index.js';

class PageDialogs {
  /** @type {Array<{id: number, type: "choice" | "prompt", options: any, resolve: (v: any) => void}>} */
  queue = $state([]);
  current = $derived(this.queue[0] ?? null);
  #next = 1;

  #push(type, options) {
    return new Promise((resolve) => {
      this.queue.push({ id: this.#next++, type, options, resolve });
    });
  }

  /** Answers the shown dialog and shows the next one. */
  answer(id, value) {
    const i = this.queue.findIndex((d) => d.id === id);
    if (i < 0) return;
    const [d] = this.queue.splice(i, 1);
    d.resolve(value);
  }

  choice(options) {
    return this.#push('choice', options);
  }

  prompt(options) {
    return this.#push('prompt', options);
  }
}

export const pageDialogs = new PageDialogs();

/**
 * @param {{title?: string, multiple?: boolean, directory?: boolean, filters?: Array<{name: string, extensions: string[]}>, defaultPath?: string}} options
 * @returns {Promise<string | string[] | null>}
 */
export async function openFileDialog(options = {}) {
  return (await dialog.open(options)) ?? null;
}

/** @returns {Promise<string | null>} */
export async function saveFileDialog(options = {}) {
  return (await dialog.save(options)) ?? null;
}

/**
 * A message. With `buttons` (up to three labels) it resolves to the label
 * chosen, or null when dismissed; without, to null once acknowledged.
 * @param {string} text
 * @param {{title?: string, kind?: "info" | "warning" | "error", buttons?: string[]}} options
 */
export async function showMessage(text, options = {}) {
  if (options.buttons?.length) {
    return pageDialogs.choice({ text, title: options.title, kind: options.kind ?? 'info', buttons: options.buttons.slice(0, 3) });
  }
  await dialog.message(text, { title: options.title, kind: options.kind });
  return null;
}

/** A question with OK and Cancel labels → true or false. */
export async function askQuestion(text, options = {}) {
  return !!(await dialog.ask(text, options));
}

/**
 * A text prompt drawn in the page.
 * @param {{title: string, label: string, placeholder?: string, confirmLabel?: string, allowEmpty?: boolean, initialValue?: string}} options
 * @returns {Promise<string | null>} the text entered, or null when dismissed
 */
export function promptText(options) {
  return pageDialogs.prompt(options);
}
