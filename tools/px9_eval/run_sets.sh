#!/usr/bin/env bash
# Measures the bundle built into px9_eval: simulates the test (20 files),
# instrument-shift and species-shift (10 each) sets from their seeds, then
# scores them and the two real files. Writes OUT_DIR/{set}.txt and .json.
#   bash tools/px9_eval/run_sets.sh [OUT_DIR] [BUILD_DIR]
# Needs Debian's python3-numpy for the simulator; the simulated files stay
# in OUT_DIR (about 100 MB): delete them when done.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$(realpath -m "${1:-$root/build/px9_eval_sets}")"
build="$(realpath -m "${2:-$root/build}")"
data="$root/../shared/data"
ninja -C "$build" px9_eval
mkdir -p "$out"
for s in "test 20" "instrument 10" "species 10"; do
  set -- $s
  [ -f "$out/$1/.complete" ] || {
    /usr/bin/python3 "$root/tools/px9/simulate.py" "$1" "$2" "$out/$1" && touch "$out/$1/.complete"; }
  "$build/tools/px9_eval/px9_eval" --json "$out/$1.json" "$out/$1" | tee "$out/$1.txt"
done
"$build/tools/px9_eval/px9_eval" --reference "$root/tests/data/px9/reference/reference_gates.json" \
  --json "$out/real.json" "$data/fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs" \
  "$data/fcs/mass/130515_C2_stim_CD19-.fcs" | tee "$out/real.txt"
