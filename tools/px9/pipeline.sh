#!/usr/bin/env bash
# Reruns the whole PX-9 weight pipeline from its seeds: simulated training
# and validation data, head training on the constructed encoder, end-to-end
# training of encoder and heads from there (with small-panel views and the
# spread term, E2E_TERMS), calibration and OOD statistics, evaluation on the
# test and shift sets, export of the bundle into core/model/data/px9/ and
# every fixture.
#   bash tools/px9/pipeline.sh [RUN_DIR] [HEAD_MINUTES] [END_TO_END_MINUTES]
# Needs Debian's python3-torch, python3-sklearn, python3-scipy (and
# libopenblas0-pthread for speed). A rerun resumes each training stage from
# its checkpoint (RUN_DIR/checkpoint.pt, RUN_DIR/finetune_checkpoint.pt);
# delete RUN_DIR to start over. END_TO_END_MINUTES 0 skips the end-to-end
# stage and ships the heads on the constructed encoder.
# competence_calibration.json records, for the exported weights, what the
# data-side checks would catch on the shift sets and wrongly decline on
# validation (competence_calibration.py).
# To redo only the OOD statistics and the figures of the committed bundle
# (weights untouched): /usr/bin/python3 tools/px9/refresh_ood.py RUN_DIR 100
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
run="$(realpath -m "${1:-$here/../../build/px9run}")"
minutes="${2:-15}"
e2e_minutes="${3:-65}"
# Threads of the head stage, of k-means and of the evaluation's processes
# (the machine may be shared).
threads="${PX9_THREADS:-14}"
# The end-to-end stage's terms against the novel fraction's dependence on
# panel size (finetune.py); empty gives the stage without them.
e2e_terms="${E2E_TERMS---small-panels 0.25 --spread-weight 0.5}"
py=/usr/bin/python3
# torch's own threads are the parallelism; OpenBLAS threads on top of them
# oversubscribe the cores; spinning OpenMP threads wait on each other on a
# loaded machine (evaluation several times slower).
export OPENBLAS_NUM_THREADS=1
export OMP_WAIT_POLICY=PASSIVE
export OMP_NUM_THREADS="$threads"
mkdir -p "$run"
cd "$here"
# The head stage's shortcut embedding spreads over torch's threads; a full
# forward and backward pass of the end-to-end stage does not (its matrix
# products are OpenBLAS's): one torch thread over four OpenBLAS threads ran
# at 1,170 cells/s, four torch threads over one OpenBLAS thread at 860.
$py train.py "$run" --minutes "$minutes" --threads "$threads"
state=best.pt
if [ "$e2e_minutes" != 0 ]; then
  # shellcheck disable=SC2086
  OPENBLAS_NUM_THREADS=4 $py finetune.py "$run" --minutes "$e2e_minutes" --threads 1 $e2e_terms
  state=finetuned.pt
fi
[ -f "$run/validation.pkl" ] || $py dataset.py validation 110 3072 "$run/validation.pkl" 6
# Further validation files (seeds after those of validation.pkl) for the OOD
# threshold, so it is measured on files the centroids were not fit on.
[ -f "$run/ood_threshold.pkl" ] || $py dataset.py validation 240 3072 "$run/ood_threshold.pkl" 6 110
$py calibrate.py "$run" --state "$state"
PX9_PROCS="$threads" $py evaluate.py "$run" 100
$py manifest_extra.py "$run"
$py export.py --state "$run/calibrated.pt" --extra "$run/extra.json"
$py golden.py
# Measured on the exported bundle itself; its novel-fraction steps go into
# the manifest (the program only ever lowers its fixed steps to them).
$py competence_calibration.py competence_calibration.json --procs "$threads"
$py competence_steps.py competence_calibration.json
