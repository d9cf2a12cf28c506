// The page in every one of its languages, switched the way an analyst does
// (File → Preferences → Language) with a real file open and a gate on it:
// the main page and both sections of the Preferences dialog are screenshot
// in each language, the main road may not show the English texts, and no
// label, button, tab, menu entry or column header may overflow its box or be
// cut by an ancestor that hides its overflow (measured from the layout; an
// ellipsis with a title, which shows the whole text, is allowed), and the
// plot's hint line, in navigation and every drawing mode, is shown whole
// beside the plot's other texts. Each failure names the language, the
// element and its text.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve` (URL with its token);
// without it the test starts build/quarivent --serve itself.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { fileItem, layoutSettled, openFiles, root, run, screenshots, sharedData } from './harness.mjs';

const { PAGE_LANGUAGES, LANGUAGE_NAMES } = await import(pathToFileURL(join(root, 'ui/src/lib/i18n/languages.js')).href);
const data1 = join(sharedData('gatingml', 'QUARIVENT_SHARED_GATINGML'), 'data1.fcs');

const shot = screenshots('languages');

/**
 * Text under the `roots` selectors that does not fit where it is drawn: an
 * element whose own text is wider or taller than its box (scrollWidth over
 * clientWidth), a select whose chosen option is wider than the control, and
 * text reaching past an ancestor that hides or clips its overflow. Scrolling
 * containers end the search upwards (their content is reachable), and an
 * ellipsis is accepted where a title on the element (or just above it) holds
 * the whole text.
 */
