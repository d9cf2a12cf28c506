// The gate tree in the page, in headless Chromium over the loopback bridge, on
// the Gating-ML compliance file and its events: gates read from Gating-ML are
// counted per file exactly as the published results say (gates on channels
// with a gain included), the import's outcome is its dialog's result, a file
// whose $PnR is damaged says so in its warnings, a boolean gate made
// in the list counts the events both operands hold, renames and additions
// undo and redo, and the tree goes out as a gate template and as Gating-ML and
// comes back into another file with the same counts.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve` (URL with its token);
// without it the test starts build/quarivent --serve itself with a fresh data
// folder. Screenshots go to build/e2e-screenshots/.
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, gateCounts, openFiles, run, screenshots, sharedData } from './harness.mjs';

const gmlDir = sharedData('gatingml', 'QUARIVENT_SHARED_GATINGML');
const data1 = join(gmlDir, 'data1.fcs');
const gates1 = join(gmlDir, 'gates1.xml');
/** Events in a published result, one 0 or 1 per line. */
const expectedMask = (id) => {
  const f = join(gmlDir, 'expected', 'set_1', `Results_${id}.txt`);
  return existsSync(f) ? readFileSync(f, 'utf8').split(/\s+/).filter(Boolean).map(Number) : null;
};

const shot = screenshots('gates');

const work = mkdtempSync(join(tmpdir(), 'quarivent-gates-files-'));
// The same events under another name: a second file whose counts must match.
const other = join(work, 'other.fcs');
copyFileSync(data1, other);
// One flipped byte in a log channel's range: "1024" becomes "1O24".
const damaged = join(work, 'damaged-range.fcs');
{
  const bytes = readFileSync(data1);
  const at = bytes.indexOf('$P3R\\1024\\', 0, 'latin1');
  assert.ok(at > 0, 'data1.fcs has no $P3R of 1024');
  bytes[at + 6] = 'O'.charCodeAt(0);
  writeFileSync(damaged, bytes);
}

