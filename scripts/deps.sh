#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if missing.
set -euo pipefail

need=()
have() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

have cmake || need+=(cmake)
have g++ || need+=(g++)
have ninja || need+=(ninja-build)
have tmux || need+=(tmux)
# The one version that formats the tree (scripts/format.sh): Debian 12's
# clang-format is clang-format-14.
have clang-format-14 || need+=(clang-format)
have_pkg libncurses-dev || [ -f /usr/include/ncursesw/curses.h ] || need+=(libncurses-dev)
have_pkg libgtest-dev || [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
have_pkg locales || [ -n "$(locale -a 2>/dev/null | grep -i 'c.utf-\?8')" ] || need+=(locales)

if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}" >&2
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}" >/dev/null
fi
