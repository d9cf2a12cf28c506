// Shared pieces of the end-to-end tests: the shared real data (missing data
// fails the script), the served application, the headless browser, the step
// runner with its summary, screenshots, `run` (a whole script's set-up and
// ending) and what the scripts do through the page: open files through the
// bridge's file chooser, save through it and read the file back, draw a
// polygon.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const shotsDir = join(root, 'build', 'e2e-screenshots');
const { chromium } = createRequire(join(root, 'ui', 'package.json'))('playwright-core');

/**
 * A folder of ../shared/data (beside the project or one of its ancestors;
 * `envName` may name a variable that overrides it). Without it the script
 * fails at once, naming the folder it needs.
 */
export function sharedData(sub, envName) {
  const override = envName ? process.env[envName] : undefined;
  if (override) {
    if (existsSync(override)) return resolve(override);
    fail(`${envName}=${override} does not exist`);
  }
  for (let dir = root; dir !== dirname(dir); dir = dirname(dir)) {
    const candidate = join(dir, '..', 'shared', 'data', sub);
    if (existsSync(candidate)) return resolve(candidate);
  }
  fail(`the shared real data ../shared/data/${sub} is missing (looked beside ${root} and its ancestors)`);
}

function fail(why) {
  console.log(`not ok - ${why}`);
  process.exit(1);
}

/**
 * The running `quarivent --serve` of tests/e2e/run.sh, or one started here
 * with a fresh data folder. A test that must see the data folder names its
 * own `dataDir` (kept when the server stops) and always gets its own server,
 * as does one that sets `env` for it; `args` are added after --serve.
 * `launcher` runs the program through another one (its words come first,
 * then the program and its arguments), e.g. inside a private session bus.
 * `program` stands in for build/quarivent; `pid` is the started process's.
 * `onOutput` gets every piece of the program's output, stdout and stderr.
 */
export async function startServer(name, { dataDir: ownDir, env = null, args = [], launcher = [], program: bin = join(root, 'build', 'quarivent'), onOutput = null } = {}) {
  if (process.env.QUARIVENT_E2E_URL && !ownDir && !env && launcher.length === 0) return { url: process.env.QUARIVENT_E2E_URL, stop: () => {} };
  const dataDir = ownDir ?? mkdtempSync(join(tmpdir(), `quarivent-${name}-e2e-`));
  const program = [...launcher, bin, '--serve', ...args];
  const child = spawn(program[0], program.slice(1), {
    env: { ...process.env, ...(env ?? {}), QUARIVENT_DATA_DIR: dataDir },
    stdio: ['ignore', 'pipe', 'pipe'],
    // a launcher's children (the bus, the program) end with it as one group
    detached: launcher.length > 0
  });
  if (onOutput) {
    child.stdout.on('data', onOutput);
    child.stderr.on('data', onOutput);
  }
  const url = await new Promise((ok, fail) => {
    let out = '';
    const timer = setTimeout(() => fail(new Error(`no URL from quarivent --serve: ${out}`)), 15000);
    const onData = (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\/#token=[A-Za-z0-9_-]+/);
      if (m) {
        clearTimeout(timer);
        child.stdout.off('data', onData);
        child.stderr.off('data', onData);
        ok(m[0]);
      }
    };
    child.stdout.on('data', onData);
    child.stderr.on('data', onData);
    child.on('exit', (code) => fail(new Error(`quarivent --serve ended (${code}): ${out}`)));
  });
  return {
    url,
    pid: child.pid,
    stop: () => {
      if (launcher.length > 0) {
        try {
          process.kill(-child.pid, 'SIGTERM');
        } catch {
          /* already gone */
        }
      } else child.kill('SIGTERM');
      if (!ownDir) rmSync(dataDir, { recursive: true, force: true });
    }
  };
}

/**
 * Headless Chromium (CHROMIUM overrides the executable) kept off the network;
 * `webgl` draws with the software rasteriser instead of having no GPU at all.
 */
export function launchBrowser({ webgl = false } = {}) {
  const gpu = webgl ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] : ['--disable-gpu'];
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--headless', ...gpu, '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync']
  });
}

/** Saves screenshots as build/e2e-screenshots/<prefix>-<name>.png and prints their paths. */
export function screenshots(prefix) {
  mkdirSync(shotsDir, { recursive: true });
  return async (page, name) => {
    const file = join(shotsDir, `${prefix}-${name}.png`);
    await page.screenshot({ path: file });
    console.log(`screenshot: ${file}`);
  };
}

