// The AI-guided gating panel's suggestions and names, in headless Chromium
// over the loopback bridge with the scripted model service, on a real file
// read in place: the panel opens from the gating toolbar; a German preset
// goes out in German; the model's suggestions are checked by the back end
// and shown while the gate store stays as it was; applying a parent enables
// its child and deleting that gate disables it again; the withheld box names
// each reason; Apply all skips a child whose parent is not there when its
// turn comes; names are shown and renamed only on Apply. On a second served
// instance the PX-9 block's gates wait for the compensation question:
// Cancel creates none, accepting creates them with their provenance.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { fileItem, openFiles, openPage, root, run, screenshots, sharedData, startFakeProvider, startServer, useFakeClaude } from './harness.mjs';

const data2 = join(sharedData('gatingml', 'QUARIVENT_SHARED_GATINGML'), 'data2.fcs');
// The model declines the shared files' panels, so its gates come from the
// training pipeline's simulated file (which carries its acquisition matrix).
const simulated = join(root, 'tests', 'data', 'px9', 'sim_golden.fcs');
const shot = screenshots('ai-gating');
const KEY = 'sk-e2e-gating';
const fake = await startFakeProvider(KEY);

const FSC_A = 1;
const FSC_H = 2;
const SSC_A = 4;
const FITC_A = 7;

const rect = (name, extra = {}) => ({ name, gate_type: 'rectangle', x_parameter_index: FSC_A, y_parameter_index: SSC_A, coordinates: { x_min: 20000, x_max: 200000, y_min: 5000, y_max: 150000 }, ...extra });
const range = (name, parent, extra = {}) => ({ name, gate_type: 'range', x_parameter_index: FITC_A, coordinates: { min: 10, max: 100000 }, parent_gate_name: parent, rationale: `${name} on FITC`, ...extra });
const block = (gates) => `Measured the file.\n\n\`\`\`json\n${JSON.stringify({ gates }, null, 2)}\n\`\`\`\n`;

