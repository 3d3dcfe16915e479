#!/usr/bin/env bash
# Starts the real program as a user would: on a virtual X server (xcb platform) with the JACK
# server named in JACK_DEFAULT_SERVER. Its window must appear titled "Untitled", its one JACK
# client must list its four ports, its window class must name its desktop entry, and it must exit
# cleanly when its window is closed.
# Usage: window-smoke.sh [--alsa] PROGRAM CLOSE_WINDOW_HELPER SCREENSHOT_DIR DESKTOP_ENTRY_NAME
# With --alsa the program runs on the ALSA sequencer instead, and its sequencer ports are checked
# (scripts/test.sh --alsa runs it so in its virtual machine).
# Skips (exit 77) when something it needs is missing, except under CI=true, where that fails.
set -u
backend=jack
if [ "${1:-}" = "--alsa" ]; then backend=alsa; shift; fi
if [ "${1:-}" != "--inside" ]; then
  skip() {
    if [ "${CI:-}" = "true" ] && [ "$backend" = jack ]; then echo "window-smoke: $1" >&2; exit 1; fi
    if [ -n "${VESKER_TEST_ALSA:-}" ] && [ "$backend" = alsa ]; then echo "window-smoke: $1" >&2; exit 1; fi
    echo "window-smoke: skipped: $1"; exit 77
  }
  if [ "$backend" = alsa ]; then
    for tool in xvfb-run xwininfo xprop aconnect; do
      command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [ -e /dev/snd/seq ] || skip "there is no ALSA sequencer (/dev/snd/seq): scripts/test.sh --alsa has one"
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --alsa --inside "$@"
  fi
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
# The X server may still be starting (xvfb-run does not always wait for it in the slow machine).
for _ in $(seq 1 100); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done
HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb "$program" 2>"$log" &
pid=$!

for _ in $(seq 1 200); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Untitled"' && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
xwininfo -root -tree | grep -q '"Untitled"' || fail "no window titled \"Untitled\" appeared"
if [ "$backend" = alsa ]; then
  grep -q "ALSA" "$log" || fail "the program did not say that it uses the ALSA sequencer"
else
  grep -q "JACK" "$log" || fail "the program did not say that it uses JACK"
fi

# The desktop groups the window with the entry whose StartupWMClass is the window's class.
window=$(xwininfo -root -tree | awk '/"Untitled"/ { print $1; exit }')
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$entry\", \"$entry\"" ] || fail "the window's class is not $entry: $class"

# One client with the program's four ports, named for a patchbay.
wanted="console in
console out
timecode in
transport out"
if [ "$backend" = alsa ]; then
  clients=$(aconnect -l)
  # "client 128: 'VeskerAutomation' [...]", then its ports as "    0 'console in      '".
  ours=$(awk '/^client [0-9]+: \047VeskerAutomation\047/ { mine = 1; next } /^client / { mine = 0 }
              mine && /^ +[0-9]+ \047/ { sub(/^ +[0-9]+ \047/, ""); sub(/ *\047.*$/, ""); print }' <<<"$clients" | sort)
  [ "$(grep -c "^client [0-9]*: 'VeskerAutomation" <<<"$clients")" = 1 ] \
    || fail "aconnect -l does not list one VeskerAutomation client; it lists: $clients"
  [ "$ours" = "$wanted" ] || fail "aconnect -l does not list the four ports of VeskerAutomation; it lists: $clients"
  screenshot=window-xvfb-alsa.png
else
  ports=$(jack_lsp -s "$JACK_DEFAULT_SERVER")
  ours=$(grep '^VeskerAutomation' <<<"$ports" | sort)
  [ "$ours" = "$(sed 's/^/VeskerAutomation:/' <<<"$wanted")" ] \
    || fail "jack_lsp does not list one VeskerAutomation client with its four ports; it lists: $ports"
  screenshot=window-xvfb.png
fi

if [ -x /usr/bin/import ]; then
  sleep 1
  /usr/bin/import -window root "$shots/$screenshot" 2>/dev/null || true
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
echo "window-smoke: the window appeared, its $backend ports were listed, it closed cleanly"
