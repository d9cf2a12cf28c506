import { describe, it, expect } from 'vitest';
import { textIn } from '$lib/i18n/index.svelte.js';
import { warningText, compensationBadge, unreadableWarning } from './warnings.js';
import { compensationStatus } from '$lib/compensation/matrix.js';
import { eventCountText } from './paths.js';

const en = (key, params) => textIn('en', key, params);
const de = (key, params) => textIn('de', key, params);
const unreadable = (problem, used_instead = null) => ({ kind: 'spillover_unreadable', keyword: '$SPILLOVER', problem, used_instead, message: 'raw message' });

describe('warning texts', () => {
  it.each([
    [unreadable({ kind: 'unknown_channel', channel: '3' }), 'The spillover matrix in this file ($SPILLOVER) could not be read: channel “3” is not a parameter of this file. Compensation was not applied.'],
    [unreadable({ kind: 'wrong_entry_count', n: 2, expected: 4, actual: 3 }, 'SPILL'), 'The spillover matrix in this file ($SPILLOVER) could not be read: it declares 2 channels, which needs 4 entries, but has 3. SPILL is used instead.'],
    [unreadable({ kind: 'bad_channel_count', value: 'x' }), 'The spillover matrix in this file ($SPILLOVER) could not be read: the channel count “x” is not a whole number. Compensation was not applied.'],
    [unreadable({ kind: 'something_new' }), 'raw message'],
    [{ kind: 'legacy_comp_unsupported', message: 'm' }, 'This file stores its compensation only in the legacy $COMP keyword, which is not supported. Compensation was not applied.'],
    [{ kind: 'data_offsets_disagree', message: 'offsets differ' }, 'offsets differ'],
    [{ kind: 'log_range_invalid' }, ''],
    [
      {
        kind: 'parameter_keywords_defaulted',
        defaulted: [
          { parameter: 3, name: 'FL1 LOG', keyword: '$P3R', value: '1O24', used: '262144' },
          { parameter: 5, name: 'P5', keyword: '$P5N', value: null, used: 'P5' }
        ]
      },
      'Some parameter keywords of this file are missing or cannot be read, so defaults were used: parameter 3 (FL1 LOG): $P3R “1O24” cannot be read, 262144 is used; parameter 5 (P5): $P5N is missing, P5 is used.'
    ]
  ])('%j', (w, text) => expect(warningText(en, w)).toBe(text));

  it.each([
    [{ kind: 'multiple_data_sets', data_sets: 4, message: 'm' }, 'Data sets in this file: 4. Only the first is read; the others are left out.', 'Datensätze in dieser Datei: 4. Nur der erste wird gelesen; die übrigen werden ausgelassen.'],
    [
      { kind: 'next_data_invalid', data_set: 2, next_data: '99999999', problem: 'past_end', offset: 100000607, file_size: 1136, message: 'm' },
      'The $NEXTDATA keyword of data set 2 (“99999999”) points past the end of the file (1136 bytes), so further data sets cannot be found. Only the first data set is read.',
      'Das Schlüsselwort $NEXTDATA von Datensatz 2 („99999999“) zeigt über das Ende der Datei (1136 Bytes) hinaus, daher können weitere Datensätze nicht gefunden werden. Nur der erste Datensatz wird gelesen.'
    ],
    [
      { kind: 'next_data_invalid', data_set: 1, next_data: '608', problem: 'no_data_set', offset: 608, file_size: 900, message: 'm' },
      'The $NEXTDATA keyword of data set 1 (“608”) points to byte 608, where no data set can be read, so further data sets cannot be found. Only the first data set is read.',
      'Das Schlüsselwort $NEXTDATA von Datensatz 1 („608“) zeigt auf Byte 608, wo sich kein Datensatz lesen lässt, daher können weitere Datensätze nicht gefunden werden. Nur der erste Datensatz wird gelesen.'
    ],
    [{ kind: 'next_data_invalid', data_set: 1, next_data: '-1', problem: 'not_a_whole_number', offset: null, file_size: 9, message: 'm' }, 'The $NEXTDATA keyword of data set 1 (“-1”) is not a whole number, so further data sets cannot be found. Only the first data set is read.', null],
    [{ kind: 'next_data_invalid', data_set: 3, next_data: '1', problem: 'inside_data_set', offset: 1217, file_size: 9, message: 'm' }, 'The $NEXTDATA keyword of data set 3 (“1”) points back inside that data set, so further data sets cannot be found. Only the first data set is read.', null],
    // a problem the page does not know keeps the back end's text
    [{ kind: 'next_data_invalid', data_set: 1, next_data: '1', problem: 'something_new', message: 'raw' }, 'raw', null]
  ])('data sets: %j', (w, english, german) => {
    expect(warningText(en, w)).toBe(english);
    if (german) expect(warningText(de, w)).toBe(german);
  });

  it('is translated with its reason', () => {
    expect(warningText(de, unreadable({ kind: 'duplicate_channel', channel: 'FL1' }))).toBe(
      'Die Spillover-Matrix dieser Datei ($SPILLOVER) konnte nicht gelesen werden: der Kanal „FL1“ ist doppelt aufgeführt. Es wurde nicht kompensiert.'
    );
  });
});

describe('badges of files whose matrix could not be read', () => {
  it('an unreadable only keyword gives "No comp" with its reason; a keyword used instead gives none', () => {
    const only = { parameters: [], warnings: [{ kind: 'data_offsets_disagree' }, unreadable({ kind: 'non_numeric', value: 'abc' })] };
    const badge = compensationBadge(en, compensationStatus(undefined, null, only), only);
    expect(badge).toEqual({
      text: 'No comp',
      tip: 'The file\'s spillover matrix could not be read: the coefficient “abc” is not a number. Compensation is not applied.',
      testId: 'file-comp-unreadable',
      tone: 'warning'
    });
    const fellBack = { parameters: [], warnings: [unreadable({ kind: 'non_numeric', value: 'abc' }, 'SPILL')] };
    expect(unreadableWarning(fellBack.warnings)).toBe(null);
    expect(compensationBadge(en, compensationStatus(undefined, null, fellBack), fellBack)).toBe(null);
  });

  it('legacy $COMP and unknown reasons fill the tooltip too', () => {
    const legacy = { warnings: [{ kind: 'legacy_comp_unsupported' }] };
    expect(compensationBadge(en, 'unreadable', legacy).tip).toContain('it is stored only in the legacy $COMP keyword');
    const odd = { warnings: [unreadable({ kind: 'other' })] };
    expect(compensationBadge(en, 'unreadable', odd).tip).toContain('could not be read: raw message.');
  });
});

describe('event counts of the file list', () => {
  it.each([
    [en, 1, '1 event'],
    [en, 999, '999 events'],
    [en, 1500, '1.5K events'],
    [en, 2_345_678, '2.3M events'],
    [de, 1, '1 Ereignis'],
    [de, 1_000_001, '1.0M Ereignisse']
  ])('%#: %d → %s', (tr, n, text) => expect(eventCountText(tr, n)).toBe(text));
});
