#!/usr/bin/env bash
# Brings translations/quillocv_*.ts up to date with the texts of the sources: run it after
# adding, changing or moving a text, and after merging code that does. A text that moved to
# another class keeps its translation; texts no longer used are dropped.
#   scripts/update-translations.sh [FOLDER]   (FOLDER: where the .ts files are; translations/)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "${1:-$root/translations}" && pwd)
lupdate=$(command -v lupdate || true)
[ -x /usr/lib/qt6/bin/lupdate ] && lupdate=/usr/lib/qt6/bin/lupdate
[ -n "$lupdate" ] || { echo "update-translations: lupdate not found (qt6-l10n-tools)" >&2; exit 1; }

ts_files=()
for language in de fr es; do
  ts="$folder/quillocv_$language.ts"
  # A new language starts as an empty file of its own.
  [ -e "$ts" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' "$language" >"$ts"
  ts_files+=("$ts")
done

# No line numbers, so that a change elsewhere in a file leaves the .ts files alone.
run_lupdate() {
  (cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h -I . \
    cli dialogs document export preview sections platform shell main.cpp -ts "${ts_files[@]}") \
    2> >(grep -v "Ignoring definition of undeclared qualified class" >&2)
}

run_lupdate
for ts in "${ts_files[@]}"; do
  python3 - "$ts" <<'PY'
# Fills each new unfinished entry from a finished translation of the same text elsewhere in the
# file (the text moved to another class), then drops the entries the sources no longer have.
import re
import sys

path = sys.argv[1]
text = open(path, encoding="utf-8").read()
message = re.compile(r"    <message( numerus=\"yes\")?>\n.*?    </message>\n", re.S)
translation = re.compile(r"        <translation( type=\"(\w+)\")?>(.*?)</translation>\n", re.S)

def key(block):
    source = re.search(r"<source>(.*?)</source>", block, re.S)
    comment = re.search(r"<comment>(.*?)</comment>", block, re.S)
    return (source.group(1) if source else "", comment.group(1) if comment else "",
            "numerus" in block.split("\n", 1)[0])

def empty(found):
    return re.sub(r"</?numerusform>|\s", "", found.group(3)) == ""

finished = {}
for block in (m.group(0) for m in message.finditer(text)):
    found = translation.search(block)
    if found and found.group(2) in (None, "vanished", "obsolete") and not empty(found):
        finished.setdefault(key(block), found.group(3))

def mend(match):
    block = match.group(0)
    found = translation.search(block)
    if found is None:
        return block
    if found.group(2) in ("vanished", "obsolete"):
        return ""
    known = finished.get(key(block))
    if found.group(2) == "unfinished" and empty(found) and known:
        return block.replace(found.group(0), "        <translation>" + known + "</translation>\n")
    return block

text = message.sub(mend, text)
# A context whose entries are all gone goes too.
text = re.sub(r"<context>\n    <name>[^<]*</name>\n</context>\n", "", text)
open(path, "w", encoding="utf-8").write(text)
PY
done
# Once more, so that the files are in lupdate's own form.
run_lupdate
