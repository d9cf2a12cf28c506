// The PX-9 gating plan of a Copilot turn, in headless Chromium over the
// loopback bridge with a scripted model service and the real tools, on real
// files read in place. Before the model is called the plan runs PX-9 and the
// proposers itself and leaves its gates pending in the Copilot panel:
// - the MACSQuant file, its PI channel named by the analyst as a dump channel
//   (PI/CD14/CD19): Lymphocytes, a data-driven Live/Dump- cut, and PX-9's
//   own CD3 gate with its CD4+ and CD8+ T cell gates under it (its verdict
//   qualified; no pulse channel, so no singlets);
// - the compensation example with its matrix applied (FSC-A/FSC-W pulse
//   pair, CD3 and CD4): Cells, Singlets, CD3+ and CD4+ T cells;
// - the mass-cytometry file (no scatter at all, no viability dye PX-9 or the
//   plan reads): PX-9's own CD3 gate and its CD4+ and CD8+ T cell gates
//   nested under it, with the lines saying why no scatter, singlet or live
//   gate was made.
// The bridge's event stream carries "copilot-px9-progress" running true
// then false around each fresh prediction, with the turn's request id, and
// nothing when a turn reuses the prediction; the panel shows its PX-9 card
// meanwhile. Approved, the pending gates are the page's gates with the
// parents, channels and nesting counts the plan's lines describe.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { applyMatrix, fileItem, openFiles, run, screenshots, sharedData, startFakeProvider, useFakeClaude } from './harness.mjs';

