#!/usr/bin/env bash
# Formats every tracked C++ file of the package by .clang-format, in place.
#   scripts/format.sh           formats them
#   scripts/format.sh --check   lists the files that differ, changes nothing,
#                               and exits 1 when there is one
# One clang-format version formats the tree: another version lays out some
# lines differently, so that the check would fail on a file nobody changed.
set -euo pipefail

version=14  # the clang-format that scripts/deps.sh installs (Debian's clang-format)

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

clang_format=""
for candidate in "clang-format-$version" clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 &&
     [[ "$("$candidate" --version)" =~ version\ $version\. ]]; then
    clang_format="$candidate"
    break
  fi
done
if [ -z "$clang_format" ]; then
  echo "format: clang-format $version is needed (scripts/deps.sh installs it)" >&2
  exit 2
fi

# The tracked files; outside a git checkout, every C++ file but the build's.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h'
  else
    find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'
  fi
}

if ! $check; then
  list_files | xargs -0 -r "$clang_format" --style=file -i
  exit 0
fi

# Each file on its own, a few at once: the names of those that differ.
differ="$(list_files | xargs -0 -r -P "$(nproc)" -n 1 sh -c \
  '"$0" --style=file --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' "$clang_format" | sort)"
[ -z "$differ" ] && exit 0
echo "$differ"
exit 1
