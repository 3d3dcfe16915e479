#!/usr/bin/env bash
# Starts the real program as a user would: on a virtual X server (xcb platform) with the JACK
# server named in JACK_DEFAULT_SERVER. Its window must appear titled "Untitled", its four JACK
# clients must list their ports, its window class must name its desktop entry, and it must exit
# cleanly when its window is closed.
# Usage: window-smoke.sh PROGRAM CLOSE_WINDOW_HELPER SCREENSHOT_DIR DESKTOP_ENTRY_NAME
# Skips (exit 77) when something it needs is missing, except under CI=true, where that fails.
set -u
if [ "${1:-}" != "--inside" ]; then
  skip() {
    if [ "${CI:-}" = "true" ]; then echo "window-smoke: $1" >&2; exit 1; fi
    echo "window-smoke: skipped: $1"; exit 77
  }
  for tool in xvfb-run xwininfo xprop jack_lsp; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  [ -n "${JACK_DEFAULT_SERVER:-}" ] || skip "JACK_DEFAULT_SERVER names no JACK server"
  jack_lsp -s "$JACK_DEFAULT_SERVER" >/dev/null 2>&1 || skip "the JACK server $JACK_DEFAULT_SERVER does not answer"
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --inside "$@"
fi
shift
program=$1 closer=$2 shots=$3 entry=$4
fail() { echo "window-smoke: $1" >&2; [ -f "$log" ] && sed 's/^/  program: /' "$log" >&2; exit 1; }

# Preferences of its own, never the user's.
home=$(mktemp -d)
log=$home/stderr.txt
trap 'kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb "$program" 2>"$log" &
pid=$!

for _ in $(seq 1 200); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Untitled"' && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
xwininfo -root -tree | grep -q '"Untitled"' || fail "no window titled \"Untitled\" appeared"
grep -q "JACK" "$log" || fail "the program did not say that it uses JACK"

# The desktop groups the window with the entry whose StartupWMClass is the window's class.
window=$(xwininfo -root -tree | awk '/"Untitled"/ { print $1; exit }')
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$entry\", \"$entry\"" ] || fail "the window's class is not $entry: $class"

ports=$(jack_lsp -s "$JACK_DEFAULT_SERVER")
for port in "VeskerAutomation:VeskerAutomation Input" \
            "VeskerAutomation Timecode:VeskerAutomation Timecode Input" \
            "VeskerAutomation Output:VeskerAutomation Output Port" \
            "VeskerAutomation Transport:VeskerAutomation Transport Port"; do
  grep -qxF "$port" <<<"$ports" || fail "jack_lsp does not list \"$port\"; it lists: $ports"
done

if [ -x /usr/bin/import ]; then
  sleep 1
  /usr/bin/import -window root "$shots/window-xvfb.png" 2>/dev/null || true
fi

"$closer" Untitled || fail "the window could not be asked to close"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not exit after its window was closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program exited with status $status"
echo "window-smoke: the window appeared, its JACK ports were listed, it closed cleanly"
