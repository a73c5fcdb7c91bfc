#!/usr/bin/env bash
# Makes the 64-bit Arm sysroot that the arm64 preset builds against, and installs the emulator that runs its programs.
# Prints the sysroot's folder. The host's installed packages are left as they are: apt resolves the Arm packages in a
# state folder of its own, downloads them, and they are unpacked into the sysroot. A second run with the same list of
# packages does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

cache=${TIDECAMP_ARM64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tidecamp/arm64}
sysroot=$cache/sysroot
# The libraries the game, its tests and its packer's code link, with the compiler's runtime and the drivers the
# offscreen window draws with.
packages=(libc6-dev libstdc++-12-dev libgcc-12-dev libbenchmark-dev libbullet-dev libcli11-dev libcurl4-openssl-dev
  libegl-dev libegl-mesa0 libfmt-dev libfreetype-dev libgl1-mesa-dri libgles-dev libglm-dev libgmock-dev libgtest-dev
  libharfbuzz-dev libmuparser-dev libopenal-dev librecast-dev libsdl2-dev libssl-dev libstb-dev libyaml-cpp-dev
  libzip-dev nlohmann-json3-dev zlib1g-dev)

as_root=()
((EUID == 0)) || as_root=(sudo)

if ! command -v qemu-aarch64-static >/dev/null; then
  echo "Installing qemu-user-static" >&2
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends qemu-user-static >&2
fi

stamp=$(printf '%s\n' "${packages[@]}" $(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
  grep -v '^#') | sha256sum | cut -c1-16)
if [[ -f $sysroot/.stamp && $(cat "$sysroot/.stamp") == "$stamp" ]]; then
  echo "$sysroot"
  exit 0
fi

state=$cache/apt
mkdir -p "$state/lists/partial" "$state/archives/partial" "$state/etc/preferences.d"
: >"$state/status"
apt_options=(-o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o Dir::State="$state"
  -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status" -o Dir::Cache="$state"
  -o Dir::Cache::archives="$state/archives" -o Dir::Etc::preferencesparts="$state/etc/preferences.d"
  -o pkgCacheGen::Essential=none -o APT::Install-Recommends=false -o Debug::NoLocking=true
  -o APT::Sandbox::User=root)
echo "Resolving and downloading the arm64 packages" >&2
"${as_root[@]}" apt-get "${apt_options[@]}" update >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y --download-only \
  "${packages[@]}" >&2
# The archive folder keeps the files of earlier runs, older versions and packages no longer listed among them: unpack
# only the ones this resolution chose, named as apt names its downloads (a version's ':' written '%3a').
mapfile -t debs < <(apt-get "${apt_options[@]}" install -s "${packages[@]}" | awk '/^Inst / {
  version = substr($3, 2); gsub(/:/, "%3a", version)
  match($0, /\[[a-z0-9]+\]\)/); architecture = substr($0, RSTART + 1, RLENGTH - 3)
  print $2 "_" version "_" architecture ".deb" }')
((${#debs[@]})) || {
  echo "apt chose no arm64 packages" >&2
  exit 1
}

echo "Unpacking ${#debs[@]} packages into $sysroot" >&2
rm -rf "$sysroot.new"
mkdir -p "$sysroot.new"
for deb in "${debs[@]}"; do
  dpkg-deb -x "$state/archives/$deb" "$sysroot.new"
done
# Absolute links inside the sysroot would point into the host: make them relative to the sysroot.
find "$sysroot.new" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
  target=$(readlink "$link")
  ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$sysroot.new$target")" "$link"
done
echo "$stamp" >"$sysroot.new/.stamp"
rm -rf "$sysroot"
mv "$sysroot.new" "$sysroot"
echo "$sysroot"
