// The Tutor's topic browser and quiz, the four AI analysis dialogs and the
// command palette, in headless Chromium over the loopback bridge with a
// scripted model service: data2.fcs with its matrix applied and an
// instrument file without compensation are open, with one hand-drawn gate.
// Each dialog opens from its entry points; the requests carry the dialog's
// message, limits and hint, and in Japanese the language instruction after
// two line feeds; a quiz round updates the score; the report downloads
// through the bridge's file dialog; no run changes the gates, the views or
// the compensation, not even one whose reply proposes changes.
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, drawPolygon, fileItem, openFiles, run, screenshots, sharedData, showScatter, startFakeProvider, useFakeClaude } from './harness.mjs';

const data2 = join(sharedData('gatingml', 'QUARIVENT_SHARED_GATINGML'), 'data2.fcs');
const attune = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'instruments', 'Applied Biosystems - Attune.fcs');
const shot = screenshots('tutor-panels');
const KEY = 'sk-e2e-fake';
const work = mkdtempSync(join(tmpdir(), 'quarivent-tutor-panels-'));
const JAPANESE =
  'Respond to the user in Japanese. Keep marker names, fluorochromes, FCS keywords, gate names, file names, numbers and any machine-readable labels or formats you were asked to produce exactly as specified, in English.';


const fake = await startFakeProvider(KEY);

/** The system text and the one user message of the last request the model service saw. */
async function lastRequest() {
  const { requests } = await fake.recorded();
  assert.ok(requests.length > 0, 'no request reached the model service');
  const body = requests[requests.length - 1].body;
  const system = typeof body.system === 'string' ? body.system : (body.system ?? []).map((b) => b.text ?? '').join('');
  const first = body.messages?.[0]?.content;
  const user = typeof first === 'string' ? first : (first ?? []).map((b) => b.text ?? '').join('');
  return { body, system, user };
}

