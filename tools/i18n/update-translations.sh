#!/usr/bin/env bash
# Brings the translation catalogues (resources/translations/*.ts) up to date
# with the program's sources: texts added since are entered unfinished, texts
# that stayed keep their translations, and texts gone from the sources are
# kept as "vanished" with their translations (a text that comes back, or one
# translated before its branch was merged, is taken up again as translated;
# vanished entries are not built into the program, and the completeness test
# fails while the committed catalogue holds any: commit it --prune'd).
# Translate the unfinished entries (Qt Linguist, or by hand: fill
# <translation> and drop its type="unfinished"), then build: the catalogues
# are compiled into the program.
#
#   tools/i18n/update-translations.sh            update the catalogues in place
#   tools/i18n/update-translations.sh --prune    the same, dropping vanished texts
#   tools/i18n/update-translations.sh --into DIR write the updated catalogues into
#                                                DIR, the sources left alone (the
#                                                completeness test uses this)
#
# LUPDATE names the tool; otherwise Qt 6's (Debian: qt6-l10n-tools).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

into=""
prune=()
case "${1:-}" in
--into)
    into="${2:?--into needs a folder}"
    mkdir -p "$into"
    ;;
--prune) prune=(-no-obsolete) ;;
"") ;;
*)
    echo "usage: $0 [--prune | --into DIR]" >&2
    exit 2
    ;;
esac

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    bins="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)"
    for candidate in "$bins/lupdate" /usr/lib/qt6/bin/lupdate; do
        [ -x "$candidate" ] && { lupdate="$candidate"; break; }
    done
fi
[ -n "$lupdate" ] || { echo "lupdate of Qt 6 not found (Debian: apt install qt6-l10n-tools)" >&2; exit 1; }

# Every text the windows show is in app/ (the board control's too, when it
# has any, in board/). Without line numbers, so a catalogue changes only
# where a text did, and merges stay small.
shopt -s nullglob
catalogues=("$root"/resources/translations/*.ts)
((${#catalogues[@]})) || { echo "no catalogue in resources/translations" >&2; exit 1; }
for ts in "${catalogues[@]}"; do
    target="$ts"
    if [ -n "$into" ]; then
        target="$into/$(basename "$ts")"
        cp "$ts" "$target"
    fi
    (cd "$root" && "$lupdate" -silent -locations none "${prune[@]}" -extensions cpp,h \
        -tr-function-alias QT_TRANSLATE_NOOP+=VK_TRANSLATE_NOOP \
        app board -ts "$target")
    unfinished=$(grep -c 'type="unfinished"' "$target" || true)
    vanished=$(grep -c 'type="vanished"' "$target" || true)
    echo "$(basename "$ts"): $unfinished unfinished, $vanished vanished"
done
