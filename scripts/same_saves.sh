#!/usr/bin/env bash
# Plays the same seeded stages, headless, with the games of two build folders, and demands that every file they leave
# in their data folders is the same byte for byte: same seed, same clock, same input, same saves, whatever the
# processor or the optimisation. A build for another processor is run through its emulated/ stand-in.
#   scripts/same_saves.sh build/release build/arm64
set -euo pipefail
cd "$(dirname "$0")/.."
(($# == 2)) || {
  echo "Usage: scripts/same_saves.sh BUILD_FOLDER BUILD_FOLDER" >&2
  exit 2
}

# Each case: a name, the stage, the seed, and how many seconds of play.
cases=(
  "gull_cove Stage003 7 240"
  "meadow_isle daily_survival_easy 11 90"
  "bastion_isle daily_defense_easy 12 60"
  "marsh_isle daily_bounty_easy 13 60"
  "tropic_isle daily_treasure_easy 14 60"
  "cinder_isle daily_escape_easy 15 60"
  "frost_isle frost_tide_easy 16 60"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { # BUILD LABEL
  local build=$1 label=$2 program name stage seed seconds
  program=$build/tidecamp
  [[ -x $build/emulated/tidecamp ]] && program=$build/emulated/tidecamp
  for case in "${cases[@]}"; do
    read -r name stage seed seconds <<<"$case"
    local data=$work/$label/$name
    mkdir -p "$data"
    printf 'wait %s\nquit\n' "$seconds" >"$work/$label/$name.script"
    local start=$SECONDS
    if ! "$program" --headless --data-dir "$data" --seed "$seed" --now 2027-01-05T09:00:00Z --stage "$stage" \
      --script "$work/$label/$name.script" >"$work/$label/$name.log" 2>&1; then
      echo "$build did not play $name:" >&2
      tail -20 "$work/$label/$name.log" >&2
      return 1
    fi
    # The bundles are unpacked copies of the content, encrypted with each build folder's own key, and the preferences
    # name that pack: no saves.
    rm -rf "$data/.lock" "$data/AssetBundles" "$data/preferences.json"
    echo "$build played $name ($stage, seed $seed, $seconds s) in $((SECONDS - start)) s"
  done
}

play "$1" first
play "$2" second

status=0
for case in "${cases[@]}"; do
  read -r name _ <<<"$case"
  if ! diff <(cd "$work/first/$name" && find . -type f | sort) <(cd "$work/second/$name" && find . -type f | sort) \
    >&2; then
    echo "$name: the two left different files" >&2
    status=1
    continue
  fi
  while read -r file; do
    if ! cmp -s "$work/first/$name/$file" "$work/second/$name/$file"; then
      echo "$name: $file differs" >&2
      python3 scripts/first_difference.py "$work/first/$name/$file" "$work/second/$name/$file" >&2 || true
      status=1
    fi
  done < <(cd "$work/first/$name" && find . -type f | sort)
done
count=$(cd "$work/first" && find . -type f | wc -l)
((status)) || echo "same saves: $count files alike in ${#cases[@]} stages"
exit $status
