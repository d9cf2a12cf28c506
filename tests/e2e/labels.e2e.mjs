// Label import in headless Chromium over the loopback bridge, on a real file
// (Cytek xP5, 23,126 events) with a label file this test writes: the preview
// guesses the header and the label column, a file one row off is warned about
// with the header hint, and the import makes one root label gate per
// population whose counts (with the unlabelled events) add up to the file; a
// second import replaces the gates, and a saved and reopened workspace brings
// the label gates back with the same counts. Screenshots go to
// build/e2e-screenshots/.
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, openFiles, run, screenshots, sharedData } from './harness.mjs';

const xp5 = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'instruments', 'Cytek xP5.fcs');
const macs = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const macsEvents = 66165;
const events = 23126;
const shot = screenshots('labels');
const work = mkdtempSync(join(tmpdir(), 'quarivent-labels-files-'));

const names = ['T cells', 'B cells', 'NK cells', 'Monocytes'];
let text = 'event,cluster\n';
const truth = new Map();
const firstSeen = [];
for (let i = 0; i < events; i++) {
  const label = i % 11 === 0 ? '' : names[(i * 7) % 4];
  truth.set(label, (truth.get(label) ?? 0) + 1);
  if (label !== '' && !firstSeen.includes(label)) firstSeen.push(label);
  text += `${i},${label}\n`;
}
const labelFile = join(work, 'clusters.csv');
writeFileSync(labelFile, text);
const offByOne = join(work, 'no-header.csv');
writeFileSync(offByOne, text.split('\n').slice(1).join('\n'));

