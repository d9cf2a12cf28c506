import { describe, expect, it } from 'vitest';
import { ExportRedactor, maskCredentials } from './exportRedactor.js';

const K = '<redacted-key>';

describe('maskCredentials', () => {
  const cases = [
    ['Anthropic at its shortest', 'key sk-ant-abcdefghij end', `key ${K} end`],
    ['Anthropic one short', 'key sk-ant-abcdefghi end', 'key sk-ant-abcdefghi end'],
    ['Anthropic before OpenAI', 'sk-ant-api03-' + 'x'.repeat(40), K],
    ['OpenAI at its shortest', 'sk-' + 'a'.repeat(20), K],
    ['OpenAI one short', 'sk-' + 'a'.repeat(19), 'sk-' + 'a'.repeat(19)],
    ['OpenAI project key', 'sk-proj-' + 'Ab_-'.repeat(5), K],
    ['AWS long-term id', 'id AKIA' + 'A1B2C3D4E5F6G7H8' + '.', `id ${K}.`],
    ['AWS temporary id', 'ASIA' + 'Z'.repeat(16), K],
    ['AWS id with one more character is no whole word', 'AKIA' + 'A'.repeat(17), 'AKIA' + 'A'.repeat(17)],
    ['AWS id one short', 'AKIA' + 'A'.repeat(15), 'AKIA' + 'A'.repeat(15)],
    ['Google key inside a URL', 'https://x.test/?key=AIza' + 'b'.repeat(35) + '&z=1', `https://x.test/?key=${K}&z=1`],
    ['Google key one short', 'AIza' + 'b'.repeat(34), 'AIza' + 'b'.repeat(34)],
    ['Hugging Face token', '"hf_' + 'q'.repeat(20) + '"', `"${K}"`],
    ['Hugging Face token one short', 'hf_' + 'q'.repeat(19), 'hf_' + 'q'.repeat(19)],
    ['Bearer keeps the scheme', 'Authorization: Bearer ' + 'a.b_c~d+e/f-'.repeat(2) + '==', `Authorization: Bearer ${K}`],
    ['Bearer one short', 'Bearer ' + 'a'.repeat(19), 'Bearer ' + 'a'.repeat(19)],
    ['key name in JSON keeps name and separator', '{"api_key": "s3cretvalue", "n": 1}', `{"api_key": "${K}", "n": 1}`],
    ['header name', 'x-api-key: 12345678', `x-api-key: ${K}`],
    ['AWS secret in env form', 'AWS_SECRET_ACCESS_KEY=wJalrXUtnFEMI/K7MDENG', `AWS_SECRET_ACCESS_KEY=${K}`],
    ['session token stops at ;', 'SessionToken = abcdefgh; next', `SessionToken = ${K}; next`],
    ['key name with a short value stays', 'apikey=1234567', 'apikey=1234567'],
    ['masking twice changes nothing', `api-key: ${K}`, `api-key: ${K}`]
  ];
  it.each(cases)('%s', (_name, input, expected) => {
    expect(maskCredentials(input)).toBe(expected);
  });
});

