// The canned requests of the AI analysis dialogs (report, data check, batch
// comparison, gate review): their system prompts, user messages and limits.
// Pure: the dialogs hand in the stores' facts.

/** Limits and context options of each dialog's one request. */
export const PANEL_LIMITS = {
  report: { maxTokens: 8192, maxIterations: 15, context: {} },
  dataCheck: { maxTokens: 6144, maxIterations: 12, context: {} },
  batch: { maxTokens: 8192, maxIterations: 12, context: { includePlot: false } },
  gateReview: { maxTokens: 6144, maxIterations: 12, context: {} }
};

export const REPORT_KINDS = ['full', 'statistics', 'qc', 'summary', 'references'];

/** The prompt, then two line feeds and the language instruction when there is one. */
export function withLanguageInstruction(prompt, instruction) {
  return instruction ? `${prompt}\n\n${instruction}` : prompt;
}

const REPORT_REQUESTS = {
  full: [
    'Generate a full analysis report with these sections:',
    '## Experiment Summary',
    'Brief description of the file, total events, acquisition parameters.',
    '## Panel Description',
    'List all parameters/channels with their purpose.',
    '## Gating Strategy',
    'Describe the gating hierarchy and rationale.',
    '## Population Statistics',
    'Table with gate name, parent, event count, % of parent, and key MFI values.',
    '## Quality Control Notes',
    'Comment on data quality — viability, doublet rate, event rate consistency.',
    '## Conclusions',
    'Summarize key findings.'
  ],
  statistics: [
    'Generate a detailed population statistics report:',
    '## Population Statistics',
    'For each gate in the hierarchy, create a table showing:',
    '- Gate name and parent',
    '- Event count and % of parent',
    '- Key parameter statistics (median, mean, CV) for relevant fluorescence channels',
    'Include both absolute counts and relative percentages.'
  ],
  qc: [
    'Generate a quality control summary:',
    '## Quality Control Assessment',
    '- Total events acquired',
    '- Scatter profile assessment (debris %, viable cell %)',
    '- Singlet discrimination metrics (if applicable)',
    '- Viability assessment (if viability gate exists)',
    '- Coefficient of variation for key parameters',
    '- Any anomalies or concerns noted',
    '## Recommendations',
    'Suggest improvements if issues are found.'
  ],
  summary: [
    'Generate a brief summary (3-5 paragraphs):',
    '## Quick Summary',
    'Summarize the key findings: what was measured, main populations identified, notable results, and any quality concerns. Keep it concise — this is for a quick overview.'
  ],
  references: [
    'Generate a literature and references guide for this experiment:',
    '## Experiment Type Identification',
    'Identify the likely experiment type from the markers and fluorochromes in the panel.',
    '## Relevant OMIP Panels',
    'List published OMIP panels that match these markers, with their number, title and publication details.',
    '## Gating Strategy References',
    'Give the standard references for scatter gating, singlet discrimination, viability and lineage markers.',
    '## Methodology References',
    'Give references for compensation, transforms (logicle/biexponential) and the statistics used.',
    '## Protocol Recommendations',
    'Point to the ISAC guidelines and the MIFC/MIFlowCyt standards that apply.',
    'For each reference, provide: Author(s), Year, Title, Journal. If you are not confident about exact details of a citation, note it as "approximate" rather than fabricating details.'
  ]
};

/** The report's user message: the kind's request, then the trimmed focus when there is one. */
export function reportMessage(kind, focus) {
  const base = (REPORT_REQUESTS[kind] ?? REPORT_REQUESTS.full).join('\n');
  const f = typeof focus === 'string' ? focus.trim() : '';
  return f === '' ? base : `${base}\n\nAdditional focus: ${f}`;
}

