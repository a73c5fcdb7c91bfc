#!/usr/bin/env bash
# Plays the same seeded stages, headless, with the games of two build folders, and demands that the saves they leave
# in their data folders are the same byte for byte: same seed, same clock, same input, same saves, whatever the
# processor or the optimisation. A build for another processor is run through its emulated/ stand-in.
#   scripts/same_saves.sh build/release build/arm64
set -euo pipefail
cd "$(dirname "$0")/.."
(($# == 2)) || {
  echo "Usage: scripts/same_saves.sh BUILD_FOLDER BUILD_FOLDER" >&2
  exit 2
}

# Each case: a name, the stage, the seed, and the input script, whose lines are separated by ';'.
cases=(
  # The woodcutter gathers driftwood and carries it to the camp while the day goes on.
  "gull_cove|Stage003|7|until ui Hero_0 60;tap ui Heroes/Hero_0;wait 0.5;tap entity driftwood;wait 240"
  # Left alone, the squad fights for its camp through the night and loses: the profile keeps the result.
  "gull_cove_lost|Stage003|8|until text \"Defeat\" 3000;wait 5"
  # Every kind of generated island, made from its seed and played a minute.
  "meadow_isle|daily_survival_easy|11|wait 90"
  "bastion_isle|daily_defense_easy|12|wait 60"
  "marsh_isle|daily_bounty_easy|13|wait 60"
  "tropic_isle|daily_treasure_easy|14|wait 60"
  "cinder_isle|daily_escape_easy|15|wait 60"
  "frost_isle|frost_tide_easy|16|wait 60"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { # BUILD LABEL CASE
  local build=$1 label=$2 name stage seed script program
  IFS='|' read -r name stage seed script <<<"$3"
  program=$build/tidecamp
  [[ -x $build/emulated/tidecamp ]] && program=$build/emulated/tidecamp
  local data=$work/$label/$name
  mkdir -p "$data"
  tr ';' '\n' <<<"$script" >"$work/$label/$name.script"
  local start=$SECONDS
  if ! "$program" --headless --size 1280x720 --data-dir "$data" --seed "$seed" --now 2027-01-05T09:00:00Z \
    --stage "$stage" --script "$work/$label/$name.script" >"$work/$label/$name.log" 2>&1; then
    echo "$build did not play $name:" >&2
    tail -20 "$work/$label/$name.log" >&2
    return 1
  fi
  # The bundles are unpacked copies of the content, encrypted with each build folder's own key, and the preferences
  # name that pack: no saves.
  rm -rf "$data/.lock" "$data/AssetBundles" "$data/preferences.json"
  echo "$build played $name ($stage, seed $seed) in $((SECONDS - start)) s"
}

# The plays are independent: all of them at once.
plays=()
for case in "${cases[@]}"; do
  play "$1" first "$case" &
  plays+=($!)
  play "$2" second "$case" &
  plays+=($!)
done
status=0
for pid in "${plays[@]}"; do wait "$pid" || status=1; done
((status == 0)) || exit 1

for case in "${cases[@]}"; do
  IFS='|' read -r name stage _ <<<"$case"
  # Two plays that saved nothing would be alike too: each must leave the profile and its stage's save point.
  for save in PlayerSaveFile.sav "StageSaveFile_${stage}_0.sav"; do
    if [[ ! -s $work/first/$name/$save ]]; then
      echo "$name: $1 left no $save" >&2
      status=1
    fi
  done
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
((status)) || echo "same saves: $(cd "$work/first" && find . -mindepth 2 -type f | wc -l) files alike in ${#cases[@]} stages"
exit $status
