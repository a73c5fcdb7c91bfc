#!/usr/bin/env bash
# Fuzzes what the game reads back from disk or from a download, each target for SECONDS (60 by default), on seeds
# taken from a short play of Gull Cove: scripts/endure_fuzz.sh [SECONDS] [TARGET...]
# The targets: save_container profile save_point json generator_state bundle pack nav_cache.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
(($# > 0)) && shift
targets=("$@")
((${#targets[@]})) || targets=(save_container profile save_point json generator_state bundle pack nav_cache)

scripts/build.sh fuzz fuzz_targets tidecamp
build=build/fuzz
work=$build/fuzzing
rm -rf "$work/play" "$work/seeds"
mkdir -p "$work/play" "$work/seeds/nav_cache"
printf 'until ui Buttons/Setting 120\nwait 20\n' >"$work/play/script"
"$build/tidecamp" --headless --data-dir "$work/play/data" --stage Stage003 --script "$work/play/script" \
  >"$work/play/log" 2>&1 || { tail -20 "$work/play/log"; exit 1; }

python3 - "$work" <<'PYTHON'
import base64, json, pathlib, shutil, sys

work = pathlib.Path(sys.argv[1])
data = work / "play" / "data"

def seeds(target):
    folder = work / "seeds" / target
    folder.mkdir(parents=True, exist_ok=True)
    return folder

def json_of(container):
    return container[container.index(b"{"):container.rindex(b"}") + 1]

def find(value, key):
    if isinstance(value, dict):
        if isinstance(value.get(key), str):
            yield value[key]
        for each in value.values():
            yield from find(each, key)
    elif isinstance(value, list):
        for each in value:
            yield from find(each, key)

profile = (data / "PlayerSaveFile.sav").read_bytes()
stage = (data / "StageSaveFile_Stage003_0.sav").read_bytes()
(seeds("save_container") / "profile.sav").write_bytes(profile)
(seeds("save_container") / "stage.sav").write_bytes(stage)
(seeds("profile") / "profile.json").write_bytes(json_of(profile))
(seeds("save_point") / "stage.json").write_bytes(json_of(stage))
(seeds("json") / "profile.json").write_bytes(json_of(profile))
(seeds("json") / "stage.json").write_bytes(json_of(stage))
for number, state in enumerate(find(json.loads(json_of(stage)), "rngData")):
    (seeds("generator_state") / f"state{number}").write_bytes(base64.b64decode(state))
for bundle in sorted((data / "AssetBundles").iterdir()):
    if bundle.stat().st_size <= 1 << 16:
        shutil.copy(bundle, seeds("bundle"))
        shutil.copy(bundle, seeds("pack"))
PYTHON
TIDECAMP_FUZZ_SEED="$work/seeds/nav_cache/floor" "$build/nav_cache_fuzz" >/dev/null 2>&1

status=0
for target in "${targets[@]}"; do
  mkdir -p "$work/corpus/$target" "$work/crashes/$target"
  log=$work/$target.log
  if "$build/${target}_fuzz" "$work/corpus/$target" "$work/seeds/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=262144 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/$target/" >"$log" 2>&1; then
    echo "${target}: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') inputs, no fault"
  else
    echo "${target}: FAULT, see $log and $work/crashes/$target"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5
    status=1
  fi
done
exit $status
