#!/usr/bin/env bash
# tools/debian-source.sh DEST PKG...: Debian's source packages of PKG..., unpacked into DEST. The source entry
# and the package lists apt needs for it live under DEST/apt: the machine's own apt settings stay as they are.
# A PKG given as --tar-only=NAME fetches NAME's upstream tarball only (no Debian patches applied).
set -euo pipefail
dest=$1; shift
mkdir -p "$dest/apt/lists/partial" "$dest/apt/parts" "$dest/apt/cache/archives/partial"
dest=$(cd "$dest" && pwd)
src=/etc/apt/sources.list.d/debian.sources
list="$dest/apt/parts/debian-src.sources"
if [ -f "$src" ]; then
  sed 's/^Types:.*/Types: deb-src/' "$src" >"$list"
elif [ -f /etc/apt/sources.list ]; then
  grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$dest/apt/parts/debian-src.list"
else
  echo "no Debian source entry to start from (looked in $src and /etc/apt/sources.list)" >&2; exit 1
fi
opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$dest/apt/parts"
      -o Dir::State::Lists="$dest/apt/lists" -o Dir::Cache="$dest/apt/cache" -o APT::Sandbox::User="$(id -un)")
echo "fetching Debian sources into $dest: $*"
apt-get "${opts[@]}" update -qq >"$dest/apt/update.log" 2>&1 || { tail -5 "$dest/apt/update.log" >&2; exit 1; }
plain=(); tars=()
for p in "$@"; do case $p in --tar-only=*) tars+=("${p#--tar-only=}") ;; *) plain+=("$p") ;; esac; done
cd "$dest"
[ ${#plain[@]} -eq 0 ] || apt-get "${opts[@]}" source -qq "${plain[@]}" >apt/source.log 2>&1 ||
  { tail -5 apt/source.log >&2; exit 1; }
[ ${#tars[@]} -eq 0 ] || apt-get "${opts[@]}" source -qq --tar-only "${tars[@]}" >>apt/source.log 2>&1 ||
  { tail -5 apt/source.log >&2; exit 1; }
