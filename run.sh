#!/usr/bin/env bash
# Builds the game and starts it. Flags go to the game; try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release tidecamp >&2
exec "$root/build/release/tidecamp" "$@"
