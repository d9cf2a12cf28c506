import { describe, it, expect } from 'vitest';
import { localizeWith, compilePattern, errorMessage } from './errors.js';
import { errorPatterns } from './errorPatterns.js';
import { translate } from './format.js';
import { messageTables } from './tables.js';

const localize = (locale, error) =>
  localizeWith((key, params) => translate(messageTables, locale, 'en', key, params), locale, errorPatterns, error);

describe('localizedErrorText', () => {
  it.each([
    ['en', 'Failed to load workspace: No such file or directory (os error 2)', 'Failed to load workspace: No such file or directory (os error 2)'],
    ['de', 'Failed to load workspace: No such file or directory (os error 2)', 'Arbeitsbereich konnte nicht geladen werden: No such file or directory (os error 2)'],
    ['de', 'Gate templates use the .qvr extension: /tmp/a.txt', 'Gate-Vorlagen verwenden die Endung .qvr: /tmp/a.txt'],
    ['de', 'Could not write /tmp/x/y.qvr: Permission denied (os error 13)', '/tmp/x/y.qvr konnte nicht geschrieben werden: Permission denied (os error 13)'],
    ['de', 'Failed to write CSV: Disk full', 'CSV konnte nicht geschrieben werden: Disk full'],
    ['de', 'Failed to write: Disk full', 'Schreiben fehlgeschlagen: Disk full'],
    ['de', 'Output path is the FCS file being exported: /tmp/a.fcs; choose another file name', 'Der Zielpfad ist die exportierte FCS-Datei: /tmp/a.fcs; wählen Sie einen anderen Dateinamen'],
    ['de', 'Invalid gate: this is a Gating-ML 1.5 document, which is not read; only Gating-ML 2.0 documents are', 'Dies ist ein Gating-ML-1.5-Dokument; gelesen wird nur Gating-ML 2.0, nicht 1.5.'],
    ['de', 'invalid args `path` for command `open_fcs_file`: missing field `path`', 'Ungültiges Argument `path` für den Befehl `open_fcs_file`: missing field `path`'],
    // a captured reason is localised in turn
    ['de', 'Auto-compensation failed: No single-stain controls provided', 'Automatische Kompensation fehlgeschlagen: Keine Einzelfärbungskontrollen angegeben'],
    ['de', 'Auto-compensation failed: something new', 'Automatische Kompensation fehlgeschlagen: something new'],
    // only whole messages match
    ['de', 'No FMO controls provided.', 'No FMO controls provided.'],
    ['de', 'Something the page does not know', 'Something the page does not know'],
    ['ja', 'Auto-compensation failed: No single-stain controls provided', '自動補正に失敗しました: 単染色コントロールが指定されていません'],
    // a language without its own table shows the English text of the key
    ['eo', 'No detector channels specified', 'No detector channels specified']
  ])('%s: %s', (locale, message, expected) => {
    expect(localize(locale, message)).toBe(expected);
  });

  it.each([
    ['text', 'boom', 'boom'],
    ['Error', new Error('boom'), 'boom'],
    ['object with message', { message: 'boom', code: 3 }, 'boom'],
    ['null', null, ''],
    ['number', 42, '42']
  ])('takes the message of a %s', (_, value, expected) => {
    expect(errorMessage(value)).toBe(expected);
  });

  it('treats pattern text literally, not as a regular expression', () => {
    const re = compilePattern('Gate templates use the .{ext} extension: {path}');
    expect(re.test('Gate templates use the Xqvr extension: p')).toBe(false);
    expect(compilePattern('a (b) [c] * {x}').exec('a (b) [c] * yes').groups.x).toBe('yes');
  });

  it('every pattern names a key that English carries', () => {
    for (const { key } of errorPatterns) {
      expect(translate(messageTables, 'en', 'en', key), key).not.toBe(key);
    }
  });
});
