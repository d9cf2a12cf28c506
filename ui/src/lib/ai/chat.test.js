import { describe, expect, it, vi } from 'vitest';

const calls = [];
vi.mock('$lib/shell/index.js', () => {
  class Channel {
    constructor(onmessage) {
      this.onmessage = onmessage;
    }
  }
  return {
    Channel,
    invoke: async (command, args) => {
      calls.push({ command, args });
      for (const item of [{ type: 'text', text: 'CD4⁺' }, { type: 'done', usage: null }]) args.onChunk.onmessage(item);
      return null;
    }
  };
});

const { chatStreaming } = await import('./chat.js');

describe('chatStreaming', () => {
  it('asks for one streamed turn without tools and hands each chunk over in order', async () => {
    const got = [];
    const messages = [{ role: 'user', content: 'Gate it.' }];
    await expect(chatStreaming(messages, undefined, (c) => got.push(c))).resolves.toBeNull();
    expect(calls[0].command).toBe('ai_chat_streaming');
    expect(calls[0].args.request).toEqual({ messages, system_prompt: null, include_tools: false });
    expect(got).toEqual([{ type: 'text', text: 'CD4⁺' }, { type: 'done', usage: null }]);
    await chatStreaming(messages, 'Be brief.', () => {});
    expect(calls[1].args.request.system_prompt).toBe('Be brief.');
  });
});
