import { describe, expect, it } from 'vitest';
import { makeOrigin, originForAssistant, gateOriginText } from './origin.js';

describe('gate origins', () => {
  it.each([
    [{ origin: makeOrigin('drawn', 't', { tool: 'quadrant' }) }, 'Drawn by hand (quadrant tool)', 'drawn by hand (quadrant tool)'],
    [{ origin: makeOrigin('drawn', 't', { tool: 'boolean' }) }, 'Drawn by hand', 'made by hand (boolean of other gates)'],
    [{ origin: makeOrigin('copilot', 't', { provider: ' acme ', model: 'm1' }) }, 'Made by the Copilot (acme, m1)', 'the Copilot (acme, m1) in an earlier conversation'],
    [{ origin: makeOrigin('imported', 't', { format: 'Gating-ML' }) }, 'Imported (Gating-ML)', 'imported (Gating-ML)'],
    [{ origin: makeOrigin('clustering', 't', { tool: 'GMM' }) }, 'Made by clustering (GMM)', 'clustering (GMM)'],
    [{ origin: makeOrigin('copy', 't', { from: 'CD3+' }) }, 'Copy of CD3+', "a copy the analyst made of 'CD3+'"],
    [{ provenance: { source: 'px-9', proposedAt: 'x' } }, 'Made by PX-9', 'PX-9, the gating model'],
    [{ dataProvenance: { source: 'data-driven', tool: 'cut_valley' } }, 'Made by the Copilot', 'the Copilot in an earlier conversation'],
    [{}, 'Origin not recorded (saved by an earlier version)', 'not recorded (saved before gates recorded who made them)']
  ])('%j', (node, shown, plain) => {
    expect(gateOriginText(node)).toBe(shown);
    expect(originForAssistant(node)).toBe(plain);
  });

  it('keeps optional texts only when they are not blank', () => {
    expect(makeOrigin('drawn', 'now', { tool: ' rectangle ', model: '  ', from: undefined })).toEqual({ kind: 'drawn', at: 'now', tool: 'rectangle' });
  });
});
