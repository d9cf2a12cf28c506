// The AI section of Preferences in headless Chromium over the loopback
// bridge, with Anthropic's model list and messages served by a loopback
// server (QUARIVENT_AI_ORIGIN_OVERRIDE): store a key (Anthropic becomes
// active, the live list loads, the model becomes its first "sonnet"), test the
// connection, reopen the dialog without a second read, switch to the strict
// privacy mode (cloud tabs locked, a test refused, in German too) and clear
// all keys; with session-only keys the storage line and the key's mark say
// that the key is held in memory, and the file store gives it up. The key
// never shows in the page.
//
// Run twice: inside a private session bus with an unlocked keyring, and
// without a session bus, where keys fall back to an owner-only file and the
// storage line says so. Both runs start their own `quarivent --serve`.
//
// Then the Local LLM tab against loopback stand-ins (a third server): the
// engine installed from an archive this script makes around the fake
// llama-server, a catalogue model downloaded (cancelled once, then
// completed) and used until the runtime box reads "Running on", and the
// fake Ollama started, a model pulled and used.
import { createServer } from 'node:http';
import { createServer as createNetServer } from 'node:net';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { contrastFailures, launchBrowser, openPage, root, screenshots, startServer, steps } from './harness.mjs';

const KEY = 'sk-ant-e2e-4f1c9a7d';
const modelsBody = readFileSync(join(root, 'tests', 'data', 'ai', 'claude_models.json'), 'utf8');
const modelIds = JSON.parse(modelsBody).data.map((m) => m.id);
const firstSonnet = modelIds.find((id) => id.includes('sonnet'));
const reply = {
  id: 'msg_e2e',
  type: 'message',
  role: 'assistant',
  model: firstSonnet,
  content: [{ type: 'text', text: 'Hello from the loopback model.' }],
  stop_reason: 'end_turn',
  stop_sequence: null,
  usage: { input_tokens: 12, output_tokens: 7 }
};

const requests = [];
const provider = createServer((req, res) => {
  let body = '';
  req.on('data', (d) => (body += d));
  req.on('end', () => {
    requests.push({ method: req.method, url: req.url, key: req.headers['x-api-key'] });
    if (req.headers['x-api-key'] !== KEY) {
      res.writeHead(401, { 'content-type': 'application/json' });
      res.end(JSON.stringify({ type: 'error', error: { type: 'authentication_error', message: 'invalid x-api-key' } }));
    } else if (req.method === 'GET' && req.url.startsWith('/v1/models')) {
      res.writeHead(200, { 'content-type': 'application/json' });
      res.end(modelsBody);
    } else if (req.method === 'POST' && req.url === '/v1/messages') {
      res.writeHead(200, { 'content-type': 'application/json' });
      res.end(JSON.stringify(reply));
    } else {
      res.writeHead(404);
      res.end();
    }
  });
});
await new Promise((ok) => provider.listen(0, '127.0.0.1', ok));
const origin = `http://127.0.0.1:${provider.address().port}`;

/**
 * Waits until the Local LLM runtime box reads `pattern`: the tab asks the
 * local back end again after a change, and the text follows only then.
 * A box that never reads it fails with the text it showed.
 */
async function runtimeReads(page, pattern, timeout = 30000) {
  const box = page.locator('[data-testid="ai-local-runtime"]');
  await box.waitFor({ timeout });
  try {
    await page.waitForFunction(
      ([source, flags]) => new RegExp(source, flags).test(document.querySelector('[data-testid="ai-local-runtime"]')?.textContent ?? ''),
      [pattern.source, pattern.flags],
      { timeout }
    );
  } catch {
    assert.match(await box.textContent(), pattern);
  }
}

const browser = await launchBrowser();
const shot = screenshots('aisettings');
let page = null;
const { step, fault, finish } = steps('aisettings', () => page);