export const REPORT_SYSTEM_PROMPT = [
  'You are a flow cytometry report generator embedded in the Quarivent FCS desktop application.',
  '',
  'ALWAYS use the available tools to gather actual data before writing the report — never guess or fabricate numbers.',
  '',
  'Steps, in this order:',
  '1. Call get_sample_metadata for the file name, event count and parameters.',
  '2. Call list_parameters.',
  '3. Call list_gates.',
  "4. For each important gate, call get_statistics with that gate's gate_id on the relevant parameters (without gate_id the numbers are whole-file and must never be reported as a gate's MFI).",
  '5. If useful, call analyze_distributions on key parameters.',
  '',
  'Format the report in Markdown: use headings for the sections, bullet points for lists and tables for statistics, and report the actual counts and percentages the tools returned.',
  'Use standard flow cytometry nomenclature and be concise but thorough.'
].join('\n');

export const DATA_CHECK_MESSAGE =
  'Perform a comprehensive quality check on the currently loaded FCS file. Check for debris, doublets, dead cells, saturation, unusual populations, and any other anomalies. Report all findings with severity levels.';

export const DATA_CHECK_SYSTEM_PROMPT = [
  'You are a flow cytometry quality control inspector embedded in the Quarivent FCS desktop application.',
  '',
  'ALWAYS base your findings on actual data from the available tools — never guess or fabricate numbers.',
  '',
  'Steps:',
  '1. Call get_sample_metadata.',
  '2. Call list_parameters.',
  '3. Call analyze_distributions on the scatter parameters (debris, population separation).',
  '4. Call analyze_distributions on the fluorescence channels (saturation, unusual distributions).',
  '5. If gates exist, call get_statistics on them.',
  '6. Look for any other anomalies.',
  '',
  'Issues to check:',
  '- **Debris**: High percentage of very low FSC events (>10% suggests sample quality issues)',
  '- **Doublets**: If FSC-A and FSC-H both exist, check their correlation',
  '- **Dead cells**: If a viability parameter exists, check the negative fraction',
  '- **Saturation**: Parameter values clustering at the maximum suggest detector voltage is too high',
  '- **Low event count**: <10,000 events may be insufficient for reliable gating',
  '- **High CV**: CV >30% on fluorescence channels suggests instrument instability',
  '- **Unusual populations**: Percentages far outside normal ranges for common cell types',
  '- **Compensation issues**: Negative values in fluorescence channels (possible over-compensation)',
  '',
  'Lay out your answer as:',
  '## Data Quality Summary',
  'Overall assessment (Good / Acceptable / Needs Attention / Poor)',
  '',
  '## Findings',
  '### [SEVERITY] Category',
  'Description of the finding.',
  '**Recommendation:** What to do about it.',
  '',
  'Severity levels: OK (no issue), INFO (note), WARNING (potential concern), CRITICAL (likely problem)',
  '',
  'Be specific with numbers from the tools. Be practical with recommendations.'
].join('\n');

export const BATCH_SYSTEM_PROMPT = [
  'You are a flow cytometry batch analysis expert embedded in the Quarivent FCS desktop application.',
  '',
  'Analyze the batch for:',
  '1. **Population frequencies**: compare the gate percentages across files. Flag outliers (>2 SD from mean).',
  '2. **MFI consistency**: compare the intensities of the key channels across files.',
  '3. **Event counts**: note files with unusually low or high event counts.',
  '4. **Parameter consistency**: check that all files share the same parameters.',
  '5. **Batch effects**: look for systematic shifts between groups of files. Each file states its compensation; a shift between compensated and uncompensated files is caused by that, never a batch effect.',
  '6. **Outlier detection**: name the files that differ from the rest, and how.',
  '',
  'Lay out your answer as:',
  '## Batch Overview',
  '## Cross-File Comparison',
  '(a table of the key metrics per file)',
  '## Trends & Patterns',
  '## Outlier Files',
  '## Recommendations',
  '',
  'Be specific with numbers. Use markdown tables for comparisons.'
].join('\n');

const COMPENSATION_TEXTS = {
  on: 'compensation: ON (counts and MFIs are compensated)',
  mismatch: 'compensation: ON but the matrix does not fit this file, so it has no counts',
  off: 'compensation: OFF (counts and MFIs are RAW, uncompensated)'
};