await run('tutor-panels', async ({ page, step }) => {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  const stores = () =>
    page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      const v = window.__QUARIVENT_COPILOT__.panelStates;
      const plain = (x) => JSON.parse(JSON.stringify(x));
      return {
        gates: plain(s.gates.gates),
        views: plain({ layout: v.layout, main: v.main, grid: v.grid }),
        compensation: plain({ applied: s.compensation.isApplied, matrix: s.compensation.matrix })
      };
    });
  const palette = async (id) => {
    await page.keyboard.press('Control+k');
    await page.waitForSelector('[data-testid="command-palette"]');
    await page.click(`[data-testid="palette-entry"][data-entry="${id}"]`);
  };
  const closeDialog = async (testid) => {
    await page.keyboard.press('Escape');
    await page.waitForSelector(`[data-testid="${testid}"]`, { state: 'detached' });
  };
  const runDialog = async (testid, reply) => {
    await fake.script({ steps: [{ text: reply }] });
    await page.click(`[data-testid="${testid}"] [data-testid="analysis-run"]`);
    await page.waitForSelector(`[data-testid="${testid}"] [data-testid="analysis-result"], [data-testid="${testid}"] [data-testid="analysis-error"]`, { timeout: 60000 });
    const err = page.locator(`[data-testid="${testid}"] [data-testid="analysis-error"]`);
    if (await err.count()) throw new Error(`the run failed: ${await err.textContent()}`);
  };
  let gateId = null;
  let before = null;

  await step('two files, one compensated, and a hand-drawn gate', async () => {
    await useFakeClaude(page, KEY);
    await openFiles(page, [attune, data2], { wait: true });
    await page.click(fileItem(data2));
    const names = (await invoke('get_fcs_info', { path: data2 })).parameters.map((p) => p.short_name);
    const at = await showScatter(page, names, 'FSC-A', 'SSC-A');
    await drawPolygon(page, [at(0.15, 0.15), at(0.6, 0.15), at(0.6, 0.6), at(0.15, 0.6)]);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === 1);
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.renameGate(window.__QUARIVENT_PAGE_STORES__.gates.gates[0].id, 'Cells'));
    gateId = (await stores()).gates[0].id;
    if (!(await page.isVisible('[data-testid="comp-panel"]'))) await page.click('[data-testid="toggle-comp-panel"]');
    await page.waitForSelector('[data-testid="comp-toggle"]');
    if (!(await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.isApplied))) await page.click('[data-testid="comp-toggle"]');
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.compensation.isApplied);
    if (await page.isVisible('[data-testid="comp-panel"]')) await page.click('[data-testid="toggle-comp-panel"]');
    // results on both files before the batch reads them
    await page.waitForFunction(
      ([a, b, id]) => {
        const g = window.__QUARIVENT_PAGE_STORES__.gates;
        return g.getGateResult(id, a) && g.getGateResult(id, b);
      },
      [data2, attune, gateId],
      { timeout: 30000 }
    ).catch(() => {});
    before = await stores();
  });

  await step('the topic browser: palette and Help menu, search, related topics, Ask AI', async () => {
    await palette('open-tutor');
    await page.waitForSelector('[data-testid="tutor-browser"]');
    assert.equal(await page.locator('[data-testid="tutor-topic"]').count(), 16);
    assert.equal((await page.textContent('[data-testid="tutor-heading"]')).trim(), 'All Topics');
    await page.click('[data-testid="tutor-category"][data-category="Analysis"]');
    await page.fill('[data-testid="tutor-search"]', 'fsc');
    const found = await page.locator('[data-testid="tutor-topic"]').evaluateAll((els) => els.map((e) => e.dataset.topic));
    assert.ok(found.includes('scatter-parameters') && found.includes('doublet-discrimination'), found.join());
    assert.match((await page.textContent('[data-testid="tutor-heading"]')).trim(), /^\d+ results for "fsc"$/);
    await shot(page, 'browser-search');
    await page.click('[data-testid="tutor-topic"][data-topic="transforms-overview"]');
    await page.waitForSelector('[data-testid="tutor-topic-body"] table');
    await page.click('[data-testid="tutor-related"][data-topic="what-is-compensation"]');
    assert.equal((await page.textContent('[data-testid="tutor-topic-title"]')).trim(), 'What is Compensation?');
    await page.click('[data-testid="tutor-back"]');
    // the search still stands; cleared, the related topic's category shows
    assert.match((await page.textContent('[data-testid="tutor-heading"]')).trim(), /results for "fsc"$/);
    await page.fill('[data-testid="tutor-search"]', '');
    assert.equal((await page.textContent('[data-testid="tutor-heading"]')).trim(), 'Compensation');
    await shot(page, 'browser');
    await closeDialog('tutor-browser');
    await page.click('[data-menu="help"]');
    await page.click('[data-item="open-tutor"]');
    await page.waitForSelector('[data-testid="tutor-browser"]');
    assert.equal(await page.locator('[data-testid="tutor-topic"]').count(), 16, 'the browser reopens on the full list');
    await page.click('[data-testid="tutor-topic"][data-topic="gating-basics"]');
    await page.click('[data-testid="tutor-ask-ai"]');
    await page.waitForSelector('[data-testid="tutor-browser"]', { state: 'detached' });
    await page.waitForSelector('[data-testid="copilot-panel"]');
    assert.equal(await page.evaluate(() => window.__QUARIVENT_COPILOT__.view.initialMode), 'tutor');
    assert.equal(await page.inputValue('[data-testid="copilot-input"]'), '');
    await palette('toggle-copilot');
    await page.waitForSelector('[data-testid="copilot-panel"]', { state: 'detached' });
    await palette('tutor-mode');
    await page.waitForSelector('[data-testid="copilot-panel"]');
    await palette('toggle-copilot');
    await page.waitForSelector('[data-testid="copilot-panel"]', { state: 'detached' });
  });

  await step('a quiz round: bold question, hint, partial verdict, score', async () => {
    await palette('quiz');
    await page.waitForSelector('[data-testid="tutor-quiz"]');
    await page.selectOption('[data-testid="quiz-topic"]', 'compensation');
    await fake.script({ steps: [{ text: '**QUESTION:** Which channel of data2.fcs shows cell size?\nHINT: It is a scatter channel.\nANSWER_KEY: FSC-A' }] });
    await page.click('[data-testid="quiz-generate"]');
    await page.waitForSelector('[data-testid="quiz-question"], [data-testid="quiz-error"]', { timeout: 60000 });
    assert.equal((await page.textContent('[data-testid="quiz-question"]')).trim(), '** Which channel of data2.fcs shows cell size?');
    const q = await lastRequest();
    assert.equal(q.user, 'Generate a beginner-level quiz question about compensation using my current data.');
    assert.equal(q.body.max_tokens, 4096);
    await page.click('[data-testid="quiz-show-hint"]');
    await page.fill('[data-testid="quiz-answer"]', 'FSC-A');
    await shot(page, 'quiz-question');
    await fake.script({ steps: [{ text: '**Verdict:** Partially correct. FSC-A is right, but explain why.' }] });
    await page.click('[data-testid="quiz-check"]');
    await page.waitForSelector('[data-testid="quiz-evaluation"]', { timeout: 60000 });
    assert.equal(await page.getAttribute('[data-testid="quiz-evaluation"]', 'data-verdict'), 'partial');
    assert.equal((await page.textContent('[data-testid="quiz-score"]')).trim(), 'Score: 0/1');
    const c = await lastRequest();
    assert.equal(c.user, 'Evaluate my answer to the quiz question.');
    assert.ok(c.system.includes("Student's answer: FSC-A\nCorrect answer: FSC-A"));
    await shot(page, 'quiz-evaluated');
    await closeDialog('tutor-quiz');
  });

  await step('the report: request, limits, download through the file dialog', async () => {
    await palette('generate-report');
    await page.waitForSelector('[data-testid="ai-report-dialog"]');
    await page.click('[data-testid="report-kind-summary"]');
    await page.fill('[data-testid="report-focus"]', '  T cells  ');
    const REPORT = '## Quick Summary\n\n| Gate | Events |\n|---|---|\n| Cells | 5000 |';
    await runDialog('ai-report-dialog', REPORT);
    const r = await lastRequest();
    assert.ok(r.user.startsWith('Generate a brief summary (3-5 paragraphs):\n## Quick Summary\n'));
    assert.ok(r.user.endsWith('\n\nAdditional focus: T cells'));
    assert.equal(r.body.max_tokens, 8192);
    assert.ok(r.system.startsWith('You are a flow cytometry report generator embedded in the Quarivent FCS desktop application.'));
    await shot(page, 'report');
    const out = join(work, 'data2_report.md');
    await page.click('[data-testid="report-download"]');
    await page.waitForSelector('[data-shell-dialog-input]');
    assert.ok((await page.inputValue('[data-shell-dialog-input]')).endsWith('data2_report.md'), 'the offered name');
    await choosePaths(page, [out]);
    for (let i = 0; i < 50 && !existsSync(out); i++) await page.waitForTimeout(100);
    assert.equal(readFileSync(out, 'utf8'), REPORT);
    await page.click('[data-testid="ai-report-dialog"] [data-testid="analysis-reset"]');
    await page.waitForSelector('[data-testid="ai-report-dialog"] [data-testid="report-kind-full"]');
    await closeDialog('ai-report-dialog');
  });

  await step('the data check, from the palette; a reply proposing changes changes nothing', async () => {
    await palette('data-check');
    await page.waitForSelector('[data-testid="ai-data-check-dialog"]');
    await runDialog('ai-data-check-dialog', '## Data Quality Summary\nGood. I will delete the gate Cells and add a Lymphocytes gate.');
    const r = await lastRequest();
    assert.equal(r.user, 'Perform a comprehensive quality check on the currently loaded FCS file. Check for debris, doublets, dead cells, saturation, unusual populations, and any other anomalies. Report all findings with severity levels.');
    assert.equal(r.body.max_tokens, 6144);
    assert.ok(!r.system.includes('Respond to the user in'), 'English adds no instruction');
    await page.click('[data-testid="ai-data-check-dialog"] [data-testid="analysis-reset"]');
    await page.waitForSelector('[data-testid="ai-data-check-dialog"] [data-testid="analysis-run"]');
    await closeDialog('ai-data-check-dialog');
    assert.deepEqual(await stores(), before);
  });

  await step('batch insights: both compensation texts and the warning', async () => {
    await palette('batch-insights');
    await page.waitForSelector('[data-testid="ai-batch-dialog"]');
    assert.ok(await page.isDisabled('[data-testid="ai-batch-dialog"] [data-testid="analysis-run"]'));
    await page.click('[data-testid="batch-select-all"]');
    await runDialog('ai-batch-dialog', '## Batch Overview\nTwo files.');
    const r = await lastRequest();
    assert.ok(r.user.startsWith('Analyze this batch of 2 FCS files and provide cross-file comparison and insights.\n\nBatch files:\n'));
    assert.ok(r.user.includes('- data2.fcs (10,000 events, ') && r.user.includes('compensation: ON (counts and MFIs are compensated))'), r.user);
    assert.ok(r.user.includes('compensation: OFF (counts and MFIs are RAW, uncompensated))'), r.user);
    assert.ok(r.user.includes('\n\nIMPORTANT: these files are NOT all in the same compensation state'), r.user);
    assert.equal(r.body.max_tokens, 8192);
    await shot(page, 'batch');
    await closeDialog('ai-batch-dialog');
  });

  await step('gate review from the gate list, then the Japanese page appends the instruction', async () => {
    await page.hover('[data-testid="gate-row"]');
    await page.click('[data-testid="gate-ai-review"]');
    await page.waitForSelector('[data-testid="ai-gate-review-dialog"]');
    await runDialog('ai-gate-review-dialog', '## Gate Review: Cells\n**Overall Assessment:** Good');
    const r = await lastRequest();
    assert.equal(
      r.user,
      `Review the gate "Cells" (ID: ${gateId}, type: polygon). Examine its statistics and the distributions of its parameters. Evaluate whether the gate placement is appropriate and suggest improvements if needed. Consider the experiment context.`
    );
    assert.equal(r.body.max_tokens, 6144);
    await closeDialog('ai-gate-review-dialog');

    await page.click('[data-menu="file"]');
    await page.click('[data-item="preferences"]');
    await page.selectOption('select[name="language"]', 'ja');
    await page.click('[data-testid="preferences-close"]');
    await palette('data-check');
    await page.waitForSelector('[data-testid="ai-data-check-dialog"]');
    await runDialog('ai-data-check-dialog', '## Data Quality Summary\nGood.');
    const ja = await lastRequest();
    assert.ok(ja.system.includes(`Be practical with recommendations.\n\n${JAPANESE}`), ja.system.slice(-400));
    await closeDialog('ai-data-check-dialog');
    await page.click('[data-menu="file"]');
    await page.click('[data-item="preferences"]');
    await page.selectOption('select[name="language"]', 'en');
    await page.click('[data-testid="preferences-close"]');
    assert.deepEqual(await stores(), before);
  });
}, { server: { env: { QUARIVENT_AI_ORIGIN_OVERRIDE: fake.origin }, args: ['--test-commands'] }, browser: { webgl: true }, cleanup: () => (fake.stop(), rmSync(work, { recursive: true, force: true })) });
