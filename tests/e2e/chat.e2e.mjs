// A streamed chat turn in headless Chromium over the loopback bridge: the
// page's `chatStreaming` asks the back end for one turn with the active
// provider (Claude, aimed at a loopback server by QUARIVENT_AI_ORIGIN_OVERRIDE),
// which replays the provider's documented event stream with "\r\n" line ends
// in small pieces cut inside multi-byte characters; the page's handler gets
// the chunks whole and in order, the same as the back end's readers give.
//
// This test starts its own `quarivent --serve`, since the provider's address
// is set in that process's environment.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { root, run, screenshots } from './harness.mjs';

const streams = join(root, 'tests', 'data', 'ai', 'streams');
const stream = Buffer.from(readFileSync(join(streams, 'claude.sse'), 'utf8').replace(/\n/g, '\r\n'), 'utf8');
const expected = JSON.parse(readFileSync(join(streams, 'expected_chunks.json'), 'utf8'))['claude.sse'];

const requests = [];
const provider = createServer((req, res) => {
  let body = '';
  req.on('data', (d) => (body += d));
  req.on('end', async () => {
    requests.push({ method: req.method, url: req.url, key: req.headers['x-api-key'], body });
    res.writeHead(200, { 'content-type': 'text/event-stream' });
    // Seven-byte pieces, each flushed on its own.
    for (let i = 0; i < stream.length; i += 7) {
      res.write(stream.subarray(i, i + 7));
      await new Promise((ok) => setTimeout(ok, 1));
    }
    res.end();
  });
});
await new Promise((ok) => provider.listen(0, '127.0.0.1', ok));
process.env.QUARIVENT_AI_ORIGIN_OVERRIDE = `http://127.0.0.1:${provider.address().port}`;

const dataDir = mkdtempSync(join(tmpdir(), 'quarivent-chat-e2e-'));
const shot = screenshots('chat');

await run('chat', async ({ page, errors, step }) => {
  await page.waitForFunction(() => window.__QUARIVENT_AI__ && window.__QUARIVENT_SHELL_API__);

  await step('the active provider is set up for this session only', async () => {
    await page.evaluate(async () => {
      const { invoke } = window.__QUARIVENT_SHELL_API__;
      await invoke('ai_save_settings', {
        settings: {
          active_provider: 'claude',
          privacy_mode: 'standard',
          session_only_keys: true,
          providers: [{ provider_type: 'claude', enabled: true, model: 'claude-sonnet-5-5' }]
        }
      });
      await invoke('ai_set_credential', { providerType: 'claude', field: 'api_key', value: 'sk-ant-e2e' });
    });
  });

  await step('chatStreaming delivers the replayed stream chunk by chunk, whole and in order', async () => {
    const got = await page.evaluate(async () => {
      const chunks = [];
      const result = await window.__QUARIVENT_AI__.chatStreaming([{ role: 'user', content: 'Gate the lymphocytes.' }], null, (c) => chunks.push(c));
      return { result, chunks };
    });
    assert.equal(got.result, null);
    assert.deepEqual(got.chunks, expected);
    const sent = requests.at(-1);
    assert.equal(sent.url, '/v1/messages');
    assert.equal(sent.key, 'sk-ant-e2e');
    const body = JSON.parse(sent.body);
    assert.equal(body.stream, true);
    assert.equal(body.tools, undefined);
    assert.equal(body.system, undefined);
    await shot(page, 'streamed');
  });

  await step('a refused turn rejects the promise with the back end text', async () => {
    const error = await page.evaluate(async () => {
      const { invoke } = window.__QUARIVENT_SHELL_API__;
      await invoke('ai_save_settings', {
        settings: {
          active_provider: 'claude',
          privacy_mode: 'strict',
          session_only_keys: true,
          providers: [{ provider_type: 'claude', enabled: true }]
        }
      });
      try {
        await window.__QUARIVENT_AI__.chatStreaming([{ role: 'user', content: 'x' }], null, () => {});
        return null;
      } catch (e) {
        return String(e?.message ?? e);
      }
    });
    assert.match(error ?? '', /Privacy mode is set to Strict \/ Air-Gapped, which does not permit Anthropic Claude/);
  });

  assert.deepEqual(errors, []);
}, {
  server: { dataDir },
  page: { ready: null },
  pageErrors: false,
  closeDialogs: false,
  cleanup: () => {
    provider.close();
    rmSync(dataDir, { recursive: true, force: true });
  }
});
