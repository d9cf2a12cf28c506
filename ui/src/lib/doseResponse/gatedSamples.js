// The gated mode's readouts: one get_gate_statistics call per file of a
// sample group, each file's concentration and readout kept or the file
// skipped and counted (a failing file is never fatal).
import { readoutValue } from './doseResponse.js';

/**
 * files: the group's open files in order; conc: file id → typed text;
 * services: { invoke, resolveGate(node, path), ancestorChain(id, path),
 *             mapParameter(file, index) (throws when absent), spillover(path), compensated(path) }.
 * Returns { samples: [{conc, value, name, compensated}], skipped }.
 */
export async function gatherSamples({ files, conc, gate, readout, paramIndex, statistic }, services) {
  const samples = [];
  let skipped = 0;
  for (const file of files) {
    const c = parseFloat(String(conc?.[file.id] ?? '').trim());
    if (!Number.isFinite(c)) {
      skipped += 1;
      continue;
    }
    try {
      const resolved = services.resolveGate(gate, file.path);
      const index = readout === 'mfi' ? services.mapParameter(file, paramIndex, files[0]) : paramIndex;
      const reply = await services.invoke('get_gate_statistics', {
        path: file.path,
        gate: resolved,
        parentGate: services.ancestorChain(gate.id, file.path) ?? null,
        parameterIndices: readout === 'mfi' ? [index] : null,
        ...(services.spillover(file.path) ?? {})
      });
      const value = readoutValue(reply, readout, index, statistic);
      if (value === null) {
        skipped += 1;
        continue;
      }
      samples.push({ conc: c, value, name: file.name, compensated: !!services.compensated(file.path) });
    } catch {
      skipped += 1;
    }
  }
  return { samples, skipped };
}

/** Whether the kept samples mix compensated and raw files. */
export const mixedCompensation = (samples) => samples.some((s) => s.compensated) && samples.some((s) => !s.compensated);
