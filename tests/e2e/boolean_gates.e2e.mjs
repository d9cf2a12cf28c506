// Boolean gates proposed in a Copilot turn, in headless Chromium over the
// loopback bridge with a scripted model service and the real gate-tool
// executor: a real file with two hand-drawn gates in a saved workspace; the
// turn proposes an "or" and a "not" gate and lists the gates, which reports
// both as pending; the approval list shows both, and approving creates them
// with the ids the turn gave them and the counts the back end computes for
// the same combinations.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, drawPolygon, fileItem, gateCounts, openFiles, run, screenshots, sharedData, showScatter, startFakeProvider, useFakeClaude } from './harness.mjs';

const accuri = join(sharedData('fcs/instruments'), 'Accuri - C6.fcs');
const shot = screenshots('boolean-gates');
const KEY = 'sk-e2e-fake';
const work = mkdtempSync(join(tmpdir(), 'quarivent-boolean-gates-'));
const saved = join(work, 'boolean.qvws');

const fake = await startFakeProvider(KEY);

await run('boolean-gates', async ({ page, step }) => {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  const gates = () => page.evaluate(() => JSON.parse(JSON.stringify(window.__QUARIVENT_PAGE_STORES__.gates.gates)));
  const msg = '[data-testid="message-assistant"]';
  let cells = null;
  let large = null;
  let ids = null;

  await step('a real file, two hand-drawn gates and the workspace saved', async () => {
    await useFakeClaude(page, KEY);
    await openFiles(page, [accuri], { wait: true });
    await page.click(fileItem(accuri));
    const names = (await invoke('get_fcs_info', { path: accuri })).parameters.map((p) => p.short_name);
    const at = await showScatter(page, names, 'FSC-A', 'SSC-A');
    await drawPolygon(page, [at(0.1, 0.1), at(0.6, 0.1), at(0.6, 0.6), at(0.1, 0.6)]);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 1);
    await drawPolygon(page, [at(0.3, 0.3), at(0.9, 0.3), at(0.9, 0.9), at(0.3, 0.9)]);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 2);
    await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      s.renameGate(s.gates[0].id, 'Cells');
      s.renameGate(s.gates[1].id, 'Large');
    });
    [cells, large] = (await gates()).map((g) => g.id);
    await page.click('[data-testid="workspace-save"]');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isDirty);
  });

  await step('the turn proposes an "or" and a "not" gate, and list_gates reports both as pending', async () => {
    await fake.script({
      classifier: [{ text: '{"intent": "action", "confidence": 0.95}' }, { text: '{"intent": "action", "confidence": 0.95}' }],
      steps: [
        {
          text: 'Combining the two gates.',
          tool_calls: [
            { id: 'call-or', name: 'create_boolean_gate', input: { operation: 'or', operand_gate_ids: [cells, large] } },
            { id: 'call-not', name: 'create_boolean_gate', input: { operation: 'not', operand_gate_ids: ['Large'], name: 'Not large' } },
            { id: 'call-list', name: 'list_gates', input: {} }
          ],
          stop_reason: 'tool_use'
        },
        { text: 'Two boolean gates await your approval.' }
      ]
    });
    await page.click('[data-testid="toolbar-copilot"]');
    await page.waitForSelector('[data-testid="copilot-panel"]');
    await page.fill('[data-testid="copilot-input"]', 'Make a gate of Cells or Large, and one of everything outside Large.');
    await page.click('[data-testid="copilot-send"]');
    await page.waitForSelector(`${msg}, [data-testid="copilot-error"]`, { timeout: 60000 });
    if (await page.isVisible('[data-testid="copilot-error"]')) throw new Error(`the turn failed: ${await page.textContent('[data-testid="copilot-error"]')}`);
    await page.waitForSelector(`${msg} [data-testid="proposed-steps"]`, { timeout: 5000 });
    assert.equal(await page.locator('[data-testid="step"]').count(), 2);

    const { requests, failures } = await fake.recorded();
    assert.deepEqual(failures, []);
    const sent = JSON.stringify(requests.at(-1).body);
    ids = [...sent.matchAll(/Boolean gate '[^']+' \((?:OR|NOT) of [^)]*\) proposed with id (g-[0-9a-f]{12})/g)].map((m) => m[1]);
    assert.equal(ids.length, 2, sent);
    assert.ok(sent.includes("Boolean gate 'Cells OR Large' (OR of 'Cells', 'Large') proposed with id " + ids[0] + ', at the top level.'), sent);
    assert.ok(sent.includes("Boolean gate 'Not large' (NOT of 'Large') proposed with id " + ids[1] + ', at the top level (NOT is taken against all events).'), sent);
    assert.ok(sent.includes("Pending the analyst's approval"), sent);
    assert.ok(sent.includes(`- Cells OR Large [${ids[0]}] (boolean)`), sent);
    assert.ok(sent.includes(`- Not large [${ids[1]}] (boolean)`), sent);
    await shot(page, 'proposed');
  });

  await step('approving creates both gates with their ids and the back end\'s counts', async () => {
    await page.click('[data-testid="apply-all"]');
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 4);
    const after = await gates();
    const made = after.slice(2);
    assert.deepEqual(made.map((g) => g.id), ids);
    assert.deepEqual(made.map((g) => g.name), ['Cells OR Large', 'Not large']);
    const counts = await gateCounts(page, accuri);
    const context = await page.evaluate(() => window.__QUARIVENT_COPILOT__.buildWorkspaceContext());
    const population = (id) => context.gates.find((g) => g.id === id).population_gate;
    const backEnd = async (gate) => (await invoke('get_gate_statistics', { path: accuri, gate, parentGate: null, parameterIndices: null })).count;
    const either = await backEnd({ type: 'boolean', operation: 'or', operands: [population(cells), population(large)] });
    const outside = await backEnd({ type: 'boolean', operation: 'not', operands: [population(large)] });
    const total = (await invoke('get_fcs_info', { path: accuri })).total_events;
    assert.equal(counts['Cells OR Large'], either);
    assert.equal(counts['Not large'], outside);
    assert.equal(outside, total - counts.Large);
    assert.ok(either >= Math.max(counts.Cells, counts.Large) && either <= counts.Cells + counts.Large, JSON.stringify(counts));
    await shot(page, 'approved');
  });
}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin }, args: ['--test-commands'] }, browser: { webgl: true }, cleanup: () => (fake.stop(), rmSync(work, { recursive: true, force: true })) });
