#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the run need; skips what is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang clang-format clang-tidy libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools qt6-pdf-dev
  # lupdate and lrelease for the window's translations; Qt's own dialogs translated.
  qt6-l10n-tools qt6-translations-l10n
  libqt6svg6 qt6-image-formats-plugins
  libxml2-dev libxslt1-dev libgl-dev
  fonts-liberation fonts-ebgaramond fonts-wine fonts-dejavu-core fontconfig
  # EB Garamond as TrueType (named fonts in a PDF); Chinese, Japanese and Korean; colour emoji.
  # Arabic and Hebrew come from DejaVu Sans.
  fonts-ebgaramond-extra fonts-wqy-microhei fonts-noto-color-emoji
  # Calibri and Cambria are drawn with these, made to their metrics.
  fonts-crosextra-carlito fonts-crosextra-caladea
  libreoffice-writer-nogui python3-uno
  shared-mime-info desktop-file-utils xdg-utils libglib2.0-bin
  appstream dpkg-dev file lintian
  poppler-utils xvfb xauth
  python3-jsonschema python3-pdfminer
  libhunspell-dev hunspell-en-us hunspell-en-gb
  # Spelling in the CV's language: German, French and Spanish dictionaries.
  hunspell-de-de hunspell-fr hunspell-es
)
# The tests fetch the JSON Resume schema with npm; Debian's node and npm only where there is none.
command -v npm >/dev/null 2>&1 || PACKAGES+=(nodejs npm)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
