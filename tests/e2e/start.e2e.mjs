// The start page and the About dialog, in headless Chromium over the loopback
// bridge: a fresh data folder shows the start page; two saved workspaces are
// listed newest first and one click opens one; a workspace that is gone says
// so and can be removed from the list; About shows the version, the build and
// the notices of a bundled package and a linked library.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, run, screenshots, sharedData } from './harness.mjs';

const gml = sharedData('gatingml', 'QUARIVENT_SHARED_GATINGML');
const fileA = join(gml, 'data1.fcs');
const fileB = join(gml, 'data2.fcs');
const work = mkdtempSync(join(tmpdir(), 'quarivent-start-e2e-'));
const dataDir = join(work, 'data');
const shot = screenshots('start');

const menu = async (page, id, item) => {
  await page.click(`[data-menu="${id}"]`);
  await page.click(`[data-item="${item}"]`);
};

await run('start', async ({ page, step }) => {
  const recent = (kind) =>
    page.$$eval(`[data-testid="start-recent-${kind}"] [data-testid="start-recent-entry"]`, (els) =>
      els.map((e) => ({ path: e.dataset.path, missing: !!e.querySelector('[data-testid="start-missing"]') }))
    );

  await step('a first start shows the start page with empty recent lists', async () => {
    assert.match(await page.textContent('[data-testid="start-page"] h1'), /Welcome to Quarivent FCS/);
    assert.match(await page.textContent('[data-testid="start-recent-workspaces"]'), /No workspaces opened yet\./);
    assert.match(await page.textContent('[data-testid="start-recent-files"]'), /No files opened yet\./);
    // reachable from the keyboard: the first Tab stops reach the two actions
    await page.focus('[data-testid="start-open-files"]');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.dataset.testid), 'start-load-workspace');
    await shot(page, 'fresh-dark');
  });

  const saved = [join(work, 'first.qvws'), join(work, 'second.qvws')];
  await step('two saved workspaces are listed newest first and one click opens one', async () => {
    for (const [i, file] of [fileA, fileB].entries()) {
      await page.click('[data-testid="start-open-files"]');
      await choosePaths(page, [file]);
      await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, file);
      await page.click('[data-testid="workspace-save"]');
      await choosePaths(page, [saved[i]]);
      await page.waitForFunction((p) => window.__QUARIVENT_WORKSPACE__.currentPath === p && !window.__QUARIVENT_WORKSPACE__.isBusy, saved[i]);
      // back to nothing open, as after a restart
      await page.evaluate(() => {
        const s = window.__QUARIVENT_PAGE_STORES__.files;
        s.closeFiles(s.files.map((f) => f.id));
        window.__QUARIVENT_WORKSPACE__.detachWorkspace();
      });
      await page.waitForSelector('[data-testid="start-page"]');
    }
    await page.reload();
    await page.waitForSelector('[data-testid="start-page"]');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="start-recent-workspaces"] [data-testid="start-recent-entry"]').length === 2);
    assert.deepEqual(await recent('workspaces'), [
      { path: saved[1], missing: false },
      { path: saved[0], missing: false }
    ]);
    assert.deepEqual((await recent('files')).map((e) => e.path), [fileB, fileA]);
    assert.ok((await page.textContent('[data-testid="start-recent-workspaces"]')).includes(work), 'each entry shows its folder');
    await shot(page, 'two-workspaces');
    await page.click(`[data-testid="start-recent-workspaces"] [data-path="${saved[0]}"] button`);
    await page.waitForFunction((p) => window.__QUARIVENT_WORKSPACE__.currentPath === p, saved[0]);
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, fileA);
    assert.equal(await page.locator('[data-testid="start-page"]').count(), 0, 'the start page gives way to the plots');
  });

  await step('a workspace that is gone says so and can be removed from the list', async () => {
    await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.files;
      s.closeFiles(s.files.map((f) => f.id));
      window.__QUARIVENT_WORKSPACE__.detachWorkspace();
    });
    rmSync(saved[1]);
    await page.reload();
    await page.waitForSelector('[data-testid="start-missing"]');
    assert.deepEqual(await recent('workspaces'), [
      { path: saved[0], missing: false },
      { path: saved[1], missing: true }
    ]);
    assert.ok((await page.textContent(`[data-path="${saved[1]}"]`)).includes(`second.qvws is no longer at ${work}.`), 'the hint names the folder');
    await page.evaluate(() => document.documentElement.classList.replace('dark', 'light'));
    await shot(page, 'missing-light');
    await page.click(`[data-testid="start-recent-workspaces"] [data-path="${saved[1]}"] button`);
    assert.deepEqual(await recent('workspaces'), [{ path: saved[0], missing: false }]);
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('quarivent-recent-workspaces')).map((e) => e.path));
    assert.deepEqual(stored, [saved[0]]);
  });

  await step('About shows the version, the build, the data folder and the notices', async () => {
    await menu(page, 'help', 'about');
    await page.waitForSelector('[data-testid="about-dialog"]');
    assert.match(await page.textContent('[data-testid="about-version"]'), /^\d+\.\d+\.\d+/);
    assert.match(await page.textContent('[data-testid="about-commit"]'), /^([0-9a-f]{7,}|unknown)$/);
    assert.equal(await page.textContent('[data-testid="about-data-folder"]'), dataDir);
    await page.waitForSelector('[data-testid="about-notices"] h3');
    const headings = await page.$$eval('[data-testid="about-notices"] h3', (hs) => hs.map((h) => h.textContent));
    assert.ok(headings.some((h) => /^pixi\.js \d/.test(h)), 'pixi.js is listed');
    assert.ok(headings.some((h) => /^libcurl4 /.test(h)), 'a linked library is listed');
    assert.equal(await page.locator('[data-testid="about-notices"] script').count(), 0);
    await shot(page, 'about');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('[data-testid="about-dialog"]').count(), 0);
  });
}, { server: { dataDir }, page: { ready: '[data-testid="start-page"]' }, cleanup: () => rmSync(work, { recursive: true, force: true }) });
