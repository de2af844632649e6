#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it: its control fields, that every
# dependency is a Debian package (installed here by install-deps.sh), and its files unpacked into
# a throw-away root, where the desktop's validators check them and the program's libraries resolve;
# lintian reports neither an error nor a warning on it.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-release}

fail() {
  echo "package: $*" >&2
  exit 1
}

rm -f "$build_dir"/quillocv_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
debs=("$build_dir"/quillocv_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single quillocv_*.deb"
deb=${debs[0]}
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = quillocv ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Version)" ] || fail "no Version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# The names of a relationship field, one alternative group a line ("a | b").
names() { tr ',' '\n' <<<"$1" | sed -E 's/\([^)]*\)//g; s/[[:space:]]+/ /g; s/^ //; s/ $//' | grep -v '^$' || true; }
depends=$(names "$(field Depends)")
recommends=$(names "$(field Recommends)")

# What the program links, loads or starts at run time.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6webenginewidgets6 \
  libxml2 libxslt1.1 qt6-qpa-plugins libqt6svg6 shared-mime-info desktop-file-utils xdg-utils \
  fonts-liberation fonts-ebgaramond fonts-wine fonts-dejavu-core; do
  grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
# The Word export's tools, the spelling dictionaries and Qt's own translations are optional:
# recommended, never required.
for optional in "libreoffice-writer | libreoffice-writer-nogui" python3-uno \
  hunspell-de-de hunspell-fr hunspell-es qt6-translations-l10n; do
  grep -qxF "$optional" <<<"$recommends" || fail "Recommends lacks $optional: $(field Recommends)"
  grep -qF "${optional%% *}" <<<"$depends" && fail "Depends names $optional"
done
# Each dependency is a Debian package this machine has (install-deps.sh installs what runs).
while read -r group; do
  found=""
  IFS='|' read -ra alternatives <<<"$group"
  for alternative in "${alternatives[@]}"; do
    alternative=$(xargs <<<"$alternative")
    dpkg-query -W -f='${Status}' "$alternative" 2>/dev/null | grep -q "install ok installed" && found=1
  done
  [ -n "$found" ] || fail "dependency $group is not an installed Debian package"
done <<<"$depends"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
[ "$(ls "$root")" = usr ] || fail "files outside /usr: $(ls "$root")"
[ -x "$root/usr/bin/quillocv" ] || fail "no /usr/bin/quillocv"
[ "$(ls "$root/usr/bin")" = quillocv ] || fail "more than the program in /usr/bin: $(ls "$root/usr/bin")"
for file in share/quillocv/qlcv.rcc share/quillocv/qlcv_word.py share/quillocv/qlcv.ott \
  share/quillocv/translations/quillocv_de.qm share/quillocv/translations/quillocv_fr.qm \
  share/quillocv/translations/quillocv_es.qm \
  share/applications/quillocv.desktop share/mime/packages/quillocv.xml \
  share/metainfo/com.halvernsoftware.quillocv.metainfo.xml \
  share/icons/hicolor/16x16/apps/quillocv.png share/icons/hicolor/32x32/apps/quillocv.png \
  share/icons/hicolor/48x48/apps/quillocv.png share/icons/hicolor/scalable/apps/quillocv.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-quillo-cv-project.svg \
  share/man/man1/quillocv.1.gz share/doc/quillocv/copyright share/doc/quillocv/changelog.gz \
  share/bash-completion/completions/quillocv share/zsh/vendor-completions/_quillocv \
  lib/quillocv/plugins/libquillo_web.so; do
  [ -s "$root/usr/$file" ] || fail "no /usr/$file"
done
# The system's triggers make the MIME database; the package carries none of its own.
[ ! -e "$root/usr/share/mime/mime.cache" ] || fail "a MIME database in the package"
[ ! -e "$root/usr/share/applications/mimeinfo.cache" ] || fail "a desktop cache in the package"
desktop-file-validate "$root/usr/share/applications/quillocv.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.halvernsoftware.quillocv.metainfo.xml" >/dev/null
if ldd "$root/usr/bin/quillocv" | grep -q "not found"; then
  fail "unresolved libraries: $(ldd "$root/usr/bin/quillocv" | grep "not found")"
fi
# Built with Debian's hardening flags (dpkg-buildflags): read-only relocations, stack protector.
# (Read whole first: grep -q would end the pipe early, and pipefail take that for a failure.)
headers=$(readelf -lW "$root/usr/bin/quillocv")
symbols=$(readelf -sW --dyn-syms "$root/usr/bin/quillocv")
grep -q GNU_RELRO <<<"$headers" || fail "the program has no RELRO"
grep -q __stack_chk_fail <<<"$symbols" ||
  fail "the program is built without the stack protector of dpkg-buildflags"
# Debian's own checks: no error and no warning.
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null || true)
if grep -E '^(E|W): ' <<<"$lintian_out"; then
  fail "lintian reports errors or warnings (above)"
fi
echo "package: $deb: $(field Package) $(field Version), $(wc -l <<<"$depends") dependencies, files in place"
