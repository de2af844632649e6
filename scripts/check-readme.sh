#!/usr/bin/env bash
# Runs the command blocks of README.md as written, in a scratch home, against a built tree: each
# block that can run headless is run, the others are named with the reason they are left out.
# Usage: scripts/check-readme.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build_dir=${1:-build}
[ -x "$build_dir/quillocv" ] || { echo "readme: $build_dir/quillocv is not built" >&2; exit 1; }
[ "$build_dir" = build ] || ln -sfn "$(realpath "$build_dir")" "$repo/.readme-build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$repo/.readme-build"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/tmp" "$scratch/files" "$scratch/share" "$scratch/etc-xdg"
chmod 700 "$scratch/runtime"
cp tests/data/full6.cvp "$scratch/files/cv1.cvp"
cp tests/data/sample.cvp "$scratch/files/cv2.cvp"
cp tests/data/full6.cvp "$scratch/files/cv.cvp"
cp "$(ls tests/data/json/*.json | head -1)" "$scratch/files/resume.json"

# The blocks: indented lines, one block up to the next line that is neither indented nor blank.
blocks=()
current=""
while IFS= read -r line || [ -n "$line" ]; do
  if [[ "$line" == "    "* ]]; then
    current+="${line#    }"$'\n'
  elif [ -n "$current" ] && [ -n "${line// /}" ]; then
    blocks+=("$current")
    current=""
  fi
done < README.md
[ -n "$current" ] && blocks+=("$current")

ran=0
for block in "${blocks[@]}"; do
  first=${block%%$'\n'*}
  reason=""
  case "$block" in
    *"scripts/run.sh"*) reason="installs Debian packages (root, apt) and opens the window on a display" ;;
    *"scripts/test.sh"*) reason="is the whole test command that runs this check" ;;
    *"sudo apt"*) reason="installs the package system-wide (root, apt); scripts/check-package.sh builds and checks it" ;;
  esac
  if [ -n "$reason" ]; then
    echo "readme: left out: $first: $reason"
    continue
  fi
  # The converter's examples run beside their files; the rest from the top of the tree.
  where=$repo
  [[ "$block" == *"quillocv --"* ]] && where=$scratch/files
  # Another build folder stands in for "build".
  [ "$build_dir" = build ] || block=${block//build/.readme-build}
  if ! (cd "$where" && env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
    XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache" \
    XDG_DATA_DIRS="$scratch/share" XDG_CONFIG_DIRS="$scratch/etc-xdg" \
    XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" QT_QPA_PLATFORM=offscreen \
    PATH="$repo/$build_dir:$PATH" timeout 300 bash -euo pipefail -c "$block" >"$scratch/out" 2>&1); then
    echo "readme: this block failed:" >&2
    sed 's/^/    /' <<<"$block" >&2
    tail -20 "$scratch/out" >&2
    exit 1
  fi
  echo "readme: ran: $first"
  ran=$((ran + 1))
done
# What the examples promise is there.
for made in out/cv1.pdf out/cv2.pdf cv.json resume.cvp; do
  [ -s "$scratch/files/$made" ] || { echo "readme: the converter's example made no $made" >&2; exit 1; }
done
[ ! -e "$scratch/home/.local/bin/quillocv" ] || { echo "readme: the uninstall left the program" >&2; exit 1; }
echo "readme: $ran command blocks ran as written"