await run('ai-gating', async ({ page, step, browser, server }) => {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  const gates = () => page.evaluate(() => JSON.parse(JSON.stringify(window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => ({ id: g.id, name: g.name, parentId: g.parentId ?? null, origin: g.origin ?? null })))));
  const addRange = (name) =>
    page.evaluate((n) => window.__QUARIVENT_PAGE_STORES__.gates.addGate({ type: 'range', param_index: 7, min: 10, max: 100000 }, n, null), name);
  const removeGate = (id) => page.evaluate((i) => window.__QUARIVENT_PAGE_STORES__.gates.removeGate(i), id);
  const panel = '[data-testid="ai-gating-panel"]';
  const row = (name) => `${panel} [data-testid="ai-gating-suggestion"][data-name="${name}"]`;
  const applyOf = (name) => page.locator(`${row(name)} [data-testid="ai-gating-apply"]`);
  async function openPanel(p = page) {
    if ((await p.locator(panel).count()) === 0) await p.click('[data-testid="ai-gating-button"]');
    await p.waitForSelector(panel);
  }

  await step('a provider, the real file, and the panel from the gating toolbar', async () => {
    await useFakeClaude(page, KEY, { model: '/models/e2e/Gating-Model.GGUF' });
    // the origin records the page's model setting as a bare file name
    await page.evaluate(() => (window.__QUARIVENT_AI_SETTINGS__.settings.providers[0].model = '/models/e2e/Gating-Model.GGUF'));
    await openFiles(page, [data2], { wait: true });
    await page.click(fileItem(data2));
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, data2);
    // the analyst's alias gives the panel a marker, so a name can claim one it does not carry
    await page.evaluate((p) => window.__QUARIVENT_COPILOT__.parameterNames.setAlias(p, 7, 'FITC-A', 'CD3'), data2);
    await openPanel();
    assert.equal(await page.locator(`${panel} [data-testid="ai-gating-preset"]`).count(), 5);
    assert.equal(await page.locator(`${panel} [data-testid="ai-gating-not-configured"]`).count(), 0);
    assert.equal(await page.isDisabled(`${panel} [data-testid="ai-gating-suggest"]`), true, 'nothing typed yet');
    await shot(page, 'opened');
  });

  await step('a German preset goes out in German', async () => {
    const opened = await openPage(browser, { url: server.url, context: { locale: 'de-DE' }, init: () => localStorage.setItem('quarivent-locale', 'de') });
    const de = opened.page;
    const deInvoke = (cmd, args) => de.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
    await de.evaluate(() => window.__QUARIVENT_AI_SETTINGS__.load());
    const ready = await deInvoke('ai_set_credential', { providerType: 'claude', field: 'api_key', value: KEY });
    await de.evaluate((s) => (window.__QUARIVENT_AI_SETTINGS__.settings = s), ready);
    await openFiles(de, [data2], { wait: true });
    await de.click(fileItem(data2));
    await de.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, data2);
    await fake.script({ steps: [{ text: 'Dieses Panel hat kein CD3.' }] });
    await openPanel(de);
    await de.click(`${panel} [data-testid="ai-gating-preset"][data-preset="cd3cd4"]`);
    await de.waitForSelector(`${panel} [data-testid="ai-gating-no-suggestions"]`, { timeout: 30000 });
    const { requests } = await fake.recorded();
    assert.equal(requests.length, 1);
    const user = requests[0].body.messages[0].content;
    assert.equal(typeof user === 'string' ? user : user.map((b) => b.text).join(''), 'Gate die CD3+ CD4+ Population');
    assert.equal((await de.textContent(`${panel} [data-testid="ai-gating-no-suggestions"]`)).trim(), 'Es wurden keine strukturierten Gate-Vorschläge zurückgegeben. Die KI hat oben Hinweise gegeben.');
    await opened.context.close();
  });

  await step('checked suggestions are shown, the withheld box names each reason, the store waits for Apply', async () => {
    const before = await gates();
    await fake.script({
      steps: [
        { tool_calls: [{ id: 't1', name: 'list_parameters', input: {} }] },
        {
          text: block([
            rect('Cells', { rationale: 'The dense scatter cluster.' }),
            range('Bright', 'Cells'),
            rect('Far away', { coordinates: { x_min: 5e8, x_max: 6e8, y_min: 5e8, y_max: 6e8 } }),
            range('Under far', 'Far away'),
            { name: 'CD19+ B cells', gate_type: 'range', x_parameter_index: FSC_A, coordinates: { min: 20000, max: 200000 } },
            { name: 'Singlets', gate_type: 'polygon', x_parameter_index: FSC_A, y_parameter_index: FSC_H, coordinates: { vertices: [[150000, 70000], [200000, 70000], [200000, 80000], [150000, 80000]] } }
          ])
        }
      ]
    });
    await page.fill(`${panel} [data-testid="ai-gating-instruction"]`, 'Gate the cells and the bright ones');
    await page.press(`${panel} [data-testid="ai-gating-instruction"]`, 'Enter');
    await page.waitForSelector(`${panel} [data-testid="ai-gating-result"]`, { timeout: 60000 });
    assert.equal(await page.inputValue(`${panel} [data-testid="ai-gating-instruction"]`), '', 'the text area is emptied');
    assert.deepEqual(await page.locator(`${panel} [data-testid="ai-gating-suggestion"]`).evaluateAll((els) => els.map((e) => e.dataset.name)), ['Cells', 'Bright']);
    assert.match(await page.textContent(`${panel} [data-testid="ai-gating-steps"] summary`), /^1 data analysis step$/);
    const items = await page.locator(`${panel} [data-testid="ai-gating-withheld-item"]`).evaluateAll((els) => els.map((e) => e.textContent.trim()));
    assert.deepEqual(items, [
      'Far away — its shape or coordinates cannot contain any events in this file',
      'Under far — its parent gate was withheld or could not be found',
      'CD19+ B cells — its name claims a marker that neither its channels nor its parent gates carry',
      'Singlets — it does not lie on this file’s singlet diagonal'
    ]);
    assert.match(await page.textContent(`${panel} [data-testid="ai-gating-withheld"]`), /^4 suggested gates were withheld because they failed the app’s checks:/);
    assert.deepEqual(await gates(), before, 'showing suggestions creates nothing');
    await shot(page, 'suggestions');
  });

  await step('applying the parent enables its child; deleting that gate disables it again', async () => {
    assert.equal(await applyOf('Bright').isDisabled(), true);
    assert.equal(await applyOf('Bright').getAttribute('title'), 'Apply its parent gate “Cells” first.');
    await applyOf('Cells').click();
    await page.waitForSelector(`${row('Cells')} [data-testid="ai-gating-applied"]`);
    const made = (await gates()).find((g) => g.name === 'Cells');
    assert.deepEqual(made.origin && { kind: made.origin.kind, tool: made.origin.tool, model: made.origin.model }, { kind: 'copilot', tool: 'AI gating panel', model: 'Gating-Model' });
    assert.equal(await applyOf('Bright').isDisabled(), false);
    await removeGate(made.id);
    await page.waitForFunction((s) => document.querySelector(s)?.disabled === true, `${row('Bright')} [data-testid="ai-gating-apply"]`);
    await page.click(`${panel} [data-testid="ai-gating-new-query"]`);
    await page.waitForSelector(`${panel} [data-testid="ai-gating-quick"]`);
  });

  await step('Apply all skips a child whose parent is missing when its turn comes', async () => {
    const base = await addRange('Base');
    await fake.script({ steps: [{ text: block([range('Early', 'Base'), rect('Base'), range('Late', 'Base')]) }] });
    await page.fill(`${panel} [data-testid="ai-gating-instruction"]`, 'Gate under Base');
    await page.click(`${panel} [data-testid="ai-gating-suggest"]`);
    await page.waitForSelector(`${panel} [data-testid="ai-gating-apply-all"]`, { timeout: 60000 });
    assert.equal(await page.locator(`${panel} [data-testid="ai-gating-suggestion"]`).count(), 3);
    await removeGate(base);
    await page.click(`${panel} [data-testid="ai-gating-apply-all"]`);
    await page.waitForSelector(`${row('Late')} [data-testid="ai-gating-applied"]`);
    const now = await gates();
    const made = now.find((g) => g.name === 'Base');
    assert.deepEqual(now.filter((g) => ['Early', 'Base', 'Late'].includes(g.name)).map((g) => [g.name, g.parentId]), [['Base', null], ['Late', made.id]]);
    assert.equal(await page.locator(`${row('Early')} [data-testid="ai-gating-applied"]`).count(), 0);
    await page.click(`${panel} [data-testid="ai-gating-new-query"]`);
  });

  await step('names are shown first and renamed only on Apply', async () => {
    const list = await gates();
    const [first, second] = list;
    await fake.script({
      steps: [{ text: JSON.stringify([{ gate_id: first.id, suggested_name: 'Scatter cells', rationale: 'FSC/SSC' }, { gate_id: second.id, suggested_name: 'FITC bright', rationale: 'high FITC' }, { gate_id: 'gone', suggested_name: 'Nothing', rationale: '' }]) }]
    });
    await page.click(`${panel} [data-testid="ai-gating-name"]`);
    await page.waitForSelector(`${panel} [data-testid="ai-gating-names"]`, { timeout: 30000 });
    assert.equal(await page.locator(`${panel} [data-testid="ai-gating-name-row"]`).count(), 3);
    assert.deepEqual((await gates()).map((g) => g.name), list.map((g) => g.name), 'showing names renames nothing');
    await page.click(`${panel} [data-testid="ai-gating-name-row"][data-gate-id="${first.id}"] [data-testid="ai-gating-name-apply"]`);
    assert.equal((await gates()).find((g) => g.id === first.id).name, 'Scatter cells');
    assert.equal((await gates()).find((g) => g.id === second.id).name, second.name);
    await page.click(`${panel} [data-testid="ai-gating-names-apply-all"]`);
    assert.equal((await gates()).find((g) => g.id === second.id).name, 'FITC bright');
    assert.equal(await page.locator(`${panel} [data-testid="ai-gating-names"]`).count(), 0, 'Apply all clears the list');
    assert.equal((await gates()).length, list.length);
    await shot(page, 'names');
  });

  const second = await startServer('ai-gating-px9', { env: { QUARIVENT_CHAIN_GATES: '0' } });
  try {
    await step('PX-9 gates wait for the compensation question: Cancel creates none', async () => {
      const { page: p, context } = await openPage(browser, { url: second.url });
      const count = () => p.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
      await openFiles(p, [simulated], { wait: true });
      await p.waitForFunction((f) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === f && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, simulated);
      await p.evaluate((f) => window.__QUARIVENT_PAGE_STORES__.compensation.setAppliedFor?.(f, false), simulated);
      await openPanel(p);
      await p.click('[data-testid="px9-run"]');
      await p.waitForSelector('[data-testid="px9-create"]', { timeout: 180000 });
      await p.click('[data-testid="px9-create"]');
      const cancel = p.getByRole('button', { name: 'Cancel', exact: true });
      await cancel.click({ timeout: 10000 });
      await cancel.waitFor({ state: 'detached' });
      // Nothing is left to wait for once the question is gone: a pause gives a gate
      // wrongly made after Cancel the time to show before "none" is checked.
      await p.waitForTimeout(500);
      assert.equal(await count(), 0, 'declining creates nothing');
      await p.click('[data-testid="px9-create"]');
      await p.getByRole('button', { name: 'Use acquisition compensation and apply' }).click({ timeout: 10000 });
      await p.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length > 0, null, { timeout: 30000 });
      const made = await p.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => ({ source: g.provenance?.source, kind: g.origin?.kind, tool: g.origin?.tool })));
      for (const g of made) assert.deepEqual(g, { source: 'px-9', kind: 'px-9', tool: 'Create these gates' });
      assert.equal(await p.evaluate((f) => window.__QUARIVENT_PAGE_STORES__.compensation.stateOf(f)?.isApplied ?? null, simulated), true);
      await shot(p, 'px9-created');
      await context.close();
    });
  } finally {
    await second.stop();
  }
}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin }, args: ['--test-commands'] }, closeDialogs: false, cleanup: () => fake.stop() });
