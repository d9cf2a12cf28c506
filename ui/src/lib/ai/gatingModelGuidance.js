// The PX-9 routing block the Copilot's requests carry in their system prompt.
// The first successful answer is kept for the page's life; a failure is
// logged and yields no block, and the next request asks again.
import { invoke } from '$lib/shell/index.js';

/** @type {string | null} */
let cached = null;

/** @returns {Promise<string>} the block, or '' when it could not be loaded */
export async function loadGatingModelGuidance() {
  if (cached !== null) return cached;
  try {
    const text = await invoke('ai_gating_model_guidance', {});
    cached = typeof text === 'string' ? text : '';
    return cached;
  } catch (err) {
    console.error('Could not load PX-9 routing guidance:', err);
    return '';
  }
}

/**
 * The Copilot request's system prompt: the caller's, two line breaks and the
 * block; unchanged when the block is empty.
 * @param {string | null | undefined} systemPrompt
 * @param {string} block
 */
export function withGatingModelGuidance(systemPrompt, block) {
  if (!block) return systemPrompt;
  return `${systemPrompt ?? ''}\n\n${block}`;
}

/** For tests: forget the kept answer. */
export function resetGatingModelGuidance() {
  cached = null;
}
