// The assistant's chat calls of the page. `chatStreaming` runs one turn with
// the active provider and hands each chunk of the reply to `onChunk` as it
// arrives: {type: "text", text}, {type: "tool_call_start", id, name},
// {type: "tool_call_delta", id, arguments_delta}, {type: "done", usage} or
// {type: "error", message}. The page joins the pieces itself.
import { Channel, invoke } from '$lib/shell/index.js';

/**
 * @param {Array<{role: string, content: string}>} messages the conversation so far, oldest first
 * @param {string | null | undefined} systemPrompt
 * @param {(chunk: any) => void} onChunk
 * @returns {Promise<null>} settles when the turn is over
 */
export function chatStreaming(messages, systemPrompt, onChunk) {
  const channel = new Channel(onChunk);
  return invoke('ai_chat_streaming', {
    request: { messages, system_prompt: systemPrompt ?? null, include_tools: false },
    onChunk: channel
  });
}

// The end-to-end checks reach the call through the page.
if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_AI__ = { chatStreaming };
}
