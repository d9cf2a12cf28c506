// The data-driven provenance of a proposed gate, as it is kept on the gate
// the analyst approves (the gate list shows it as a provisional cut).

const text = (v, fallback) => (typeof v === 'string' ? v : fallback);

/** The provenance record of a pending gate, or null unless it says "data-driven". */
export function readDataProvenance(provenance) {
  if (!provenance || typeof provenance !== 'object' || provenance.source !== 'data-driven') return null;
  const cuts = Array.isArray(provenance.cuts)
    ? provenance.cuts
        .filter((c) => c && typeof c.parameter === 'number' && Number.isFinite(c.parameter) && typeof c.value === 'number' && Number.isFinite(c.value))
        .map((c) => ({ parameter: c.parameter, value: c.value }))
    : [];
  const out = {
    source: 'data-driven',
    tool: text(provenance.tool, 'find_threshold'),
    method: text(provenance.method, ''),
    confidence: text(provenance.confidence, ''),
    measuredIn: text(provenance.measuredIn, null),
    cuts
  };
  if (typeof provenance.transform === 'string') out.transform = provenance.transform;
  return out;
}
