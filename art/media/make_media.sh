#!/usr/bin/env bash
# Regenerates content/media/ from the generators: scene pictures (JPEG), scene
# sounds (MP3, mono, 32 kbps), the menu music (MIDI) and the intro and credits
# music (MP3, mono, 48 kbps). Needs lame (Debian package "lame").
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${KEL_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DKEL_ART_TOOLS=ON >/dev/null
cmake --build "$BUILD" --target kelmedia -j2
GEN="$BUILD/art/media/kelmedia"
OUT=content/media
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
QT_QPA_PLATFORM=offscreen "$GEN" pictures content/story.txt "$OUT/pictures"
QT_QPA_PLATFORM=offscreen "$GEN" sounds "$WORK/sounds"
QT_QPA_PLATFORM=offscreen "$GEN" music "$WORK/music"
mkdir -p "$OUT/sounds" "$OUT/music"
for w in "$WORK"/sounds/*.wav; do
  lame --quiet -m m -b 32 --resample 22.05 "$w" "$OUT/sounds/$(basename "${w%.wav}").mp3"
done
lame --quiet -m m -b 48 "$WORK/music/intro.wav" "$OUT/music/intro.mp3"
lame --quiet -m m -b 48 "$WORK/music/credits.wav" "$OUT/music/credits.mp3"
cp "$WORK/music/menu.mid" "$OUT/music/menu.mid"
du -sh "$OUT"
