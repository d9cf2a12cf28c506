// Workspaces in the page, in headless Chromium over the loopback bridge, on
// real files of the shared data: an analysis of two files with compensation
// gates and statistics columns is saved, the page reloaded and the workspace opened with every
// count unchanged; an edit is snapshotted after the preference's interval and
// offered after a reload; a workspace of a newer version keeps its unknown
// keys through a save; a workspace naming a moved file offers to locate it.
//
// The test starts its own `quarivent --serve` with a fresh data folder, since
// recovery snapshots live there. Screenshots go to build/e2e-screenshots/.
import { existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, openFiles, run, screenshots, sharedData } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const stained = join(fcsDir, 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs'); // carries SPILL
const other = join(fcsDir, 'compensation', 'Compensation Controls_Red A Stained Control_004.fcs');

const work = mkdtempSync(join(tmpdir(), 'quarivent-ws-e2e-'));
const dataDir = join(work, 'data');
mkdirSync(dataDir);

const shot = screenshots('workspace');

async function answer(page, label) {
  const button = page.locator('[data-testid="page-dialog"] button', { hasText: label });
  await button.first().waitFor({ timeout: 15000 });
  const text = await page.textContent('[data-testid="page-dialog"]');
  await button.first().click();
  return text;
}

await run('workspace', async ({ page, errors, step, server }) => {
  if (process.env.QV_E2E_CONSOLE) page.on('console', (m) => console.log(`console: ${m.text()}`));
  const ready = async () => {
    await page.waitForSelector('[data-testid="workspace-bar"]');
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__ && window.__QUARIVENT_PAGE_STORES__?.gates);
  };
  await page.goto(server.url);
  await ready();

  const state = () =>
    page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      const comp = s.compensation.snapshot();
      return {
        files: s.files.files.map((f) => ({ path: f.path, name: f.name })),
        active: s.files.activeFile?.path ?? null,
        comp: Object.fromEntries(Object.entries(comp).map(([p, c]) => [p, { isApplied: c.isApplied, channels: c.matrix?.channels ?? null }])),
        gates: s.gates.gates.map((g) => g.name),
        statsColumns: s.statsTable.store.columns.map((c) => c.id),
        statsSort: [s.statsTable.store.sortColumn, s.statsTable.store.sortDescending]
      };
    });
  const counts = async () => {
    await page.waitForFunction(
      () => {
        const s = window.__QUARIVENT_PAGE_STORES__;
        const paths = s.files.files.map((f) => f.path);
        return s.gates.gates.length > 0 && paths.every((p) => s.gates.gates.every((g) => s.gates.results[p]?.[g.id] || s.gates.errors[p]?.[g.id]));
      },
      null,
      { timeout: 60000 }
    );
    return page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      const out = {};
      for (const f of s.files.files) {
        out[f.path] = Object.fromEntries(s.gates.gates.map((g) => [g.name, s.gates.results[f.path]?.[g.id]?.count ?? `error: ${s.gates.errors[f.path]?.[g.id]}`]));
      }
      return out;
    });
  };
  const saved = join(work, 'run.qvws');
  let before = null;

  await step('an analysis of two real files with compensation, gates and statistics columns is saved', async () => {
    await openFiles(page, [stained, other]);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.files.files.length === 2);
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.compensation.snapshot()[p]?.isApplied === true, other, { timeout: 20000 });
    await page.evaluate(async () => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      s.files.renameFile(s.files.files[0].id, 'Blue B control');
      const cells = await s.gates.addGate({ type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 20000, x_max: 200000, y_min: 5000, y_max: 200000 }, 'Cells', null);
      await s.gates.addGate({ type: 'range', param_index: 5, min: 1000, max: 1e6 }, 'Bright', cells);
      const table = s.statsTable.store;
      table.setColumns([...table.columns].reverse().slice(1));
      table.setSort(table.columns[0].id, false);
    });
    before = { state: await state(), counts: await counts() };
    assert.equal(Object.keys(before.counts).length, 2);
    for (const c of Object.values(before.counts)) assert.ok(typeof c.Cells === 'number' && c.Cells > 0, JSON.stringify(before.counts));
    await page.click('[data-testid="workspace-save"]');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isDirty);
    const doc = JSON.parse(readFileSync(saved, 'utf8'));
    assert.equal(doc.version, 2);
    assert.deepEqual(doc.files.paths, [stained, other]);
    assert.deepEqual(doc.files.names, { [stained]: 'Blue B control' });
    assert.deepEqual(doc.gates.map((g) => g.name), ['Cells', 'Bright']);
    assert.equal(doc.compensation.files[other].isApplied, true);
    assert.equal(doc.statsTable.columns.length, before.state.statsColumns.length);
    assert.ok(before.state.statsColumns.length > 0);
    await shot(page, 'saved');
  });

  await step('after a reload the workspace opens with every count unchanged', async () => {
    await page.reload();
    await ready();
    assert.equal(await page.locator('[data-testid="page-dialog"]').count(), 0, 'a saved analysis offers no recovery');
    await page.keyboard.press('Control+Shift+O');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isBusy);
    const after = { state: await state(), counts: await counts() };
    assert.deepEqual(after, before);
    assert.equal(await page.evaluate(() => window.__QUARIVENT_WORKSPACE__.isDirty), false);
    assert.equal((await page.textContent('[data-testid="workspace-name"]')).trim(), 'run.qvws');
    await shot(page, 'reopened');
  });

  await step("an edit is snapshotted after the preference's interval and offered after a reload", async () => {
    await page.evaluate(async () => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      await s.gates.addGate({ type: 'range', param_index: 2, min: 0, max: 50000 }, 'Dim', null);
    });
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.isDirty);
    const snapshot = `${saved}.autosave`;
    for (let i = 0; i < 50 && !existsSync(snapshot); i++) await page.waitForTimeout(200);
    assert.ok(existsSync(snapshot), 'no snapshot written');
    assert.deepEqual(JSON.parse(readFileSync(snapshot, 'utf8')).gates.map((g) => g.name), ['Cells', 'Bright', 'Dim']);
    await page.reload();
    await ready();
    await page.click('[data-testid="workspace-load"]');
    await choosePaths(page, [saved]);
    const text = await answer(page, 'Yes');
    assert.match(text, /Recover unsaved changes\?/);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 3 && !window.__QUARIVENT_WORKSPACE__.isBusy);
    assert.equal(await page.evaluate(() => window.__QUARIVENT_WORKSPACE__.isDirty), true);
    assert.ok((await page.textContent('[data-testid="workspace-name"]')).includes('* run.qvws'));
  });

  await step('unsaved work of an analysis without a workspace is offered after a reload', async () => {
    await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      s.files.closeFiles(s.files.files.map((f) => f.id));
    });
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath === null);
    await openFiles(page, [other]);
    const orphan = join(dataDir, 'unsaved-analysis.autosave');
    for (let i = 0; i < 50 && !(existsSync(orphan) && readFileSync(orphan, 'utf8').includes(other)); i++) await page.waitForTimeout(200);
    await page.reload();
    await ready();
    const text = await answer(page, 'Yes');
    assert.match(text, /closed with unsaved work from .* \(1 file, 3 gates\)/);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.files.files.length === 1);
    // declining the next offer retires it
    await page.reload();
    await ready();
    await answer(page, 'No');
    for (let i = 0; i < 20 && readFileSync(orphan, 'utf8') !== '{"retired":true}'; i++) await page.waitForTimeout(100);
    assert.equal(readFileSync(orphan, 'utf8'), '{"retired":true}');
  });

  await step('a workspace of a newer version keeps its unknown keys through a save', async () => {
    const newer = join(work, 'newer.qvws');
    writeFileSync(
      newer,
      JSON.stringify(
        {
          cloudLink: { id: 'x-1' },
          version: 3,
          savedAt: '2026-01-01T00:00:00.000Z',
          savedBy: '9.0.0',
          files: { paths: [other], activeIndex: 0, pinned: true },
          gates: [
            { id: 'g1', name: 'Cells', gate: { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 0, x_max: 1e5, y_min: 0, y_max: 1e5 }, color: '#4fc3f7', parentId: null, glow: 2 },
            { id: 'g2', name: 'Blob', gate: { type: 'spline', knots: [1, 2, 3] }, color: '#ffffff', parentId: null }
          ],
          compensation: { isApplied: false, matrix: null, tuning: 'auto' },
          views: { layout: 'single', main: { plotType: 'dot', lens: 'fish' }, grid: [] },
          statsTable: { columns: [], scope: 'active', heat: true }
        },
        null,
        2
      )
    );
    await page.click('[data-testid="workspace-load"]');
    await choosePaths(page, [newer]);
    const warning = await answer(page, 'Open anyway');
    assert.match(warning, /saved by a newer version of Quarivent FCS \(9\.0\.0\)/);
    assert.match(warning, /Not shown in this version: cloudLink, files\.pinned, compensation\.tuning, statsTable\.heat, views\.main\.lens, gates\.glow\./);
    assert.match(warning, /1 gate is of a kind this version doesn't have, so it can't be counted here: Blob\./);
    await page.waitForSelector('[data-testid="workspace-newer"]');
    await shot(page, 'newer');
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => !window.__QUARIVENT_WORKSPACE__.isBusy && !window.__QUARIVENT_WORKSPACE__.isDirty);
    const doc = JSON.parse(readFileSync(newer, 'utf8'));
    assert.equal(doc.version, 3);
    assert.deepEqual(doc.cloudLink, { id: 'x-1' });
    assert.equal(doc.files.pinned, true);
    assert.equal(doc.compensation.tuning, 'auto');
    assert.equal(doc.statsTable.heat, true);
    assert.equal(doc.views.main.lens, 'fish');
    assert.equal(doc.gates.find((g) => g.id === 'g1').glow, 2);
    assert.deepEqual(doc.gates.find((g) => g.id === 'g2').gate, { type: 'spline', knots: [1, 2, 3] });
  });

  await step('a workspace naming a moved file offers to locate it', async () => {
    const moved = join(work, 'moved.qvws');
    const gone = join(work, 'old-place', 'Compensation Controls_Blue B Stained Control_005.fcs');
    writeFileSync(
      moved,
      JSON.stringify({ version: 2, files: { paths: [other, gone], activeIndex: 0, names: { [gone]: 'Blue B' } }, gates: [], groups: [{ id: 'a', name: 'Day 0', filePaths: [gone] }] })
    );
    await page.click('[data-testid="workspace-load"]');
    await choosePaths(page, [moved]);
    await page.waitForSelector('[data-testid="missing-files"]');
    assert.match(await page.textContent('[data-testid="missing-files"]'), /Missing Files \(1\)/);
    assert.match(await page.textContent('[data-testid="workspace-error"]'), /Could not open 1 file: Compensation Controls_Blue B Stained Control_005\.fcs/);
    await shot(page, 'missing');
    await page.click('[data-testid="locate-file"]');
    await choosePaths(page, [stained]);
    await page.waitForSelector('[data-testid="missing-files"]', { state: 'detached' });
    const s = await page.evaluate(() => {
      const st = window.__QUARIVENT_PAGE_STORES__.files;
      return { names: st.files.map((f) => f.name), groups: st.groups.map((g) => [g.name, g.fileIds.length]) };
    });
    assert.deepEqual(s, { names: ['Compensation Controls_Red A Stained Control_004.fcs', 'Blue B'], groups: [['Day 0', 1]] });
    assert.equal(await page.evaluate(() => window.__QUARIVENT_WORKSPACE__.isDirty), true);
  });

  await step('no script errors', async () => {
    assert.deepEqual(errors, []);
  });
}, {
  server: { dataDir },
  page: {
    url: null,
    init: () => {
      // snapshots two seconds after the last edit
      if (!localStorage.getItem('quarivent-preferences')) localStorage.setItem('quarivent-preferences', JSON.stringify({ autoSaveInterval: 2 }));
    }
  },
  pageErrors: false,
  closeDialogs: false,
  cleanup: () => rmSync(work, { recursive: true, force: true })
});
