// The bridge's dialogs in headless Chromium, used by clicking only: the file
// chooser walks from the home folder to real files and opens two of them, the
// next one starts in the folder last used, a failed open names its file, and
// the save dialog proposes an absolute path and saves where it was walked to.
// Then every dialog, menu and settings form is screenshot in the dark and
// light themes and its labels and buttons checked for WCAG AA contrast, and
// Escape closes the topmost dialog only.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve` (URL with its token);
// without it the test starts build/quarivent --serve itself.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { homedir, tmpdir } from 'node:os';
import { join } from 'node:path';
import { choosePaths, contrastFailures, layoutSettled, run, screenshots, sharedData } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const compDir = join(fcsDir, 'compensation');
const notFcsDir = join(fcsDir, 'not-fcs');
const first = 'Compensation Controls_Blue B Stained Control_005.fcs';
const second = 'Compensation Controls_Red A Stained Control_004.fcs';
const outDir = mkdtempSync(join(tmpdir(), 'quarivent-dialogs-e2e-'));

const shot = screenshots('dialogs');

const chooser = (mode) => `[data-shell-chooser="${mode}"]`;
const entry = (name) => `[data-shell-chooser-entry="${name.replace(/"/g, '\\"')}"]`;

await run('dialogs', async ({ page, errors, step }) => {
  const folderShown = () => page.textContent('[data-shell-chooser-folder]');
  async function waitFolder(path) {
    await page.waitForFunction((p) => document.querySelector('[data-shell-chooser-folder]')?.textContent === p, path, { timeout: 10000 });
  }
  // From wherever the chooser is, up to the root and down into `target`, by clicks.
  async function walkTo(target) {
    while ((await folderShown()) !== '/') {
      const was = await folderShown();
      await page.click('[data-shell-chooser-up]');
      await page.waitForFunction((w) => document.querySelector('[data-shell-chooser-folder]')?.textContent !== w, was);
    }
    let at = '';
    for (const part of target.split('/').filter(Boolean)) {
      at += `/${part}`;
      await page.click(`[data-shell-chooser-list] ${entry(part)}[data-type="folder"]`);
      await waitFolder(at);
    }
  }
  const openChooser = async () => {
    await page.click('[data-menu="file"]');
    await page.click('[data-item="open-fcs-files"]');
    await page.waitForSelector(chooser('open'));
    await page.waitForSelector('[data-shell-chooser-list] [data-shell-chooser-entry], [data-shell-chooser-empty]');
  };

  await step('the file chooser starts at home, walks by clicks and opens two files', async () => {
    await openChooser();
    assert.equal(await folderShown(), process.env.HOME || homedir());
    await walkTo(compDir);
    const names = await page.$$eval('[data-shell-chooser-list] [data-shell-chooser-entry]', (els) => els.map((e) => `${e.dataset.type}:${e.dataset.shellChooserEntry}`));
    // the FCS filter hides the matrix and array files beside them
    assert.deepEqual(names.filter((n) => n.startsWith('file:')).sort(), [
      'file:Compensation Controls_Blue B Stained Control_005.fcs',
      'file:Compensation Controls_Green A Stained Control_006.fcs',
      'file:Compensation Controls_Red A Stained Control_004.fcs',
      'file:Compensation Controls_Red B Stained Control_003.fcs',
      'file:test_comp_example.fcs'
    ]);
    await page.click(entry(first));
    await page.click(entry(second), { modifiers: ['Control'] });
    assert.equal(await page.inputValue('[data-shell-dialog-input]'), [join(compDir, first), join(compDir, second)].join('\n'));
    await shot(page, 'open-chooser');
    await page.click('[data-shell-dialog-ok]');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="file-item"]').length === 2, null, { timeout: 30000 });
    assert.equal(await page.locator(chooser('open')).count(), 0);
  });

  await step('the next chooser starts in the folder last used; a failed open names the file', async () => {
    await openChooser();
    assert.equal(await folderShown(), compDir);
    await page.click('[data-shell-chooser-up]');
    await waitFolder(fcsDir);
    await page.click(entry('not-fcs'));
    await waitFolder(notFcsDir);
    await page.dblclick(entry('corrupted.fcs'));
    await page.waitForSelector('[data-testid="file-error"]');
    const text = await page.textContent('[data-testid="file-error"]');
    assert.ok(text.includes('corrupted.fcs'), text);
    await page.click('[data-testid="file-error"] button');
  });

  await step('the save dialog proposes an absolute path and saves where it was walked to', async () => {
    await page.click('[data-testid="workspace-save"]');
    await page.waitForSelector(chooser('save'));
    await waitFolder(notFcsDir);
    const proposed = await page.inputValue('[data-shell-dialog-input]');
    assert.match(proposed, /^\/.*\/workspace\.[a-z]+$/);
    assert.equal(proposed.slice(0, proposed.lastIndexOf('/')), notFcsDir);
    await walkTo(outDir);
    const target = join(outDir, proposed.slice(proposed.lastIndexOf('/') + 1));
    assert.equal(await page.inputValue('[data-shell-dialog-input]'), target);
    await shot(page, 'save-chooser');
    await page.click('[data-shell-dialog-ok]');
    await page.waitForFunction(() => !document.querySelector('[data-shell-chooser]'));
    for (let i = 0; i < 100 && !existsSync(target); i++) await page.waitForTimeout(100);
    assert.ok(existsSync(target), `${target} was not written`);
    // the name follows the save's reply, which may come after the file is there
    await page.waitForFunction(() => document.querySelector('[data-testid="workspace-name"]')?.textContent.includes('workspace'), null, { timeout: 10000 });
  });

  // The batch analysis needs a gate; the label import is checked with a
  // preview of a file whose rows do not match the events, so that its column
  // list and its warning are on show.
  await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.addGate({ type: 'range', param_index: 0, min: -1e12, max: 1e12 }, 'All'));
  const labelFile = join(outDir, 'labels.csv');
  writeFileSync(labelFile, 'event,cluster\n' + Array.from({ length: 40 }, (_, i) => `${i},${['T', 'B', 'NK'][i % 3]}`).join('\n') + '\n');
  const fromMenu = (menu, item) => async () => (await page.click(`[data-menu="${menu}"]`), page.click(`[data-item="${item}"]`));

  // Each surface: how to open it, what to check, how to close it.
  const surfaces = [
    { name: 'file-menu', open: () => page.click('[data-menu="file"]'), root: '.menubar [role="menu"]' },
    { name: 'view-menu', open: () => page.click('[data-menu="view"]'), root: '.menubar [role="menu"]' },
    { name: 'open-chooser', open: openChooser, root: chooser('open') },
    {
      name: 'save-chooser',
      open: async () => {
        await page.evaluate(() => void window.__QUARIVENT_SHELL_API__.dialog.save({ defaultPath: 'figure.png', filters: [{ name: 'PNG', extensions: ['png'] }] }));
        await page.waitForSelector(chooser('save'));
      },
      root: chooser('save')
    },
    {
      name: 'message',
      open: async () => {
        await page.evaluate(() => void window.__QUARIVENT_SHELL_API__.dialog.ask('Replace the file?', { title: 'Replace', okLabel: 'Replace', cancelLabel: 'Cancel' }));
        await page.waitForSelector('[data-shell-dialog]');
      },
      root: '[data-shell-dialog]'
    },
    { name: 'preferences', open: async () => (await page.click('[data-menu="file"]'), page.click('[data-item="preferences"]')), root: '[role="dialog"]' },
    { name: 'about', open: async () => (await page.click('[data-menu="help"]'), page.click('[data-item="about"]')), root: '[role="dialog"]' },
    { name: 'graph-builder', open: async () => (await page.click('[data-menu="view"]'), page.click('[data-item="graph-builder"]')), root: '[role="dialog"]' },
    { name: 'proliferation', open: async () => (await page.click('[data-menu="view"]'), page.click('[data-item="proliferation-analysis"]')), root: '[role="dialog"]', close: () => page.click('[data-testid="proliferation-backdrop"] button.close') },
    { name: 'batch-analysis', open: fromMenu('view', 'batch-analysis'), root: '[data-testid="batch-dialog"]' },
    { name: 'keywords', open: () => page.click('[data-testid="open-keywords"]'), root: '[data-testid="keywords-dialog"]', ready: '[data-testid="keywords-dialog"] tbody tr' },
    { name: 'parameter-editor', open: () => page.click('[data-testid="open-parameter-editor"]'), root: '[data-testid="parameter-editor"]' },
    { name: 'umap', open: () => page.locator('[data-testid="umap-button"]').first().click(), root: '[data-testid="umap-dialog"]' },
    { name: 'cluster', open: () => page.click('[data-testid="cluster-open"]'), root: '[data-testid="cluster-dialog"]' },
    {
      name: 'label-import',
      open: async () => {
        await page.click('[data-testid="import-labels"]');
        await page.click('[data-testid="label-choose"]');
        await choosePaths(page, [labelFile]);
        await page.waitForSelector('[data-testid="label-mismatch"]');
      },
      root: '[data-testid="label-import-dialog"]'
    },
    {
      name: 'figure-export-settings',
      open: async () => {
        await page.locator('[data-testid="export-menu"]').first().click();
        await page.locator('[data-testid="export-png"]').first().click();
      },
      root: '[data-testid="export-settings"]',
      close: () => page.locator('[data-testid="export-settings"] button[type="button"]').first().click()
    }
  ];

  for (const theme of ['dark', 'light']) {
    await step(`every dialog, menu and settings form is legible in the ${theme} theme`, async () => {
      if ((await page.evaluate(() => document.documentElement.classList.contains('dark'))) !== (theme === 'dark')) {
        await page.click('[data-menu="view"]');
        await page.click('[data-item="theme"]');
      }
      await page.waitForFunction((t) => document.documentElement.classList.contains(t), theme);
      const failed = [];
      for (const s of surfaces) {
        await s.open();
        await page.waitForSelector(s.ready ?? s.root, { timeout: 10000 });
        // colours are read as computed: not while a fade or the theme's transition runs
        await layoutSettled(page, s.root);
        await shot(page, `${theme}-${s.name}`);
        const bad = await contrastFailures(page, s.root);
        if (bad.length) failed.push(`${s.name}: ${JSON.stringify(bad.slice(0, 6))}`);
        if (s.close) await s.close();
        for (let i = 0; i < 3 && (await page.locator(`${s.root}, [role="dialog"], .menubar [role="menu"]`).count()) > 0; i++) await page.keyboard.press('Escape');
        assert.equal(await page.locator(s.root).count(), 0, `${s.name} did not close`);
      }
      assert.deepEqual(failed, [], failed.join('\n'));
    });
  }

  await step('Escape closes the topmost dialog only, wherever the focus is in it', async () => {
    await fromMenu('view', 'batch-analysis')();
    await page.waitForSelector('[data-testid="batch-dialog"]');
    await page.evaluate(() => void window.__QUARIVENT_SHELL_API__.dialog.ask('Replace the file?', { title: 'Replace', okLabel: 'Replace', cancelLabel: 'Cancel' }));
    await page.waitForSelector('[data-shell-dialog]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-shell-dialog]', { state: 'detached' });
    assert.equal(await page.locator('[data-testid="batch-dialog"]').count(), 1, 'the batch dialog closed with the message drawn over it');
    await page.focus('[data-testid="batch-metric"]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-testid="batch-dialog"]', { state: 'detached', timeout: 5000 });
    // the dialog that opened it gets the focus back
    await page.click('[data-testid="cluster-open"]');
    await page.waitForSelector('[data-testid="cluster-dialog"]');
    await page.focus('[data-testid="cluster-k"]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-testid="cluster-dialog"]', { state: 'detached', timeout: 5000 });
    assert.equal(await page.evaluate(() => document.activeElement?.dataset?.testid), 'cluster-open');
  });

  await step('no script errors', async () => {
    assert.deepEqual(errors, []);
  });
}, { pageErrors: false, cleanup: () => rmSync(outDir, { recursive: true, force: true }) });
