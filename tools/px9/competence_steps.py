"""Writes the bundle's own file-level novel-fraction steps into its manifest
(`ood.calibrated_steps`), taken from competence_calibration.py's output.

    /usr/bin/python3 tools/px9/competence_steps.py [competence_calibration.json]

The output must have been measured on the committed bundle (no --run) and
on the same weights (weights CRC-32); otherwise nothing is written. Every
other byte of the manifest stays as it was. The program lowers its fixed
steps (0.05 shifted, 0.15 far_outside) to these, never raises them.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import export  # noqa: E402

BUNDLE = os.path.join(export.ROOT, "core/model/data/px9")


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "competence_calibration.json")
    with open(source) as f:
        measured = json.load(f)
    path = os.path.join(BUNDLE, "manifest.json")
    with open(path) as f:
        manifest = json.load(f)
    if measured.get("bundle") != "committed" or measured.get("weights_crc32") != manifest["weights_crc32"]:
        raise SystemExit(f"{source}: not measured on the committed bundle's weights "
                         f"(bundle {measured.get('bundle')}, weights {measured.get('weights_crc32')}, "
                         f"manifest {manifest['weights_crc32']}); rerun competence_calibration.py without --run")
    steps = measured["steps"]
    for key in ("shifted", "far_outside"):
        if not (isinstance(steps[key], float) and 0.0 < steps[key] < 1.0):
            raise SystemExit(f"{source}: the {key} step {steps[key]!r} is not a share")
    manifest["ood"]["calibrated_steps"] = {"shifted": steps["shifted"], "far_outside": steps["far_outside"],
                                           "fit_on": steps["fit_on"]}
    with open(path, "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print(f"{path}: shifted {steps['shifted']}, far_outside {steps['far_outside']}")


if __name__ == "__main__":
    main()
