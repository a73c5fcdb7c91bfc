#!/usr/bin/env bash
# Formats every source file; with --check, only reports.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests bench fuzz -name '*.h' -print0 -o -name '*.cpp' -print0 |
  xargs -0 -n 32 -P "$(nproc)" clang-format-19 "${mode[@]}"