await run('labels', async ({ page, step }) => {
  const labelGates = () =>
    page.evaluate(() =>
      window.__QUARIVENT_PAGE_STORES__.gates.gates.filter((g) => g.gate.type === 'label').map((g) => ({ id: g.id, name: g.name, setId: g.gate.set_id, code: g.gate.code }))
    );
  const countsOf = (path) =>
    page.evaluate(async (p) => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      const out = {};
      for (const g of s.gates.filter((x) => x.gate.type === 'label')) {
        for (let i = 0; i < 200 && s.getGateResult(g.id, p)?.count === undefined; i++) await new Promise((r) => setTimeout(r, 50));
        out[g.name] = s.getGateResult(g.id, p)?.count;
      }
      return out;
    }, path);

  await step('the gate list offers Import Labels for the active file', async () => {
    await openFiles(page, [xp5]);
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, xp5, { timeout: 30000 });
    const button = page.locator('[data-testid="import-labels"]');
    assert.equal(await button.count(), 1, 'Import Labels button');
    assert.match(await button.getAttribute('title'), /FlowSOM, Phenograph/);
    await button.click();
    await page.waitForSelector('[data-testid="label-import-dialog"]');
    assert.equal((await page.textContent('#label-import-title')).trim(), 'Import Populations from Labels');
    assert.equal(await page.isDisabled('[data-testid="label-create"]'), true);
  });

  await step('a file without a header is one row off with the header on, and matches once it is off', async () => {
    await page.click('[data-testid="label-choose"]');
    await choosePaths(page, [offByOne]);
    await page.waitForSelector('[data-testid="label-rows"]');
    // The guess (no header) was followed at once: every row is data.
    assert.equal(await page.isChecked('[data-testid="label-header"]'), false);
    assert.equal((await page.textContent('[data-testid="label-rows"]')).trim(), '23,126 rows · ,-separated');
    await page.click('[data-testid="label-header"]');
    await page.waitForSelector('[data-testid="label-mismatch"]');
    const warn = await page.$$eval('[data-testid="label-mismatch"]', (els) => els.map((e) => e.textContent.trim()));
    assert.deepEqual(warn, [
      'This file has 23,125 rows but the FCS file has 23,126 events. Labels are matched to events by position, so these are not labels for this file.',
      'The difference is exactly one row — try the header setting above.'
    ]);
    assert.equal(await page.isDisabled('[data-testid="label-create"]'), true);
    await shot(page, 'one-off');
  });

  await step('the labelled file: header kept, the cluster column chosen, populations created', async () => {
    await page.click('[data-testid="label-choose"]');
    await choosePaths(page, [labelFile]);
    await page.waitForFunction(() => document.querySelector('[data-testid="label-file-name"]')?.textContent.trim() === 'clusters.csv');
    await page.waitForSelector('[data-testid="label-rows"]');
    assert.equal(await page.isChecked('[data-testid="label-header"]'), true);
    const chosen = await page.$$eval('[data-testid="label-column"]', (els) => els.findIndex((e) => e.checked));
    assert.equal(chosen, 1, 'the cluster column');
    assert.equal(await page.locator('[data-testid="label-mismatch"]').count(), 0);
    await shot(page, 'preview');
    await page.click('[data-testid="label-create"]');
    await page.waitForSelector('[data-testid="label-import-dialog"]', { state: 'detached' });
    const gates = await labelGates();
    // Codes, and so the gates, follow the order in which labels first appear.
    assert.deepEqual(gates.map((g) => g.name), firstSeen);
    const counts = await countsOf(xp5);
    let sum = truth.get('') ?? 0;
    for (const n of names) {
      assert.equal(counts[n], truth.get(n), `count of ${n}`);
      sum += counts[n];
    }
    assert.equal(sum, events);
    await shot(page, 'gates');
  });

  await step('importing the same column again replaces its gates', async () => {
    const before = await labelGates();
    await page.click('[data-testid="import-labels"]');
    await page.click('[data-testid="label-choose"]');
    await choosePaths(page, [labelFile]);
    await page.waitForSelector('[data-testid="label-rows"]');
    await page.click('[data-testid="label-create"]');
    await page.waitForSelector('[data-testid="label-import-dialog"]', { state: 'detached' });
    const after = await labelGates();
    assert.equal(after.length, before.length);
    assert.deepEqual(after.map((g) => g.name), before.map((g) => g.name));
    assert.ok(after.every((g, i) => g.setId === before[i].setId && g.id !== before[i].id));
  });

  await step('a saved workspace brings the label gates back with the same counts', async () => {
    const counts = await countsOf(xp5);
    const ws = join(work, 'labels.qvws');
    await page.click('[data-testid="workspace-save"]');
    await choosePaths(page, [ws]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isDirty);
    const saved = JSON.parse(readFileSync(ws, 'utf8'));
    assert.ok(Array.isArray(saved.labelSets) && saved.labelSets.length === 1, 'labelSets saved');
    await page.reload();
    await page.waitForSelector('[data-menu="file"]');
    await page.keyboard.press('Control+Shift+O');
    await choosePaths(page, [ws]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isBusy, null, { timeout: 30000 });
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.some((g) => g.gate.type === 'label'), null, { timeout: 30000 });
    assert.deepEqual(await countsOf(xp5), counts);
    await shot(page, 'reopened');
  });
  await step('Cluster…: k-means with 6 clusters makes label gates covering every event; a rerun replaces them', async () => {
    await openFiles(page, [macs]);
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, macs, { timeout: 30000 });
    const others = (await labelGates()).length;
    await page.click('[data-testid="cluster-open"]');
    await page.waitForSelector('[data-testid="cluster-dialog"]');
    assert.equal((await page.textContent('#cluster-title')).trim(), 'Cluster into Populations');
    const ticked = await page.$$eval('[data-testid="cluster-param"]', (els) => els.filter((e) => e.checked).map((e) => e.closest('label').textContent.trim()));
    assert.ok(ticked.length > 0 && ticked.every((x) => !/^(FSC|SSC)/i.test(x)), `markers only: ${ticked}`);
    await page.fill('[data-testid="cluster-k"]', '6');
    await page.selectOption('[data-testid="cluster-method"]', 'gmm');
    assert.equal(await page.locator('[data-testid="cluster-gmm-note"]').count(), 1);
    await page.selectOption('[data-testid="cluster-method"]', 'kmeans');
    await shot(page, 'cluster-dialog');
    await page.click('[data-testid="cluster-run"]');
    await page.waitForSelector('[data-testid="cluster-dialog"]', { state: 'detached', timeout: 60000 });
    const gates = (await labelGates()).slice(others);
    assert.equal(gates.length, 6);
    assert.ok(gates.every((g) => g.setId.startsWith('clusters-') && /^Cluster \d$/.test(g.name)));
    const counts = await countsOf(macs);
    const sum = gates.reduce((acc, g) => acc + counts[g.name], 0);
    assert.equal(sum, macsEvents, 'k-means assigns every event');
    await page.click('[data-testid="cluster-open"]');
    await page.fill('[data-testid="cluster-k"]', '6');
    await page.click('[data-testid="cluster-run"]');
    await page.waitForSelector('[data-testid="cluster-dialog"]', { state: 'detached', timeout: 60000 });
    const again = (await labelGates()).slice(others);
    assert.deepEqual(again.map((g) => g.name), gates.map((g) => g.name));
    assert.ok(again.every((g, i) => g.id !== gates[i].id));
    await shot(page, 'clustered');
  });
  // the steps share the open dialog: none is closed before a step
}, { page: { context: { deviceScaleFactor: 1 }, ready: '[data-menu="file"]' }, closeDialogs: false });
