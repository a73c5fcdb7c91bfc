#!/usr/bin/env bash
# Installs the packages that are missing, then builds: build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

missing=()
while read -r package; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done <scripts/packages.txt
if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [[ $preset == arm64 ]]; then
  # The Arm build packs its content with the host's packer, against a sysroot of the Arm libraries.
  scripts/arm64_sysroot.sh >/dev/null
  [[ -f build/release/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target tidecamp_pack
fi
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
