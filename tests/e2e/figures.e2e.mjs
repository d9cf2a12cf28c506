// The Copilot's figure requests end to end, without a model: the test-only
// command figure_test_request raises a real "copilot-figure-request" and
// answers the page's reply, so the page's bridge and the Graph Builder do the
// work. On the bead controls of the compensation set: a two-group t-test
// build opens the Graph Builder and reports the commands' own numbers; an
// unopened path fails "file not open: …"; with the Graph Builder closed a PNG
// export at width 1200 and 300 DPI redraws the figure and writes a PNG with
// pHYs 11811; a PDF export; after a reload "no_figure" without showing the
// Graph Builder; an unknown kind fails; no page listening ends at the wait
// time. Screenshots go to build/e2e-screenshots/.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, openFiles, root, run, screenshots, sharedData } from './harness.mjs';

const compDir = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'compensation');
const beads = readdirSync(compDir)
  .filter((n) => n.startsWith('Compensation Controls_') && n.endsWith('.fcs'))
  .sort()
  .map((n) => join(compDir, n));
const shot = screenshots('figures');
const work = mkdtempSync(join(tmpdir(), 'quarivent-figures-'));

function backEnd(command, args) {
  const out = execFileSync(join(root, 'build', 'quarivent-invoke'), [command, JSON.stringify(args)], { encoding: 'utf8' });
  return JSON.parse(out);
}

const be32 = (b, at) => b.readUInt32BE(at);

