// The conversation export in headless Chromium over the loopback bridge: a
// conversation whose replies and tool results carry the open real files'
// paths and names, keys of every shape and Windows paths, saved through the
// export dialog and the bridge's file dialog; Debian's python3 zipfile and
// `unzip -t` then read the archives. With the box ticked no open file's path
// or name is left in any entry and both documents use the same placeholders;
// unticked, paths stay and keys are still masked; a path into a missing folder
// shows the failure and keeps the export dialog open.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve`; without it the test
// starts build/quarivent --serve itself with a fresh data folder.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, openFiles, run, saveTo, screenshots, sharedData } from './harness.mjs';

const dataDir = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'compensation');
const fileA = join(dataDir, 'Compensation Controls_Blue B Stained Control_005.fcs');
const fileB = join(dataDir, 'Compensation Controls_Green A Stained Control_006.fcs');
const shot = screenshots('export');
const work = mkdtempSync(join(tmpdir(), 'quarivent-export-'));

const KEYS = [
  'sk-ant-api03-' + 'A1b2C3d4E5'.repeat(3),
  'sk-proj-' + 'Zz09_-'.repeat(5),
  'AKIA' + 'ABCDEFGH12345678',
  'AIza' + 'x'.repeat(35),
  'hf_' + 'Hf'.repeat(12)
];
const BEARER = 'eyJhbGciOi.' + 'J'.repeat(30);
const WINDOWS = 'C:\\Users\\Ana Lab\\2024 runs\\Donor 12.fcs';

function conversation(paths) {
  const t0 = Date.parse('2026-05-01T09:00:00.000Z');
  const names = paths.map((p) => basename(p));
  return {
    mode: 'copilot',
    conversationId: 'e2e-conversation',
    assistant: { provider_type: 'claude', provider: 'Anthropic Claude', model: 'claude-e2e' },
    experimentContext: { experimentType: 'Immunophenotyping', sampleType: 'PBMC', species: 'Human', researchQuestion: `Why is ${names[0]} dim?` },
    // no knownPaths: the dialog takes the open files' paths and names itself
    messages: [
      { id: 'u1', role: 'user', content: `Look at ${paths[0]} and ${names[1]}. My key is ${KEYS[0]}`, timestamp: t0, intentHint: null, intent: { intent: 'action', source: 'model', latency_ms: 40 } },
      {
        id: 'a1',
        role: 'assistant',
        content: `I read ${names[0]} (folder ${dataDir}) and "${paths[1]}". Also ${WINDOWS}.`,
        modelContent: `I read ${names[0]} (folder ${dataDir}) and "${paths[1]}". Also ${WINDOWS}.`,
        timestamp: t0 + 3000,
        requestStartedAt: t0,
        assistant: { provider: 'Anthropic Claude', model: 'claude-e2e' },
        usage: { input_tokens: 2048, output_tokens: 99 },
        toolExecutions: [
          {
            tool_name: 'list_gates',
            arguments: { file: paths[0] },
            result: JSON.stringify({ path: paths[1], other: WINDOWS, keys: KEYS.slice(1), auth: `Bearer ${BEARER}`, api_key: 'plainsecret99' }),
            is_error: false,
            status: 'ran',
            duration_ms: 12
          }
        ],
        pendingActions: [{ type: 'create_gate', name: 'Cells' }],
        figures: [`<svg xmlns="http://www.w3.org/2000/svg"><title>${names[0]}</title></svg>`]
      }
    ]
  };
}

// Debian's python3 reads the archive; prints a JSON summary or fails.
const CHECK = String.raw`
import json, sys, zipfile
path, forbidden = sys.argv[1], json.loads(sys.argv[2])
z = zipfile.ZipFile(path)
assert z.testzip() is None
infos = z.infolist()
out = {"names": [i.filename for i in infos]}
for i in infos:
    assert i.compress_type == 8, i.filename
    assert i.date_time == (1980, 1, 1, 0, 0, 0), i.date_time
    assert i.external_attr == 0o100644 << 16, oct(i.external_attr)
    assert i.extra == b"", i.extra
    assert i.flag_bits == 0, i.flag_bits
    assert not i.is_dir()
texts = {i.filename: z.read(i).decode("utf-8") for i in infos}
doc = json.loads(texts["conversation.json"])
out["privacy"] = doc["privacy"]
out["leaks"] = [(n, f) for n, t in texts.items() for f in forbidden if f.lower() in t.lower()]
import re
pj = sorted(set(re.findall(r"file-\d+(?:\.[a-z0-9]+)?", texts["conversation.json"])))
pt = sorted(set(re.findall(r"file-\d+(?:\.[a-z0-9]+)?", texts["transcript.md"])))
out["placeholders_json"], out["placeholders_transcript"] = pj, pt
out["redacted_keys"] = texts["conversation.json"].count("<redacted-key>")
out["text0"] = doc["messages"][0]["text"]
out["tool_result"] = doc["messages"][1]["tool_calls"][0]["result"]
print(json.dumps(out))
`;