// A private session bus with a keyring unlocked in a fresh home (so no
// keyring of the machine's user is touched); the program starts once the
// Secret Service is on the bus, since a store made earlier would reach a
// second, locked daemon started by activation.
const keyringHome = mkdtempSync(join(tmpdir(), 'quarivent-aisettings-keyring-'));
const keyring = [
  'env',
  `HOME=${keyringHome}`,
  'dbus-run-session',
  '--',
  'bash',
  '-c',
  `printf e2e-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
   for i in $(seq 100); do
     dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true' && break
     sleep 0.1
   done
   exec "$@"`,
  'quarivent'
];

async function journey(label, serverOptions, { full }) {
  const server = await startServer(`aisettings-${label}`, { ...serverOptions, env: { QUARIVENT_AI_ORIGIN_OVERRIDE: origin, ...(serverOptions.env ?? {}) } });
  const opened = await openPage(browser);
  page = opened.page;
  const store = () => page.evaluate(() => JSON.parse(JSON.stringify(window.__QUARIVENT_AI_SETTINGS__.settings)));
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  // The step runner closes open dialogs before each step, so each step opens the section itself.
  const openAi = async () => {
    if (await page.locator('[data-testid="ai-settings-panel"]').count()) return;
    await page.click('[data-menu="file"]');
    await page.click('[data-item="preferences"]');
    await page.click('[data-testid="prefs-section-ai"]');
    await page.waitForSelector('[data-testid="ai-settings-panel"]');
  };
  const closeDialog = async () => {
    await page.click('[data-testid="preferences-close"]');
    await page.waitForSelector('[data-testid="preferences"]', { state: 'detached' });
  };
  const noKeyInPage = async () => {
    const html = await page.content();
    assert.ok(!html.includes(KEY), 'the key shows in the page');
    assert.ok(!JSON.stringify(await store()).includes(KEY), 'the key came back to the page');
  };

  try {
    await page.goto(server.url);
    await page.waitForFunction(() => window.__QUARIVENT_AI_SETTINGS__ && window.__QUARIVENT_SHELL_API__);

    await step(`${label}: the AI section opens on Anthropic with the storage line`, async () => {
      await openAi();
      await page.waitForSelector('[data-testid="ai-detail-claude"]');
      const storage = await invoke('ai_credential_storage');
      const line = page.locator('[data-testid="ai-storage-line"]');
      await line.waitFor();
      const expected = storage.detail ?? `Keys are stored in ${storage.backend}, not in a file.`;
      assert.equal((await line.textContent()).trim(), expected);
      if (label === 'no-bus') assert.match(expected, /^No Secret Service is running, so provider keys are kept in /);
      else assert.ok(storage.available && !storage.detail, `the keyring run has no keyring: ${JSON.stringify(storage)}`);
      assert.deepEqual(await contrastFailures(page, '[data-testid="ai-settings-panel"]'), []);
      assert.equal(await page.locator('[data-testid="ai-status-badge"]').textContent().then((s) => s.trim()), 'Not configured');
      assert.match(await page.locator('[data-testid="ai-model-select"]').textContent(), /Enter your API key to load the current model list\./);
      await shot(page, `${label}-opened`);
    });

    await step(`${label}: storing an Anthropic key makes it active, loads the live list and picks the first sonnet`, async () => {
      await openAi();
      const input = page.locator('[data-testid="credential-claude.api_key"]');
      await input.fill(KEY);
      await input.press('Tab');
      await page.waitForSelector('[data-testid="ai-active-badge"]');
      await page.waitForSelector('[data-testid="ai-live-list"]');
      assert.equal(await page.inputValue('[data-testid="ai-model-select"]'), firstSonnet);
      const options = await page.locator('[data-testid="ai-model-select"] option').allTextContents();
      assert.deepEqual(options.map((s) => s.trim()), modelIds);
      assert.equal(await input.inputValue(), '');
      assert.match(await input.getAttribute('placeholder'), /^•{24} {2}\(stored\)$/);
      assert.match(await page.locator('[data-testid="credential-status-claude.api_key"]').textContent(), /^\s*Saved to /);
      assert.equal((await page.locator('[data-testid="ai-status-badge"]').textContent()).trim(), 'Anthropic Claude');
      assert.ok(requests.some((r) => r.url.startsWith('/v1/models') && r.key === KEY), 'the live list was not asked with the key');
      const s = await store();
      assert.equal(s.active_provider, 'claude');
      assert.equal(s.providers.find((p) => p.provider_type === 'claude').model, firstSonnet);
      // the back end holds the same settings as the page
      const back = await invoke('ai_get_status');
      assert.equal(back.active_provider, 'claude');
      assert.equal(back.active_model, firstSonnet);
      await noKeyInPage();
      await shot(page, `${label}-key-stored`);
    });

    await step(`${label}: with session-only keys the storage line and the key's mark say memory, and no store keeps the key`, async () => {
      await openAi();
      const storage = await invoke('ai_credential_storage');
      const line = page.locator('[data-testid="ai-storage-line"]');
      const input = page.locator('[data-testid="credential-claude.api_key"]');
      await page.check('[data-testid="ai-session-only"]');
      await page.waitForFunction(() => window.__QUARIVENT_AI_SETTINGS__.settings.session_only_keys === true);
      assert.equal((await line.textContent()).trim(), 'Keys are kept in memory until Quarivent FCS closes; none is written to the keyring or to a file.');
      assert.match(await input.getAttribute('placeholder'), /^•{24} {2}\(in memory only\)$/);
      // the key is still in use, and gone from the file the storage line named before
      assert.equal((await store()).providers.find((p) => p.provider_type === 'claude').has_api_key, true);
      const file = /kept in (.+), which only this user can read/.exec(storage.detail ?? '')?.[1];
      if (label === 'no-bus') assert.ok(file && !readFileSync(file, 'utf8').includes(KEY), `the key is still in ${file}`);
      await shot(page, `${label}-session-only`);
      await page.uncheck('[data-testid="ai-session-only"]');
      await page.waitForFunction(() => window.__QUARIVENT_AI_SETTINGS__.settings.session_only_keys === false);
      assert.equal((await line.textContent()).trim(), storage.detail ?? `Keys are stored in ${storage.backend}, not in a file.`);
      assert.match(await input.getAttribute('placeholder'), /^•{24} {2}\(stored\)$/);
      if (label === 'no-bus') assert.ok(readFileSync(file, 'utf8').includes(KEY), `the key was not stored again in ${file}`);
    });

    if (!full) return;

    await step(`${label}: Test Connection shows the model's answer`, async () => {
      await openAi();
      await page.click('[data-testid="ai-test"]');
      const ok = page.locator('[data-testid="ai-test-result"]');
      await ok.waitFor();
      assert.equal((await ok.textContent()).trim(), `Claude connected: ${reply.content[0].text}`);
      await shot(page, `${label}-tested`);
    });

    await step(`${label}: closing and reopening keeps the settings without a second read`, async () => {
      await openAi();
      await closeDialog();
      // Change the back end's copy behind the page's back: a second read would show it.
      const s = await store();
      await invoke('ai_save_settings', { settings: { ...s, privacy_mode: 'enhanced' } });
      await openAi();
      assert.equal(await page.isChecked('[data-testid="ai-privacy-standard"]'), true);
      assert.equal(await page.inputValue('[data-testid="ai-model-select"]'), firstSonnet);
      await page.click('[data-testid="ai-privacy-standard"]'); // no change event: put it back explicitly
      await invoke('ai_save_settings', { settings: await store() });
    });

    await step(`${label}: strict privacy locks the cloud tabs and the test is refused`, async () => {
      await openAi();
      await page.click('[data-testid="ai-privacy-strict"]');
      for (const type of ['claude', 'openai', 'bedrock']) {
        const tab = page.locator(`[data-testid="ai-tab-${type}"]`);
        assert.match(await tab.getAttribute('class'), /forbidden/);
        assert.equal(await tab.locator('[aria-label="not permitted"]').count(), 1);
      }
      assert.equal(await page.getAttribute('[data-testid="ai-tab-claude"]', 'title'), 'Anthropic Claude is not permitted in Strict / Air-Gapped mode');
      assert.doesNotMatch(await page.getAttribute('[data-testid="ai-tab-local"]', 'class'), /forbidden/);
      await page.click('[data-testid="ai-tab-openai"]');
      await page.click('[data-testid="ai-tab-claude"]');
      await page.click('[data-testid="ai-test"]');
      const bad = page.locator('[data-testid="ai-test-error"]');
      await bad.waitFor();
      assert.equal(
        (await bad.textContent()).trim(),
        'Privacy mode is set to Strict / Air-Gapped, which does not permit Anthropic Claude. Choose a local model, or change the privacy mode in AI settings.'
      );
      assert.equal((await invoke('ai_get_status')).privacy_mode, 'strict');
      await shot(page, `${label}-strict`);
    });

    await step(`${label}: the German page shows the refusal in German`, async () => {
      await openAi();
      await page.click('[data-testid="prefs-section-general"]');
      await page.selectOption('select[name="language"]', 'de');
      await page.click('[data-testid="prefs-section-ai"]');
      await page.click('[data-testid="ai-test"]');
      const bad = page.locator('[data-testid="ai-test-error"]');
      await bad.waitFor();
      assert.equal(
        (await bad.textContent()).trim(),
        'Der Datenschutzmodus ist auf Strikt / Air-Gapped gesetzt und erlaubt Anthropic Claude nicht. Wählen Sie ein lokales Modell oder ändern Sie den Datenschutzmodus in den KI-Einstellungen.'
      );
      await shot(page, `${label}-strict-de`);
      await page.click('[data-testid="prefs-section-general"]');
      await page.selectOption('select[name="language"]', 'en');
      await page.click('[data-testid="prefs-section-ai"]');
    });

    await step(`${label}: Clear All Keys asks first, then removes the key`, async () => {
      await openAi();
      await page.click('[data-testid="ai-privacy-standard"]');
      await page.click('[data-testid="ai-clear-all"]');
      await page.getByText('Remove all API keys?').waitFor();
      await page.click('[data-testid="ai-clear-yes"]');
      await page.waitForFunction(() => !window.__QUARIVENT_AI_SETTINGS__.getProvider('claude')?.has_api_key);
      assert.match(await page.locator('[data-testid="ai-model-select"]').textContent(), /Enter your API key to load the current model list\./);
      assert.equal(await page.locator('[data-testid="credential-claude.api_key"]').getAttribute('placeholder'), 'sk-ant-…');
      await noKeyInPage();
      await shot(page, `${label}-cleared`);
    });

    await step(`${label}: the Local LLM tab shows the runtime box and the machine's capabilities`, async () => {
      await openAi();
      await page.click('[data-testid="ai-tab-local"]');
      await runtimeReads(page, /Configured[\s\S]*No local model selected yet — choose one below\./);
      assert.equal(await page.isDisabled('[data-testid="ai-local-test"]'), true);
      // The tab detects the machine on its own; the button is there only until that ends.
      const lines = page.locator('[data-testid="ai-system-lines"]');
      await lines.waitFor();
      const info = await invoke('ai_detect_system');
      const text = await lines.textContent();
      assert.ok(text.includes(`${info.cpu_cores} core${info.cpu_cores === 1 ? '' : 's'} (${info.arch})`), text);
      assert.ok(text.includes(info.gpus.length ? info.gpus[0].name : 'No GPU detected (CPU only)'), text);
      await shot(page, `${label}-local`);
    });

    if (opened.errors.length) fault(new Error(`page errors: ${opened.errors.join('; ')}`));
  } catch (e) {
    fault(e);
  } finally {
    await opened.context.close();
    server.stop();
  }
}

