import { beforeEach, describe, expect, it, vi } from 'vitest';

const invoke = vi.fn();
vi.mock('$lib/shell/index.js', () => ({ invoke: (...args) => invoke(...args) }));

const { loadGatingModelGuidance, withGatingModelGuidance, resetGatingModelGuidance } = await import(
  './gatingModelGuidance.js'
);

describe('PX-9 routing guidance', () => {
  beforeEach(() => {
    invoke.mockReset();
    resetGatingModelGuidance();
  });

  it('keeps the first successful answer for the page life', async () => {
    invoke.mockResolvedValue('## block');
    expect(await loadGatingModelGuidance()).toBe('## block');
    expect(await loadGatingModelGuidance()).toBe('## block');
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(invoke).toHaveBeenCalledWith('ai_gating_model_guidance', {});
  });

  it('logs a failure, yields no block and asks again next time', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    invoke.mockRejectedValueOnce('no back end').mockResolvedValueOnce('## block');
    expect(await loadGatingModelGuidance()).toBe('');
    expect(log).toHaveBeenCalledWith('Could not load PX-9 routing guidance:', 'no back end');
    expect(await loadGatingModelGuidance()).toBe('## block');
    expect(invoke).toHaveBeenCalledTimes(2);
    log.mockRestore();
  });

  it('appends the block after two line breaks; an empty block changes nothing', () => {
    expect(withGatingModelGuidance('S', '## block')).toBe('S\n\n## block');
    expect(withGatingModelGuidance('S', '')).toBe('S');
    expect(withGatingModelGuidance(null, '')).toBe(null);
  });
});
