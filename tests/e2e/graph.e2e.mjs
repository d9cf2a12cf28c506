// The Graph Builder in headless Chromium over the loopback bridge, on the
// bead controls of the compensation set: a gate, "+ Files", "t-test" on
// three files is sent as "anova" with Tukey brackets, and the shown p values
// equal the commands' own replies (asked through quarivent-invoke with the
// arguments the page sent); a condition comparison with two sample groups
// and "paired-t"; three sample groups with "paired-t" show the refusal and
// keep the figure with the groups' files, mean and SD; per-file event counts
// are described without a test; SVG, PDF and PNG exports carry their headers.
// Screenshots go to build/e2e-screenshots/.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, openFiles, root, run, screenshots, sharedData } from './harness.mjs';
import { formatDf, formatMeasureValue, formatShort } from '../../ui/src/lib/graph/options.js';
import en from '../../ui/src/lib/graph/messages/en.js';

const compDir = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'compensation');
const beads = readdirSync(compDir)
  .filter((n) => n.startsWith('Compensation Controls_') && n.endsWith('.fcs'))
  .sort()
  .map((n) => join(compDir, n));
const shot = screenshots('graph');

function backEnd(command, args) {
  const out = execFileSync(join(root, 'build', 'quarivent-invoke'), [command, JSON.stringify(args)], { encoding: 'utf8' });
  return JSON.parse(out);
}

const work = mkdtempSync(join(tmpdir(), 'quarivent-graph-'));

