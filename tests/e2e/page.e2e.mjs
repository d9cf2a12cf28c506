// The page in headless Chromium over the loopback bridge: the layout shows,
// theme and language switch and survive a reload, a failing call shows its
// localised message, and the preferences dialog saves and resets.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve` (URL with its token);
// without it the test starts build/quarivent --serve itself with a fresh data
// folder. Screenshots go to build/e2e-screenshots/.
import assert from 'node:assert/strict';
import { run, screenshots } from './harness.mjs';

const shot = screenshots('page');

const menu = async (page, id, item) => {
  await page.click(`[data-menu="${id}"]`);
  await page.click(`[data-item="${item}"]`);
};

await run('page', async ({ page, errors, step }) => {
  // the first-run notice and an automatic update check may not block the page
  await page.waitForTimeout(300);

  await step('layout shows menus, sidebar, plot area and statistics panel', async () => {
    for (const sel of ['nav.menubar', '[data-testid="sidebar-files"]', '[data-testid="sidebar-gates"]', '[data-testid="plot-area"]', '[data-testid="stats-panel"]']) {
      assert.ok(await page.isVisible(sel), sel);
    }
    assert.equal(await page.textContent('[data-menu="file"]').then((s) => s.trim()), 'File');
    assert.equal(await page.title(), 'Quarivent FCS');
    assert.deepEqual(errors, []);
    await shot(page, 'layout');
  });

  await step('statistics panel collapses and expands', async () => {
    await page.click('[data-testid="stats-panel"] .chevron');
    assert.equal(await page.isVisible('[data-testid="stats-panel"] .content'), false);
    await page.click('[data-testid="stats-panel"] .chevron');
    assert.ok(await page.isVisible('[data-testid="stats-panel"] .content'));
  });

  await step('theme switches and survives a reload', async () => {
    await page.click('[data-menu="file"]');
    await page.click('[data-item="preferences"]');
    await page.selectOption('select[name="theme"]', 'light');
    assert.equal(await page.evaluate(() => document.documentElement.className), 'light');
    await page.selectOption('select[name="theme"]', 'dark');
    await page.keyboard.press('Escape');
    await page.reload();
    await page.waitForSelector('[data-testid="plot-area"]');
    assert.equal(await page.evaluate(() => document.documentElement.className), 'dark');
    await menu(page, 'view', 'theme');
    assert.equal(await page.evaluate(() => document.documentElement.className), 'light');
    await page.reload();
    await page.waitForSelector('[data-testid="plot-area"]');
    assert.equal(await page.evaluate(() => document.documentElement.className), 'light');
    await shot(page, 'light');
  });

  await step('language switches and survives a reload', async () => {
    await menu(page, 'file', 'preferences');
    await page.selectOption('select[name="language"]', 'de');
    assert.equal(await page.textContent('#prefs-title'), 'Einstellungen');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    await page.keyboard.press('Escape');
    await page.reload();
    await page.waitForSelector('[data-testid="plot-area"]');
    assert.equal((await page.textContent('[data-menu="file"]')).trim(), 'Datei');
    assert.equal(await page.textContent('[data-testid="sidebar-files"] .empty'), 'Keine Dateien geöffnet');
    await shot(page, 'german');
  });

  await step('a failing call shows its localised message', async () => {
    // The release feed answers with a back-end failure the page knows.
    await page.route('**/ipc/plugin:updater*', (route) =>
      route.fulfill({
        status: 200,
        contentType: 'application/json',
        body: JSON.stringify({ error: 'Could not read /var/feed/latest.json: No such file or directory (os error 2)' })
      })
    );
    await menu(page, 'help', 'updates');
    await page.waitForSelector('[data-testid="update-dialog"]');
    assert.equal(await page.textContent('#update-title'), 'Die Suche nach Aktualisierungen ist fehlgeschlagen');
    assert.equal(
      await page.textContent('[data-testid="update-error"]'),
      '/var/feed/latest.json konnte nicht gelesen werden: No such file or directory (os error 2)'
    );
    await shot(page, 'failed-call');
  });
  await page.unroute('**/ipc/plugin:updater*');
  if (await page.isVisible('[data-testid="update-dialog"] button')) await page.click('[data-testid="update-dialog"] button');

  await step('preferences dialog saves and resets', async () => {
    await menu(page, 'file', 'preferences');
    await page.fill('input[name="defaultHistogramBins"]', '512');
    await page.press('input[name="defaultHistogramBins"]', 'Tab');
    await page.selectOption('select[name="defaultBackground"]', 'black');
    // out of range: not taken
    await page.fill('input[name="defaultMaxEvents"]', '5');
    await page.press('input[name="defaultMaxEvents"]', 'Tab');
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('quarivent-preferences')));
    assert.equal(stored.defaultHistogramBins, 512);
    assert.equal(stored.defaultBackground, 'black');
    assert.equal(stored.defaultMaxEvents, 50000);
    await page.keyboard.press('Escape');
    await page.reload();
    await page.waitForSelector('[data-testid="plot-area"]');
    await menu(page, 'file', 'preferences');
    assert.equal(await page.inputValue('input[name="defaultHistogramBins"]'), '512');
    await shot(page, 'preferences');
    await page.click('[data-testid="preferences-reset"]');
    assert.equal(await page.inputValue('input[name="defaultHistogramBins"]'), '256');
    assert.equal(await page.inputValue('select[name="defaultBackground"]'), 'white');
    // reset returns the language to the system's (English here)
    assert.equal(await page.textContent('#prefs-title'), 'Preferences');
    const after = await page.evaluate(() => JSON.parse(localStorage.getItem('quarivent-preferences')));
    assert.deepEqual(after, { defaultMaxEvents: 50000, defaultHistogramBins: 256, autoSaveInterval: 30, defaultDpi: 150, defaultBackground: 'white' });
  });
}, { page: { testHooks: false }, pageErrors: false, closeDialogs: false });
