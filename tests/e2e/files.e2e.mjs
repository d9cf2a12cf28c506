// Files and compensation in the page, in headless Chromium over the loopback
// bridge, on real files of the shared data: two files open with their event
// counts and compensation badges, a typed coefficient reaches the next data
// command, single-stain controls fill the matrix, keywords list and filter,
// closing a file evicts it, and a file of two data sets says so.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve` (URL with its token);
// without it the test starts build/quarivent --serve itself with a fresh data
// folder. Screenshots go to build/e2e-screenshots/.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { choosePaths, fileItem, openFiles, run, screenshots, sharedData } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const controls = ['Red B Stained Control_003', 'Red A Stained Control_004', 'Blue B Stained Control_005', 'Green A Stained Control_006'].map((n) =>
  join(fcsDir, 'compensation', `Compensation Controls_${n}.fcs`)
);
const stained = controls[2]; // carries its own SPILL matrix
const plain = join(fcsDir, 'instruments', 'Cytek xP5.fcs'); // no spillover keywords
const unreadable = join(fcsDir, 'instruments', 'Accuri - C6.fcs'); // its $SPILLOVER names a channel "3"
const twoDataSets = join(fcsDir, 'instruments', 'Beckman Coulter - Gallios.LMD'); // $NEXTDATA leads to a second data set

const shot = screenshots('files');

const item = fileItem;

