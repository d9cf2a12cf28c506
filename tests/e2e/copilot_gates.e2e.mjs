// Measured gates in a Copilot turn, in headless Chromium over the loopback
// bridge with a scripted model service and the real gate tools: on the
// MACSQuant file the model measures cells, CD3+ and the CD4/CD8 quadrants
// with the proposer tools and creates them from the proposals; a CD8 range
// typed by hand is refused and the model reads why. The approval list holds
// the three steps parents first; applied, each gate's count is what
// get_gate_statistics answers for it, and the quadrants share out CD3+.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileItem, openFiles, run, screenshots, sharedData, startFakeProvider, useFakeClaude } from './harness.mjs';

const file = join(sharedData('fcs'), 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const shot = screenshots('copilot-gates');
const KEY = 'sk-e2e-fake';
const REQUEST = 'Gate the cells, then CD3+ T cells, then the CD4/CD8 quadrants.';
const TYPED = { name: 'CD8+', gate_type: 'range', x_parameter_index: 4, coordinates: { min: 777.7, max: 100000 }, parent_gate_name: 'CD3+' };

const fake = await startFakeProvider(KEY);

await run('copilot-gates', async ({ page, step }) => {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  const statsSent = [];
  page.on('request', (r) => {
    if (r.url().includes('/ipc/evaluate_gate_with_parent')) statsSent.push(JSON.parse(r.postData() ?? '{}'));
  });

  await step('the file is open and the model service is set up', async () => {
    await useFakeClaude(page, KEY);
    await openFiles(page, [file], { wait: true });
    await page.click(fileItem(file));
  });

  const msg = '[data-testid="message-assistant"]';
  await step('a turn measures and proposes three steps, parents first; the typed range is refused', async () => {
    const calls = [
      { id: 'c1', name: 'propose_scatter_gate', input: {} },
      { id: 'c2', name: 'create_gate', input: { from_proposal: 'P1', name: 'Cells' } },
      { id: 'c3', name: 'find_threshold', input: { marker: 'CD3' } },
      { id: 'c4', name: 'create_gate', input: { from_proposal: 'P2' } },
      { id: 'c5', name: 'find_threshold', input: { marker: 'CD4', y_marker: 'CD8', parent_gate_name: 'CD3+' } },
      { id: 'c6', name: 'create_quadrant_gates', input: { from_proposal: 'P4' } },
      { id: 'c7', name: 'create_gate', input: TYPED }
    ];
    await fake.script({
      classifier: [{ text: '{"intent": "action", "confidence": 0.95}' }],
      steps: [
        { text: 'Measuring.', tool_calls: calls, stop_reason: 'tool_use' },
        { text: 'Proposed Cells, CD3+ and the CD4/CD8 quadrants. The CD8+ range I typed was refused: its cut was not measured.' }
      ]
    });
    await page.click('[data-testid="toolbar-copilot"]');
    await page.waitForSelector('[data-testid="copilot-panel"]');
    await page.fill('[data-testid="copilot-input"]', REQUEST);
    await page.click('[data-testid="copilot-send"]');
    await page.waitForSelector(`${msg}, [data-testid="copilot-error"]`, { timeout: 90000 });
    if (await page.isVisible('[data-testid="copilot-error"]')) throw new Error(`the turn failed: ${await page.textContent('[data-testid="copilot-error"]')}`);
    await page.waitForSelector(`${msg} [data-testid="proposed-steps"]`, { timeout: 5000 });
    await shot(page, 'proposed');

    // What the model read back: every tool answer of the turn, in call order.
    const { requests, failures } = await fake.recorded();
    assert.deepEqual(failures, []);
    const last = requests.filter((r) => Array.isArray(r.body.tools) && r.body.tools.length > 0).at(-1);
    const results = last.body.messages.flatMap((m) => (Array.isArray(m.content) ? m.content : [])).filter((b) => b.type === 'tool_result');
    const text = (id) => {
      const r = results.find((b) => b.tool_use_id === id);
      assert.ok(r, `no result for ${id}`);
      return typeof r.content === 'string' ? r.content : r.content.map((c) => c.text ?? '').join('');
    };
    assert.match(text('c1'), /^Proposal P1: 'Cells', polygon on \[1\] FSC-A/);
    assert.match(text('c3'), /^No parent was named, so this was measured inside 'Cells'/);
    assert.match(text('c5'), /^Quadrants of \[8\] FL6-A \(cd4 APC-A\) x \[4\] FL2-A \(cd8 FITC-A\) in 'CD3\+'/);
    assert.match(text('c6'), /^Quadrant set proposed on \[8\] FL6-A vs \[4\] FL2-A/);
    assert.match(text('c7'), /^The gate was NOT created: its coordinates were not computed by a tool in this conversation\.\n {2}- channel \[4\] FL2-A/);
    assert.match(text('c7'), /Call find_threshold with \{"parameter_index": 4, "parent_gate_name": "CD3\+"\}/);
    assert.match(await page.locator(`${msg} [data-testid="reply-markdown"]`).last().innerText(), /CD8\+ range I typed was refused/);

    const steps = page.locator('[data-testid="step"]');
    assert.equal(await steps.count(), 3);
    const labels = await steps.evaluateAll((els) => els.map((e) => e.innerText));
    assert.match(labels[0], /Cells/);
    assert.match(labels[1], /CD3\+/);
    assert.match(labels[2], /CD4 vs CD8 quadrants|CD4\+ CD8\+/);
  });

  await step('applied, the counts are get_gate_statistics of each gate and the quadrants share out CD3+', async () => {
    await page.click('[data-testid="apply-all"]');
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 6, null, { timeout: 30000 });
    const gates = await page.evaluate(() => JSON.parse(JSON.stringify(window.__QUARIVENT_PAGE_STORES__.gates.gates)));
    const by = (n) => gates.find((g) => g.name === n);
    assert.ok(by('Cells') && by('CD3+'), gates.map((g) => g.name).join(', '));
    assert.equal(by('CD3+').parentId, by('Cells').id);
    const quadrants = gates.filter((g) => g.quadrant_group_id);
    assert.equal(quadrants.length, 4);
    for (const q of quadrants) assert.equal(q.parentId, by('CD3+').id);
    await page.waitForFunction(
      (p) => {
        const s = window.__QUARIVENT_PAGE_STORES__.gates;
        return s.gates.length === 6 && s.gates.every((g) => s.results[p]?.[g.id]);
      },
      file,
      { timeout: 60000 }
    );
    const counts = await page.evaluate((p) => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      return Object.fromEntries(s.gates.map((g) => [g.id, s.results[p][g.id].count]));
    }, file);
    assert.ok(counts[by('Cells').id] > counts[by('CD3+').id] && counts[by('CD3+').id] > 0, JSON.stringify(counts));
    assert.equal(quadrants.reduce((a, q) => a + counts[q.id], 0), counts[by('CD3+').id]);
    // get_gate_statistics of each gate the page evaluated (the gate within its ancestors) gives the page's count.
    const stats = new Set();
    for (const asked of statsSent.filter((a) => a.path === file)) {
      const answer = await invoke('get_gate_statistics', asked);
      stats.add(answer.count);
    }
    for (const g of gates) assert.ok(stats.has(counts[g.id]), `${g.name}: ${counts[g.id]} not among ${[...stats].join(', ')}`);
    await shot(page, 'applied');
  });
}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin } }, browser: { webgl: true }, cleanup: () => fake.stop() });
