#!/usr/bin/env bash
# Fails when a C++ file of the tree is not in the style of .clang-format;
# `bash tools/format_check.sh --fix` rewrites them in place.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mode=(--dry-run -Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
git ls-files -z '*.cpp' '*.hpp' '*.h' '*.cc' | xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}" || {
  echo "format check: run 'bash tools/format_check.sh --fix' and commit the result" >&2
  exit 1
}
