import { describe, it, expect } from 'vitest';
import { channelChoices, guessChannel, addControls, autoCompensateArgs, fmoArgs, parseCoefficient, coefficientTone, shortLabel, stainIndexCell, fmoQuality } from './controls.js';

const choices = ['FL1-A', 'FL2-H', 'PE-Cy7-A', 'APC'];

describe('channel choices and guesses', () => {
  it('leaves out scatter, time and empty names', () => {
    const params = ['FSC-A', 'ssc-h', 'Time', 'TIME_MSW', '', 'FL1-A', 'APC'].map((short_name, index) => ({ index, short_name }));
    expect(channelChoices(params)).toEqual(['FL1-A', 'APC']);
    expect(channelChoices(undefined)).toEqual([]);
  });

  it.each([
    ['stem in another case', 'controls_fl2_stained.fcs', 0, 'FL2-H'],
    ['first choice in the list wins', 'APC and fl1 tube.fcs', 0, 'FL1-A'],
    ['suffix other than -A/-H/-W stays', 'pe-cy7.fcs', 0, 'PE-Cy7-A'],
    ['nothing in the name: position', 'tube 7.fcs', 3, 'APC'],
    ['beyond the list: first choice', 'tube 9.fcs', 9, 'FL1-A']
  ])('%s', (_, name, n, want) => expect(guessChannel(choices, name, n)).toBe(want));

  it('no active file: empty channel', () => {
    expect(addControls([], ['/x/a.fcs'], [])).toEqual([{ channel: '', path: '/x/a.fcs', fileName: 'a.fcs' }]);
  });

  it('adds files in order, counting rows already added', () => {
    const rows = addControls([], ['C:\\c\\t1.fcs', '/c/t2.fcs'], ['X1', 'X2', 'X3']);
    expect(rows.map((r) => [r.channel, r.fileName])).toEqual([['X1', 't1.fcs'], ['X2', 't2.fcs']]);
  });
});

describe('call arguments', () => {
  it('sends each control channel once among the detectors', () => {
    const controls = [
      { channel: 'FL1-A', path: '/a', fileName: 'a' },
      { channel: 'FL2-A', path: '/b', fileName: 'b' },
      { channel: 'FL1-A', path: '/c', fileName: 'c' }
    ];
    expect(autoCompensateArgs(controls, undefined, 15, 20)).toEqual({
      controls: [{ channel: 'FL1-A', path: '/a' }, { channel: 'FL2-A', path: '/b' }, { channel: 'FL1-A', path: '/c' }],
      unstainedPath: null,
      detectorChannels: ['FL1-A', 'FL2-A'],
      positivePercent: 15,
      negativePercent: 20
    });
  });

  it('FMO detectors are the choices, else the missing channels', () => {
    const controls = [{ missingChannel: 'PE', path: '/a' }, { missingChannel: 'PE', path: '/b' }];
    expect(fmoArgs(controls, ['FL1', 'PE'])).toEqual({ controls: [{ missing_channel: 'PE', path: '/a' }, { missing_channel: 'PE', path: '/b' }], detectorChannels: ['FL1', 'PE'] });
    expect(fmoArgs(controls, []).detectorChannels).toEqual(['PE']);
  });
});

describe('cell input and display', () => {
  it.each([
    ['0.25', 0.25],
    ['0.25abc', 0.25],
    [' 1', 1],
    ['.5', 0.5],
    ['0', 0],
    ['1.5', null],
    ['abc', null],
    ['-0.1', null],
    ['', null]
  ])('parseCoefficient(%j) = %s', (text, want) => expect(parseCoefficient(text)).toBe(want));

  it.each([[0.2, ''], [0.21, 'warning'], [0.4, 'warning'], [0.41, 'error']])('tone of %s', (v, tone) => expect(coefficientTone(v)).toBe(tone));

  it('shortens long names and shows unbounded stain indices as ∞', () => {
    expect([shortLabel('PE-Cy7-A', 8), shortLabel('PE-Cy5.5-A', 8), shortLabel('PE-Cy7-A', 6)]).toEqual(['PE-Cy7-A', 'PE-Cy5.…', 'PE-Cy…']);
    expect([null, 12.345, 5, 1, 0.5].map(stainIndexCell)).toEqual([
      { text: '∞', tone: 'success' },
      { text: '12.35', tone: 'success' },
      { text: '5.00', tone: 'warning' },
      { text: '1.00', tone: 'error' },
      { text: '0.50', tone: 'error' }
    ]);
    expect([99.9, 100, 499, 500].map((s) => fmoQuality(s).key)).toEqual(['tight', 'moderate', 'moderate', 'wide']);
  });
});
