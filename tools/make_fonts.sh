#!/usr/bin/env bash
# Builds assets/fonts/ from Debian font packages:
#   round.ttf  the round Latin face every label uses (whole font, untouched)
#   cjk.otf    just the Chinese glyphs the quit dialog needs, plus ASCII
# Each comes with its licence beside it. Run again after changing CJK_TEXT.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every Chinese string the game shows. Add new ones here, then rerun.
CJK_TEXT="提示消息：您真要退出游戏吗？继续游戏退出"

ROUND_PKG=fonts-comfortaa
ROUND_SRC=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
CJK_PKG=fonts-noto-cjk
CJK_SRC=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
CJK_FACE="Noto Sans CJK SC Bold"
PY=/usr/bin/python3  # Debian's python, where python3-fonttools lives
OUT=assets/fonts

missing=()
for p in "$ROUND_PKG" "$CJK_PKG" python3-fonttools; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

mkdir -p "$OUT"
licence() {  # licence <package> <what> > file
  echo "$2"
  echo "Taken from Debian package $1 $(dpkg-query -W -f='${Version}' "$1")."
  echo "It is licensed under the SIL Open Font License 1.1; the package's copyright file follows."
  echo
  cat "/usr/share/doc/$1/copyright"
}

cp "$ROUND_SRC" "$OUT/round.ttf"
licence "$ROUND_PKG" "round.ttf is Comfortaa Bold, unmodified." > "$OUT/round-LICENSE.txt"

# The collection holds several faces; find the Simplified Chinese one by name.
index=$("$PY" - "$CJK_SRC" "$CJK_FACE" <<'EOF'
import sys
from fontTools.ttLib import TTCollection
faces = TTCollection(sys.argv[1], lazy=True).fonts
print(next(i for i, f in enumerate(faces) if f["name"].getDebugName(4) == sys.argv[2]))
EOF
)
"$PY" -m fontTools.subset "$CJK_SRC" --font-number="$index" \
  --text="$CJK_TEXT" --unicodes=U+0020-007E \
  --layout-features='' --no-hinting --desubroutinize \
  --output-file="$OUT/cjk.otf"
licence "$CJK_PKG" "cjk.otf is a subset of $CJK_FACE (font copyright 2014-2021 Adobe), cut down to the glyphs Tiny Trek shows." \
  > "$OUT/cjk-LICENSE.txt"

# A font missing one of our characters would draw boxes on screen: refuse it.
"$PY" - "$OUT/cjk.otf" "$CJK_TEXT" "$OUT/round.ttf" <<'EOF'
import sys
from fontTools.ttLib import TTFont
cjk, text, rnd = sys.argv[1], sys.argv[2], sys.argv[3]
ascii_ = "".join(map(chr, range(0x20, 0x7F)))
for path, need in ((cjk, text + ascii_), (rnd, ascii_)):
    cmap = TTFont(path).getBestCmap()
    lost = sorted({c for c in need if ord(c) not in cmap})
    if lost:
        sys.exit("%s lacks %s" % (path, " ".join(lost)))
EOF
ls -l "$OUT"
