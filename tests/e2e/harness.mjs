// Shared pieces of the end-to-end tests: the served application and the
// bridge's in-page file dialog.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

/** The running `quarivent --serve` of tests/e2e/run.sh, or one started here with a fresh data folder. */
export async function startServer(name) {
  if (process.env.QUARIVENT_E2E_URL) return { url: process.env.QUARIVENT_E2E_URL, stop: () => {} };
  const dataDir = mkdtempSync(join(tmpdir(), `quarivent-${name}-e2e-`));
  const child = spawn(join(root, 'build', 'quarivent'), ['--serve'], {
    env: { ...process.env, QUARIVENT_DATA_DIR: dataDir },
    stdio: ['ignore', 'pipe', 'pipe']
  });
  const url = await new Promise((ok, fail) => {
    let out = '';
    const timer = setTimeout(() => fail(new Error(`no URL from quarivent --serve: ${out}`)), 15000);
    const onData = (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\/#token=[A-Za-z0-9_-]+/);
      if (m) {
        clearTimeout(timer);
        ok(m[0]);
      }
    };
    child.stdout.on('data', onData);
    child.stderr.on('data', onData);
    child.on('exit', (code) => fail(new Error(`quarivent --serve ended (${code}): ${out}`)));
  });
  return {
    url,
    stop: () => {
      child.kill('SIGTERM');
      rmSync(dataDir, { recursive: true, force: true });
    }
  };
}

/** Answers the bridge's in-page file dialog with these paths. */
export async function choosePaths(page, paths) {
  await page.waitForSelector('[data-shell-dialog-input]');
  await page.fill('[data-shell-dialog-input]', paths.join('\n'));
  await page.click('[data-shell-dialog-ok]');
}
