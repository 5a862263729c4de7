#!/usr/bin/env bash
# Brings the translation files up to date with the texts in the code: new texts come in
# unfinished, texts gone from the code are marked vanished. vantrel_en.ts holds every text;
# vantrel_pl.ts only the Polish plural forms of the texts said of a count (%n). Open the file in Linguist
# (linguist resources/translations/vantrel_en.ts), translate, save; the build runs lrelease.
#   scripts/update-translations.sh [TS-FILE...]   (default: every file in resources/translations)
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=""
for candidate in lupdate /usr/lib/qt6/bin/lupdate; do
  command -v "$candidate" >/dev/null 2>&1 && lupdate="$candidate" && break
done
[ -n "$lupdate" ] || { echo "update-translations: lupdate not found (qt6-l10n-tools)" >&2; exit 1; }

# The folders whose code holds texts the user reads.
sources=(protocol link update content raster sim serial shell i18n runner flasher flash cli demo decode resources)
ts=("$@")
((${#ts[@]})) || ts=(resources/translations/*.ts)

# VANTREL_TRANSLATE_NOOP (i18n/Translate.h) marks the texts of plain code's tables. The Polish
# file holds only the plural forms: the texts are written in Polish, with one form for any count.
for file in "${ts[@]}"; do
  only=()
  [[ "$(basename "$file")" == *_pl.ts ]] && only=(-pluralonly)
  "$lupdate" -silent -locations none -no-ui-lines -extensions cpp,h,ui "${only[@]}" \
    -tr-function-alias QT_TRANSLATE_NOOP+=VANTREL_TRANSLATE_NOOP "${sources[@]}" -ts "$file"
done