// The test hooks let the checks read the page's stores and call the back end as the page does.
await run('files', async ({ page, errors, step, server }) => {
  const calls = [];
  page.on('request', (r) => {
    const m = r.url().match(/\/ipc\/([A-Za-z0-9_:|]+)/);
    if (m) calls.push({ command: m[1], body: r.postData() ?? '' });
  });
  await page.goto(server.url);
  await page.waitForSelector('[data-testid="plot-area"]');
  await page.waitForTimeout(300);
  const stores = (fn, arg) => page.evaluate(fn, arg);
  const histogram = (args) =>
    page.evaluate((a) => window.__QUARIVENT_SHELL_API__.invoke('get_histogram_data', a), args);

  await step('two real files open with event counts and compensation badges', async () => {
    await openFiles(page, [stained, plain, unreadable]);
    await page.waitForSelector(item(unreadable));
    assert.equal(await page.locator('[data-testid="file-item"]').count(), 3);
    assert.equal((await page.textContent(`${item(unreadable)} [data-testid="file-events"]`)).trim(), '60.7K events');
    await page.waitForSelector(`${item(unreadable)} [data-testid="file-comp-unreadable"]`);
    const box = (await page.textContent('[data-testid="file-warning"]')).replace(/\s+/g, ' ');
    assert.ok(box.includes('Accuri - C6.fcs'), box);
    assert.ok(box.includes('The spillover matrix in this file ($SPILLOVER) could not be read: channel “3” is not a parameter of this file. Compensation was not applied.'), box);
    assert.equal((await page.textContent(`${item(stained)} [data-testid="file-events"]`)).trim(), '5.0K events');
    assert.equal((await page.textContent(`${item(plain)} [data-testid="file-events"]`)).trim(), '23.1K events');
    await page.waitForSelector(`${item(stained)} [data-testid="file-comp-on"]`);
    assert.equal(await page.locator(`${item(plain)} [data-testid^="file-comp"]`).count(), 0);
    // opening the same file again under another spelling makes no second entry
    await openFiles(page, [stained.replace('/compensation/', '/compensation/./')]);
    await page.waitForTimeout(200);
    assert.equal(await page.locator('[data-testid="file-item"]').count(), 3);
    assert.equal(await page.textContent('[data-testid="file-info-bar"]').then((s) => s.includes('Blue B Stained')), true);
    await shot(page, 'two-files');
  });

  await step('a typed coefficient reaches the next data command', async () => {
    await page.click('[data-testid="toggle-comp-panel"]');
    await page.waitForSelector('[data-testid="comp-matrix"]');
    const before = await stores(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs());
    assert.deepEqual(before.spilloverChannels, ['Red B-A', 'Red A-A', 'Blue B-A', 'Green A-A']);
    const cell = '[data-testid="comp-cell"][data-row="0"][data-col="1"]';
    // out of range and letters change nothing
    for (const text of ['1.5', 'abc']) {
      await page.click(cell);
      await page.fill('[data-testid="comp-cell-input"]', text);
      await page.press('[data-testid="comp-cell-input"]', 'Enter');
    }
    assert.deepEqual(await stores(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs()), before);
    await page.click(cell);
    await page.fill('[data-testid="comp-cell-input"]', '0.25');
    await page.press('[data-testid="comp-cell-input"]', 'Enter');
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs().spilloverValues?.[1] === 0.25);
    assert.equal((await page.textContent(cell)).trim(), '0.250');
    await page.waitForSelector(`${item(stained)} [data-testid="file-comp-edited"]`);
    const after = await stores(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs());
    const expected = [...before.spilloverValues];
    expected[1] = 0.25;
    assert.deepEqual(after.spilloverValues, expected);
    const sent = calls.filter((c) => c.command === 'modify_spillover_value');
    assert.equal(sent.length, 1);
    // Red A-A compensated with the edited matrix differs from the file's own
    const base = { path: stained, parameterIndex: 7, bins: 64, axisMin: -1000, axisMax: 50000 };
    const own = await histogram({ ...base, ...before });
    const edited = await histogram({ ...base, ...after });
    assert.notDeepEqual(edited.counts, own.counts);
    await shot(page, 'edited-coefficient');
  });

  await step('single-stain controls fill the table', async () => {
    await page.click('[data-testid="comp-auto"]');
    await page.waitForSelector('[data-testid="auto-comp-dialog"]');
    await page.click('[data-testid="auto-add-controls"]');
    await choosePaths(page, controls);
    await page.waitForSelector('[data-testid="auto-controls"] li >> nth=3');
    const guessed = await page.$$eval('[data-testid="auto-control-channel"]', (s) => s.map((x) => x.value));
    assert.deepEqual(guessed, ['Red B-A', 'Red A-A', 'Blue B-A', 'Green A-A']);
    await page.click('[data-testid="auto-calculate"]');
    await page.waitForSelector('[data-testid="auto-result-matrix"], [data-testid="auto-error"]');
    // the text is read only when the error shows: a selector that finds nothing waits out its timeout
    if (await page.isVisible('[data-testid="auto-error"]')) assert.fail(`auto-compensation error: ${await page.textContent('[data-testid="auto-error"]')}`);
    assert.equal(await page.locator('[data-testid="auto-diagnostics"] tbody tr').count(), 4);
    await shot(page, 'auto-compensation');
    await page.click('[data-testid="auto-apply"]');
    await page.waitForSelector('[data-testid="auto-comp-dialog"]', { state: 'detached' });
    const args = await stores(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs());
    assert.deepEqual(args.spilloverChannels, ['Red B-A', 'Red A-A', 'Blue B-A', 'Green A-A']);
    assert.deepEqual([0, 5, 10, 15].map((i) => args.spilloverValues[i]), [1, 1, 1, 1]);
    const cells = await page.$$eval('[data-testid="comp-cell"]', (c) => c.map((x) => x.textContent.trim()));
    assert.equal(cells.length, 12);
    assert.notDeepEqual(cells, cells.map(() => '0.000'));
    await page.waitForSelector(`${item(stained)} [data-testid="file-comp-edited"]`);
    await shot(page, 'computed-matrix');
  });

  await step('FMO controls give a threshold per missing channel', async () => {
    await page.click('[data-testid="comp-auto"]');
    await page.click('[data-testid="auto-mode-fmo"]');
    await page.click('[data-testid="auto-add-fmo"]');
    await choosePaths(page, [controls[0], controls[3]]);
    await page.click('[data-testid="auto-calculate-fmo"]');
    await page.waitForSelector('[data-testid="auto-fmo-results"], [data-testid="auto-fmo-error"]');
    assert.equal(await page.isVisible('[data-testid="auto-fmo-error"]'), false);
    const rows = await page.$$eval('[data-testid="auto-fmo-results"] tbody tr', (r) => r.map((x) => [...x.cells].map((c) => c.textContent.trim())));
    assert.deepEqual(rows.map((r) => r[0]), ['Red B-A', 'Green A-A']);
    for (const r of rows) {
      assert.match(r[3], /^-?\d+\.\d$/);
      assert.ok(['Tight', 'Moderate', 'Wide'].includes(r[4]), r[4]);
    }
    await shot(page, 'fmo');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-testid="auto-comp-dialog"]', { state: 'detached' });
  });

  await step('keywords list and filter', async () => {
    await page.click('[data-testid="open-keywords"]');
    await page.waitForSelector('[data-testid="keywords-dialog"] tbody tr');
    await page.fill('[data-testid="keywords-dialog"] input', '$tot');
    assert.equal(await page.locator('[data-testid="keywords-dialog"] tbody tr').count(), 1);
    assert.match(await page.textContent('[data-testid="keywords-footer"]'), /^Showing 1 of \d+$/);
    await page.fill('[data-testid="keywords-dialog"] input', 'no such keyword');
    assert.equal(await page.textContent('[data-testid="keywords-footer"]'), 'No keywords match "no such keyword"');
    await shot(page, 'keywords');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-testid="keywords-dialog"]', { state: 'detached' });
  });

  await step('selected files form a group and leave it from the context menu', async () => {
    await page.click(item(stained));
    await page.click(item(plain), { modifiers: ['Control'] });
    await page.click(item(unreadable), { modifiers: ['Control'] });
    assert.match(await page.textContent('[data-testid="selection-bar"]'), /^\s*2 selected/);
    await page.click('text=+ New Group');
    await page.fill('[data-testid="page-dialog"] input', '  Day 0 controls  ');
    await page.click('[data-testid="page-dialog"] button.primary');
    await page.waitForSelector('.group-name');
    assert.equal(await page.textContent('.group-name'), 'Day 0 controls');
    assert.equal(await page.locator('.group [data-testid="file-item"]').count(), 2);
    assert.equal(await page.locator('[data-testid="selection-bar"]').count(), 0);
    await shot(page, 'group');
    await page.click(`.group ${item(plain)}`, { button: 'right' });
    await page.click('[role="menu"] >> text=Remove from group');
    assert.equal(await page.locator('.group [data-testid="file-item"]').count(), 1);
    await page.click('.group-header');
    assert.equal(await page.locator('.group [data-testid="file-item"]').count(), 0);
    await page.click('.group-header .close');
    assert.equal(await page.locator('.group').count(), 0);
    assert.equal(await page.locator('[data-testid="file-item"]').count(), 3);
  });

  await step('closing a file evicts it', async () => {
    await page.click(`${item(plain)} [data-testid="file-close"]`);
    await page.waitForSelector(item(plain), { state: 'detached' });
    // the eviction is sent after the entry goes; wait for it, not for a pause
    for (const start = Date.now(); !calls.some((c) => c.command === 'evict_fcs_file') && Date.now() - start < 10000; ) await new Promise((r) => setTimeout(r, 20));
    const evicted = calls.filter((c) => c.command === 'evict_fcs_file').map((c) => JSON.parse(c.body).path);
    assert.deepEqual(evicted, [plain]);
    assert.equal(await page.locator('[data-testid="file-item"]').count(), 2);
    assert.deepEqual(errors, []);
    await shot(page, 'closed');
  });

  await step('applying the matrix to all open files skips those it does not fit', async () => {
    if (!(await page.isVisible('[data-testid="comp-panel"]'))) await page.click('[data-testid="toggle-comp-panel"]');
    await page.click('[data-testid="comp-apply-all"]');
    const summary = (await page.textContent('[data-testid="comp-apply-all-summary"]')).replace(/\s+/g, ' ');
    assert.ok(summary.includes('Applied to: Compensation Controls_Blue B Stained Control_005.fcs.'), summary);
    assert.ok(summary.includes('Skipped, the matrix names channels these files do not have: Accuri - C6.fcs.'), summary);
    assert.equal(await page.locator(`${item(unreadable)} [data-testid^="file-comp-"]`).getAttribute('data-testid'), 'file-comp-unreadable');
    await shot(page, 'apply-all');
    // with one file left the button is gone
    await page.click(`${item(unreadable)} [data-testid="file-close"]`);
    await page.waitForSelector('[data-testid="comp-apply-all"]', { state: 'detached' });
  });

  await step('a file of two data sets says that only the first is read', async () => {
    await openFiles(page, [twoDataSets]);
    await page.waitForSelector(item(twoDataSets));
    const box = page.locator('[data-testid="file-warning"]', { hasText: 'Gallios.LMD' });
    await box.waitFor();
    const text = (await box.textContent()).replace(/\s+/g, ' ');
    assert.ok(text.includes('Data sets in this file: 2. Only the first is read; the others are left out.'), text);
    assert.equal((await page.textContent(`${item(twoDataSets)} [data-testid="file-events"]`)).trim(), '26.4K events');
    await shot(page, 'two-data-sets');
    await page.click(`${item(twoDataSets)} [data-testid="file-close"]`);
    await page.waitForSelector(item(twoDataSets), { state: 'detached' });
  });
}, { page: { url: null }, pageErrors: false });