/**
 * The step runner: each step prints "ok - name" or "not ok - name" with its
 * error; `finish` prints the summary and ends the script, failing when any
 * step failed. `pageOf` gives the page whose dialogs an earlier failure may
 * have left open, closed before each step so that they hide no check.
 */
export function steps(label, pageOf = () => null) {
  const failures = [];
  async function step(name, fn) {
    const started = performance.now();
    const took = () => `(${((performance.now() - started) / 1000).toFixed(1)} s)`;
    try {
      const page = pageOf();
      for (let i = 0; i < 3 && page && (await page.locator('[role="dialog"]').count()) > 0; i++) await page.keyboard.press('Escape');
      await fn();
      console.log(`ok - ${name} ${took()}`);
    } catch (e) {
      failures.push(name);
      console.log(`not ok - ${name} ${took()}\n  ${String(e?.stack ?? e).split('\n').join('\n  ')}`);
    }
  }
  /** Counts an error outside any step (the set-up, the page's own errors) as a failure. */
  function fault(e) {
    failures.push(String(e?.message ?? e));
    console.log(`not ok - ${e?.stack ?? e}`);
  }
  function finish() {
    console.log(failures.length ? `${label}: ${failures.length} failed: ${failures.join(', ')}` : `${label}: all passed`);
    process.exit(failures.length ? 1 : 0);
  }
  return { step, fault, finish, failures };
}

/**
 * A page of the application in a fresh context (1400 × 900 unless `viewport`
 * says otherwise, en-US; `context` adds options of the context). With
 * `testHooks` the page offers its stores and shell module to the checks;
 * `init` runs before the page's own scripts. Given a `url` it goes there and
 * waits for `ready` (the plot area unless told; null waits for nothing).
 * Script errors are collected in `errors`.
 */
export async function openPage(browser, { testHooks = true, init = null, viewport = { width: 1400, height: 900 }, context: contextOptions = {}, url = null, ready = '[data-testid="plot-area"]' } = {}) {
  const context = await browser.newContext({ viewport, locale: 'en-US', ...contextOptions });
  if (testHooks) {
    await context.addInitScript(() => {
      window.__QUARIVENT_TEST__ = true;
    });
  }
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  if (url) {
    await page.goto(url);
    if (ready) await page.waitForSelector(ready);
  }
  return { context, page, errors };
}

/**
 * A whole script: the server (`server` are startServer's options), the
 * browser (`browser`, launchBrowser's) and, unless `page` is false, a page on
 * the application (`page`, openPage's). `body` gets the step runner, the
 * page, its `errors`, `server`, `browser` and `setPage` (the page whose
 * dialogs are closed before each step, when the script opens another;
 * `closeDialogs` false leaves them open). An error outside any step fails the
 * script, and so does a script error of the page unless `pageErrors` is false; the browser, the server and then
 * `cleanup` are ended whatever happens, and the summary ends the script.
 */
export async function run(label, body, { server: serverOptions = {}, browser: browserOptions = {}, page: pageOptions = {}, pageErrors = true, closeDialogs = true, cleanup = null } = {}) {
  let current = null;
  const runner = steps(label, () => (closeDialogs ? current : null));
  let server = null;
  let browser = null;
  try {
    server = await startServer(label, serverOptions);
    browser = await launchBrowser(browserOptions);
    const opened = pageOptions === false ? { page: null, errors: [], context: null } : await openPage(browser, { url: server.url, ...pageOptions });
    current = opened.page;
    await body({ ...runner, ...opened, server, browser, setPage: (p) => (current = p) });
    if (pageErrors) for (const e of opened.errors) runner.fault(new Error(`page error: ${e}`));
  } catch (e) {
    runner.fault(e);
  } finally {
    await browser?.close();
    await server?.stop();
    try {
      await cleanup?.();
    } catch (e) {
      runner.fault(e);
    }
  }
  runner.finish();
}

/** Waits until a plot panel has drawn its newest reply, or shown its error. */
export const plotSettled = (page, panelIndex = 0, { timeout = 60000 } = {}) =>
  page.waitForFunction(
    (i) => {
      const v = document.querySelector(`[data-testid="plot-panel"][data-panel-index="${i}"] [data-testid="plot-view"]`);
      return v?.dataset.loading === 'false' && (window.__QUARIVENT_PLOTS__?.panels?.[i]?.reply() || v.querySelector('[data-testid="plot-error"]'));
    },
    panelIndex,
    { timeout }
  );

/** The file list's entry of a file. */
export const fileItem = (path) => `[data-testid="file-item"][data-path="${path.replace(/"/g, '\\"')}"]`;