describe('ExportRedactor', () => {
  const known = ['/Users/analyst/runs/Tube 3.fcs', 'Tube 3.fcs'];

  it('replaces one open file wherever it is written, and numbers others by first meeting', () => {
    const r = new ExportRedactor({ enabled: true, knownPaths: known });
    expect(r.text('/Users/analyst/runs/Tube 3.fcs')).toBe('<folder>/file-1.fcs');
    expect(r.text('Loaded Tube 3.fcs.')).toBe('Loaded file-1.fcs.');
    expect(r.text('Tube 3 looks clean; Tube 31 does not.')).toBe('file-1 looks clean; Tube 31 does not.');
    expect(r.text('Saved in /Users/analyst/runs')).toBe('Saved in <folder>');
    expect(r.text('compare with sample_07.fcs')).toBe('compare with file-2.fcs');
    expect(r.text('and SAMPLE_07.FCS again')).toBe('and file-2.fcs again');
    expect(r.fileCount).toBe(2);
  });

  const table = [
    ['Windows path with spaces', 'see C:\\Program Files\\Lab Data\\run 2.fcs, ok', 'see <folder>/file-2.fcs, ok'],
    ['JSON-escaped Windows path', '{"path": "C:\\\\Users\\\\ana\\\\x.fcs"}', '{"path": "<folder>/file-2.fcs"}'],
    ['folder path before ").,;"', '(D:\\Work Stuff\\folder one\\notes).', '(<folder>).'],
    ['UNC path', 'at \\\\server\\share\\dir\\f.lmd now', 'at <folder>/file-2.lmd now'],
    ['file URL', 'see file:///home/u/a.fcs and more', 'see <folder>/file-2.fcs and more'],
    ['a whole text from a root is one path, spaces and all', 'file:///home/u/a.fcs and more', '<folder>'],
    ['home path with ;', '~/Desktop/b.fcs; done', '<folder>/file-2.fcs; done'],
    ['Markdown link', '[link](/home/u/c d.fcs).', '[link](<folder>/file-2.fcs).'],
    ['quoted path with spaces', 'open "/Volumes/Lab Disk/run 1/t.fcs" now', 'open "<folder>/file-2.fcs" now'],
    ['folder without file', 'in /home/bob/experiments/2024/run today', 'in <folder> today'],
    ['whole text a path, spaces around', '  /Volumes/Lab Disk/run 1/t.fcs  ', '<folder>/file-2.fcs'],
    ['other absolute path', 'wrote /srv/a/b/c.json', 'wrote <folder>/file-2.json'],
    ['another home folder under the same root', 'see /Users/bob/notes.txt', 'see <folder>/file-2.txt'],
    ['the root alone is no known folder', 'the /Users folder', 'the /Users folder'],
    ['URL stays', 'https://example.test/data/x.csv', 'https://example.test/data/x.csv'],
    ['existing placeholders stay', 'already <folder>/file-1.fcs and file-2.fcs', 'already <folder>/file-1.fcs and file-2.fcs'],
    ['unknown name after a bracket', 'got (1).fcs', 'got (1).fcs'],
    ['upper-case extension', 'RUN_A.FCS and run_a.fcs', 'file-2.fcs and file-2.fcs'],
    ['key inside a path text', 'C:\\keys\\sk-ant-' + 'k'.repeat(12) + '.txt', '<folder><redacted-key>.txt']
  ];
  it.each(table)('%s', (_name, input, expected) => {
    const r = new ExportRedactor({ enabled: true, knownPaths: known });
    expect(r.text(input)).toBe(expected);
  });

  it('replaces known names with spaces, brackets and accents', () => {
    const r = new ExportRedactor({ enabled: true, knownPaths: ['/Users/x/[Pré-test] (1).FCS', 'D:\\Runs 2024\\Tube-B.fcs'] });
    expect(r.text('got [pré-test] (1).fcs and "D:\\Runs 2024\\Tube-B.fcs"')).toBe('got file-1.fcs and "<folder>/file-2.fcs"');
    expect(r.text('stem [Pré-test] (1) and tube-b')).toBe('stem file-1 and file-2');
  });

  it('leaves a common sample word alone but replaces it as a name', () => {
    const r = new ExportRedactor({ enabled: true, knownPaths: ['/data/lab/Unstained.fcs', '/data/lab/PBMC.fcs', '/data/lab/Donor.fcs'] });
    expect(r.text('Unstained cells vs Unstained.fcs')).toBe('Unstained cells vs file-1.fcs');
    // all upper case: not distinctive; an ordinary word stem counts as written
    expect(r.text('PBMC from Donor, not donor')).toBe('PBMC from file-3, not donor');
  });

  it('replaces known folders and JSON-escaped known paths', () => {
    const r = new ExportRedactor({ enabled: true, knownPaths: ['C:\\Users\\Ana Lab\\2024 runs\\A1.fcs'] });
    expect(r.text('{"file":"C:\\\\Users\\\\Ana Lab\\\\2024 runs\\\\A1.fcs"}')).toBe('{"file":"<folder>/file-1.fcs"}');
    expect(r.text('folder c:/users/ana lab/2024 runs/ holds it')).toBe('folder <folder>/ holds it');
    expect(r.text('C:\\Users\\Ana Lab is the home')).toBe('<folder> is the home');
  });

  it('keeps paths and names when off, but still masks keys', () => {
    const r = new ExportRedactor({ enabled: false, knownPaths: known });
    const s = 'file /Users/analyst/runs/Tube 3.fcs key sk-' + 'z'.repeat(24);
    expect(r.text(s)).toBe(`file /Users/analyst/runs/Tube 3.fcs key ${K}`);
    expect(r.fileCount).toBe(0);
  });

  it('redacts keys and texts at any depth and leaves other values', () => {
    const r = new ExportRedactor({ enabled: true, knownPaths: known });
    const out = r.value({ 'Tube 3.fcs': [{ p: '/Users/analyst/runs/Tube 3.fcs', n: 3, b: true, z: null }] });
    expect(out).toEqual({ 'file-1.fcs': [{ p: '<folder>/file-1.fcs', n: 3, b: true, z: null }] });
  });
});