await run('graph', async ({ page, step, server }) => {
  const sent = {};
  page.on('request', (req) => {
    const m = /\/ipc\/([a-z_]+)/.exec(req.url());
    if (m) (sent[m[1]] ??= []).push(JSON.parse(req.postData() ?? '{}'));
  });
  await page.goto(server.url);
  await page.waitForSelector('[data-menu="file"]');

  const generate = async () => {
    await page.click('[data-testid="graph-generate"]');
    await page.waitForFunction(() => {
      const b = document.querySelector('[data-testid="graph-generate"]');
      return b && b.textContent.includes('Generate Graph');
    }, null, { timeout: 120000 });
  };
  // Steps close open dialogs first, so each step opens the panel itself.
  const openPanel = async () => {
    await page.click('[data-menu="view"]');
    await page.click('[data-item="graph-builder"]');
    await page.waitForSelector('[data-testid="graph-dialog"]');
  };
  const tableRows = (id) => page.$$eval(`[data-testid="${id}"] tbody tr`, (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent.trim())));
  const pairwiseRows = () => tableRows('graph-pairwise');
  const text = async (sel) => (await page.textContent(sel))?.replace(/\s+/g, ' ').trim();
  // Nothing of the options column reaches past it, and the results column
  // needs no sideways scrolling: long file and gate names are cut or wrapped.
  const checkLayout = async () => {
    const problems = await page.evaluate(() => {
      const dialog = document.querySelector('[data-testid="graph-dialog"]');
      const left = dialog.querySelector('.left');
      const right = dialog.querySelector('.right');
      const box = left.getBoundingClientRect();
      const out = [];
      for (const el of left.querySelectorAll('*')) {
        const r = el.getBoundingClientRect();
        if (r.width && (r.right > box.right + 0.5 || r.left < box.left - 0.5)) out.push(`${el.tagName.toLowerCase()}.${el.className} spans ${r.left}–${r.right}, column ${box.left}–${box.right}`);
      }
      if (right.scrollWidth > right.clientWidth + 1) out.push(`results column scrolls sideways: ${right.scrollWidth} > ${right.clientWidth}`);
      const d = dialog.getBoundingClientRect();
      if (d.right > window.innerWidth || d.bottom > window.innerHeight) out.push(`dialog ${d.width}×${d.height} leaves the window`);
      return out;
    });
    assert.deepEqual(problems, []);
  };
  // The test's rows and the normality table against a direct reply.
  const checkTestResult = async (direct) => {
    assert.equal(await text('[data-testid="graph-test-statistic"]'), `Statistic: ${direct.statistic.toFixed(4)}`);
    const df = formatDf([direct.degrees_of_freedom, direct.denominator_degrees_of_freedom]);
    if (df) assert.equal(await text('[data-testid="graph-test-df"]'), `df: ${df}`);
    else assert.equal(await page.locator('[data-testid="graph-test-df"]').count(), 0);
    const refusal = en.graph.result.refusal;
    const want = direct.normality.map((c) => (c.refusal ? [c.label, String(c.n), refusal[c.refusal]] : [c.label, String(c.n), c.w.toFixed(4), c.p_value_formatted]));
    assert.deepEqual(direct.normality.length ? await tableRows('graph-normality') : [], want);
  };

  await step('three bead controls open with a gate', async () => {
    await openFiles(page, beads.slice(0, 3));
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__?.files?.files?.length === 3 && window.__QUARIVENT_PAGE_STORES__.files.files.every((f) => f.info), null, { timeout: 60000 });
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.addGate({ type: 'range', param_index: 0, min: 20000, max: 200000 }, 'Beads'));
  });

  await step('"+ Files" with the gate, "t-test" sent as "anova" with Tukey, numbers equal the commands; exports', async () => {
    await openPanel();
    await page.click('[data-testid="graph-add-gates"]');
    await page.click('[data-testid="graph-add-files"]');
    // keep the three file groups (they take the first group's gate)
    await page.evaluate(() => {
      const rows = [...document.querySelectorAll('[data-testid="graph-group"] button')];
      rows[0].click();
    });
    assert.equal(await page.locator('[data-testid="graph-group"]').count(), 3);
    await generate();
    const test = sent.run_statistical_test.at(-1);
    assert.equal(test.testType, 'anova');
    const pw = sent.run_pairwise_tests.at(-1);
    assert.equal(pw.postHoc, 'tukey');
    const direct = backEnd('run_statistical_test', test);
    assert.equal(await page.textContent('[data-testid="graph-p"]'), direct.p_value_formatted);
    await checkTestResult(direct);
    const summaries = backEnd('get_group_summary', sent.get_group_summary.at(-1));
    assert.deepEqual((await tableRows('graph-summary')).map((r) => r.slice(1, 4)), summaries.map((g) => [String(g.count), formatShort(g.mean), formatShort(g.median)]));
    const pairs = backEnd('run_pairwise_tests', pw);
    assert.deepEqual((await pairwiseRows()).map((r) => [r[1], r[2]]), pairs.comparisons.map((c) => [c.p_value_formatted, c.significance]));
    await page.waitForSelector('[data-testid="graph-canvas"]');
    await checkLayout();
    await shot(page, 'anova-tukey');
    const out = { svg: join(work, 'g.svg'), pdf: join(work, 'g.pdf'), png: join(work, 'g.png') };
    for (const f of ['svg', 'pdf', 'png']) {
      await page.click(`[data-testid="graph-export-${f}"]`);
      await choosePaths(page, [out[f]]);
      await page.waitForFunction((name) => document.querySelector('[data-testid="graph-export-note"]')?.textContent === name, `g.${f}`, { timeout: 30000 });
    }
    assert.match(readFileSync(out.svg, 'utf8'), /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    assert.equal(readFileSync(out.pdf).subarray(0, 5).toString(), '%PDF-');
    assert.deepEqual([...readFileSync(out.png).subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
    execFileSync('pdftoppm', ['-png', '-r', '50', out.pdf, join(work, 'pdfpage')]);
  });

  await step('condition comparison: two sample groups with "paired-t", then three', async () => {
    await openPanel();
    await page.evaluate(() => {
      const f = window.__QUARIVENT_PAGE_STORES__.files;
      const [a, b, c] = f.files.map((x) => x.id);
      const g1 = f.createGroup('Before');
      const g2 = f.createGroup('After');
      f.addToGroup(g1, [a, b]);
      f.addToGroup(g2, [c, a]);
    });
    await page.selectOption('[data-testid="graph-measure"]', 'percent_of_total');
    await page.selectOption('[data-testid="graph-compare-by"]', 'groups');
    const gateId = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates[0].id);
    await page.selectOption('[data-testid="graph-condition-gate"]', gateId);
    await page.selectOption('[data-testid="graph-test"]', 'paired-t');
    await generate();
    const paired = sent.run_paired_test.at(-1);
    assert.equal(paired.testType, 'paired-t');
    assert.equal(paired.groups.length, 2);
    const direct = backEnd('run_paired_test', paired);
    assert.equal(await page.textContent('[data-testid="graph-p"]'), direct.p_value_formatted);
    await checkTestResult(direct);
    assert.equal(await text('[data-testid="graph-test-difference"]'), `Mean difference (Before − After): ${formatMeasureValue('percent_of_total', direct.difference)}`);
    // Files pair by list position: a with c, b with a.
    const names = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.files.files.map((f) => f.name));
    assert.deepEqual(await tableRows('graph-pairs'), [[names[0], names[2], ''], [names[1], names[0], '']]);
    await shot(page, 'paired');
    await page.evaluate(() => {
      const f = window.__QUARIVENT_PAGE_STORES__.files;
      const g3 = f.createGroup('Later');
      f.addToGroup(g3, [f.files[1].id]);
    });
    await generate();
    const msg = await page.textContent('[data-testid="graph-message"]');
    assert.match(msg, /^No significance test: /);
    await page.waitForSelector('[data-testid="graph-canvas"]');
    assert.equal(await page.locator('[data-testid="graph-summary"] tbody tr').count(), 3);
    assert.equal(await page.locator('[data-testid="graph-test-result"]').count(), 0);
    const byGroup = backEnd('get_value_group_summary', sent.get_value_group_summary.at(-1));
    assert.deepEqual(await tableRows('graph-summary'), byGroup.map((g) => [g.label, String(g.count), formatMeasureValue('percent_of_total', g.mean), formatShort(g.std_dev)]));
    assert.equal(await text('[data-testid="graph-dialog"] .right h3'), '% of Total by group');
    await shot(page, 'paired-three-groups');
  });

  await step('per-file event counts: one bar per file, the values described, no test', async () => {
    await openPanel();
    await page.selectOption('[data-testid="graph-measure"]', 'count');
    assert.match(await text('[data-testid="graph-hint"]'), /^One bar per file showing the gate's event count\. Use \+ Files to plot a gate across every open file\.$/);
    await page.click('[data-testid="graph-add-gates"]');
    await page.click('[data-testid="graph-add-files"]');
    await page.evaluate(() => document.querySelector('[data-testid="graph-group"] button').click());
    const before = sent.get_gate_statistics?.length ?? 0;
    await generate();
    const calls = sent.get_gate_statistics.slice(before);
    assert.equal(calls.length, 3);
    const counts = calls.map((args) => backEnd('get_gate_statistics', args).count);
    const rows = await tableRows('graph-summary');
    assert.deepEqual(rows.map((r) => r.slice(1)), counts.map((c) => [formatShort(c), formatShort(c)]));
    assert.equal(await page.locator('[data-testid="graph-test-result"]').count(), 0);
    const described = Object.fromEntries(await page.$$eval('[data-testid="graph-describe"] div', (ds) => ds.map((d) => [d.querySelector('dt').textContent, d.querySelector('dd').textContent])));
    assert.equal(described['n:'], '3');
    assert.equal(described['Min:'], formatShort(Math.min(...counts)));
    assert.equal(described['Max:'], formatShort(Math.max(...counts)));
    await checkLayout();
    await shot(page, 'per-file-counts');
    await page.setViewportSize({ width: 1280, height: 800 });
    await checkLayout();
    await shot(page, 'per-file-counts-1280x800');
    await page.selectOption('[data-testid="graph-measure"]', 'parameter');
    await generate();
    await page.waitForSelector('[data-testid="graph-pairwise"]');
    await checkLayout();
    await shot(page, 'anova-1280x800');
    await page.setViewportSize({ width: 1400, height: 900 });
  });
}, { page: { url: null } });
