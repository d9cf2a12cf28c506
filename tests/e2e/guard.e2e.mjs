// The guard of typed gate boundaries in a Copilot turn, in headless Chromium
// over the loopback bridge with a scripted model service and the real gate
// tools, on real files read in place: a range typed on CD4 of a compensated
// file is refused with the channel's complaint, and the same call becomes a
// pending gate once the analyst has written the cut; a singlet polygon typed
// off the FSC-A/FSC-H diagonal of another file is refused after the pair was
// analysed, with the corridor's reasons. Each request describes the
// analyst's own way of gating (a histogram, their own axes), so the turn
// builds no gating plan and the typed gates are the model's alone.
// Screenshots go to build/e2e-screenshots/.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { applyMatrix, fileItem, openFiles, run, screenshots, sharedData, startFakeProvider, useFakeClaude } from './harness.mjs';

const fcs = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const comp = join(fcs, 'compensation', 'test_comp_example.fcs');
const matrix = join(fcs, 'compensation', 'comp_complete_example.csv');
const accuri = join(fcs, 'instruments', 'Accuri - C6.fcs');
const shot = screenshots('guard');
const KEY = 'sk-e2e-fake';
const ACTION = { text: '{"intent": "action", "confidence": 0.95}' };

const fake = await startFakeProvider(KEY);

// The text of the newest tool result the model was sent.
function lastToolResult(requests) {
  for (let r = requests.length - 1; r >= 0; r--) {
    const messages = requests[r].body?.messages ?? [];
    for (let m = messages.length - 1; m >= 0; m--) {
      const content = Array.isArray(messages[m].content) ? messages[m].content : [];
      for (let c = content.length - 1; c >= 0; c--) {
        const block = content[c];
        if (block.type !== 'tool_result') continue;
        return typeof block.content === 'string' ? block.content : block.content.map((b) => b.text ?? '').join('');
      }
    }
  }
  return null;
}

const systemText = (request) => {
  const s = request.body?.system ?? '';
  return typeof s === 'string' ? s : s.map((b) => b.text ?? '').join('');
};

