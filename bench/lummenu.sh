#!/usr/bin/env bash
# lummenu in a real terminal: the bytes sent to draw the main screen, to open
# a menu and to move its lit item once, and the time from start to the first
# key wait. A benchmark, not a test: it prints numbers and checks nothing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUM_BUILD_DIR:-$root/build}"
[ -x "$build/package/lummenu.ovx" ] || { "$root/scripts/deps.sh"; cmake -S "$root" -B "$build" -G Ninja >/dev/null; cmake --build "$build" >/dev/null; }

work="$(mktemp -d)"
sock="lum-bench-$$"
bytes="$work/bytes"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

count() { cat "$bytes" 2>/dev/null || echo 0; }
settle() {  # waits until the byte count stops changing
  local last=-1 now
  for _ in $(seq 100); do
    now=$(count)
    [ "$now" = "$last" ] && [ "$now" != 0 ] && break
    last=$now
    sleep 0.05
  done
}

start_ns=$(date +%s%N)
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -s b \
  "cd '$work' && LANG=C.UTF-8 LUM_TTY_BYTES='$bytes' '$build/package/lummenu.ovx'"
# The terminal is written first when the program waits for its first key.
for _ in $(seq 400); do [ -s "$bytes" ] && break; sleep 0.005; done
first_wait_ms=$(( ($(date +%s%N) - start_ns) / 1000000 ))
settle
main_screen=$(count)

tmux -L "$sock" send-keys -t b F2; settle
after_open=$(count)
tmux -L "$sock" send-keys -t b Down; settle
after_move=$(count)

echo "main screen drawn:        $main_screen bytes"
echo "MENU opened:              $((after_open - main_screen)) bytes"
echo "lit item moved once:      $((after_move - after_open)) bytes"
echo "start to first key wait:  ${first_wait_ms} ms (upper bound, includes tmux start)"

# The start of the package: `./lum start` on a package that is already built
# beside lumstart started directly, each from the moment the command starts
# to lumstart's first screen on the terminal (the byte count's file is
# written then, and watched here in a tight loop). Best of five.
startup_ms() {  # command...
  local best=""
  for _ in 1 2 3 4 5; do
    rm -f "$bytes" "$work/t0"
    tmux -L "$sock" kill-session -t s 2>/dev/null || true
    tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -s s \
      "cd '$work' && date +%s%N >'$work/t0' && LANG=C.UTF-8 LUM_TTY_BYTES='$bytes' exec $*"
    local deadline=$((SECONDS + 5))
    until [ -s "$bytes" ] || [ $SECONDS -gt $deadline ]; do :; done
    local t1
    t1=$(date +%s%N)
    local ms
    ms=$(awk -v a="$(cat "$work/t0")" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
    if [ -z "$best" ] || awk -v m="$ms" -v b="$best" 'BEGIN { exit !(m < b) }'; then best=$ms; fi
  done
  tmux -L "$sock" kill-session -t s 2>/dev/null || true
  echo "$best"
}
"$root/lum" start </dev/null >/dev/null 2>&1 || true  # builds whatever is left to build
direct=$(startup_ms "'$build/package/lumstart'")
via_lum=$(LUM_BUILD_DIR="$build" startup_ms "'$root/lum' start")
echo "lumstart started directly: ${direct} ms to its first screen"
echo "./lum start, nothing to build: ${via_lum} ms ($(awk -v a="$via_lum" -v b="$direct" 'BEGIN { printf "%.1f", a / b }') x)"