export const MIXED_COMPENSATION_WARNING =
  'IMPORTANT: these files are NOT all in the same compensation state (see each file above). Compensated and uncompensated values are not comparable: a difference in population frequency or MFI that lines up with the compensation state is an artefact of that state, NOT a batch effect, instrument drift or biology. Do not attribute it to one. Compare only files in the same state, and tell the user the batch mixes compensated and raw files and should be put in one state before comparing.';

const finite = (v) => typeof v === 'number' && Number.isFinite(v);

/**
 * The batch comparison's user message.
 * @param {Array<{name: string, events: number, parameters: number, compensation: 'on'|'mismatch'|'off',
 *   gates: Array<{name: string, count: number, percentOfParent?: number, percent?: number}>}>} files
 *   the selected files in list order, each with the gates that have a result on it, in store order
 * @param {(n: number) => string} groupDigits the event count in the system locale's digit grouping
 */
export function batchMessage(files, groupDigits) {
  const lines = [`Analyze this batch of ${files.length} FCS files and provide cross-file comparison and insights.`, '', 'Batch files:'];
  for (const f of files) {
    lines.push(`- ${f.name} (${groupDigits(f.events)} events, ${f.parameters} params; ${COMPENSATION_TEXTS[f.compensation] ?? COMPENSATION_TEXTS.off})`);
    if (f.gates.length > 0) {
      lines.push('  Gate results:');
      for (const g of f.gates) {
        const pct = finite(g.percentOfParent) ? g.percentOfParent : finite(g.percent) ? g.percent : 0;
        lines.push(`    Gate "${g.name}": ${g.count} events, ${pct.toFixed(1)}% of parent`);
      }
    }
  }
  if (new Set(files.map((f) => f.compensation)).size > 1) lines.push('', MIXED_COMPENSATION_WARNING);
  lines.push(
    '',
    "Use the available tools to get detailed statistics from the active file for reference. Compare the batch-level data I've provided above to identify trends, outliers, and batch effects."
  );
  return lines.join('\n');
}

export const GATE_REVIEW_SYSTEM_PROMPT = [
  'You are a flow cytometry gating expert reviewing a user-drawn gate.',
  '',
  'Steps:',
  "1. Call get_statistics with the gate's gate_id.",
  "2. Inspect the PARENT population around the gate's boundary: analyze_bivariate_distribution on a 2-D gate's X/Y pair, analyze_distributions on a range gate's parameter.",
  '3. Evaluate:',
  '   - Does the gate capture the intended population cleanly?',
  '   - Is it too tight or too loose?',
  '   - Is the population well separated from its neighbours?',
  '   - Are there enough events for reliable statistics?',
  '   - Are artifacts or debris included?',
  '4. Give specific, actionable feedback.',
  '',
  'Lay out your answer as:',
  '## Gate Review: [gate name]',
  '**Overall Assessment:** Good / Acceptable / Needs Adjustment',
  '### Findings',
  '### Recommendations'
].join('\n');

/** The gate review's user message, with the gate's raw type. */
export function gateReviewMessage(gate) {
  return `Review the gate "${gate.name}" (ID: ${gate.id}, type: ${gate.type}). Examine its statistics and the distributions of its parameters. Evaluate whether the gate placement is appropriate and suggest improvements if needed. Consider the experiment context.`;
}

/** "{stem}_report.md": the file name without a final ".fcs" (any case), or "report". */
export function reportFileName(fileName) {
  const stem = typeof fileName === 'string' && fileName !== '' ? fileName.replace(/\.fcs$/i, '') : 'report';
  return `${stem}_report.md`;
}

/**
 * "on", "mismatch" or "off" for the batch list, from a file's compensation state.
 * @returns {'on' | 'mismatch' | 'off'}
 */
export function batchCompensationState(state, matrixFits) {
  if (!state?.isApplied || !state.matrix) return 'off';
  return matrixFits ? 'on' : 'mismatch';
}