/** The PNG's size and pixels per metre. */
function pngFacts(path) {
  const b = readFileSync(path);
  assert.deepEqual([...b.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const facts = { width: be32(b, 16), height: be32(b, 20) };
  for (let at = 8; at + 12 <= b.length; ) {
    const len = be32(b, at);
    const type = b.subarray(at + 4, at + 8).toString('latin1');
    if (type === 'pHYs') facts.ppm = [be32(b, at + 8), be32(b, at + 12)];
    at += 12 + len;
  }
  return facts;
}

const buildRequest = (groups, extra = {}) => ({
  measure: 'parameter',
  parameter_index: 2,
  freq_group_by: 'files',
  groups,
  condition_gate_id: null,
  chart_type: 'box',
  center: 'median',
  error_bars: 'iqr',
  test: 't-test',
  post_hoc: null,
  control: null,
  brackets: 'significant',
  bracket_pairs: [],
  label_style: 'stars-p',
  show_n: true,
  show_points: false,
  title: 'Copilot figure',
  ...extra
});

await run(
  'figures',
  async ({ page, step, server }) => {
    const sent = {};
    page.on('request', (req) => {
      const m = /\/ipc\/([a-z_]+)/.exec(req.url());
      if (m) (sent[m[1]] ??= []).push(JSON.parse(req.postData() ?? '{}'));
    });
    // The test command's reply, or {error} with its message.
    const ask = (kind, payload, waitMs = 120000) =>
      page.evaluate(
        ([k, p, w]) => window.__QUARIVENT_SHELL_API__.invoke('figure_test_request', { kind: k, payload: p, waitMs: w }).catch((e) => ({ error: String(e?.message ?? e) })),
        [kind, payload, waitMs]
      );
    const graphShown = () => page.locator('[data-testid="graph-dialog"]').count();
    const closeGraph = async () => {
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-testid="graph-dialog"]', { state: 'detached' });
    };
    const twoGroups = () => [
      { label: 'Blue B', file_path: beads[0], gate_id: null },
      { label: 'Green A', file_path: beads[1], gate_id: null }
    ];

    await step('two bead controls open', async () => {
      await openFiles(page, beads.slice(0, 2));
      await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__?.files?.files?.length === 2 && window.__QUARIVENT_PAGE_STORES__.files.files.every((f) => f.info), null, { timeout: 60000 });
    });

    await step('a two-group t-test build opens the Graph Builder and reports the commands\' numbers', async () => {
      assert.equal(await graphShown(), 0);
      const report = await ask('build', buildRequest(twoGroups()));
      assert.equal(report.ok, true, JSON.stringify(report));
      assert.equal(await graphShown(), 1);
      const summaries = backEnd('get_group_summary', sent.get_group_summary.at(-1));
      assert.deepEqual(
        report.groups.map((g) => [g.label, g.n, g.mean, g.median, g.sd, g.q1, g.q3]),
        summaries.map((s) => [s.label, s.count, s.mean, s.median, s.std_dev, s.q1, s.q3])
      );
      const testArgs = sent.run_statistical_test.at(-1);
      assert.equal(testArgs.testType, 't-test');
      const direct = backEnd('run_statistical_test', testArgs);
      assert.equal(report.test.name, direct.test_name);
      assert.equal(report.test.p_value, direct.p_value);
      assert.equal(report.test.p_formatted, direct.p_value_formatted);
      assert.equal(report.test.statistic, direct.statistic);
      assert.equal(report.brackets.length, 1);
      assert.deepEqual([report.brackets[0].a, report.brackets[0].b], direct.group_labels);
      assert.deepEqual([report.chart_type, report.center, report.error_bars], ['box', 'median', 'iqr']);
      await page.waitForSelector('[data-testid="graph-canvas"]');
      await page.waitForTimeout(300);
      await shot(page, 'copilot-build');
    });

    await step('an unopened path fails with "file not open: …" and keeps the figure', async () => {
      const report = await ask('build', buildRequest([{ label: 'X', file_path: '/no/such/place/missing_run.fcs', gate_id: null }, ...twoGroups()]));
      assert.equal(report.ok, false);
      assert.equal(report.error, 'file not open: missing_run.fcs');
      assert.equal(await page.locator('[data-testid="graph-group"]').count(), 2);
    });

    await step('Graph Builder closed: a PNG export at width 1200 and 300 DPI redraws the figure and writes pHYs 11811', async () => {
      if (await graphShown()) await closeGraph();
      const out = join(work, 'figure.png');
      const answer = ask('export', { format: 'png', width: 1200, height: null, dpi: 300 });
      await choosePaths(page, [out]);
      const report = await answer;
      assert.deepEqual(report, { outcome: 'saved', file_name: 'figure.png', error: null });
      const png = pngFacts(out);
      assert.equal(png.width, 3750);
      assert.deepEqual(png.ppm, [11811, 11811]);
      assert.equal(await graphShown(), 1);
      await shot(page, 'export-redraw');
    });

    await step('a PDF export writes a PDF', async () => {
      const out = join(work, 'figure.pdf');
      const answer = ask('export', { format: 'pdf', width: null, height: null, dpi: null });
      await choosePaths(page, [out]);
      assert.deepEqual(await answer, { outcome: 'saved', file_name: 'figure.pdf', error: null });
      assert.equal(readFileSync(out).subarray(0, 8).toString(), '%PDF-1.7');
    });

    await step('after a reload an export answers no_figure and shows nothing', async () => {
      // The request reaches the page over its event stream, and the page listens from
      // the moment its main view (the menu bar's parent) is made: wait for both.
      const stream = page.waitForResponse((r) => new URL(r.url()).pathname === '/events');
      await page.reload();
      await stream;
      await page.waitForSelector('[data-menu="file"]');
      await page.waitForFunction(() => window.__QUARIVENT_SHELL_API__ != null);
      assert.deepEqual(await ask('export', { format: 'svg', width: null, height: null, dpi: null }), { outcome: 'no_figure' });
      assert.equal(await graphShown(), 0);
      assert.equal(existsSync(join(work, 'graph.svg')), false);
    });

    await step('an unknown kind is answered as failed', async () => {
      assert.deepEqual(await ask('plot', {}), { outcome: 'failed', error: 'unknown request plot' });
    });

    await step('with no page listening the request ends at its wait time', async () => {
      const url = new URL(server.url);
      const token = url.hash.replace(/^#token=/, '');
      await page.close();
      const r = await fetch(`${url.origin}/ipc/figure_test_request`, {
        method: 'POST',
        headers: { 'X-Quarivent-Token': token, 'Content-Type': 'application/json' },
        body: JSON.stringify({ kind: 'build', payload: {}, waitMs: 1500 })
      });
      const body = await r.text();
      assert.match(body, /Graph Builder did not answer within 1 s/);
    });
  },
  { server: { args: ['--test-commands'] }, closeDialogs: false, cleanup: () => rmSync(work, { recursive: true, force: true }) }
);