/**
 * Opens files as the analyst does: File → Open FCS Files, then the bridge's
 * chooser. With `wait` it returns once the file list shows each of them.
 */
export async function openFiles(page, paths, { wait = false, timeout = 60000 } = {}) {
  await page.click('[data-menu="file"]');
  await page.click('[data-item="open-fcs-files"]');
  await choosePaths(page, paths);
  if (wait) for (const p of paths) await page.waitForSelector(fileItem(p), { timeout });
}

/** Answers a save dialog with `path` and waits until the file is there (fails if it never comes). */
export async function saveTo(page, path, { timeout = 10000 } = {}) {
  await choosePaths(page, [path]);
  for (const start = Date.now(); !existsSync(path) && Date.now() - start < timeout; ) await page.waitForTimeout(100);
  if (!existsSync(path)) throw new Error(`${path} was not written`);
  return path;
}

/** A CSV file written by the page, as text without its byte-order mark. */
export function readCsv(path) {
  return readFileSync(path, 'utf8').replace(/^\uFEFF/, '');
}

/** Splits one CSV line whose quoted fields hold no line feed. */
export function csvFields(line) {
  const out = [];
  let cur = '';
  let quoted = false;
  for (let i = 0; i < line.length; i++) {
    const c = line[i];
    if (quoted) {
      if (c === '"' && line[i + 1] === '"') (cur += '"'), i++;
      else if (c === '"') quoted = false;
      else cur += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') out.push(cur), (cur = '');
    else cur += c;
  }
  out.push(cur);
  return out;
}

/**
 * Draws a polygon with the polygon tool: a click on each vertex (page
 * coordinates) and a double click on the last one. Each click resolves once
 * the page has handled it, and the vertices lie further apart than a double
 * click's reach, so no pause is needed between them.
 */
export async function drawPolygon(page, vertices) {
  await page.click('[data-tool="polygon"]');
  for (const v of vertices.slice(0, -1)) await page.mouse.click(v.x, v.y);
  const last = vertices.at(-1);
  await page.mouse.dblclick(last.x, last.y);
}

/**
 * Waits until the page has come to rest: its fonts are loaded, no animation
 * or transition with an end is running and the boxes of the elements matching `selector` were the
 * same on two frames running (a panel sized from a measurement settles a
 * frame or two after it opens).
 */
export async function layoutSettled(page, selector = '[data-testid]', { timeout = 30000 } = {}) {
  await page.evaluate(
    async ([selector, timeout]) => {
      const frame = () => new Promise((ok) => requestAnimationFrame(() => ok()));
      const boxes = () =>
        JSON.stringify([...document.querySelectorAll(selector)].map((e) => {
          const r = e.getBoundingClientRect();
          return [r.x, r.y, r.width, r.height];
        }));
      const moving = () => document.getAnimations().some((a) => a.playState === 'running' && a.effect?.getComputedTiming().endTime !== Infinity);
      const start = performance.now();
      await document.fonts.ready;
      let last = boxes();
      for (;;) {
        await frame();
        const now = boxes();
        if (now === last && !moving()) return;
        if (performance.now() - start > timeout) throw new Error(`the page still moves after ${timeout} ms (${selector})`);
        last = now;
      }
    },
    [selector, timeout]
  );
}

/** Gate name → count on a file, once every gate has a result or an error there. */
export async function gateCounts(page, path) {
  await page.waitForFunction(
    (p) => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      return s.gates.length > 0 && s.gates.every((g) => s.results[p]?.[g.id] || s.errors[p]?.[g.id]);
    },
    path,
    { timeout: 60000 }
  );
  return page.evaluate((p) => {
    const s = window.__QUARIVENT_PAGE_STORES__.gates;
    return Object.fromEntries(s.gates.map((g) => [g.name, s.results[p]?.[g.id]?.count ?? `error: ${s.errors[p]?.[g.id]}`]));
  }, path);
}

/**
 * Text under `selector` whose contrast with what is drawn behind it is below
 * WCAG AA (4.5:1), read from computed styles: every visible element with text
 * of its own, every button, label and field. Disabled controls are exempt.
 * Gives [] when all pass; a missing element is an error.
 */