// ---- the Local LLM tab --------------------------------------------------

const localDir = mkdtempSync(join(tmpdir(), 'quarivent-aisettings-local-'));
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The engine archive as a release ships it: build/bin/llama-server (the
// fake). The link the page sends ends in ".zip", so the archive is one.
const ENGINE_ASSET = 'llama-b8233-bin-ubuntu-x64.zip';
mkdirSync(join(localDir, 'tree', 'build', 'bin'), { recursive: true });
copyFileSync(join(root, 'build', 'tests', 'fake-llama-server'), join(localDir, 'tree', 'build', 'bin', 'llama-server'));
execFileSync('/usr/bin/python3', [
  '-c',
  `import os, sys, zipfile
tree, out = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
    p = os.path.join(tree, 'build', 'bin', 'llama-server')
    info = zipfile.ZipInfo('build/bin/llama-server'); info.external_attr = (0o100755 << 16)
    z.writestr(info, open(p, 'rb').read())`,
  join(localDir, 'tree'),
  join(localDir, ENGINE_ASSET)
]);
const engineZip = readFileSync(join(localDir, ENGINE_ASSET));

// A small GGUF (version 3, no tensors) the engine's launch plan can read.
function gguf(entries, dataBytes) {
  const parts = [];
  const u32 = (v) => { const b = Buffer.alloc(4); b.writeUInt32LE(v); return b; };
  const u64 = (v) => { const b = Buffer.alloc(8); b.writeBigUInt64LE(BigInt(v)); return b; };
  const str = (t) => Buffer.concat([u64(Buffer.byteLength(t)), Buffer.from(t)]);
  parts.push(Buffer.from('GGUF'), u32(3), u64(0), u64(entries.length));
  for (const [key, value] of entries) {
    parts.push(str(key));
    if (typeof value === 'number') parts.push(u32(4), u32(value));
    else parts.push(u32(8), str(value));
  }
  const head = Buffer.concat(parts);
  const pad = (32 - (head.length % 32)) % 32;
  return Buffer.concat([head, Buffer.alloc(pad), Buffer.alloc(dataBytes)]);
}
const MODEL_ID = 'ministral-3-3b-q4';
const modelFile = gguf(
  [
    ['general.architecture', 'llama'],
    ['llama.context_length', 32768],
    ['llama.block_count', 32],
    ['llama.attention.head_count', 32],
    ['llama.attention.head_count_kv', 8],
    ['llama.embedding_length', 4096],
    ['tokenizer.chat_template', '{% for m in messages %}<|im_start|>{{ m.content }}{% endfor %}']
  ],
  4 << 20
);

// Both downloads trickle in pieces so the page's progress can be seen (and
// the first model download cancelled); later model requests come at once.
let modelRequests = 0;
const trickle = (res, bytes, piece, pauseMs) => {
  res.writeHead(200, { 'content-type': 'application/octet-stream', 'content-length': bytes.length });
  let at = 0;
  const next = () => {
    if (res.destroyed) return;
    res.write(bytes.subarray(at, at + piece));
    at += piece;
    if (at >= bytes.length) res.end();
    else setTimeout(next, pauseMs);
  };
  next();
};
const assets = createServer((req, res) => {
  if (req.url.endsWith(`/${ENGINE_ASSET}`)) trickle(res, engineZip, Math.ceil(engineZip.length / 12), 150);
  else if (req.url === '/models/tiny-3b.gguf') {
    modelRequests++;
    if (modelRequests === 1) trickle(res, modelFile, 64 << 10, 250);
    else trickle(res, modelFile, 1 << 20, 20);
  } else {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((ok) => assets.listen(0, '127.0.0.1', ok));
const assetOrigin = `http://127.0.0.1:${assets.address().port}`;
writeFileSync(
  join(localDir, 'pins.json'),
  JSON.stringify({
    engine: { [ENGINE_ASSET]: sha256(engineZip) },
    models: { [MODEL_ID]: { download_url: `${assetOrigin}/models/tiny-3b.gguf`, sha256: sha256(modelFile) } }
  })
);

// The fake Ollama: a folder on PATH whose "ollama" is the fake program, on a free port.
const freePort = () =>
  new Promise((ok) => {
    const s = createNetServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => ok(port));
    });
  });
const ollamaPort = await freePort();
mkdirSync(join(localDir, 'ollama-bin'));
mkdirSync(join(localDir, 'ollama-state'));
copyFileSync(join(root, 'build', 'tests', 'fake-ollama'), join(localDir, 'ollama-bin', 'ollama'));
execFileSync('chmod', ['755', join(localDir, 'ollama-bin', 'ollama')]);
const ollamaEndpoint = `http://127.0.0.1:${ollamaPort}`;

async function localJourney() {
  const server = await startServer('aisettings-local', {
    env: {
      QUARIVENT_AI_ORIGIN_OVERRIDE: origin,
      QUARIVENT_ENGINE_RELEASE_BASE_URL: `${assetOrigin}/releases/`,
      QUARIVENT_ASSET_PINS: join(localDir, 'pins.json'),
      PATH: `${join(localDir, 'ollama-bin')}:${process.env.PATH}`,
      OLLAMA_HOST: `127.0.0.1:${ollamaPort}`,
      FAKE_OLLAMA_STATE: join(localDir, 'ollama-state'),
      FAKE_OLLAMA_MODELS: '[]',
      FAKE_OLLAMA_LIFETIME_MS: '120000'
    }
  });
  const opened = await openPage(browser);
  page = opened.page;
  const local = () => page.evaluate(() => JSON.parse(JSON.stringify(window.__QUARIVENT_AI_SETTINGS__.getProvider('local'))));
  const openLocal = async () => {
    if (!(await page.locator('[data-testid="ai-settings-panel"]').count())) {
      await page.click('[data-menu="file"]');
      await page.click('[data-item="preferences"]');
      await page.click('[data-testid="prefs-section-ai"]');
      await page.waitForSelector('[data-testid="ai-settings-panel"]');
    }
    await page.click('[data-testid="ai-tab-local"]');
    await page.waitForSelector('[data-testid="ai-local-tab"]');
  };
  const entry = `[data-testid="ai-catalogue-entry"][data-model="${MODEL_ID}"]`;
  try {
    await page.goto(server.url);
    await page.waitForFunction(() => window.__QUARIVENT_AI_SETTINGS__ && window.__QUARIVENT_SHELL_API__);

    await step('local: the tab detects the machine and lists the engine builds and the catalogue', async () => {
      await openLocal();
      await page.waitForSelector('[data-testid="ai-system-lines"]');
      assert.equal((await page.locator('[data-testid="ai-engine-status"]').textContent()).trim(), 'Not installed');
      const cpu = page.locator('[data-testid="ai-engine-variant"][data-variant="linux-cpu"]');
      await cpu.waitFor();
      assert.equal(await cpu.getAttribute('data-action'), 'install');
      assert.match(await cpu.textContent(), /CPU Only\s*\(15 MB\)[\s\S]*For any 64-bit Intel or AMD Linux machine\. CPU only\.[\s\S]*Install/);
      await page.locator(entry).waitFor();
      assert.match(await page.locator(entry).textContent(), /Ministral 3 3B[\s\S]*\(\d+(\.\d)? GB, Q4_K_M\)/);
      assert.match(await page.locator('[data-testid="ai-your-models"]').textContent(), /No models yet — download one below, or connect to Ollama\./);
      await shot(page, 'local-detected');
    });

    await step('local: the engine installs from the loopback archive with its progress', async () => {
      await openLocal();
      await page.click('[data-testid="ai-engine-variant"][data-variant="linux-cpu"]');
      const progress = page.locator('[data-testid="ai-engine-progress"]');
      await progress.waitFor();
      await page.waitForFunction(() => /Downloading|Starting download/.test(document.querySelector('[data-testid="ai-engine-progress"]')?.textContent ?? ''));
      assert.equal(await page.isDisabled('[data-testid="ai-engine-variant"][data-variant="linux-vulkan"]'), true);
      await shot(page, 'local-engine-installing');
      await page.locator('[data-testid="ai-engine-message"]').waitFor({ timeout: 30000 });
      assert.equal((await page.locator('[data-testid="ai-engine-message"]').textContent()).trim(), 'CPU Only installed.');
      await page.waitForFunction(() => document.querySelector('[data-testid="ai-engine-status"]')?.textContent.trim() === 'llama-server installed');
      assert.equal(await page.getAttribute('[data-testid="ai-engine-variant"][data-variant="linux-cpu"]', 'data-action'), 'in_use');
      assert.equal(await page.getAttribute('[data-testid="ai-engine-variant"][data-variant="linux-vulkan"]', 'data-action'), 'switch');
      await page.locator('[data-testid="ai-engine-remove"]').waitFor();
      await shot(page, 'local-engine-installed');
    });

    await step('local: a model download is cancelled once, then completes and becomes the local model', async () => {
      await openLocal();
      await page.click(`${entry} [data-testid="ai-download"]`);
      await page.waitForFunction((sel) => /\d+%/.test(document.querySelector(`${sel} [data-testid="ai-download-percent"]`)?.textContent ?? ''), entry);
      const other = page.locator('[data-testid="ai-catalogue-entry"]:not([data-model="' + MODEL_ID + '"]) [data-testid="ai-download"]').first();
      assert.equal(await other.isDisabled(), true);
      assert.equal(await other.getAttribute('title'), 'Another model is downloading');
      await shot(page, 'local-model-downloading');
      await page.click(`${entry} [data-testid="ai-download-cancel"]`);
      await page.locator(`${entry} [data-testid="ai-download"]`).waitFor();
      assert.equal((await page.locator(`${entry} [data-testid="ai-download"]`).textContent()).trim(), 'Download');
      assert.equal(await page.locator(`${entry} [data-testid="ai-download-error"]`).count(), 0);
      await page.click(`${entry} [data-testid="ai-download"]`);
      await page.waitForFunction((sel) => document.querySelector(`${sel} [data-testid="ai-catalogue-cell"]`)?.dataset.kind === 'downloaded', entry, { timeout: 30000 });
      await page.waitForFunction(() => (window.__QUARIVENT_AI_SETTINGS__.getProvider('local')?.model ?? '').endsWith('tiny-3b.gguf'));
      const row = page.locator('[data-testid="ai-model-row"][data-source="builtin"]');
      await row.waitFor();
      assert.match(await row.textContent(), /Ministral 3 3B[\s\S]*Built-in[\s\S]*\(4 MB(, Q4_K_M)?\)[\s\S]*In use/);
      await runtimeReads(page, /Configured[\s\S]*Built-in engine\s*·\s*CPU Only\s*·\s*Ministral 3 3B/);
      await shot(page, 'local-model-downloaded');
    });

    await step('local: testing the built-in engine turns the runtime box to "Running on"', async () => {
      await openLocal();
      await page.click('[data-testid="ai-local-test"]');
      await page.locator('[data-testid="ai-test-result"]').waitFor({ timeout: 60000 });
      assert.match(await page.locator('[data-testid="ai-test-result"]').textContent(), /^Built-in engine connected: /);
      await page.waitForFunction(() => document.querySelector('[data-testid="ai-local-runtime"]')?.dataset.state === 'running', null, { timeout: 30000 });
      await runtimeReads(page, /Running on[\s\S]*Built-in engine\s*·[\s\S]*Ministral 3 3B/);
      await shot(page, 'local-running');
    });

    await step('local: the fake Ollama is started at the custom endpoint, a model is pulled and used', async () => {
      await openLocal();
      await page.click('[data-testid="ai-ollama-toggle"]');
      assert.equal(await page.getAttribute('[data-testid="ai-ollama-toggle"]', 'aria-expanded'), 'true');
      await page.click('[data-testid="ai-ollama"] summary');
      await page.fill('[data-testid="ai-ollama-endpoint"]', ollamaEndpoint);
      await page.waitForFunction((e) => window.__QUARIVENT_AI_SETTINGS__.getProvider('local')?.endpoint === e, ollamaEndpoint);
      assert.equal((await local()).enabled, true);
      await page.click('[data-testid="ai-ollama-check"]');
      await page.locator('[data-testid="ai-ollama-start"]').waitFor();
      assert.equal((await page.locator('[data-testid="ai-ollama-running"]').textContent()).trim(), 'Stopped');
      await page.click('[data-testid="ai-ollama-start"]');
      await page.waitForFunction(() => document.querySelector('[data-testid="ai-ollama-message"]')?.textContent.trim() === 'Ollama started successfully', null, { timeout: 30000 });
      assert.equal((await page.locator('[data-testid="ai-ollama-running"]').textContent()).trim(), 'Running');
      assert.deepEqual(await page.locator('[data-testid="ai-ollama-pull-choice"] option').allTextContents(), ['qwen2.5:14b', 'qwen2.5:7b']);
      await page.selectOption('[data-testid="ai-ollama-pull-choice"]', 'qwen2.5:7b');
      await page.click('[data-testid="ai-ollama-pull"]');
      await page.waitForFunction(() => document.querySelector('[data-testid="ai-ollama-message"]')?.textContent.trim() === "Model 'qwen2.5:7b' is ready", null, { timeout: 30000 });
      const s = await local();
      assert.equal(s.model, 'qwen2.5:7b');
      await page.waitForFunction(() => window.__QUARIVENT_AI_SETTINGS__.settings.active_provider === 'local' && window.__QUARIVENT_AI_SETTINGS__.localBackend === 'ollama');
      const row = page.locator('[data-testid="ai-model-row"][data-source="ollama"]');
      await row.waitFor();
      assert.match(await row.textContent(), /qwen2\.5:7b[\s\S]*Ollama[\s\S]*In use/);
      // The stand-in lists a pulled model with no tools capability: the tab says what that costs.
      assert.match(await row.textContent(), /no tool support/);
      assert.match(await page.locator('[data-testid="ai-no-tools-warning"]').textContent(), /^qwen2\.5:7b cannot call tools, so the copilot/);
      assert.deepEqual(await page.locator('[data-testid="ai-ollama-pull-choice"] option').allTextContents(), ['qwen2.5:14b']);
      // The built-in model stays offered beside it.
      assert.equal(await page.locator('[data-testid="ai-model-row"][data-source="builtin"] [data-testid="ai-model-use"]').count(), 1);
      await runtimeReads(page, /Running on[\s\S]*Ollama\s*·\s*qwen2\.5:7b/);
      await shot(page, 'local-ollama');
      await page.locator('[data-testid="ai-local-runtime"]').scrollIntoViewIfNeeded();
      await shot(page, 'local-ollama-in-use');
    });

    await step('local: a downloaded model no longer in use is deleted and offered for download again', async () => {
      await openLocal();
      await page.click('[data-testid="ai-model-row"][data-source="builtin"] [data-testid="ai-model-delete"]');
      await page.locator('[data-testid="ai-model-row"][data-source="builtin"]').waitFor({ state: 'detached' });
      assert.equal(await page.locator('[data-testid="ai-delete-error"]').count(), 0);
      await page.locator(`${entry} [data-testid="ai-download"]`).waitFor();
      assert.deepEqual(await page.evaluate(() => window.__QUARIVENT_SHELL_API__.invoke('ai_downloaded_models')), []);
    });

    if (opened.errors.length) fault(new Error(`page errors: ${opened.errors.join('; ')}`));
  } catch (e) {
    fault(e);
  } finally {
    await opened.context.close();
    server.stop();
  }
}

try {
  await journey('keyring', { launcher: keyring }, { full: true });
  delete process.env.DBUS_SESSION_BUS_ADDRESS;
  await journey("no-bus", {}, { full: false });
  await localJourney();
} catch (e) {
  fault(e);
} finally {
  await browser.close();
  provider.close();
  assets.close();
  rmSync(keyringHome, { recursive: true, force: true });
  rmSync(localDir, { recursive: true, force: true });
}
finish();
