// What the PX-9 report card shows, worked out from a report without the
// page: the verdict's look, the distribution line, the per-population calls,
// the proposed gates with their fidelity, and the detail block. Texts are
// message keys with parameters; the component only renders them.
export const CONTAMINATION_WARNING = 0.25;

const VERDICTS = {
  answer: { tone: 'success', icon: '✓', word: 'confident', blurb: 'confidentBlurb' },
  qualified: { tone: 'warning', icon: '⚠', word: 'qualified', blurb: 'qualifiedBlurb' },
  abstain: { tone: 'error', icon: '⊘', word: 'declined', blurb: 'declinedBlurb' }
};

/** The header's look; an unknown verdict reads as qualified. */
export function verdictLook(verdict) {
  return VERDICTS[verdict] ?? VERDICTS.qualified;
}

function finite(v) {
  return typeof v === 'number' && Number.isFinite(v);
}

/** "{pct}" of a 0–1 share with fixed decimals; "—" when not a number (null from the back end). */
export function percentText(share, decimals, formatNumber) {
  if (!finite(share)) return '—';
  return formatNumber(share * 100, { minimumFractionDigits: decimals, maximumFractionDigits: decimals });
}

/** The "Cells:" line: the status text key and, when there is one, the note key with its percentage. */
export function distributionLine(report, formatNumber) {
  const status = report?.distribution_status;
  const pct = percentText(report?.novel_fraction, 1, formatNumber);
  switch (status) {
    case 'unknown':
      return { status: 'px9.card.distribution.unknown', note: null };
    case 'not_comparable':
      return { status: 'px9.card.distribution.notComparable', note: { key: 'px9.card.distribution.partialNote', params: { pct } } };
    case 'shifted':
      return { status: 'px9.card.distribution.shifted', note: { key: 'px9.card.distribution.note', params: { pct } } };
    case 'far_outside':
      return { status: 'px9.card.distribution.farOutside', note: { key: 'px9.card.distribution.note', params: { pct } } };
    default:
      return { status: 'px9.card.distribution.typical', note: { key: 'px9.card.distribution.note', params: { pct } } };
  }
}

// The back end decides which populations may be quoted and says why not in
// each population's "not_answered"; the page only maps that to its message key.
const NOT_ANSWERED = { abstain: 'abstain', blocked: 'blocked', unusable_gate: 'unusableGate' };

/** One line per evaluated population: blocked, not answered, or its share of all events and its cell count. */
export function populationLines(report, formatNumber) {
  return (report?.populations ?? []).map((p) => {
    const why = p?.not_answered == null ? null : (NOT_ANSWERED[p.not_answered] ?? 'unusableGate');
    if (why === 'blocked') return { label: p.label, blockedBy: p.blocked_by };
    if (why) return { label: p.label, notAnswered: why };
    const pct = finite(p.percent_of_total)
      ? formatNumber(p.percent_of_total, { minimumFractionDigits: 2, maximumFractionDigits: 2 })
      : '—';
    return { label: p.label, pct, count: p.event_count ?? 0 };
  });
}

/** The number of distinct step ids over all chain proposals. */
export function distinctStepCount(proposals) {
  const ids = new Set();
  for (const p of proposals ?? []) for (const s of p?.steps ?? []) ids.add(s.id);
  return ids.size;
}

/** The usable suggested gates with their fidelity figures (no decimals) and warning flag. */
export function proposedGateLines(report, formatNumber) {
  return (report?.suggested_gates ?? [])
    .filter((g) => g.usable)
    .map((g) => ({
      gate: g,
      label: g.label,
      axes: { x_name: g.x_name, y_name: g.y_name },
      captured: percentText(g.captured_fraction, 0, formatNumber),
      extra: percentText(g.contamination_fraction, 0, formatNumber),
      warn: finite(g.contamination_fraction) && g.contamination_fraction > CONTAMINATION_WARNING
    }));
}

/** Labels of the suggested gates that cannot be drawn. */
export function unusableLabels(report) {
  return (report?.suggested_gates ?? []).filter((g) => !g.usable).map((g) => g.label);
}

/** Which of the card's middle sections show: the decline box, or the calls, then steps or gates. */
export function cardSections(report, { canCreate }) {
  const abstain = report?.verdict === 'abstain';
  const steps = distinctStepCount(report?.chain_proposals);
  const gates = proposedGateLines(report, (v) => String(v));
  return {
    declineBox: abstain,
    calls: !abstain,
    steps: !abstain && steps > 0 ? steps : 0,
    gates: !abstain && steps === 0 && canCreate && gates.length > 0,
    unusable: !abstain && unusableLabels(report).length > 0,
    notTrained: (report?.not_trained ?? []).length > 0
  };
}
