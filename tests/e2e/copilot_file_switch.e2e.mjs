// Proposed steps after a switch of the active file, in headless Chromium over
// the loopback bridge with a scripted model service and the real gate tools.
// A turn on the MACSQuant file proposes a CD8 cut (on FL2-A, column 5 there)
// and a CD4 cut (FL6-A). With the Accuri file active the steps still name
// FL2-A and FL6-A; the CD8 cut applies on Accuri's own FL2-A column, the CD4
// cut cannot (Accuri has no FL6-A) and says so, and back on the MACSQuant file
// it applies there. The request names the analyst's own method (a histogram),
// so the turn's gating plan stays out and the script's own cuts are P1 and P3.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileItem, openFiles, run, screenshots, sharedData, startFakeProvider, useFakeClaude } from './harness.mjs';

const macsquant = join(sharedData('fcs'), 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const accuri = join(sharedData('fcs'), 'instruments', 'Accuri - C6.fcs');
const shot = screenshots('copilot-file-switch');
const KEY = 'sk-e2e-fake';

const fake = await startFakeProvider(KEY);

await run('copilot-file-switch', async ({ page, step }) => {
  const stores = () => page.evaluate(() => JSON.parse(JSON.stringify(window.__QUARIVENT_PAGE_STORES__.gates.gates)));
  const activate = async (path) => {
    await page.click(fileItem(path));
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, path);
  };
  const steps = page.locator('[data-testid="step"]');
  const lines = () => page.locator('[data-testid="step"] [data-testid="step-coords"]').allInnerTexts();
  let proposed = null;

  await step('both files are open, the MACSQuant one active, and the model service is set up', async () => {
    await useFakeClaude(page, KEY);
    await openFiles(page, [macsquant, accuri], { wait: true });
    await activate(macsquant);
  });

  await step('a turn on the MACSQuant file proposes a CD8 cut and a CD4 cut', async () => {
    await fake.script({
      classifier: [{ text: '{"intent": "action", "confidence": 0.95}' }],
      steps: [
        {
          text: 'Measuring.',
          tool_calls: [
            { id: 'c1', name: 'find_threshold', input: { marker: 'CD8' } },
            { id: 'c2', name: 'create_gate', input: { from_proposal: 'P1' } },
            { id: 'c3', name: 'find_threshold', input: { marker: 'CD4' } },
            { id: 'c4', name: 'create_gate', input: { from_proposal: 'P3' } }
          ],
          stop_reason: 'tool_use'
        },
        { text: 'Proposed a CD8 cut and a CD4 cut.' }
      ]
    });
    await page.click('[data-testid="toolbar-copilot"]');
    await page.waitForSelector('[data-testid="copilot-panel"]');
    await page.fill('[data-testid="copilot-input"]', 'Cut CD8 and CD4, each on a histogram.');
    await page.click('[data-testid="copilot-send"]');
    await page.waitForSelector('[data-testid="proposed-steps"], [data-testid="copilot-error"]', { timeout: 90000 });
    if (await page.isVisible('[data-testid="copilot-error"]')) throw new Error(`the turn failed: ${await page.textContent('[data-testid="copilot-error"]')}`);
    const { requests, failures } = await fake.recorded();
    assert.deepEqual(failures, []);
    const last = requests.filter((r) => Array.isArray(r.body.tools) && r.body.tools.length > 0).at(-1);
    const results = last.body.messages.flatMap((m) => (Array.isArray(m.content) ? m.content : [])).filter((b) => b.type === 'tool_result');
    const text = results.map((r) => (typeof r.content === 'string' ? r.content : r.content.map((c) => c.text ?? '').join(''))).join('\n');
    assert.match(text, /Proposals: P1 = 'CD8\+' range/);
    assert.match(text, /Proposals: P3 = 'CD4\+' range/);
    assert.equal(await steps.count(), 2);
    proposed = await lines();
    assert.equal(proposed.length, 2);
    assert.match(proposed[0], /^FL2-A \S/);
    assert.match(proposed[1], /^FL6-A \S/);
    await shot(page, 'proposed');
  });

  await step('with the Accuri file active the lines are unchanged; the CD4 cut is blocked with the reason', async () => {
    await activate(accuri);
    assert.deepEqual(await lines(), proposed);
    const apply = steps.nth(1).locator('[data-testid="step-apply"]');
    assert.equal(await apply.isDisabled(), true);
    const reason = await steps.nth(1).locator('[data-testid="step-apply-reason"]').getAttribute('title');
    assert.equal(reason, 'Proposed on Miltenyi Biotec - MACSQuant Analyzer.fcs, and the active file has no FL6-A channel. Switch to Miltenyi Biotec - MACSQuant Analyzer.fcs to apply it.');
    assert.equal(await steps.nth(0).locator('[data-testid="step-apply"]').isDisabled(), false);
    await shot(page, 'blocked');
  });

  await step('the CD8 cut applied on Accuri lands on its own FL2-A column and on FL2-A back on the MACSQuant file', async () => {
    await steps.nth(0).locator('[data-testid="step-apply"]').click();
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 1, null, { timeout: 30000 });
    assert.equal(await steps.nth(0).getAttribute('data-state'), 'applied');
    const [cd8] = await stores();
    assert.equal(cd8.gate.type, 'range');
    assert.equal(cd8.gate.param_index, 3, JSON.stringify(cd8.gate));
    assert.equal(cd8.gate.channel?.name, 'FL2-A');
    const onMacsquant = await page.evaluate(([id, p]) => window.__QUARIVENT_PAGE_STORES__.gates.displayGate(id, p)?.gate.param_index, [cd8.id, macsquant]);
    assert.equal(onMacsquant, 4);
  });

  await step('back on the MACSQuant file the CD4 cut applies on FL6-A', async () => {
    await activate(macsquant);
    assert.deepEqual(await lines(), proposed);
    await steps.nth(1).locator('[data-testid="step-apply"]').click();
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 2, null, { timeout: 30000 });
    const cd4 = (await stores())[1];
    assert.equal(cd4.gate.param_index, 8, JSON.stringify(cd4.gate));
    assert.equal(cd4.gate.channel?.name, 'FL6-A');
    await shot(page, 'applied');
  });
}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin } }, browser: { webgl: true }, cleanup: () => fake.stop() });
