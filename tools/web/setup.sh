#!/usr/bin/env bash
# The browser build's tools and libraries: Debian's emscripten and chromium, and SDL2 with its
# satellites built from Debian's source packages into build-web/prefix, once. Quiet when all is there.
set -euo pipefail
cd "$(dirname "$0")/../.."
W=build-web
mkdir -p "$W"
P="$PWD/$W/prefix"
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"

need=()
for p in emscripten chromium dpkg-dev cmake; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
debs=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype nlohmann-json3 libogg libvorbis)
srcs=("${debs[@]}" pixman)
# fetched again when the list grows
grep -qsx "${srcs[*]}" "$W/src/.fetched" || fetch=1
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"; } \
    >"$W/apt.log" 2>&1 || { tail -20 "$W/apt.log" >&2; exit 1; }
fi
if [ -n "${fetch:-}" ]; then
  rm -rf "$W/src"
  # a private source list under build-web/src/apt: the machine's apt settings stay as they are.
  # pixman's own patch is missing from the archive: its upstream tarball alone is enough
  bash tools/debian-source.sh "$W/src" "${debs[@]}" --tar-only=pixman
  echo "${srcs[*]}" >"$W/src/.fetched"
fi

# Debian's emscripten looks for its node modules where Debian's node keeps them
export NODE_PATH=/usr/share/nodejs
dir() { find "$W/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

build() {  # name, source folder, cmake options...
  local name=$1 srcdir=$2; shift 2
  [ -f "$P/.$name" ] && return 0
  echo "building $name for the browser"
  local b="$W/lib-build/$name"
  rm -rf "$b"
  emcmake cmake -S "$srcdir" -B "$b" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$P" -DCMAKE_PREFIX_PATH="$P" -DCMAKE_FIND_ROOT_PATH="$P" "$@" >"$b.log" 2>&1 ||
    { tail -30 "$b.log" >&2; exit 1; }
  cmake --build "$b" -j "$(nproc)" >>"$b.log" 2>&1 && cmake --install "$b" >>"$b.log" 2>&1 ||
    { tail -30 "$b.log" >&2; exit 1; }
  touch "$P/.$name"
}

mkdir -p "$P/lib/pkgconfig" "$W/lib-build"
# the sound library asks for the audio context's resume at link time
printf '["$autoResumeAudioContext", "$dynCall"]\n' >"$P/lib-funcs.json"
build json "$(dir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON
build sdl2 "$(dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build freetype "$(dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build image "$(dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
# the sounds are Ogg Vorbis: the desktop's decoder (libvorbisfile), which the game also asks for their lengths
# (its type size checks cannot read a wasm test program: the sizes are given)
build ogg "$(dir libogg)" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF -DHAVE_INT16_SIZE=1 -DINT16_SIZE=2 \
  -DHAVE_UINT16_SIZE=1 -DUINT16_SIZE=2 -DHAVE_INT32_SIZE=1 -DINT32_SIZE=4 -DHAVE_UINT32_SIZE=1 -DUINT32_SIZE=4 \
  -DHAVE_INT64_SIZE=1 -DINT64_SIZE=8
build vorbis "$(dir libvorbis)" -DBUILD_TESTING=OFF
build mixer-vorbisfile "$(dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
build ttf "$(dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# the renderer's picture canvas: plain C, no vector units in the browser
if [ ! -f "$P/.pixman" ]; then
  echo "building pixman for the browser"
  b="$W/lib-build/pixman"
  rm -rf "$b" && mkdir -p "$b"
  tar xzf "$(ls "$W"/src/pixman_*.orig.tar.gz | head -1)" -C "$b" --strip-components=1
  (cd "$b" && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$P" --disable-shared \
     --enable-static --disable-gtk --disable-libpng --disable-openmp --disable-mmx --disable-sse2 --disable-ssse3 \
     --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-a64-neon --disable-arm-iwmmxt \
     --disable-mips-dspr2 --disable-loongson-mmi --disable-timers && emmake make -C pixman -j "$(nproc)" install) \
    >"$b.log" 2>&1 || { tail -30 "$b.log" >&2; exit 1; }
  touch "$P/.pixman"
fi
echo "web libraries ready in $W/prefix"