await run('guard', async ({ page, step }) => {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  const msg = '[data-testid="message-assistant"]';
  const turn = async (text, steps) => {
    await fake.script({ classifier: [ACTION, ACTION], steps });
    const before = await page.locator(msg).count();
    await page.fill('[data-testid="copilot-input"]', text);
    await page.click('[data-testid="copilot-send"]');
    await page.waitForFunction((n) => document.querySelectorAll('[data-testid="message-assistant"]').length > n, before, { timeout: 60000 });
    await page.waitForFunction(() => !document.querySelector('[data-testid="copilot-typing"]'), null, { timeout: 60000 });
    if (await page.isVisible('[data-testid="copilot-error"]')) throw new Error(`the turn failed: ${await page.textContent('[data-testid="copilot-error"]')}`);
    const { requests, failures } = await fake.recorded();
    assert.deepEqual(failures, []);
    // No plan ran first: its gates would make the typed ones repeats.
    for (const r of requests) assert.ok(!systemText(r).includes('## Gating plan for this request'), systemText(r));
    return lastToolResult(requests);
  };
  const cd4Range = { id: 'call-cd4', name: 'create_gate', input: { name: 'CD4+', gate_type: 'range', x_parameter_index: 11, coordinates: { min: 1200, max: 5920 } } };

  await step('a compensated file with the example matrix applied, and the Copilot open', async () => {
    await useFakeClaude(page, KEY);
    await openFiles(page, [comp, accuri], { wait: true });
    await page.click(fileItem(comp));
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, comp, { timeout: 30000 });
    const info = await invoke('get_fcs_info', { path: comp });
    assert.equal(info.parameters[11].short_name, 'PacBlu-A');
    await applyMatrix(page, matrix);
    const spill = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs());
    assert.equal(spill.spilloverChannels.length, 14);
    assert.ok(spill.spilloverValues.some((v) => v !== 0 && v !== 1), 'the example matrix, not the identity of the file');
    await page.click('[data-testid="toolbar-copilot"]');
    await page.waitForSelector('[data-testid="copilot-panel"]');
  });

  await step('a range typed on compensated CD4 is refused with the channel\'s complaint', async () => {
    const result = await turn('Gate the CD4 positive cells on a histogram.', [
      { text: 'Drawing it.', tool_calls: [cd4Range], stop_reason: 'tool_use' },
      { expect: { last_tool_result_contains: 'The gate was NOT created' }, text: 'That gate was refused.' }
    ]);
    assert.ok(result.startsWith('The gate was NOT created: its coordinates were not computed by a tool in this conversation.\n'), result);
    assert.ok(result.includes('\n  - channel [11] PacBlu-A (CD4): its boundaries (1200, 5920) are not all a cut measured on that channel in this conversation, a number the user gave, or the end of the axis.\n'), result);
    assert.ok(result.includes('find_threshold'), result);
    const card = page.locator(`${msg} [data-testid="tool-card"][data-tool="create_gate"]`).last();
    assert.equal(await card.getAttribute('data-error'), 'true');
    await card.locator('button.row').click();
    assert.equal(await page.locator(msg).last().locator('[data-testid="proposed-steps"]').count(), 0);
    await shot(page, 'cd4-refused');
  });

  await step('after the analyst writes the cut, the same call becomes a pending gate', async () => {
    const result = await turn('cut CD4 at 1,200', [
      { text: 'Using your cut.', tool_calls: [{ ...cd4Range, id: 'call-cd4-again' }], stop_reason: 'tool_use' },
      { text: 'The CD4+ gate is ready for your approval.' }
    ]);
    assert.ok(!result.startsWith('The gate was NOT created'), result);
    const last = page.locator(msg).last();
    await last.locator('[data-testid="proposed-steps"]').waitFor({ timeout: 5000 });
    assert.equal(await last.locator('[data-testid="step"]').count(), 1);
    assert.equal(await last.locator('[data-testid="tool-card"][data-tool="create_gate"]').getAttribute('data-error'), 'false');
    await shot(page, 'cd4-pending');
  });

  await step('a singlet polygon typed off the FSC-A/FSC-H diagonal is refused with the corridor\'s reasons', async () => {
    await page.click(fileItem(accuri));
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, accuri, { timeout: 30000 });
    const info = await invoke('get_fcs_info', { path: accuri });
    assert.equal(info.parameters[0].short_name, 'FSC-A');
    assert.equal(info.parameters[6].short_name, 'FSC-H');
    // Half the height the singlets have at these areas: the doublet side.
    const polygon = { name: 'Singlets', gate_type: 'polygon', x_parameter_index: 0, y_parameter_index: 6, coordinates: { vertices: [[330000, 256000], [345000, 266000], [345000, 312000], [330000, 302000]] } };
    const result = await turn('Draw my own polygon on FSC-A vs FSC-H.', [
      { text: 'Looking at the pulse pair.', tool_calls: [{ id: 'call-bivariate', name: 'analyze_bivariate_distribution', input: { x_parameter_index: 0, y_parameter_index: 6 } }], stop_reason: 'tool_use' },
      { text: 'Drawing the band.', tool_calls: [{ id: 'call-singlets', name: 'create_gate', input: polygon }], stop_reason: 'tool_use' },
      { expect: { last_tool_result_contains: 'The gate was NOT created' }, text: 'That band was refused.' }
    ]);
    assert.ok(result.includes("\n  - it does not follow this file's singlet diagonal on [0] FSC-A vs [6] FSC-H (singlet_off_corridor:"), result);
    assert.ok(result.includes('propose_singlet_gate'), result);
    const card = page.locator(`${msg} [data-testid="tool-card"][data-tool="create_gate"]`).last();
    assert.equal(await card.getAttribute('data-error'), 'true');
    await card.locator('button.row').click();
    await card.locator('pre.error-text').scrollIntoViewIfNeeded();
    await shot(page, 'singlets-refused');
  });
}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin } }, cleanup: () => fake.stop() });
