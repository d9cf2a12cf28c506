import { describe, expect, it } from 'vitest';
import {
  chooseParameters,
  scaleFor,
  correlationRequest,
  cellValue,
  cellText,
  cellTooltip,
  cellColour,
  legendSwatches,
  scopeLine
} from './correlation.js';
import en from './messages/en.js';

const t = (key, params = {}) =>
  key.split('.').reduce((o, k) => o?.[k], en).replace(/\{(\w+)\}/g, (_, k) => String(params[k]));
const params = ['FSC-A', 'ssc-h', 'CD3', 'Time', 'TIMER', 'CD4'].map((short_name, index) => ({ index, short_name }));

describe('parameter choice', () => {
  it('leaves out scatter and time (any case) unless asked', () => {
    expect(chooseParameters(params, false).map((p) => p.short_name)).toEqual(['CD3', 'TIMER', 'CD4']);
    expect(chooseParameters(params, true)).toHaveLength(6);
  });
});

describe('scales', () => {
  const view = { xIndex: 2, yIndex: 5, xTransform: 'logicle', yTransform: 'asinh' };
  it.each([
    [2, 'logicle'],
    [5, 'asinh'],
    [4, 'log'],
    [0, 'linear']
  ])('parameter %i is on %s', (i, word) => {
    expect(scaleFor(i, view, { 4: 'log', 2: 'linear' })).toBe(word);
  });
  it('x wins over y when one parameter is on both axes', () => {
    expect(scaleFor(1, { xIndex: 1, yIndex: 1, xTransform: 'log', yTransform: 'asinh' }, {})).toBe('log');
  });
});

describe('request', () => {
  it('needs two parameters and a file', () => {
    expect(correlationRequest({ path: '/a.fcs', parameters: params.slice(0, 1) })).toBeNull();
    expect(correlationRequest({ path: null, parameters: params })).toBeNull();
  });
  it('carries scales by position, the method word and compensation when applied', () => {
    const args = correlationRequest({
      path: '/a.fcs',
      parameters: [params[2], params[5]],
      view: { xIndex: 5, yIndex: 9, xTransform: 'logicle', yTransform: 'linear' },
      suggestions: { 2: 'log' },
      method: 'pearson',
      population: { type: 'range' },
      spillover: { spilloverChannels: ['CD3'], spilloverValues: [1] }
    });
    expect(args).toEqual({
      path: '/a.fcs',
      parameterIndices: [2, 5],
      maxEvents: 10000,
      population: { type: 'range' },
      scales: ['log', 'logicle'],
      method: 'pearson',
      spilloverChannels: ['CD3'],
      spilloverValues: [1]
    });
    const plain = correlationRequest({ path: '/a.fcs', parameters: [params[2], params[5]], spillover: {} });
    expect(plain.method).toBe('spearman');
    expect(plain.population).toBeNull();
    expect('spilloverChannels' in plain).toBe(false);
  });
});

describe('cells', () => {
  const result = { size: 2, values: [1, null, null, -0.25] };
  it('reads entries row-major and treats null as undefined', () => {
    expect(cellValue(result, 0, 0)).toBe(1);
    expect(cellValue(result, 0, 1)).toBeNull();
    expect(cellValue(result, 1, 1)).toBe(-0.25);
  });
  it.each([
    [null, false, '-'],
    [null, true, '-'],
    [0.99999999, true, '1.0'],
    [0.456, false, '0.46'],
    [-0.004, false, '-0.00']
  ])('text of %s (diagonal %s) is %s', (r, d, text) => expect(cellText(r, d)).toBe(text));
  it('tooltips give three decimals or say the channel does not vary', () => {
    expect(cellTooltip('CD3', 'CD4', 0.12345, t)).toBe('CD3 vs CD4: 0.123');
    expect(cellTooltip('CD3', 'CD4', null, t)).toBe('CD3 vs CD4: undefined (a channel does not vary)');
  });
});

describe('colours', () => {
  it.each([
    [null, 'transparent', '#ccc'],
    [1, `rgb(${100 - 200 / 3}, ${130 - 200 / 3}, 255)`, 'white'],
    [-1, `rgb(255, ${130 - 200 / 3}, ${100 - 200 / 3})`, 'white'],
    [0, 'rgb(255, 130, 100)', '#ccc'],
    [0.5, `rgb(${100 - 100 / 3}, ${130 - 100 / 3}, 255)`, '#ccc'],
    // |r| · 200 = 0.5 rounds up to 1
    [0.0025, `rgb(${100 - 1 / 3}, ${130 - 1 / 3}, 255)`, '#ccc'],
    [-0.51, `rgb(255, ${130 - 102 / 3}, ${100 - 102 / 3})`, 'white']
  ])('r = %s', (r, background, text) => expect(cellColour(r)).toEqual({ background, text }));

  it('the legend shows the colours the cells have at -1, 0 and +1', () => {
    expect(legendSwatches()).toEqual([
      { label: '-1', colour: cellColour(-1).background },
      { label: '0', colour: cellColour(0).background },
      { label: '+1', colour: cellColour(1).background }
    ]);
    expect(legendSwatches()[1].colour).toBe('rgb(255, 130, 100)');
  });
});

describe('scope line', () => {
  const format = (v) => new Intl.NumberFormat('en-US').format(v);
  it.each([
    [{ n_events: 10000, population_events: 51234 }, 'CD3+ · n = 10,000 (random sample of 51,234)'],
    [{ n_events: 812, population_events: 812 }, 'CD3+ · n = 812'],
    [{ n_events: 812 }, 'CD3+ · n = 812']
  ])('%j', (result, line) => expect(scopeLine(result, 'CD3+', t, format)).toBe(line));
});