await run('gates', async ({ page, errors, step }) => {
  const gatesIn = () =>
    page.evaluate(() =>
      window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => ({
        id: g.id,
        name: g.name,
        type: g.gate.type,
        channels: [g.gate.channel, g.gate.x_channel, g.gate.y_channel].filter(Boolean).map((c) => c.name)
      }))
    );
  /** name → count on a file, once every gate has a result or an error there. */
  const countsOn = (path) => gateCounts(page, path);
  /** The import's result dialog: its text, after a screenshot; then closed with OK. */
  const importGatingMl = async (xml, shotName = null) => {
    await page.click('[data-testid="import-gatingml"]');
    await choosePaths(page, [xml]);
    const dialog = page.locator('[data-testid="page-dialog"]');
    await dialog.waitFor({ timeout: 30000 });
    // Gates drawn in another compensation ask first.
    const asked = dialog.locator('button', { hasText: 'Switch and import' });
    if (await asked.count()) {
      await asked.click();
      await page.locator('[data-testid="page-dialog"] h2', { hasText: 'Gating-ML import' }).waitFor({ timeout: 30000 });
    }
    assert.equal(await dialog.locator('h2').textContent(), 'Gating-ML import');
    const text = await dialog.locator('.text').textContent();
    // The outcome is where the analyst is looking, not at the bottom of the sidebar.
    assert.equal(await page.locator('[data-testid="gate-message"]').count(), 0, 'the import also left a sidebar notice');
    if (shotName) await shot(page, shotName);
    await dialog.locator('button', { hasText: 'OK' }).click();
    await dialog.waitFor({ state: 'detached' });
    return text;
  };
  let firstCounts = null;
  let firstShapeNames = [];

  await step('gates read from Gating-ML are counted as the published results say', async () => {
    await openFiles(page, [data1]);
    await page.waitForSelector('[data-testid="import-gatingml"]');
    const message = await importGatingMl(gates1, 'import-result');
    assert.match(message, /^Imported \d+ of \d+ gates\. Skipped:\n/);
    assert.match(message, /\nQuadrant1, Quadrant2: a Gating-ML quadrant gate/);
    const counts = await countsOn(data1);
    const gates = await gatesIn();
    assert.ok(gates.length >= 5, `only ${gates.length} gates imported: ${message}`);
    // The published counts divide linear channels by their $PnG; the import
    // converts the document's coordinates, so those gates count alike.
    const keywords = await page.evaluate((p) => window.__QUARIVENT_SHELL_API__.invoke('get_fcs_keywords', { path: p }), data1);
    const kw = new Map((Array.isArray(keywords) ? keywords : keywords.keywords).map((k) => (Array.isArray(k) ? k : [k.key, k.value])));
    const scaled = new Set();
    for (let i = 1; kw.has(`$P${i}N`); i++) {
      const gain = Number(kw.get(`$P${i}G`) ?? 1);
      if (String(kw.get(`$P${i}E`) ?? '0,0').startsWith('0') && gain !== 1) scaled.add(kw.get(`$P${i}N`));
    }
    assert.ok(scaled.size > 0);
    let compared = 0;
    let gained = 0;
    for (const g of gates) {
      const mask = expectedMask(g.name);
      if (!mask) continue;
      assert.equal(counts[g.name], mask.reduce((a, b) => a + b, 0), `count of ${g.name}`);
      compared += 1;
      if (g.channels.some((c) => scaled.has(c))) gained += 1;
    }
    assert.ok(compared >= 4, `only ${compared} gates compared`);
    assert.ok(gained >= 4, `only ${gained} gates on channels with a gain compared`);
    const share = await page.textContent('[data-testid="gate-row"] [data-testid="gate-share"]');
    assert.match(share.trim(), /^\d+\.\d%/);
    await shot(page, 'imported');
  });

  await step('a boolean gate built in the list counts the events both operands hold', async () => {
    await page.click('[data-testid="boolean-toggle"]');
    await page.check('[data-testid="boolean-builder"] label.choice:has-text("Ellipse1") input');
    await page.check('[data-testid="boolean-builder"] label.choice:has-text("Polygon1") input');
    await page.click('[data-testid="boolean-create"]');
    const a = expectedMask('Ellipse1');
    const b = expectedMask('Polygon1');
    const both = a.reduce((n, v, i) => n + (v && b[i] ? 1 : 0), 0);
    const counts = await countsOn(data1);
    assert.equal(counts['Ellipse1 AND Polygon1'], both);
    firstCounts = counts;
  });

  await step('dragging a gate onto another makes it a child, counted inside its parent', async () => {
    const box = async (name) => page.locator('[data-testid="gate-row"]', { has: page.locator(`[data-testid="gate-name"]:text-is("${name}")`) }).boundingBox();
    const from = await box('Polygon2');
    const to = await box('Range2');
    await page.mouse.move(from.x + 60, from.y + 8);
    await page.mouse.down();
    await page.mouse.move(from.x + 60, from.y + 20, { steps: 3 });
    await page.mouse.move(to.x + 60, to.y + 8, { steps: 5 });
    await page.mouse.up();
    const tree = await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      return Object.fromEntries(s.gates.map((g) => [g.name, g.parentId ? s.find(g.parentId).name : null]));
    });
    assert.equal(tree.Polygon2, 'Range2');
    const a = expectedMask('Polygon2');
    const b = expectedMask('Range2');
    const counts = await countsOn(data1);
    assert.equal(counts.Polygon2, a.reduce((n, v, i) => n + (v && b[i] ? 1 : 0), 0));
    const share = await page.locator('[data-testid="gate-row"]', { hasText: 'Polygon2' }).locator('[data-testid="gate-share"]').textContent();
    assert.match(share.trim(), /^\d+\.\d% of parent$/);
    firstCounts = counts;
  });

  await step('renaming and moving undo and redo', async () => {
    const row = page.locator('[data-testid="gate-row"]', { hasText: 'Ellipse1 AND Polygon1' });
    await row.locator('[data-testid="gate-name"]').dblclick();
    await page.fill('[data-testid="gate-rename"]', 'Big and bright');
    await page.press('[data-testid="gate-rename"]', 'Enter');
    await page.waitForSelector('[data-testid="gate-name"]:text-is("Big and bright")');
    await page.keyboard.press('Control+z');
    await page.waitForSelector('[data-testid="gate-name"]:text-is("Ellipse1 AND Polygon1")');
    await page.keyboard.press('Control+z');
    // the move under Range2 is the step before the rename
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.find((g) => g.name === 'Polygon2').parentId === null);
    await page.keyboard.press('Control+Shift+z');
    await page.keyboard.press('Control+Shift+z');
    await page.waitForSelector('[data-testid="gate-name"]:text-is("Big and bright")');
    const counts = await countsOn(data1);
    assert.equal(counts['Big and bright'], firstCounts['Ellipse1 AND Polygon1']);
    assert.equal(counts.Polygon2, firstCounts.Polygon2);
    assert.equal(await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      return s.find(s.gates.find((g) => g.name === 'Polygon2').parentId)?.name;
    }), 'Range2');
    firstCounts = counts;
    firstShapeNames = (await gatesIn()).filter((g) => g.type !== 'boolean').map((g) => g.name);
    await shot(page, 'after-redo');
  });

  await step('the tree goes out as a template and as Gating-ML', async () => {
    await page.click('[data-testid="export-template"]');
    await choosePaths(page, [join(work, 'tree.qvr')]);
    await page.click('[data-testid="export-gatingml"]');
    await choosePaths(page, [join(work, 'tree.xml')]);
    await page.waitForSelector('[data-testid="gate-message"] span:has-text("Wrote")');
    const text = await page.textContent('[data-testid="gate-message"] span');
    assert.match(text, /^Wrote \d+ gates\./);
    for (let i = 0; i < 50 && !existsSync(join(work, 'tree.qvr')); i++) await page.waitForTimeout(100);
    const template = JSON.parse(readFileSync(join(work, 'tree.qvr'), 'utf8'));
    assert.equal(template.length, Object.keys(firstCounts).length);
    const xml = readFileSync(join(work, 'tree.xml'), 'utf8');
    assert.match(xml, /<gating:Gating-ML/);
    // The page's UUIDs go out as valid identifiers (an NCName, once each), and every reference names one.
    const ids = [...xml.matchAll(/ (?:gating|transforms):id="([^"]*)"/g)].map((m) => m[1]);
    const refs = [...xml.matchAll(/ gating:(?:parent_id|ref)="([^"]*)"/g)].map((m) => m[1]);
    assert.ok(ids.length > 0 && refs.length > 0);
    for (const id of ids) assert.match(id, /^[A-Za-z_][A-Za-z0-9_.-]*$/);
    assert.equal(new Set(ids).size, ids.length);
    for (const r of refs) assert.ok(ids.includes(r), r);
  });

  await step('another file takes the template and the Gating-ML back with the same counts', async () => {
    await openFiles(page, [other]);
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, other);
    await page.click('[data-testid="clear-gates"]');
    await page.click('[data-testid="import-template"]');
    await choosePaths(page, [join(work, 'tree.qvr')]);
    const fromTemplate = await countsOn(other);
    assert.deepEqual(fromTemplate, firstCounts);
    const parentOf = () =>
      page.evaluate(() => {
        const s = window.__QUARIVENT_PAGE_STORES__.gates;
        return s.find(s.gates.find((g) => g.name === 'Polygon2').parentId)?.name ?? null;
      });
    assert.equal(await parentOf(), 'Range2');
    await shot(page, 'template-on-other-file');

    await page.click('[data-testid="clear-gates"]');
    await page.click('[data-testid="gate-message"] button');
    const message = await importGatingMl(join(work, 'tree.xml'));
    assert.match(message, /^Imported \d+/);
    const fromGml = await countsOn(other);
    // Boolean gates come back as their written operands, which the import
    // reports but does not rebuild; every shape gate comes back by name.
    const shapes = firstShapeNames;
    assert.ok(shapes.length >= 5);
    for (const n of shapes) assert.equal(fromGml[n], firstCounts[n], `count of ${n} after Gating-ML`);
    assert.equal(await parentOf(), 'Range2');
  });

  await step('a file whose $PnR is damaged names it in its warnings', async () => {
    await openFiles(page, [damaged]);
    const notice = page.locator('[data-testid="file-warning"]', { hasText: 'damaged-range.fcs' });
    await notice.waitFor({ timeout: 30000 });
    const text = await notice.textContent();
    assert.match(text, /Some parameter keywords of this file are missing or cannot be read, so defaults were used: parameter 3 \(FL1-H\): \$P3R “1O24” cannot be read, 262144 is used\./);
    await shot(page, 'damaged-range-warning');
  });

  assert.deepEqual(errors, []);
}, { page: { ready: '[data-testid="gate-list"]' }, pageErrors: false, closeDialogs: false, cleanup: () => rmSync(work, { recursive: true, force: true }) });