const fcs = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const macs = join(fcs, 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const comp = join(fcs, 'compensation', 'test_comp_example.fcs');
const matrix = join(fcs, 'compensation', 'comp_complete_example.csv');
const mass = join(fcs, 'mass', '130515_C2_stim_CD19-.fcs');
const shot = screenshots('gating-plan');
const KEY = 'sk-e2e-fake';
const ACTION = { text: '{"intent": "action", "confidence": 0.95}' };
const HEADER = '\n\n## Gating plan for this request\n';
const PROGRESS = 'copilot-px9-progress';

const fake = await startFakeProvider(KEY);

// The bridge's event stream as another window reads it: every event in order.
async function openEventStream(pageUrl) {
  const url = new URL(pageUrl);
  const token = url.hash.match(/token=([^&]+)/)[1];
  const abort = new AbortController();
  const response = await fetch(`${url.origin}/events?token=${token}&stream=e2e-gating-plan`, { signal: abort.signal });
  assert.equal(response.status, 200);
  const events = [];
  const reading = (async () => {
    const decoder = new TextDecoder();
    let buffer = '';
    try {
      for await (const chunk of response.body) {
        buffer += decoder.decode(chunk, { stream: true });
        let end;
        while ((end = buffer.indexOf('\n\n')) >= 0) {
          const block = buffer.slice(0, end);
          buffer = buffer.slice(end + 2);
          const data = block.split('\n').filter((l) => l.startsWith('data:')).map((l) => l.slice(5).trimStart()).join('\n');
          if (data) events.push(JSON.parse(data));
        }
      }
    } catch {
      // closed
    }
  })();
  return { events, close: async () => (abort.abort(), await reading) };
}

const systemText = (request) => {
  const s = request.body?.system ?? '';
  return typeof s === 'string' ? s : s.map((b) => b.text ?? '').join('');
};

await run('gating-plan', async ({ page, step, server }) => {
  const stream = await openEventStream(server.url);
  const stores = () => page.evaluate(() => JSON.parse(JSON.stringify(window.__QUARIVENT_PAGE_STORES__.gates.gates)));
  const msg = '[data-testid="message-assistant"]';
  const progressOf = (id) => stream.events.filter((e) => e.event === PROGRESS && e.payload?.request_id === id).map((e) => e.payload.running);

  // A stream gets its events in the order they were sent, so once a marker sent
  // now has arrived, every event sent before it (a finished turn's progress) has too.
  let markers = 0;
  const caughtUp = async () => {
    const text = `caught-up ${++markers}`;
    await page.evaluate((text) => {
      const api = window.__QUARIVENT_SHELL_API__;
      return api.invoke('shell_test_roundtrip', { text, count: 0, onItem: new api.Channel() });
    }, text);
    for (const start = Date.now(); !stream.events.some((e) => e.event === 'shell-test-event' && e.payload?.text === text); ) {
      if (Date.now() - start > 30000) throw new Error(`the event stream did not deliver "${text}"`);
      await new Promise((ok) => setTimeout(ok, 20));
    }
  };

  // One turn: the model answers at once; gives the plan's text, the request id,
  // the tool cards and the proposed steps of the reply.
  async function turn(text) {
    await fake.script({ classifier: [ACTION], steps: [{ expect: { system_contains: [HEADER] }, text: 'The hierarchy is proposed for your review.' }] });
    const before = await page.locator(msg).count();
    const sent = page.waitForRequest((r) => r.url().includes('/ipc/ai_chat_with_tools'));
    // The panel's PX-9 card, if it ever shows during the turn.
    await page.evaluate(() => {
      window.__planCardSeen = false;
      const seen = () => document.querySelector('[data-testid="px9-turn-progress"]') && (window.__planCardSeen = true);
      window.__planObserver?.disconnect();
      window.__planObserver = new MutationObserver(seen);
      window.__planObserver.observe(document.body, { childList: true, subtree: true });
    });
    await page.fill('[data-testid="copilot-input"]', text);
    await page.click('[data-testid="copilot-send"]');
    const requestId = JSON.parse((await sent).postData()).request.request_id;
    await page.waitForFunction((n) => document.querySelectorAll('[data-testid="message-assistant"]').length > n || document.querySelector('[data-testid="copilot-error"]'), before, { timeout: 120000 });
    if (await page.isVisible('[data-testid="copilot-error"]')) throw new Error(`the turn failed: ${await page.textContent('[data-testid="copilot-error"]')}`);
    await page.waitForFunction(() => !document.querySelector('[data-testid="copilot-typing"]'), null, { timeout: 30000 });
    const { requests, failures } = await fake.recorded();
    assert.deepEqual(failures, []);
    const system = systemText(requests.at(-1));
    assert.ok(system.includes(HEADER), system);
    const plan = system.slice(system.indexOf(HEADER));
    const last = page.locator(msg).last();
    const cards = await last.locator('[data-testid="tool-card"]').evaluateAll((els) => els.map((e) => `${e.getAttribute('data-tool')}${e.getAttribute('data-error') === 'true' ? ' ✗' : ''}`));
    const steps = await last.locator('[data-testid="step"]').evaluateAll((els) => els.map((e) => e.innerText));
    const cardSeen = await page.evaluate(() => window.__planCardSeen);
    // The progress events are sent before the reply, but on another connection: let it catch up.
    await caughtUp();
    return { requestId, plan, cards, steps, last, cardSeen, lines: plan.split('\n') };
  }
  const newConversation = async () => {
    await page.click('[data-testid="copilot-clear"]');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="message-assistant"]').length === 0);
  };
  const openFile = async (path) => {
    await openFiles(page, [path], { wait: true });
    await page.click(fileItem(path));
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, path, { timeout: 30000 });
  };
  // Applies every step of the newest reply and gives the page's gates of `path` with their counts.
  async function approveAll(path, expected) {
    const before = (await stores()).length;
    await page.locator(msg).last().locator('[data-testid="apply-all"]').click();
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n, before + expected, { timeout: 30000 });
    await page.waitForFunction(
      (p) => {
        const s = window.__QUARIVENT_PAGE_STORES__.gates;
        return s.gates.every((g) => s.results[p]?.[g.id]);
      },
      path,
      { timeout: 60000 }
    );
    const gates = (await stores()).slice(before);
    const counts = await page.evaluate((p) => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      return Object.fromEntries(s.gates.map((g) => [g.id, s.results[p][g.id].count]));
    }, path);
    const by = (name) => {
      const g = gates.find((x) => x.name === name);
      assert.ok(g, `no gate '${name}' among ${gates.map((x) => x.name).join(', ')}`);
      return g;
    };
    return { gates, by, count: (name) => counts[by(name).id] };
  }
  const channelsOf = ({ gate }) => [gate.x_param_index ?? gate.param_index, gate.y_param_index].filter((v) => v !== undefined && v !== null);
  // Gates belong to the workspace, not to one file: each file starts from none.
  const clearGates = () => page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.clearGates());

  await step('the model service, the MACSQuant file with its PI channel named as a dump, and the Copilot open', async () => {
    await useFakeClaude(page, KEY);
    await openFile(macs);
    const info = await page.evaluate((p) => window.__QUARIVENT_SHELL_API__.invoke('get_fcs_info', { path: p }), macs);
    assert.equal(info.parameters[6].short_name, 'FL4-A');
    assert.equal(info.parameters[6].long_name, 'PI/PE-Cy5-A');
    await page.evaluate((p) => window.__QUARIVENT_COPILOT__.parameterNames.setAlias(p, 6, 'FL4-A', 'PI/CD14/CD19'), macs);
    await page.click('[data-testid="toolbar-copilot"]');
    await page.waitForSelector('[data-testid="copilot-panel"]');
  });

  const REQUEST = 'Gate the live lymphocytes, then the CD4 and CD8 T cells.';
  let first = null;
  let reused = null;
  await step('a gating request: PX-9 runs once between two progress events, and the plan leaves five gates pending, parents first', async () => {
    first = await turn(REQUEST);
    assert.deepEqual(progressOf(first.requestId), [true, false], JSON.stringify(stream.events));
    assert.ok(first.cardSeen, 'the panel showed no PX-9 card while PX-9 ran');
    assert.deepEqual(first.cards, [
      'predict_populations',
      'propose_scatter_gate',
      'create_gate',
      'propose_singlet_gate ✗',
      'find_threshold',
      'create_gate',
      'apply_model_gates'
    ]);
    const { lines } = first;
    assert.equal(lines[3], "Quarivent has ALREADY computed and proposed these 5 gate(s) from the data, PENDING the analyst's approval, parents first:");
    assert.match(lines[4], /^1\. Lymphocytes \(top level\): Proposal P1: 'Lymphocytes', polygon on \[1\] FSC-A \(FSC-A\) vs \[2\] SSC-A \(SSC-A\)/);
    assert.match(lines[5], /^2\. Live\/Dump- \(under Lymphocytes\) — DATA-DRIVEN \(the dye-negative side of a cut on a DUMP channel that also carries the viability dye, so it removes the dump's lineages too; PX-9 had no confident live gate on this file\): Threshold for \[6\] FL4-A \(PI\/CD14\/CD19\) in 'Lymphocytes'/);
    assert.equal(lines[6], "3. Placed 3 gate(s) from PX-9's own boundaries (verdict: qualified), PENDING the analyst's approval:");
    assert.match(lines[7], /^ {2}CD3 \(CD3 x SSC-A\), under 'Live\/Dump-': captures \d+% of the cells PX-9 selected, \d+% contamination\./);
    assert.match(lines[8], /^ {2}CD4\+ T cell \(CD3 x CD4\), under CD3: captures \d+% of the cells PX-9 selected, \d+% contamination\./);
    assert.match(lines[9], /^ {2}CD8\+ T cell \(CD3 x CD8\), under CD3: captures \d+% of the cells PX-9 selected, \d+% contamination\./);
    assert.match(lines[12], /^Gate ids .*'CD3' = g-[0-9a-f]{12}, 'CD4\+ T cell' = g-[0-9a-f]{12}, 'CD8\+ T cell' = g-[0-9a-f]{12}\.$/);
    assert.match(lines[13], /^- No singlet gate: This file has no scatter parameter recorded as area/);
    assert.ok(lines[14].startsWith('Your reply: describe this hierarchy'), lines[14]);
    assert.ok(lines[14].includes('Say plainly that the gates marked DATA-DRIVEN were cut by Quarivent'), lines[14]);
    // Singlets were not asked for: their bullet is a note, not a gap.
    assert.ok(lines[14].includes('Everything requested was proposed: do not list other populations. '), lines[14]);
    assert.equal(lines.length, 15);
    assert.equal(first.steps.length, 5, first.steps.join('\n'));
    const expected = [['"Lymphocytes"', null], ['"Live/Dump-"', 'Lymphocytes'], ['"CD3"', 'Live/Dump-'], ['"CD4+ T cell"', 'CD3'], ['"CD8+ T cell"', 'CD3']];
    for (const [i, [name, parent]] of expected.entries()) {
      assert.ok(first.steps[i].includes(name), first.steps[i]);
      if (parent) assert.ok(first.steps[i].includes(`${name} under ${parent}`), first.steps[i]);
    }
    assert.match(first.steps[1], /data-driven/);
    for (const i of [2, 3, 4]) assert.match(first.steps[i], /PX-9/);
    await shot(page, 'macsquant-proposed');
  });

  await step('the same request again reuses the prediction: no PX-9 run, no progress event, the same plan', async () => {
    await newConversation();
    const again = await turn(REQUEST);
    reused = again.requestId;
    assert.deepEqual(progressOf(again.requestId), []);
    assert.equal(again.cardSeen, false);
    assert.equal(again.cards[0], 'propose_scatter_gate');
    assert.ok(!again.cards.includes('predict_populations'), again.cards.join(', '));
    assert.deepEqual(again.cards, first.cards.slice(1));
    assert.deepEqual(again.lines.map((l) => l.replace(/P\d+/g, 'P#').replace(/g-[0-9a-f]{12}/g, 'g-#')), first.lines.map((l) => l.replace(/P\d+/g, 'P#').replace(/g-[0-9a-f]{12}/g, 'g-#')));
  });

  await step('approved, the pending gates are the page\'s gates: parents, channels and nested counts as the plan said', async () => {
    const { gates, by, count } = await approveAll(macs, 5);
    assert.equal(by('Lymphocytes').parentId ?? null, null);
    assert.equal(by('Live/Dump-').parentId, by('Lymphocytes').id);
    assert.equal(by('CD3').parentId, by('Live/Dump-').id);
    assert.equal(by('CD4+ T cell').parentId, by('CD3').id);
    assert.equal(by('CD8+ T cell').parentId, by('CD3').id);
    assert.deepEqual(channelsOf(by('Lymphocytes')), [1, 2], JSON.stringify(by('Lymphocytes')));
    assert.deepEqual(channelsOf(by('Live/Dump-')), [6], JSON.stringify(by('Live/Dump-')));
    assert.deepEqual(channelsOf(by('CD3')), [5, 2], JSON.stringify(by('CD3')));
    assert.deepEqual(channelsOf(by('CD4+ T cell')), [5, 8], JSON.stringify(by('CD4+ T cell')));
    assert.deepEqual(channelsOf(by('CD8+ T cell')), [5, 4], JSON.stringify(by('CD8+ T cell')));
    assert.equal(gates.length, 5);
    assert.ok(count('Lymphocytes') < 66165 && count('Live/Dump-') < count('Lymphocytes') && count('CD3') < count('Live/Dump-'), JSON.stringify(gates.map((g) => [g.name, count(g.name)])));
    assert.ok(count('CD4+ T cell') > 0 && count('CD8+ T cell') > 0 && count('CD4+ T cell') < count('CD3') && count('CD8+ T cell') < count('CD3'), JSON.stringify(gates.map((g) => [g.name, count(g.name)])));
    await shot(page, 'macsquant-applied');
  });

  await step('with existing lineage gates the same request makes no plan', async () => {
    await newConversation();
    await fake.script({ classifier: [ACTION], steps: [{ text: 'Those gates exist already.' }] });
    const before = await page.locator(msg).count();
    await page.fill('[data-testid="copilot-input"]', REQUEST);
    await page.click('[data-testid="copilot-send"]');
    await page.waitForFunction((n) => document.querySelectorAll('[data-testid="message-assistant"]').length > n, before, { timeout: 60000 });
    const { requests } = await fake.recorded();
    assert.ok(!systemText(requests.at(-1)).includes(HEADER));
    assert.equal(await page.locator(msg).last().locator('[data-testid="tool-card"]').count(), 0);
  });

  await step('a panel with a pulse channel, compensated: Lymphocytes, Singlets, CD3+ and CD4+ T cells', async () => {
    await newConversation();
    await clearGates();
    await openFile(comp);
    await applyMatrix(page, matrix);
    const t = await turn('Gate the lymphocytes and the singlets, then the CD4 T cells.');
    assert.deepEqual(progressOf(t.requestId), [true, false]);
    assert.match(t.lines[4], /^1\. Lymphocytes \(top level\): Proposal P\d+: 'Lymphocytes', polygon on \[0\] FSC-A \(FSC-A\) vs \[2\] SSC-A \(SSC-A\)/, t.plan);
    assert.match(t.lines[5], /^2\. Singlets \(under Lymphocytes\): Proposal P\d+: 'Singlets', on \[0\] FSC-A \(FSC-A\) vs \[1\] FSC-W \(FSC-W\) \(width\), measured in 'Lymphocytes'/, t.plan);
    assert.match(t.lines[6], /^3\. CD3\+ T cells \(under Singlets\) — DATA-DRIVEN \(not PX-9\): Threshold for CD3 on \[7\] PE-Cy7-A \(CD3\) x \[2\] SSC-A \(SSC-A\) in 'Singlets'/, t.plan);
    assert.match(t.lines[7], /^4\. CD4\+ T cells \(under CD3\+ T cells\) — DATA-DRIVEN \(not PX-9\): Threshold for \[11\] PacBlu-A \(CD4\) in 'CD3\+ T cells'/, t.plan);
    assert.ok(t.plan.includes('- PX-9 could not read this file: Error: The model declined to read this file: this looks like a compensation or single-stain control tube'), t.plan);
    const { by, count } = await approveAll(comp, 4);
    assert.equal(by('Singlets').parentId, by('Lymphocytes').id);
    assert.equal(by('CD3+ T cells').parentId, by('Singlets').id);
    assert.equal(by('CD4+ T cells').parentId, by('CD3+ T cells').id);
    assert.deepEqual(channelsOf(by('Singlets')), [0, 1]);
    assert.deepEqual(channelsOf(by('CD4+ T cells')), [11]);
    assert.ok(count('Lymphocytes') > count('Singlets') && count('Singlets') > count('CD3+ T cells') && count('CD3+ T cells') > count('CD4+ T cells') && count('CD4+ T cells') > 0);
    await shot(page, 'compensated-applied');
  });

  await step('no scatter and no readable viability dye: PX-9 draws CD3 and nests its CD4+ and CD8+ T cells under it, and says why nothing else was made', async () => {
    await newConversation();
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.isApplied && window.__QUARIVENT_PAGE_STORES__.compensation.toggleApplied());
    await clearGates();
    await openFile(mass);
    const t = await turn('Gate the live CD4 and CD8 T cells.');
    assert.deepEqual(progressOf(t.requestId), [true, false]);
    assert.deepEqual(t.cards, ['predict_populations', 'propose_scatter_gate ✗', 'propose_singlet_gate ✗', 'apply_model_gates']);
    assert.equal(t.lines[4], "1. Placed 3 gate(s) from PX-9's own boundaries (verdict: qualified), PENDING the analyst's approval:");
    assert.match(t.lines[5], /^ {2}CD3 \(CD3 x Cell_length\): captures \d+% of the cells PX-9 selected, \d+% contamination\./);
    assert.match(t.lines[6], /^ {2}CD4\+ T cell \(CD3 x CD4\), under CD3: /);
    assert.match(t.lines[7], /^ {2}CD8\+ T cell \(CD3 x CD8\), under CD3: /);
    assert.ok(t.plan.includes('\n- No viability dye channel was found in this file, so no live/dead gate was proposed.\n'), t.plan);
    assert.ok(t.plan.includes('\n- No Cells gate: This file has no forward- and side-scatter pair, so no scatter gate can be fitted.\n'), t.plan);
    assert.ok(t.plan.includes('\n- No singlet gate: '), t.plan);
    assert.equal(t.steps.length, 3, t.steps.join('\n'));
    assert.ok(t.steps.every((x) => x.includes('PX-9')), t.steps.join('\n'));
    assert.ok(t.steps[1].includes('"CD4+ T cell" under CD3') && t.steps[2].includes('"CD8+ T cell" under CD3'), t.steps.join('\n'));
    const { gates, count } = await approveAll(mass, 3);
    assert.ok(gates.every((g) => count(g.name) > 0), JSON.stringify(gates.map((g) => g.name)));
    await shot(page, 'mass-applied');
  });

  await step('the event stream never carried a progress event for the turn that reused the prediction', async () => {
    assert.ok(reused, 'the reuse turn did not run');
    assert.deepEqual(progressOf(reused), []);
    assert.ok(stream.events.filter((e) => e.event === PROGRESS).every((e) => typeof e.payload.running === 'boolean' && typeof e.payload.request_id === 'string'), JSON.stringify(stream.events));
  });

  await stream.close();
}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin }, args: ['--test-commands'] }, browser: { webgl: true }, cleanup: () => fake.stop() });
