#!/usr/bin/env bash
# Builds everything and runs every test. Flags go to ctest, such as -R Weapon.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh release
ctest --preset release -j "$(nproc)" "$@"