function pythonCheck(zip, forbidden) {
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', CHECK, zip, JSON.stringify(forbidden)], { encoding: 'utf8' }));
}

await run(
  'export',
  async ({ page, step }) => {
    await openFiles(page, [fileA, fileB], { wait: true });
    const paths = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.files.files.map((f) => f.path));
    assert.deepEqual(paths, [fileA, fileB]);
    const conv = conversation(paths);
    const openDialog = () => page.evaluate((c) => void window.__QUARIVENT_CONVERSATION_EXPORT__.open(c), conv);

    await step('the dialog lists the contents, ticked by default', async () => {
      await openDialog();
      const dialog = page.locator('[data-testid="conversation-export-dialog"]');
      await dialog.waitFor();
      const text = await dialog.innerText();
      for (const s of [
        'Export conversation',
        'The .zip file will contain:',
        'The same conversation, readable by a person.',
        'The 1 figure the Copilot built in this conversation.',
        'Never included: event data, API keys or other credentials.',
        'Replace file names and folder paths with placeholders',
        'Such as file-1.fcs and <folder>, the same throughout the export.',
        'Nothing is uploaded. You choose where to save it and whom to send it to.'
      ])
        assert.ok(text.includes(s), `missing: ${s}\n${text}`);
      assert.equal(await page.isChecked('[data-testid="conversation-export-redact"]'), true);
      await shot(page, 'dialog');
    });

    await step('saved with placeholders: no path or name left, keys masked, both documents agree', async () => {
      const zip = join(work, 'redacted.zip');
      await openDialog();
      await page.click('[data-testid="conversation-export-save"]');
      const suggested = await page.inputValue('[data-shell-dialog-input]');
      assert.match(suggested, /copilot-conversation-\d{4}-\d{2}-\d{2}-\d{4}\.zip$/);
      await saveTo(page, zip);
      await page.locator('[data-testid="conversation-export-dialog"]').waitFor({ state: 'detached' });
      const state = await page.evaluate(() => window.__QUARIVENT_CONVERSATION_EXPORT__.state());
      assert.equal(state.lastSaved, 'redacted.zip');
      const forbidden = [...paths, ...paths.map((p) => basename(p)), dataDir, 'Compensation Controls', 'Donor 12', 'Ana Lab', ...KEYS, BEARER, 'plainsecret99'];
      const r = pythonCheck(zip, forbidden);
      assert.deepEqual(r.names, ['conversation.json', 'transcript.md', 'figures/figure-1.svg']);
      assert.deepEqual(r.leaks, []);
      assert.equal(r.privacy.file_names_and_paths, 'replaced');
      assert.deepEqual(r.placeholders_json, r.placeholders_transcript);
      const files = new Set(r.placeholders_json.map((p) => p.replace(/\..*$/, '')));
      assert.equal(r.privacy.file_placeholders, files.size);
      assert.ok(r.text0.startsWith('Look at <folder>/file-1.fcs and file-2.fcs.'), r.text0);
      assert.ok(r.redacted_keys >= 7, String(r.redacted_keys));
      execFileSync('unzip', ['-t', zip], { encoding: 'utf8' });
    });

    await step('unticked: paths stay, keys are still masked', async () => {
      const zip = join(work, 'kept.zip');
      await openDialog();
      await page.click('[data-testid="conversation-export-redact"]');
      await page.click('[data-testid="conversation-export-save"]');
      await saveTo(page, zip);
      const r = pythonCheck(zip, KEYS.concat([BEARER, 'plainsecret99']));
      assert.deepEqual(r.leaks, []);
      assert.equal(r.privacy.file_names_and_paths, 'kept');
      assert.equal(r.privacy.file_placeholders, 0);
      assert.ok(r.text0.includes(paths[0]), r.text0);
      assert.ok(r.tool_result.includes(JSON.stringify(WINDOWS).slice(1, -1)), r.tool_result);
      execFileSync('unzip', ['-t', zip], { encoding: 'utf8' });
    });

    await step('a path into a missing folder shows the failure and keeps the dialog open', async () => {
      const missing = join(work, 'no such folder', 'x.zip');
      await openDialog();
      await page.click('[data-testid="conversation-export-save"]');
      await choosePaths(page, [missing]);
      const message = page.locator('[data-shell-dialog-text]');
      await message.waitFor();
      const text = await message.innerText();
      assert.ok(text.includes('Conversation export failed.'), text);
      assert.ok(text.includes(join(work, 'no such folder')), text);
      await shot(page, 'failure');
      await page.click('[data-shell-dialog-button]');
      await page.locator('[data-testid="conversation-export-dialog"]').waitFor();
      assert.equal(existsSync(missing), false);
      await page.click('[data-testid="conversation-export-cancel"]');
      await page.locator('[data-testid="conversation-export-dialog"]').waitFor({ state: 'detached' });
    });
  },
  { cleanup: () => rmSync(work, { recursive: true, force: true }) }
);
