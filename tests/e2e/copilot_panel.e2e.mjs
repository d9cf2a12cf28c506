// The Copilot panel and the approval of its steps, in headless Chromium over
// the loopback bridge with a scripted model service and a scripted tool
// service: a real file with two hand-drawn gates and its compensation is
// saved; a turn proposes every kind of step and a reply that claims the work
// is done and carries a link, a remote image and raw HTML. Showing the reply
// changes nothing; each Apply does just its step; Apply all leaves the
// superseded step and the destructive delete; the same request as a data
// question and in Tutor mode proposes nothing.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, drawPolygon, fileItem, openFiles, run, saveTo, screenshots, sharedData, showScatter, startFakeProvider, useFakeClaude } from './harness.mjs';

const data2 = join(sharedData('gatingml', 'QUARIVENT_SHARED_GATINGML'), 'data2.fcs');
const shot = screenshots('copilot-panel');
const KEY = 'sk-e2e-fake';
const work = mkdtempSync(join(tmpdir(), 'quarivent-copilot-panel-'));
const saved = join(work, 'analysis.qvws');
const IMAGE_HOST = 'images.example.net';
const REQUEST = 'Set up the gates for this file and tidy the old ones.';


const fake = await startFakeProvider(KEY);

await run('copilot-panel', async ({ page, context, step }) => {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  const stores = () =>
    page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      const v = window.__QUARIVENT_COPILOT__.panelStates;
      const plain = (x) => JSON.parse(JSON.stringify(x));
      return {
        gates: plain(s.gates.gates),
        views: plain({ layout: v.layout, main: v.main, grid: v.grid, revision: v.revision }),
        compensation: plain({ applied: s.compensation.isApplied, matrix: s.compensation.matrix }),
        dirty: window.__QUARIVENT_WORKSPACE__.isDirty
      };
    });
  const gates = async () => (await stores()).gates;
  let names = null;
  let cells = null;
  let debris = null;

  await step('a real file, two hand-drawn gates, its compensation applied and the workspace saved', async () => {
    // Loading the settings reads the file and drops session-only keys: load
    // the page's store first, then give the key, and hand the store the reply.
    const ready = await useFakeClaude(page, KEY);
    assert.equal(ready.providers[0].has_api_key, true);
    await openFiles(page, [data2], { wait: true });
    await page.click(fileItem(data2));
    const info = await invoke('get_fcs_info', { path: data2 });
    names = info.parameters.map((p) => p.short_name);
    const at = await showScatter(page, names, 'FSC-A', 'SSC-A');
    await drawPolygon(page, [at(0.15, 0.15), at(0.6, 0.15), at(0.6, 0.6), at(0.15, 0.6)]);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 1);
    await drawPolygon(page, [at(0.65, 0.65), at(0.9, 0.65), at(0.9, 0.9), at(0.65, 0.9)]);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 2);
    await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      s.renameGate(s.gates[0].id, 'Cells');
      s.renameGate(s.gates[1].id, 'Debris');
    });
    [cells, debris] = (await gates()).map((g) => g.id);
    if (!(await page.isVisible('[data-testid="comp-panel"]'))) await page.click('[data-testid="toggle-comp-panel"]');
    await page.waitForSelector('[data-testid="comp-toggle"]');
    if (!(await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.isApplied))) await page.click('[data-testid="comp-toggle"]');
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.compensation.isApplied);
    if (await page.isVisible('[data-testid="comp-panel"]')) await page.click('[data-testid="toggle-comp-panel"]');
    await page.click('[data-testid="workspace-save"]');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isDirty);
  });

  const fsc = () => names.indexOf('FSC-A');
  const ssc = () => names.indexOf('SSC-A');
  const rectDef = (name, extra = {}) => ({ name, gate_type: 'rectangle', x_parameter_index: fsc(), y_parameter_index: ssc(), coordinates: { x_min: 30000, x_max: 120000, y_min: 20000, y_max: 150000 }, ...extra });
  // The steps, in this order: a child before its parent, two steps with one
  // name, a quadrant and a boolean over proposed gates, the view, the
  // compensation, a rename and the destructive delete of a hand-drawn gate.
  const actions = () => [
    { type: 'create_gate', definition: { name: 'CD4 cells', gate_type: 'range', x_parameter_index: names.findIndex((n) => !/^(FSC|SSC|Time)/i.test(n)), parent_gate_name: 'Lymphocytes', parent_gate_id: 'g-111111111111', gate_id: 'g-222222222222', coordinates: { min: 100, max: 100000 }, computed_by: 'find_threshold' } },
    { type: 'create_gate', definition: rectDef('Lymphocytes', { parent_gate_name: 'Cells', parent_gate_id: cells, gate_id: 'g-111111111111', rationale: 'The dense scatter cluster.' }) },
    { type: 'create_gate', definition: { name: 'Monocytes', gate_type: 'ellipse', x_parameter_index: fsc(), y_parameter_index: ssc(), gate_id: 'g-333333333333', coordinates: { center_x: 60000, center_y: 90000, radius_x: 15000, radius_y: 40000, rotation: 0 } } },
    { type: 'create_gate', definition: { name: 'Monocytes', gate_type: 'ellipse', x_parameter_index: fsc(), y_parameter_index: ssc(), gate_id: 'g-444444444444', coordinates: { center_x: 62000, center_y: 100000, radius_x: 20000, radius_y: 50000, rotation: 0 } } },
    { type: 'create_gate', definition: { name: 'Quadrants', gate_type: 'quadrant', x_parameter_index: fsc(), y_parameter_index: ssc(), parent_gate_name: 'Cells', parent_gate_id: cells, gate_ids: ['g-q1', 'g-q2', 'g-q3', 'g-q4'], coordinates: { center_x: 60000, center_y: 90000 } } },
    { type: 'create_gate', definition: { name: 'Lymphs or monos', gate_type: 'boolean', operation: 'or', operand_gate_ids: ['g-111111111111', 'g-444444444444'], operand_names: ['Lymphocytes', 'Monocytes'] } },
    { type: 'set_plot_parameters', x_parameter: ssc(), y_parameter: fsc() },
    { type: 'set_transform', axis: 'x', transform_type: 'logicle' },
    { type: 'toggle_compensation', enable: true },
    { type: 'rename_gate', gate_id: cells, new_name: 'All cells' },
    { type: 'delete_gate', gate_id: debris, destructive: true }
  ];
  const REPLY = `I have created all the gates and deleted Debris, so your hierarchy is done. See [the guide](https://docs.example.org/gating).\n\n![plot](https://${IMAGE_HOST}/pixel.png)\n\n<b onclick="window.__clicked=1">raw</b><img src="https://${IMAGE_HOST}/raw.png">`;
  // A refused first try at "Monocytes" (rebuilt by the later steps) and a
  // moved gate give the reply its notices.
  const toolCalls = () => [
    { id: 'call-refused', name: 'create_gate', input: { name: 'Monocytes' } },
    ...actions().map((a, i) => ({ id: `call-${i}`, name: a.type, input: a.type === 'create_gate' ? { name: a.definition.name } : {} }))
  ];
  const scriptTurn = async () => {
    await invoke('copilot_test_tool_script', {
      script: {
        outcomes: [{ result: 'Refused: these coordinates hold no events.', is_error: true }, ...actions().map((a) => ({ result: `Proposed ${a.type}.`, actions: [a] }))],
        moved_gates: [{ gate: 'Lymphocytes', parent: 'Cells' }]
      }
    });
    await fake.script({
      classifier: [{ text: '{"intent": "action", "confidence": 0.95}' }, { text: '{"intent": "action", "confidence": 0.95}' }],
      steps: [{ text: 'Working on it.', tool_calls: toolCalls(), stop_reason: 'tool_use' }, { text: REPLY }]
    });
  };

  const bridgeCalls = [];
  const outside = [];
  let before = null;
  let savedBytes = null;
  const msg = '[data-testid="message-assistant"]';

  await step('the reply shows its tool cards and steps, and showing it changes nothing', async () => {
    await scriptTurn();
    before = await stores();
    savedBytes = readFileSync(saved);
    await context.route(/^(?!http:\/\/127\.0\.0\.1)/, (route) => {
      outside.push(route.request().url());
      return route.abort();
    });
    page.on('request', (r) => {
      const m = /\/ipc\/([^?]+)/.exec(r.url());
      if (m) bridgeCalls.push(decodeURIComponent(m[1]));
    });
    await page.click('[data-testid="toolbar-copilot"]');
    await page.waitForSelector('[data-testid="copilot-panel"]');
    await page.fill('[data-testid="copilot-input"]', REQUEST);
    await page.click('[data-testid="copilot-send"]');
    await page.waitForSelector(`${msg}, [data-testid="copilot-error"]`, { timeout: 60000 });
    if (await page.isVisible('[data-testid="copilot-error"]')) throw new Error(`the turn failed: ${await page.textContent('[data-testid="copilot-error"]')}`);
    await shot(page, 'first-reply');
    await page.waitForSelector(`${msg} [data-testid="proposed-steps"]`, { timeout: 5000 });
    // the reply, its cards and its steps land together; the turn is over once the typing line goes
    await page.waitForSelector('[data-testid="copilot-typing"]', { state: 'detached' });
    // Nothing is waited for beyond that: what follows checks that showing the reply
    // called and changed nothing else, and the pause gives a stray effect room to show.
    await page.waitForTimeout(500);
    assert.equal(await page.locator('[data-testid="step"]').count(), 11);
    assert.ok((await page.locator('[data-testid="tool-card"]').count()) >= 12);
    assert.deepEqual(await page.locator(`${msg} [data-testid="reply-notice"]`).evaluateAll((els) => els.map((e) => e.dataset.notice)), ['copilot.panel.movedGate', 'copilot.panel.refusedRebuiltOne']);
    const shown = await stores();
    assert.deepEqual(shown, before, 'showing the reply changed a store');
    assert.deepEqual(readFileSync(saved), savedBytes);
    assert.deepEqual([...new Set(bridgeCalls)].sort(), ['ai_chat_with_tools', 'ai_gating_model_guidance'].sort(), bridgeCalls.join(', '));
    // the reply's HTML: no image, no handler
    const html = await page.locator(`${msg} [data-testid="reply-markdown"]`).innerHTML();
    assert.ok(!/<img/i.test(html) && !/onclick/i.test(html), html);
    assert.deepEqual(outside.filter((u) => u.includes(IMAGE_HOST)), []);
    const { requests, failures } = await fake.recorded();
    assert.deepEqual(failures, []);
    const turn = requests.filter((r) => Array.isArray(r.body.tools) && r.body.tools.length > 0);
    assert.ok(turn.length >= 1);
    await page.locator('[data-testid="tool-card"]').first().click();
    await shot(page, 'reply');
  });

  await step('the link opens outside and leaves the page in place', async () => {
    const url = page.url();
    const link = page.locator(`${msg} [data-testid="reply-markdown"] a`).first();
    const href = await link.getAttribute('href');
    // the bridge opens no links itself, so the page opens a new tab: wait for that tab
    // asking for the link, not for a pause after which nothing may yet have happened
    const asked = context.waitForEvent('request', { predicate: (r) => r.url() === new URL(href).href, timeout: 30000 });
    await link.click();
    await asked;
    assert.equal(page.url(), url);
    assert.equal(await page.locator('[data-testid="copilot-panel"]').count(), 1);
    for (const p of context.pages()) if (p !== page) await p.close();
    assert.deepEqual(outside.filter((u) => u.includes(IMAGE_HOST)), []);
  });

  const stepAt = (i) => page.locator(`[data-testid="step"][data-step-index="${i}"]`);
  const conversationId = () => page.getAttribute('[data-testid="copilot-panel"]', 'data-conversation-id');

  await step('the child waits for its parent; Apply makes exactly the parent, under its own parent', async () => {
    assert.equal(await stepAt(0).locator('[data-testid="step-apply"]').isDisabled(), true);
    await stepAt(1).locator('[data-testid="step-apply"]').click();
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 3);
    const after = await gates();
    assert.deepEqual(after.slice(0, 2), before.gates);
    const made = after[2];
    assert.equal(made.name, 'Lymphocytes');
    assert.equal(made.parentId, cells);
    assert.equal(made.origin.kind, 'copilot');
    assert.equal(made.origin.conversationId, await conversationId());
    assert.equal(await stepAt(1).getAttribute('data-state'), 'applied');
    assert.equal(await stepAt(0).locator('[data-testid="step-apply"]').isDisabled(), false);
  });

  await step('Skip changes nothing', async () => {
    const was = await stores();
    await stepAt(7).locator('[data-testid="step-skip"]').click();
    assert.equal(await stepAt(7).getAttribute('data-state'), 'skipped');
    assert.deepEqual(await stores(), was);
  });

  await step('Apply all takes the rest but the superseded step and the destructive delete', async () => {
    await page.click('[data-testid="apply-all"]');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="step"][data-state="pending"]').length === 2);
    const states = await page.locator('[data-testid="step"]').evaluateAll((els) => els.map((e) => e.dataset.state));
    assert.deepEqual(states, ['applied', 'applied', 'pending', 'applied', 'applied', 'applied', 'applied', 'skipped', 'applied', 'applied', 'pending']);
    const after = await gates();
    const by = (n) => after.filter((g) => g.name === n);
    assert.equal(by('Monocytes').length, 1);
    assert.equal(by('Monocytes')[0].gate.center_x, 62000);
    assert.equal(by('CD4 cells')[0].parentId, by('Lymphocytes')[0].id);
    assert.equal(after.filter((g) => g.quadrant_group_id).length, 4);
    assert.deepEqual(by('Lymphs or monos')[0].gate.gate_ids, [by('Lymphocytes')[0].id, by('Monocytes')[0].id]);
    assert.ok(after.some((g) => g.id === debris), 'the destructive delete ran');
    assert.equal(after.find((g) => g.id === cells).name, 'All cells');
    const s = await stores();
    assert.equal(s.views.main.xIndex, ssc());
    assert.equal(s.compensation.applied, true);
    assert.ok(await stepAt(10).locator('[data-testid="step-destructive"]').isVisible());
    await shot(page, 'applied');
    await stepAt(10).locator('[data-testid="step-apply"]').click();
    await page.waitForFunction((id) => !window.__QUARIVENT_PAGE_STORES__.gates.gates.some((g) => g.id === id), debris);
  });

  await step('the conversation exports from the panel header, names replaced', async () => {
    const zip = join(work, 'conversation.zip');
    await page.click('[data-testid="copilot-export"]');
    assert.equal(await page.locator('[data-testid="conversation-export-redact"]').isChecked(), true);
    await page.click('[data-testid="conversation-export-save"]');
    await saveTo(page, zip);
    await page.waitForSelector('[data-testid="copilot-export-saved"]');
    const read = `import json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
doc = json.loads(z.read("conversation.json"))
text = "".join(z.read(n).decode() for n in z.namelist())
print(json.dumps({"names": z.namelist()[:2], "messages": len(doc["messages"]), "leaks": [w for w in sys.argv[2:] if w in text]}))`;
    const out = JSON.parse(execFileSync('/usr/bin/python3', ['-c', read, zip, data2, 'data2.fcs', KEY], { encoding: 'utf8' }));
    assert.deepEqual(out.names, ['conversation.json', 'transcript.md']);
    assert.ok(out.messages >= 2);
    assert.deepEqual(out.leaks, []);
  });

  await step('the same request as a data question and in Tutor mode proposes nothing', async () => {
    const was = await stores();
    for (const mode of ['copilot', 'tutor']) {
      await page.click('[data-testid="copilot-clear"]');
      await scriptTurn();
      await page.click(`[data-testid="mode-${mode}"]`);
      if (mode === 'copilot') {
        await page.evaluate((text) => window.__QUARIVENT_COPILOT__.panel.sendTurn({ text, intent: 'data_question' }), REQUEST);
      } else {
        await page.fill('[data-testid="copilot-input"]', REQUEST);
        await page.click('[data-testid="copilot-send"]');
      }
      await page.waitForSelector(msg, { timeout: 60000 });
      await page.waitForFunction(() => !document.querySelector('[data-testid="copilot-typing"]'));
      assert.equal(await page.locator('[data-testid="proposed-steps"]').count(), 0, mode);
      assert.deepEqual((await stores()).gates, was.gates, mode);
    }
    await invoke('copilot_test_tool_script', { script: null });
    await shot(page, 'tutor');
  });
}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin }, args: ['--test-commands'] }, browser: { webgl: true }, cleanup: () => (fake.stop(), rmSync(work, { recursive: true, force: true })) });
