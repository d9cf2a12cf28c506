// The assistant's view of the workspace, in headless Chromium over the
// loopback bridge with a scripted model service: two files from different
// instruments, compensation on, a polygon, a quadrant and a boolean gate
// drawn as the analyst would, then the page's workspace context sent with
// the population-naming request; the service's recorded request holds the
// workspace state and the gate lines, and its answer comes back to the page.
//
// The model service is build/tests/quarivent-fake-provider; the application
// reaches it through QUARIVENT_AI_ORIGIN_OVERRIDE, so this test always starts
// its own server. Screenshots go to build/e2e-screenshots/.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { drawPolygon, fileItem, gateCounts, openFiles, plotShows, run, screenshots, sharedData, startFakeProvider } from './harness.mjs';

const data2 = join(sharedData('gatingml', 'QUARIVENT_SHARED_GATINGML'), 'data2.fcs');
const accuri = join(sharedData('fcs/instruments'), 'Accuri - C6.fcs');
const item = fileItem;
const shot = screenshots('copilot');
const KEY = 'sk-e2e-fake';


const fake = await startFakeProvider(KEY);

await run('copilot', async ({ page, step }) => {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  const context = () => page.evaluate(() => window.__QUARIVENT_COPILOT__.buildWorkspaceContext());
  let info = null;
  let names = null;
  let fsc, ssc, fx, fy; // scatter pair and a compensated pair

  await step('two files open, compensation is applied to the one with a matrix', async () => {
    await openFiles(page, [data2, accuri], { wait: true });
    await page.click(item(data2));
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, data2);
    info = await invoke('get_fcs_info', { path: data2 });
    names = info.parameters.map((p) => p.short_name);
    if (!(await page.isVisible('[data-testid="comp-panel"]'))) await page.click('[data-testid="toggle-comp-panel"]');
    await page.waitForSelector('[data-testid="comp-toggle"]');
    if (!(await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs().spilloverChannels))) {
      await page.click('[data-testid="comp-toggle"]');
    }
    await page.waitForFunction(() => !!window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs().spilloverChannels);
    if (await page.isVisible('[data-testid="comp-panel"]')) await page.click('[data-testid="toggle-comp-panel"]');
    const spill = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs());
    [fsc, ssc, fx, fy] = ['FSC-A', 'SSC-A', spill.spilloverChannels[0], spill.spilloverChannels[1]].map((n) => names.indexOf(n));
    assert.ok([fsc, ssc, fx, fy].every((i) => i >= 0), names.join(', '));
  });

  await step('a polygon, a quadrant within it and a boolean gate drawn on the compensated file', async () => {
    const panel = '[data-testid="plot-panel"][data-panel-index="0"]';
    const canvas = page.locator(`${panel} [data-testid="plot-canvas"] canvas`);
    const show = async (x, y, population) => {
      await page.selectOption(`${panel} [data-testid="x-param"]`, String(x));
      await page.selectOption(`${panel} [data-testid="y-param"]`, String(y));
      if (population) await page.selectOption(`${panel} [data-testid="population"]`, { label: population });
      await plotShows(page, names[x], names[y]);
      await canvas.scrollIntoViewIfNeeded();
    };
    // Points a fraction of the way across the plot's data range.
    const at = async (fx, fy) => {
      const box = await canvas.boundingBox();
      return { x: box.x + box.width * fx, y: box.y + box.height * (1 - fy) };
    };
    const count = () => page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
    const renameLast = (name) =>
      page.evaluate((name) => {
        const s = window.__QUARIVENT_PAGE_STORES__.gates;
        s.renameGate(s.gates.at(-1).id, name);
      }, name);

    await show(fsc, ssc, null);
    const corners = [];
    for (const [fx, fy] of [[0.15, 0.15], [0.85, 0.15], [0.85, 0.85], [0.15, 0.85]]) corners.push(await at(fx, fy));
    await drawPolygon(page, corners);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 1);
    await renameLast('Cells');

    await show(fx, fy, 'Cells');
    await page.click('[data-tool="quadrant"]');
    const c = await at(0.5, 0.5);
    await page.mouse.click(c.x, c.y);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 5);

    const firstQuadrant = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates[1].name);
    await page.click('[data-testid="boolean-toggle"]');
    await page.check('[data-testid="boolean-builder"] label.choice:has-text("Cells") input');
    await page.check(`[data-testid="boolean-builder"] label.choice:has-text("${firstQuadrant}") input`);
    await page.click('[data-testid="boolean-create"]');
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 6);
    assert.equal(await count(), 6);
    await gateCounts(page, data2);
    await shot(page, 'gated');
  });

  let ctx = null;
  await step('the built context holds every gate, its channels, population and origin, and the compensation', async () => {
    ctx = await context();
    assert.equal(ctx.active_file_path, data2);
    assert.deepEqual(ctx.gates.map((g) => g.gate_type), ['polygon', 'quadrant', 'quadrant', 'quadrant', 'quadrant', 'boolean']);
    const [cells, q1] = ctx.gates;
    assert.equal(cells.axes, `${names[fsc]} vs ${names[ssc]}`);
    assert.deepEqual(cells.axis_indices, [fsc, ssc]);
    assert.deepEqual(q1.axis_indices, [fx, fy]);
    assert.equal(cells.origin, 'drawn by hand');
    assert.equal(q1.origin, 'drawn by hand (quadrant tool)');
    assert.equal(ctx.gates[5].origin, 'made by hand (boolean of other gates)');
    assert.equal(q1.parent_id, cells.id);
    assert.equal(q1.population_gate.type, 'boolean');
    assert.equal(ctx.gates[5].axes, null);
    assert.ok(ctx.gates.every((g) => Number.isInteger(g.event_count)), JSON.stringify(ctx.gates.map((g) => g.event_count)));
    assert.equal(ctx.spillover_channels.length, 8);
    assert.equal(ctx.spillover_values.length, 64);
    assert.deepEqual(ctx.current_plot, { x_parameter: fx, y_parameter: fy, x_transform: ctx.current_plot.x_transform, y_transform: ctx.current_plot.y_transform });
    assert.deepEqual(ctx.open_files.map((f) => f.path), [data2, accuri]);
    assert.equal(ctx.parameter_aliases, null);
  });

  await step('population naming sends that context to the model and brings back its names', async () => {
    await invoke('ai_save_settings', {
      settings: { active_provider: 'claude', session_only_keys: true, providers: [{ provider_type: 'claude', enabled: false, model: 'claude-e2e' }] }
    });
    await invoke('ai_set_credential', { providerType: 'claude', field: 'api_key', value: KEY });
    // A model is kept only once the provider has its key.
    await invoke('ai_save_settings', {
      settings: { active_provider: 'claude', session_only_keys: true, providers: [{ provider_type: 'claude', enabled: true, model: 'claude-e2e' }] }
    });
    const [cells, q1] = ctx.gates;
    const answer = [{ gate_id: q1.id, suggested_name: 'CD4+ T cells', rationale: 'upper right' }];
    await fake.script({ steps: [{ expect: { tools: [] }, text: `Here:\n\`\`\`json\n${JSON.stringify(answer)}\n\`\`\`` }] });
    const suggestions = await page.evaluate(
      ([ids]) => window.__QUARIVENT_COPILOT__.namePopulations(window.__QUARIVENT_PAGE_STORES__.files.activeFile.path, ids, window.__QUARIVENT_COPILOT__.buildWorkspaceContext()),
      [[cells.id, q1.id]]
    );
    assert.deepEqual(suggestions, answer);
    const { requests, failures } = await fake.recorded();
    assert.deepEqual(failures, []);
    assert.equal(requests.length, 1);
    const text = requests[0].last_user_text;
    const pct = (g) => (g.percent_of_parent ?? 0).toFixed(1);
    for (const line of [
      `- Gate 'Cells' [${cells.id}]: type=polygon, events=${cells.event_count}, ${pct(cells)}% of parent`,
      `- Gate '${q1.name}' [${q1.id}]: type=quadrant, events=${q1.event_count}, ${pct(q1)}% of parent`,
      '## Current Workspace State',
      'Active file: data2.fcs',
      'Open files (2): data2.fcs, Accuri - C6.fcs',
      `  - Cells [${cells.id}] (polygon on ${names[fsc]} vs ${names[ssc]}, parent: root, events: ${cells.event_count}, ${pct(cells)}%, made by: drawn by hand)`,
      `  - ${q1.name} [${q1.id}] (quadrant on ${names[fx]} vs ${names[fy]}, parent: ${cells.id}`,
      'Compensation: applied (8 channels); data tools return compensated values.',
      `Current plot: parameter [${fx}] vs [${fy}]`
    ]) {
      assert.ok(text.includes(line), `the request lacks ${JSON.stringify(line)}:\n${text}`);
    }
    assert.equal(requests[0].body.model, 'claude-e2e');
    assert.equal(requests[0].body.max_tokens, 2048);
  });

  await step('without an active provider the page gets the configuration text', async () => {
    await invoke('ai_save_settings', { settings: { active_provider: null, session_only_keys: true, providers: [] } });
    const err = await page.evaluate(() =>
      window.__QUARIVENT_COPILOT__.namePopulations('/x.fcs', [], { gates: [] }).then(
        () => 'resolved',
        (e) => String(e?.message ?? e)
      )
    );
    assert.equal(err, 'No AI provider configured.');
  });

}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin } }, browser: { webgl: true }, cleanup: () => fake.stop() });
