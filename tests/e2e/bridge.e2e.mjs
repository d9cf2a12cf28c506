// The loopback bridge in headless Chromium: the served page starts under its
// policy, the shell module round-trips a command, a channel and an event,
// shell operations pass the permission table, and calls without the token or
// from a foreign origin are refused.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve --test-commands`
// (tests/e2e/run.sh starts one).
import assert from 'node:assert/strict';
import http from 'node:http';
import { launchBrowser, screenshots, steps } from './harness.mjs';

const shot = screenshots('bridge');
const url = process.env.QUARIVENT_E2E_URL;
if (!url) {
  console.log('QUARIVENT_E2E_URL is not set: run tests/e2e/run.sh');
  process.exit(1);
}
const origin = new URL(url).origin;
const token = new URL(url).hash.replace(/^#token=/, '');

const browser = await launchBrowser();
const { step, finish } = steps('bridge');

try {
  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));

  await step('the served page starts under its policy, with the start-up globals', async () => {
    const res = await page.goto(url);
    const csp = res.headers()['content-security-policy'];
    assert.match(csp, /^default-src 'self'; connect-src 'self' ipc: /);
    assert.match(csp, /; script-src 'self'( 'sha256-[A-Za-z0-9+/=]{44}')+$/);
    await page.waitForFunction(() => window.__QUARIVENT_SHELL_API__, null, { timeout: 15000 });
    const g = await page.evaluate(() => ({
      prior: window.__QUARIVENT_PRIOR_INSTALL__,
      lang: window.__QUARIVENT_LANGUAGE_STATE__,
      kind: window.__QUARIVENT_SHELL_API__.shellKind()
    }));
    assert.deepEqual(g, { prior: false, lang: null, kind: 'bridge' });
    assert.deepEqual(errors.filter((e) => /Content Security Policy|Refused/.test(e)), []);
    await shot(page, 'page');
  });

  await step('a command, its channel and an event round-trip through the shell module', async () => {
    const r = await page.evaluate(async () => {
      const api = window.__QUARIVENT_SHELL_API__;
      const events = [];
      const unlisten = await api.listen('shell-test-event', (p) => events.push(p));
      const items = [];
      const ch = new api.Channel((i) => items.push(i));
      const answer = await api.invoke('shell_test_roundtrip', { text: 'über 127.0.0.1', count: 50, onItem: ch });
      await new Promise((ok) => setTimeout(ok, 300));
      unlisten();
      await api.invoke('shell_test_roundtrip', { text: 'after unlisten', count: 1, onItem: new api.Channel() });
      await new Promise((ok) => setTimeout(ok, 300));
      return { answer, items: items.map((i) => i.index), events };
    });
    assert.deepEqual(r.answer, { echo: 'über 127.0.0.1' });
    // Every item arrives before the answer is handed over, in order.
    assert.deepEqual(r.items, [...Array(50).keys()]);
    assert.deepEqual(r.events, [{ text: 'über 127.0.0.1' }]);
  });

  await step('failures reject with the back end message text', async () => {
    const r = await page.evaluate(async () => {
      const api = window.__QUARIVENT_SHELL_API__;
      const out = {};
      for (const [name, args] of [
        ['no_such_command', {}],
        ['shell_test_roundtrip', { count: 1 }],
        ['plugin:process|exit', { code: 0 }],
        ['plugin:fs|write_file', { path: '/tmp/x' }],
        ['plugin:fs|read_text_file', { path: '/etc/hostname' }]
      ]) {
        try {
          out[name] = { ok: await api.invoke(name, args) };
        } catch (e) {
          out[name] = { error: e, type: typeof e };
        }
      }
      out.version = await api.app.getVersion();
      out.name = await api.app.getName();
      out.dataDir = await api.path.appDataDir();
      out.update = await api.updater.check();
      out.join = await api.path.join('/a/b', '../c', 'd.qvws');
      return out;
    });
    assert.deepEqual(r.no_such_command, { error: 'Command no_such_command not found', type: 'string' });
    assert.match(r.shell_test_roundtrip.error, /^invalid args `text` for command `shell_test_roundtrip`/);
    assert.match(r['plugin:process|exit'].error, /process\|exit is not allowed/);
    assert.match(r['plugin:fs|write_file'].error, /fs\|write_file is not allowed/);
    assert.match(r['plugin:fs|read_text_file'].error, /^forbidden path/);
    assert.equal(r.version, '0.5.0');
    assert.equal(r.name, 'Quarivent FCS');
    assert.match(r.dataDir, /\/home$/);
    assert.equal(r.update, null);
    assert.equal(r.join, '/a/c/d.qvws');
  });

  await step('the in-page dialog stands in for native dialogs', async () => {
    const pending = page.evaluate(() =>
      window.__QUARIVENT_SHELL_API__.dialog.open({ title: 'Open FCS files', multiple: true, filters: [{ name: 'FCS', extensions: ['fcs'] }] })
    );
    await page.fill('[data-shell-dialog-input]', '/data/a.fcs\n/data/b.fcs');
    await page.click('[data-shell-dialog-ok]');
    assert.deepEqual(await pending, ['/data/a.fcs', '/data/b.fcs']);
    const asked = page.evaluate(() => window.__QUARIVENT_SHELL_API__.dialog.ask('Discard?', { okLabel: 'Discard', cancelLabel: 'Keep' }));
    await page.click('[data-shell-dialog-button="Keep"]');
    assert.equal(await asked, false);
    const saved = page.evaluate(() => window.__QUARIVENT_SHELL_API__.dialog.save({ defaultPath: '/x/y.qvws' }));
    // The key must reach an open dialog, not a page still running the call.
    await page.waitForSelector('[data-shell-dialog]');
    await page.keyboard.press('Escape');
    assert.equal(await saved, null);
  });

  await step('a reload keeps the token from the session', async () => {
    await page.reload();
    await page.waitForFunction(() => window.__QUARIVENT_SHELL_API__, null, { timeout: 15000 });
    const v = await page.evaluate(() => window.__QUARIVENT_SHELL_API__.app.getVersion());
    assert.equal(v, '0.5.0');
  });

  await step('calls without the token, with a wrong token, Host or Origin are refused', async () => {
    const call = (headers) =>
      fetch(`${origin}/ipc/plugin%3Aapp%7Cversion`, { method: 'POST', headers, body: '{}' }).then(async (r) => ({
        status: r.status,
        body: await r.text()
      }));
    assert.equal((await call({ 'X-Quarivent-Token': token })).status, 200);
    assert.equal((await call({})).status, 403);
    assert.equal((await call({ 'X-Quarivent-Token': token.replace(/.$/, (c) => (c === '0' ? '1' : '0')) })).status, 403);
    assert.equal((await call({ 'X-Quarivent-Token': token, Origin: 'http://evil.example' })).status, 403);
    // fetch does not let a caller set Host: a raw request does (a rebinding attack's view).
    const hostStatus = await new Promise((ok, fail) => {
      const u = new URL(origin);
      const req = http.request(
        { host: '127.0.0.1', port: u.port, path: '/ipc/plugin:app|version', method: 'POST',
          headers: { Host: `evil.example:${u.port}`, 'X-Quarivent-Token': token } },
        (res) => {
          res.resume();
          ok(res.statusCode);
        }
      );
      req.on('error', fail);
      req.end('{}');
    });
    assert.equal(hostStatus, 403);
    const events = await fetch(`${origin}/events`);
    assert.equal(events.status, 403);
    // A foreign page in the browser cannot call either (its Origin is refused).
    const other = await context.newPage();
    await other.goto('about:blank');
    const status = await other.evaluate(
      async ([o, t]) => {
        try {
          const r = await fetch(`${o}/ipc/plugin%3Aapp%7Cversion`, { method: 'POST', headers: { 'X-Quarivent-Token': t }, body: '{}' });
          return r.status;
        } catch {
          return 'blocked';
        }
      },
      [origin, token]
    );
    assert.notEqual(status, 200);
  });
} finally {
  await browser.close();
}
finish();
