// The AI section of Preferences in headless Chromium over the loopback
// bridge, with Anthropic's model list and messages served by a loopback
// server (QUARIVENT_AI_ORIGIN_OVERRIDE): store a key (Anthropic becomes
// active, the live list loads, the model becomes its first "sonnet"), test the
// connection, reopen the dialog without a second read, switch to the strict
// privacy mode (cloud tabs locked, a test refused, in German too) and clear
// all keys. The key never shows in the page.
//
// Run twice: inside a private session bus with an unlocked keyring, and
// without a session bus, where keys fall back to an owner-only file and the
// storage line says so. Both runs start their own `quarivent --serve`.
import { createServer } from 'node:http';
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
      const box = page.locator('[data-testid="ai-local-runtime"]');
      await box.waitFor();
      assert.match(await box.textContent(), /Configured[\s\S]*No local model selected yet — choose one below\./);
      assert.equal(await page.isDisabled('[data-testid="ai-local-test"]'), true);
      await page.click('[data-testid="ai-detect-system"]');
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

try {
  await journey('keyring', { launcher: keyring }, { full: true });
  delete process.env.DBUS_SESSION_BUS_ADDRESS;
  await journey("no-bus", {}, { full: false });
} catch (e) {
  fault(e);
} finally {
  await browser.close();
  provider.close();
  rmSync(keyringHome, { recursive: true, force: true });
}
finish();
