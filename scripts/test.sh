#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# Usage: scripts/test.sh            (build/)
#        scripts/test.sh --sanitize (build-sanitize/, AddressSanitizer + UndefinedBehaviorSanitizer)
#        scripts/test.sh --clang    (build-clang/, everything built with clang 14, the same tests)
#        scripts/test.sh --pipewire (build/, only the JACK tests, through PipeWire's JACK library)
#        scripts/test.sh --alsa     (build/, only the tests labelled "alsa", on a real ALSA sequencer
#                                    in a small virtual machine: scripts/alsa-vm.sh)
#        scripts/test.sh [MODE] -- CTEST_ARGS...  (say, -- -R tst_PassEngine)
# After the tests (all of them) it runs the render step, scripts/render.sh.
# The MIDI tests run against a private JACK server (dummy driver) that this script starts and
# stops; its name is in JACK_DEFAULT_SERVER while the tests run. With --pipewire the server is a
# private PipeWire instance (its own XDG_RUNTIME_DIR), and tests that need a server of their own
# start another PipeWire instance.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

mode=${1:-}
[ "$mode" = "--" ] && mode=""
extra=()
for ((i = 1; i <= $#; i++)); do
  if [ "${!i}" = "--" ]; then extra=("${@:i+1}"); break; fi
done
set -- "$mode"

dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=Debug -DVESKER_SANITIZE=ON -DVESKER_BENCHMARKS=OFF)
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
  # The stress tests look for faults here; their figures come from the plain build.
  export VESKER_STRESS_SECONDS=${VESKER_STRESS_SECONDS:-15}
fi
if [ "${1:-}" = "--clang" ]; then
  dir=build-clang
  cxx=clang++-14
  command -v "$cxx" >/dev/null 2>&1 || cxx=clang++
  export CC=${cxx/++/} CXX=$cxx
  # Named on the command line as well: a folder configured once keeps its compiler otherwise.
  options+=(-DCMAKE_CXX_COMPILER="$CXX")
fi

bash scripts/build.sh "$dir" "${options[@]}"

if [ "${1:-}" = "--alsa" ]; then
  # Under VESKER_TEST_ALSA a test that finds no sequencer fails instead of skipping. The emulated
  # machine is slow: the stress tests run shorter there (their long figures come from JACK).
  export VESKER_TEST_ALSA=1
  export VESKER_STRESS_SECONDS=${VESKER_STRESS_SECONDS:-15}
  ctest_options=()
  [ -n "${VERBOSE:-}" ] && ctest_options+=(-V)
  # The screenshots come back.
  export VESKER_VM_KEEP=$dir/screenshots
  exec bash scripts/alsa-vm.sh "$dir/alsa-vm" \
    ctest --test-dir "$dir" -L '^alsa$' --output-on-failure "${ctest_options[@]}" "${extra[@]}"
fi

if [ "${1:-}" = "--pipewire" ]; then
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime VESKER_TEST_PIPEWIRE=1
  unset JACK_DEFAULT_SERVER PIPEWIRE_REMOTE PIPEWIRE_CORE
  ctest_options=()
  [ -n "${VERBOSE:-}" ] && ctest_options+=(-V)
  pipewire >"$runtime/pipewire.log" 2>&1 &
  pipewire_pid=$!
  stop_pipewire() {
    kill "$pipewire_pid" 2>/dev/null || true
    wait "$pipewire_pid" 2>/dev/null || true
    rm -rf "$runtime"
  }
  trap stop_pipewire EXIT
  for _ in $(seq 1 100); do
    [ -S "$runtime/pipewire-0" ] && break
    sleep 0.1
  done
  pw-jack -p 256 -s 48000 ctest --test-dir "$dir" -R '^tst_Jack' --output-on-failure "${ctest_options[@]}" "${extra[@]}"
  exit
fi

# A server killed without warning (tests kill theirs) stays in JACK's shared registry, which
# holds only eight servers; with no JACK server running at all, what is there is stale.
if ! pgrep -x jackd >/dev/null 2>&1; then
  rm -rf /dev/shm/jack-shm-registry /dev/shm/jack_db-* /dev/shm/jack-[0-9]* /dev/shm/jack_sem.* \
        /dev/shm/jack_vesker-* 2>/dev/null || true
fi

# A server of our own, so that a shared machine's server is never touched. If it cannot start,
# the tests that need it fail under CI=true and are skipped elsewhere.
export JACK_DEFAULT_SERVER="vesker-test-$$"
jack_log=$(mktemp)
jackd -n "$JACK_DEFAULT_SERVER" --no-realtime -d dummy -r 48000 -p 256 >"$jack_log" 2>&1 &
jack_pid=$!
stop_jack() {
  if kill -0 "$jack_pid" 2>/dev/null; then
    kill "$jack_pid" 2>/dev/null || true
    # It takes a couple of seconds to go; a server left behind would hold its shared memory.
    for _ in $(seq 1 100); do
      kill -0 "$jack_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$jack_pid" 2>/dev/null || true
  fi
  wait "$jack_pid" 2>/dev/null || true
  rm -f "$jack_log"
}
trap stop_jack EXIT
if ! jack_wait -w -s "$JACK_DEFAULT_SERVER" -t 10 >/dev/null 2>&1; then
  echo "test.sh: the JACK server did not start; its output:" >&2
  cat "$jack_log" >&2
fi

ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" "${extra[@]}"
# The pictures to look at, unless only some tests were asked for.
if [ ${#extra[@]} -eq 0 ]; then
  bash scripts/render.sh "$dir"
fi
