// Measured gates in a Copilot turn, in headless Chromium over the loopback
// bridge with a scripted model service and the real gate tools: on the
// MACSQuant file the turn's gating plan measures cells, places PX-9's own CD3
// gate and measures the CD4/CD8 quadrants inside it before the model is
// called, and holds them as pending gates; the model then measures CD8
// inside the pending CD3 gate, and a CD8 range it types by hand is refused
// with the call to make instead. The approval list holds the plan's steps
// parents first; applied, each gate's count is what get_gate_statistics
// answers for it, and the quadrants share out CD3.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileItem, openFiles, run, screenshots, sharedData, startFakeProvider, useFakeClaude } from './harness.mjs';

const file = join(sharedData('fcs'), 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const shot = screenshots('copilot-gates');
const KEY = 'sk-e2e-fake';
const REQUEST = 'Gate the cells, then CD3+ T cells, then the CD4/CD8 quadrants.';
const TYPED = { name: 'CD8+', gate_type: 'range', x_parameter_index: 4, coordinates: { min: 777.7, max: 100000 }, parent_gate_name: 'CD3' };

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
  await step('the plan proposes cells, PX-9\'s CD3 and the quadrants, parents first; the model measures CD8 inside CD3 and its typed range is refused', async () => {
    const calls = [
      { id: 'c1', name: 'find_threshold', input: { marker: 'CD8', parent_gate_name: 'CD3' } },
      { id: 'c2', name: 'create_gate', input: TYPED }
    ];
    // What the plan measured reaches the model at the end of its system text.
    const planned = [
      '## Gating plan for this request\nQuarivent has ALREADY computed and proposed these 6 gate(s) from the data',
      "\n1. Cells (top level): Proposal P1: 'Cells', polygon on [1] FSC-A (FSC-A) vs [2] SSC-A (SSC-A), measured in the whole file.",
      "\n2. Placed 1 gate(s) from PX-9's own boundaries (verdict: qualified), PENDING the analyst's approval:\n  CD3 (CD3 x SSC-A), under 'Cells': captures ",
      "\n3. CD4+CD8+, CD4+CD8-, CD4-CD8+, CD4-CD8- (under CD3) — DATA-DRIVEN quadrants on CD4 x CD8, both cuts measured inside 'CD3' (not PX-9): Quadrants of [8] FL6-A (cd4 APC-A) x [4] FL2-A (cd8 FITC-A) in 'CD3'",
      '\n- No singlet gate: This file has no scatter parameter recorded as area (-A) with height (-H) or width (-W)'
    ];
    await fake.script({
      classifier: [{ text: '{"intent": "action", "confidence": 0.95}' }],
      steps: [
        { expect: { system_contains: planned }, text: 'Measuring CD8 once more.', tool_calls: calls, stop_reason: 'tool_use' },
        { expect: { last_tool_result_contains: 'The gate was NOT created' }, text: 'Proposed Cells, CD3 and the CD4/CD8 quadrants. The CD8+ range I typed was refused: its cut was not measured.' }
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

    // What the model read back: its own tool answers, in call order.
    const { requests, failures } = await fake.recorded();
    assert.deepEqual(failures, []);
    const last = requests.filter((r) => Array.isArray(r.body.tools) && r.body.tools.length > 0).at(-1);
    const results = last.body.messages.flatMap((m) => (Array.isArray(m.content) ? m.content : [])).filter((b) => b.type === 'tool_result');
    assert.deepEqual(results.map((b) => b.tool_use_id), ['c1', 'c2'], 'the plan\'s own calls are reported to the page, not replayed to the model');
    const text = (id) => {
      const r = results.find((b) => b.tool_use_id === id);
      assert.ok(r, `no result for ${id}`);
      return typeof r.content === 'string' ? r.content : r.content.map((c) => c.text ?? '').join('');
    };
    assert.match(text('c1'), /^Threshold for \[4\] FL2-A \(cd8 FITC-A\) in 'CD3' \(pending approval; measured on its proposed geometry\): 610\.2 /);
    // The same cut as the CD8 cut of the plan's quadrants, measured in the same pending parent.
    assert.ok(String(requests.at(-1).body.system).includes('- CD8 cut 610.2,'), 'the quadrants cut CD8 at 610.2 too');
    assert.match(text('c2'), /^The gate was NOT created: its coordinates were not computed by a tool in this conversation\.\n {2}- channel \[4\] FL2-A/);
    assert.match(text('c2'), /Call find_threshold with \{"parameter_index": 4, "parent_gate_name": "CD3"\}/);
    assert.match(await page.locator(`${msg} [data-testid="reply-markdown"]`).last().innerText(), /CD8\+ range I typed was refused/);

    // The tool cards: the plan's calls first, then the model's.
    const cards = await page.locator(`${msg} [data-testid="tool-card"]`).evaluateAll((els) => els.map((e) => [e.getAttribute('data-tool'), e.getAttribute('data-error')]));
    assert.deepEqual(cards, [
      ['predict_populations', 'false'],
      ['propose_scatter_gate', 'false'],
      ['create_gate', 'false'],
      ['propose_singlet_gate', 'true'],
      ['apply_model_gates', 'false'],
      ['find_threshold', 'false'],
      ['create_gate', 'false'],
      ['create_gate', 'false'],
      ['create_gate', 'false'],
      ['create_gate', 'false'],
      ['find_threshold', 'false'],
      ['create_gate', 'true']
    ]);

    const steps = page.locator('[data-testid="step"]');
    const labels = await steps.evaluateAll((els) => els.map((e) => e.innerText));
    assert.equal(labels.length, 6, labels.join('\n'));
    assert.match(labels[0], /"Cells"/);
    assert.match(labels[1], /"CD3" under Cells PX-9/);
    for (const [i, q] of ['CD4+CD8+', 'CD4+CD8-', 'CD4-CD8+', 'CD4-CD8-'].entries()) assert.ok(labels[2 + i].includes(`"${q}" under CD3 data-driven`), labels[2 + i]);
  });

  await step('applied, the counts are get_gate_statistics of each gate and the quadrants share out CD3', async () => {
    await page.click('[data-testid="apply-all"]');
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 6, null, { timeout: 30000 });
    const gates = await page.evaluate(() => JSON.parse(JSON.stringify(window.__QUARIVENT_PAGE_STORES__.gates.gates)));
    const by = (n) => gates.find((g) => g.name === n);
    assert.ok(by('Cells') && by('CD3'), gates.map((g) => g.name).join(', '));
    assert.equal(by('CD3').parentId, by('Cells').id);
    const quadrants = ['CD4+CD8+', 'CD4+CD8-', 'CD4-CD8+', 'CD4-CD8-'].map(by);
    for (const q of quadrants) assert.equal(q?.parentId, by('CD3').id);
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
    assert.ok(counts[by('Cells').id] > counts[by('CD3').id] && counts[by('CD3').id] > 0, JSON.stringify(counts));
    assert.equal(quadrants.reduce((a, q) => a + counts[q.id], 0), counts[by('CD3').id]);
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
