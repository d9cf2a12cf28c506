// Timing of the Copilot's "Apply all" over 30 proposed gates on a
// 1,000,000-event file, through the served page and the real back end (goal
// 2 s). Apply all counts the gates once at the end; the same steps applied
// one by one count after each, and both must end with the same counts.
// Run: node bench/page/copilot_apply_all_bench.mjs   (needs build/quarivent)
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { launchBrowser, openFiles, openPage, startServer, writeFcsFloat, seededNormal } from '../../tests/e2e/harness.mjs';

const EVENTS = 1_000_000;
const GATES = 30;
const dir = mkdtempSync(join(tmpdir(), 'quarivent-apply-all-'));
const file = join(dir, 'million.fcs');
const normal = seededNormal(11);
const rows = new Array(EVENTS);
for (let i = 0; i < EVENTS; i++) rows[i] = [50000 + 15000 * normal(), 40000 + 12000 * normal(), 1000 + 800 * normal(), 2000 + 900 * normal()];
writeFcsFloat(file, ['FSC-A', 'SSC-A', 'FL1-A', 'FL2-A'], rows);
rows.length = 0;

// 30 steps: ten scatter boxes, each with a marker range and a box below it.
function steps() {
  const out = [];
  for (let k = 0; k < GATES / 3; k++) {
    const lo = 20000 + k * 3000;
    out.push({ type: 'create_gate', definition: { name: `Box ${k}`, gate_type: 'rectangle', x_parameter_index: 0, y_parameter_index: 1, gate_id: `g-box${k}`, coordinates: { x_min: lo, x_max: lo + 40000, y_min: 10000, y_max: 70000 } } });
    out.push({ type: 'create_gate', definition: { name: `Pos ${k}`, gate_type: 'range', x_parameter_index: 2, parent_gate_name: `Box ${k}`, parent_gate_id: `g-box${k}`, coordinates: { min: 800 + k * 50, max: 5000 } } });
    out.push({ type: 'create_gate', definition: { name: `Inner ${k}`, gate_type: 'rectangle', x_parameter_index: 2, y_parameter_index: 3, parent_gate_name: `Pos ${k}`, coordinates: { x_min: 900, x_max: 4000, y_min: 1000, y_max: 4000 } } });
  }
  return out;
}

const server = await startServer('apply-all-bench', { args: ['--test-commands'] });
const browser = await launchBrowser();
try {
  const { page } = await openPage(browser, { url: server.url });
  await openFiles(page, [file], { wait: true, timeout: 120000 });
  await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.info?.total_events > 0, null, { timeout: 120000 });

  const runOnce = (mode, list) =>
    page.evaluate(
      async ([mode, list]) => {
        const { approval } = window.__QUARIVENT_COPILOT__;
        const gates = window.__QUARIVENT_PAGE_STORES__.gates;
        gates.clearGates();
        const store = { states: {}, errors: {}, created: {} };
        const book = approval.stepBookOf(store, 'bench');
        const env = { ...approval.stepEnvironment(), conversationId: 'bench', assistant: null };
        const path = window.__QUARIVENT_PAGE_STORES__.files.activeFile.path;
        const t0 = performance.now();
        if (mode === 'all') await approval.applyAll(list, book, env);
        else for (let i = 0; i < list.length; i++) await approval.applyOne(list, i, book, env);
        const ms = performance.now() - t0;
        const counts = gates.gates.map((g) => [g.name, gates.getGateResult(g.id, path)?.count ?? null]);
        return { ms, counts, errors: store.errors };
      },
      [mode, list]
    );

  const list = steps();
  await runOnce('all', list); // warm the caches
  const all = [];
  for (let i = 0; i < 5; i++) all.push(await runOnce('all', list));
  const each = await runOnce('each', list);
  for (const r of [...all, each]) assert.deepEqual(r.errors, {});
  assert.deepEqual(all[0].counts, each.counts, 'Apply all counts differ from counting after each step');
  assert.ok(all[0].counts.every(([, c]) => Number.isInteger(c)), JSON.stringify(all[0].counts));
  const ms = all.map((r) => r.ms).sort((a, b) => a - b);
  console.log(`Apply all, ${GATES} gates, ${EVENTS} events: median ${ms[2].toFixed(0)} ms, max ${ms[4].toFixed(0)} ms (goal 2000 ms)`);
  console.log(`applied one by one, counting after each: ${each.ms.toFixed(0)} ms`);
} finally {
  await browser.close();
  await server.stop();
  rmSync(dir, { recursive: true, force: true });
}