export async function contrastFailures(page, selector, minimum = 4.5) {
  const found = await page.locator(selector).count();
  if (found === 0) throw new Error(`no ${selector} to check`);
  return page.evaluate(
    ({ selector, minimum }) => {
      const parse = (c) => {
        const m = /rgba?\(([^)]+)\)/.exec(c ?? '');
        if (!m) return null;
        const [r, g, b, a = 1] = m[1].split(/[\s,/]+/).filter(Boolean).map(Number);
        return { r, g, b, a };
      };
      const over = (top, under) => ({
        r: top.r * top.a + under.r * (1 - top.a),
        g: top.g * top.a + under.g * (1 - top.a),
        b: top.b * top.a + under.b * (1 - top.a),
        a: 1
      });
      const lum = ({ r, g, b }) => {
        const f = (v) => ((v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
        return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
      };
      const behind = (el) => {
        const layers = [];
        for (let e = el; e; e = e.parentElement) {
          const c = parse(getComputedStyle(e).backgroundColor);
          if (c && c.a > 0) {
            layers.push(c);
            if (c.a >= 1) break;
          }
        }
        let base = { r: 255, g: 255, b: 255, a: 1 };
        for (let i = layers.length - 1; i >= 0; i--) base = over(layers[i], base);
        return base;
      };
      const ownText = (el) => [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim() !== '');
      const visible = (el) => {
        const s = getComputedStyle(el);
        return el.getClientRects().length > 0 && s.visibility !== 'hidden' && s.display !== 'none' && Number(s.opacity) > 0;
      };
      const out = [];
      for (const root of document.querySelectorAll(selector)) {
        for (const el of [root, ...root.querySelectorAll('*')]) {
          if (el.closest('svg, canvas, option')) continue;
          const control = el.matches('button, label, input:not([type=checkbox]):not([type=radio]):not([type=range]):not([type=color]), select, textarea');
          if (!(control || ownText(el)) || !visible(el)) continue;
          if (el.matches(':disabled') || el.closest('[disabled], [aria-disabled="true"]')) continue;
          const text = (el.value ?? el.textContent ?? '').trim();
          if (!text && !el.matches('input, textarea, select')) continue;
          const bg = behind(el);
          const fg = over(parse(getComputedStyle(el).color) ?? { r: 0, g: 0, b: 0, a: 1 }, bg);
          const [hi, lo] = [lum(fg), lum(bg)].sort((a, b) => b - a);
          const ratio = (hi + 0.05) / (lo + 0.05);
          if (ratio < minimum) {
            out.push({ text: text.slice(0, 40), tag: el.tagName.toLowerCase(), ratio: Math.round(ratio * 100) / 100, color: getComputedStyle(el).color, background: `rgb(${Math.round(bg.r)}, ${Math.round(bg.g)}, ${Math.round(bg.b)})` });
          }
        }
      }
      return out;
    },
    { selector, minimum }
  );
}

/** Answers the bridge's in-page file dialog with these paths. */
export async function choosePaths(page, paths) {
  await page.waitForSelector('[data-shell-dialog-input]');
  await page.fill('[data-shell-dialog-input]', paths.join('\n'));
  await page.click('[data-shell-dialog-ok]');
}

/** Imports a compensation matrix file through the page's dialog and makes sure it is applied. */
export async function applyMatrix(page, path) {
  const imported = page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.importMatrix());
  await choosePaths(page, [path]);
  await imported;
  if (!(await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.isApplied))) {
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.toggleApplied());
  }
  await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.compensation.isApplied);
}

/**
 * Writes an FCS 3.1 file of little-endian 32-bit floats: `names` are the
 * $PnN of the columns, `rows` one array of values per event.
 */
export function writeFcsFloat(path, names, rows) {
  const data = Buffer.alloc(rows.length * names.length * 4);
  let o = 0;
  for (const row of rows) for (const v of row) (data.writeFloatLE(v, o), (o += 4));
  const text = (dataStart) => {
    const kw = [
      ['$BEGINANALYSIS', '0'], ['$ENDANALYSIS', '0'], ['$BEGINSTEXT', '0'], ['$ENDSTEXT', '0'],
      ['$BEGINDATA', String(dataStart)], ['$ENDDATA', String(dataStart + data.length - 1)],
      ['$BYTEORD', '1,2,3,4'], ['$DATATYPE', 'F'], ['$MODE', 'L'], ['$NEXTDATA', '0'],
      ['$PAR', String(names.length)], ['$TOT', String(rows.length)]
    ];
    names.forEach((n, i) => kw.push([`$P${i + 1}B`, '32'], [`$P${i + 1}E`, '0,0'], [`$P${i + 1}N`, n], [`$P${i + 1}R`, '262144']));
    return '/' + kw.map(([k, v]) => `${k}/${v}/`).join('');
  };
  // The data offset is written inside the text: settle it by iterating.
  let start = 58;
  let body = text(0);
  for (let i = 0; i < 5; i++) {
    start = 58 + Buffer.byteLength(body);
    body = text(start);
  }
  const pad = (n) => String(n).padStart(8, ' ');
  const header = 'FCS3.1    ' + pad(58) + pad(58 + Buffer.byteLength(body) - 1) + pad(start) + pad(start + data.length - 1) + pad(0) + pad(0);
  writeFileSync(path, Buffer.concat([Buffer.from(header + body, 'latin1'), data]));
  return path;
}