async function overflowFailures(page, roots) {
  return page.evaluate((roots) => {
    const slack = 1.5;
    const visible = (el) => {
      const s = getComputedStyle(el);
      return el.getClientRects().length > 0 && s.visibility !== 'hidden' && s.display !== 'none' && Number(s.opacity) > 0;
    };
    const ownTextNodes = (el) => [...el.childNodes].filter((n) => n.nodeType === 3 && n.textContent.trim() !== '');
    const textual = 'button, label, th, td, legend, summary, h1, h2, h3, h4, [role="tab"], [role="menuitem"], [role="option"]';
    // a title on the element or just above it that holds the text shows what the ellipsis cuts
    const titled = (el, text) => {
      for (let a = el, i = 0; a && i < 3; a = a.parentElement, i++) if (a.title && a.title.includes(text.trim().slice(0, 12))) return true;
      return false;
    };
    const ellipsisWithTitle = (el) => getComputedStyle(el).textOverflow === 'ellipsis' && titled(el, el.innerText ?? el.textContent ?? '');
    const scrolls = (v) => v === 'auto' || v === 'scroll';
    const clips = (v) => v === 'hidden' || v === 'clip';
    const name = (el) => {
      const id = el.getAttribute('data-testid') ?? el.getAttribute('data-item') ?? el.getAttribute('data-menu') ?? el.getAttribute('name');
      const cls = [...el.classList].filter((c) => !c.startsWith('svelte-')).slice(0, 2).join('.');
      return `${el.tagName.toLowerCase()}${cls ? `.${cls}` : ''}${id ? `[${id}]` : ''}`;
    };
    const textRect = (nodes) => {
      const range = document.createRange();
      let box = null;
      for (const n of nodes) {
        range.selectNodeContents(n);
        for (const r of range.getClientRects()) {
          if (r.width === 0 && r.height === 0) continue;
          box = box ? { left: Math.min(box.left, r.left), right: Math.max(box.right, r.right), top: Math.min(box.top, r.top), bottom: Math.max(box.bottom, r.bottom) } : { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
        }
      }
      return box;
    };
    const canvas = document.createElement('canvas').getContext('2d');
    const out = [];
    const seen = new Set();
    const report = (el, text, why) => {
      const line = `${name(el)} "${text.replace(/\s+/g, ' ').slice(0, 60)}" ${why}`;
      if (!seen.has(line)) (seen.add(line), out.push(line));
    };
    for (const sel of roots) {
      for (const rootEl of document.querySelectorAll(sel)) {
        for (const el of [rootEl, ...rootEl.querySelectorAll('*')]) {
          if (el.closest('svg, canvas, script, style, textarea, input, option, pre, code, [contenteditable="true"]')) continue;
          if (!visible(el)) continue;
          const s = getComputedStyle(el);
          if (el.tagName === 'SELECT') {
            const text = el.selectedOptions[0]?.textContent.trim() ?? '';
            if (!text) continue;
            if (s.textOverflow === 'ellipsis' && titled(el, text)) continue;
            canvas.font = `${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
            const need = canvas.measureText(text).width;
            // the drop-down arrow takes about 20 px of the content box
            const room = el.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight) - 20;
            if (need > room + slack) report(el, text, `is cut in its select (${Math.ceil(need)} px of text, ${Math.floor(room)} px of room)`);
            continue;
          }
          const nodes = ownTextNodes(el);
          if (nodes.length === 0 && !el.matches(textual)) continue;
          const text = (el.innerText ?? el.textContent ?? '').trim();
          if (!text) continue;
          const excused = ellipsisWithTitle(el);
          if (s.display !== 'inline' && el.clientWidth > 0 && !excused && !scrolls(s.overflowX)) {
            if (el.scrollWidth > el.clientWidth + slack) report(el, text, `overflows its box (scrollWidth ${el.scrollWidth} > clientWidth ${el.clientWidth})`);
            else if (el.clientHeight > 0 && !scrolls(s.overflowY) && el.scrollHeight > el.clientHeight + 2) report(el, text, `overflows its box (scrollHeight ${el.scrollHeight} > clientHeight ${el.clientHeight})`);
          }
          if (nodes.length === 0 || excused) continue;
          const r = textRect(nodes);
          if (!r) continue;
          for (let a = el.parentElement; a && a !== document.documentElement; a = a.parentElement) {
            const as = getComputedStyle(a);
            if (ellipsisWithTitle(a)) break;
            const ab = a.getBoundingClientRect();
            const box = { left: ab.left + a.clientLeft, top: ab.top + a.clientTop };
            box.right = box.left + a.clientWidth;
            box.bottom = box.top + a.clientHeight;
            const cutX = clips(as.overflowX) && (r.right > box.right + slack || r.left < box.left - slack);
            const cutY = clips(as.overflowY) && (r.bottom > box.bottom + slack || r.top < box.top - slack);
            if (cutX || cutY) {
              report(el, text, `is cut by ${name(a)} (text ${Math.round(r.left)}–${Math.round(r.right)} × ${Math.round(r.top)}–${Math.round(r.bottom)}, box ${Math.round(box.left)}–${Math.round(box.right)} × ${Math.round(box.top)}–${Math.round(box.bottom)})`);
              break;
            }
            if (scrolls(as.overflowX) || scrolls(as.overflowY)) break;
          }
        }
      }
    }
    return out;
  }, roots);
}

/**
 * The main plot's hint line, in navigation and in each drawing mode, where
 * it is cut (ellipsis or clipping), reaches out of the plot or lies over the
 * plot's other texts and controls (the event count, the view's buttons).
 */
async function hintFailures(page) {
  const out = [];
  for (const mode of [null, 'rectangle', 'polygon', 'ellipse', 'quadrant']) {
    await page.evaluate((m) => window.__QUARIVENT_PAGE_STORES__.gates.setDrawingMode(m), mode);
    await layoutSettled(page, '[data-testid="plot-panel"][data-panel-index="0"] [data-testid="plot-view"] *');
    const found = await page.evaluate(() => {
      const view = document.querySelector('[data-testid="plot-panel"][data-panel-index="0"] [data-testid="plot-view"]');
      const hint = view?.querySelector('[data-testid="plot-hint"]');
      if (!hint) return { missing: true };
      const r = hint.getBoundingClientRect();
      const others = [...view.querySelectorAll('[data-testid="plot-count"], .controls > *')];
      const overlaps = others
        .filter((o) => {
          const b = o.getBoundingClientRect();
          return b.width > 0 && r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom;
        })
        .map((o) => o.dataset.testid ?? o.tagName.toLowerCase());
      const box = view.getBoundingClientRect();
      return {
        text: hint.textContent,
        cut: hint.scrollWidth > hint.clientWidth + 1 || hint.scrollHeight > hint.clientHeight + 1,
        outside: r.left < box.left || r.right > box.right || r.top < box.top || r.bottom > box.bottom,
        overlaps
      };
    });
    const what = mode ?? 'navigate';
    if (found.missing) out.push(`${what}: no hint`);
    else {
      if (found.cut) out.push(`${what}: hint "${found.text}" is cut`);
      if (found.outside) out.push(`${what}: hint "${found.text}" reaches out of the plot`);
      if (found.overlaps.length) out.push(`${what}: hint "${found.text}" lies over ${found.overlaps.join(', ')}`);
    }
  }
  await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.setDrawingMode(null));
  return out;
}

// the main page's parts: menu bar, workspace bar, sidebar, toolbar, plots, statistics, Copilot
const mainRoots = ['.app > :not(.body)', '.app > .body > *'];
const prefsRoots = ['[data-testid="preferences"]'];

await run('languages', async ({ page, step }) => {
  await layoutSettled(page);
  const openPreferences = async () => {
    await page.click('[data-menu="file"]');
    await page.click('[data-item="preferences"]');
    await page.waitForSelector('[data-testid="preferences"]');
  };
  const closePreferences = async () => {
    await page.click('[data-testid="preferences-close"]');
    await page.waitForSelector('[data-testid="preferences"]', { state: 'detached' });
  };
  // Texts of the main road that every language translates.
  const roadTexts = async () => {
    const texts = {};
    for (const [key, sel] of Object.entries({ file: '[data-menu="file"]', view: '[data-menu="view"]', help: '[data-menu="help"]' })) texts[key] = (await page.textContent(sel)).trim();
    await openPreferences();
    texts.preferences = (await page.textContent('#prefs-title')).trim();
    texts.close = (await page.textContent('[data-testid="preferences-close"]')).trim();
    texts.language = (await page.textContent('[data-testid="preferences"] label:has(select[name="language"]) span')).trim();
    await closePreferences();
    return texts;
  };

  let english = null;
  let initial = 'system';
  await step('a real file is open with a gate on it, and the page shows English', async () => {
    initial = await page.evaluate(() => localStorage.getItem('quarivent-locale') ?? 'system');
    await openPreferences();
    await page.selectOption('select[name="language"]', 'en');
    await closePreferences();
    await openFiles(page, [data1], { wait: true });
    await page.click(fileItem(data1));
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.addGate({ type: 'range', param_index: 0, min: -1e12, max: 1e12 }, 'All'));
    await page.waitForSelector('[data-testid="stats-table"] tbody tr', { timeout: 30000 });
    english = await roadTexts();
    assert.equal(english.file, 'File');
  });

  // QUARIVENT_E2E_LANGUAGES (tags, comma-separated) narrows the run while a layout is being fixed
  const only = process.env.QUARIVENT_E2E_LANGUAGES?.split(',').filter(Boolean);
  for (const tag of PAGE_LANGUAGES.filter((t) => !only || only.includes(t))) {
    await step(`${tag} (${LANGUAGE_NAMES[tag]}): the main road is translated and no text overflows`, async () => {
      await openPreferences();
      await page.selectOption('select[name="language"]', tag);
      await page.waitForFunction((t) => document.documentElement.lang === t, tag);
      // measured only once the new texts are laid out in their fonts
      await layoutSettled(page);
      const failures = [];
      await shot(page, `${tag}-preferences`);
      for (const f of await overflowFailures(page, prefsRoots)) failures.push(`preferences: ${f}`);
      await page.click('[data-testid="prefs-section-ai"]');
      await layoutSettled(page);
      await shot(page, `${tag}-preferences-ai`);
      for (const f of await overflowFailures(page, prefsRoots)) failures.push(`preferences (AI): ${f}`);
      await page.click('[data-testid="prefs-section-general"]');
      await closePreferences();
      await layoutSettled(page);
      await shot(page, `${tag}-main`);
      for (const f of await overflowFailures(page, mainRoots)) failures.push(`main page: ${f}`);
      for (const f of await hintFailures(page)) failures.push(`plot: ${f}`);
      await page.click('[data-menu="file"]');
      await page.waitForSelector('.menubar [role="menu"]');
      for (const f of await overflowFailures(page, ['.menubar [role="menu"]'])) failures.push(`file menu: ${f}`);
      await page.keyboard.press('Escape');
      if (tag !== 'en') {
        const shown = await roadTexts();
        // a language may share a word with English ("File" in Italian, "Help" in Dutch); a fallback shares them all
        const same = Object.keys(english).filter((k) => shown[k] === english[k]);
        if (same.length * 2 >= Object.keys(english).length) failures.push(`shown in English: ${same.map((k) => `"${english[k]}"`).join(', ')}`);
      }
      assert.ok(failures.length === 0, `${tag}:\n  ${failures.join('\n  ')}`);
    });
  }

  await step('the language chosen before the test is restored', async () => {
    await openPreferences();
    await page.selectOption('select[name="language"]', initial);
    await closePreferences();
  });
});