/** SplitMix64 with Box-Muller: the same numbers on every run. */
export function seededNormal(seed) {
  let state = BigInt.asUintN(64, BigInt(seed));
  const mask = (1n << 64n) - 1n;
  const next = () => {
    state = (state + 0x9e3779b97f4a7c15n) & mask;
    let z = state;
    z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & mask;
    z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & mask;
    return z ^ (z >> 31n);
  };
  const uniform = () => (Number(next() >> 11n) + 0.5) / 2 ** 53;
  return () => Math.sqrt(-2 * Math.log(uniform())) * Math.cos(2 * Math.PI * uniform());
}

/**
 * The scripted model service (`quarivent-fake-provider`) accepting `key`:
 * its origin, `script(turns)`, `recorded()` requests and `stop()`.
 */
export async function startFakeProvider(key) {
  const child = spawn(join(root, 'build', 'tests', 'quarivent-fake-provider'), ['--key', key], { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((ok, fail) => {
    let out = '';
    const timer = setTimeout(() => fail(new Error(`no port from the fake provider: ${out}`)), 10000);
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/^(\d+)\n/);
      if (m) {
        clearTimeout(timer);
        ok(Number(m[1]));
      }
    });
    child.on('exit', (code) => fail(new Error(`the fake provider ended (${code})`)));
  });
  const origin = `http://127.0.0.1:${port}`;
  return {
    origin,
    script: async (script) => {
      const r = await fetch(`${origin}/__fake/script`, { method: 'POST', body: JSON.stringify({ api_key: key, ...script }) });
      if (r.status !== 200) throw new Error(`the fake provider refused the script (${r.status})`);
    },
    recorded: async () => (await fetch(`${origin}/__fake/requests`)).json(),
    stop: () => child.kill('SIGTERM')
  };
}

/**
 * Makes Claude the page's provider with `key` (kept for this session only),
 * so its requests go to the fake provider of `QUARIVENT_AI_ORIGIN_OVERRIDE`,
 * and gives the page's settings store the answer; returns that answer.
 */
export async function useFakeClaude(page, key, { model = 'claude-e2e' } = {}) {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  await page.evaluate(() => window.__QUARIVENT_AI_SETTINGS__.load());
  await invoke('ai_save_settings', { settings: { active_provider: 'claude', session_only_keys: true, providers: [{ provider_type: 'claude', enabled: true, model }] } });
  const ready = await invoke('ai_set_credential', { providerType: 'claude', field: 'api_key', value: key });
  await page.evaluate((s) => (window.__QUARIVENT_AI_SETTINGS__.settings = s), ready);
  return ready;
}

/**
 * Waits until plot `panelIndex` has drawn its own reply for channels `x` by
 * `y` (short names) and has nothing in flight: points drawn on it land where
 * that reply's axes put them, not where an earlier pair's did.
 */
export async function plotShows(page, x, y, { panelIndex = 0, timeout = 60000 } = {}) {
  await page.waitForFunction(
    ([x, y, i]) => {
      const view = document.querySelector(`[data-testid="plot-panel"][data-panel-index="${i}"] [data-testid="plot-view"]`);
      const r = window.__QUARIVENT_PLOTS__?.panels?.[i]?.reply();
      return view?.dataset.loading === 'false' && r?.x_name === x && r?.y_name === y;
    },
    [x, y, panelIndex],
    { timeout }
  );
}

/**
 * Shows channels `x` by `y` (short names among `names`, the active file's) on
 * the first plot and gives `at(fx, fy)`: the page point at that fraction of
 * the plot canvas, y counted upwards, for drawing gates.
 */
export async function showScatter(page, names, x, y) {
  const panel = '[data-testid="plot-panel"][data-panel-index="0"]';
  const canvas = page.locator(`${panel} [data-testid="plot-canvas"] canvas`);
  await page.selectOption(`${panel} [data-testid="x-param"]`, String(names.indexOf(x)));
  await page.selectOption(`${panel} [data-testid="y-param"]`, String(names.indexOf(y)));
  await plotShows(page, x, y);
  await canvas.scrollIntoViewIfNeeded();
  const box = await canvas.boundingBox();
  return (fx, fy) => ({ x: box.x + box.width * fx, y: box.y + box.height * (1 - fy) });
}
