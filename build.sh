#!/usr/bin/env bash
# Set-up, build and run in one step, on a fresh Debian machine (as root) or here.
#   ./build.sh play   install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run the whole test suite
#   ./build.sh sanitize  the board, app, worker and UCI tests under ThreadSanitizer, then
#                     the whole suite under AddressSanitizer and UBSan
#                     (separate builds in build-tsan and build-asan)
#   ./build.sh fuzz [seconds]  build the fuzz targets with clang, run each that long
#   ./build.sh soak [games]    computer-against-computer games through the board
#   ./build.sh format          rewrite the C++ files to the tree's one format
#                     (format-check: name the files that drift and fail)
#   ./build.sh repeat N        build as test does, then run the suite N times,
#                     stopping at the first run that fails and naming its tests
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev qt6-multimedia-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          googletest libgtest-dev libgmock-dev libbenchmark-dev
          fontconfig fonts-dejavu-core
          desktop-file-utils appstream shared-mime-info file dpkg-dev lintian
          xvfb openbox xdotool x11-utils imagemagick)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# chess.js, the independent PGN reader of the tests, in the build tree. Without
# it (no network) its test is skipped, not failed.
install_test_packages() {
    [ -d build/chessjs/node_modules/chess.js ] && return 0
    # A machine may bring its own Node.js, which Debian's npm conflicts with:
    # take Debian's only when there is none, and never fail the build on it.
    if ! command -v npm >/dev/null; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            nodejs npm || true
    fi
    command -v npm >/dev/null || { echo "npm missing: the PGN test with chess.js will be skipped"; return 0; }
    mkdir -p build/chessjs
    npm install --no-audit --no-fund --prefix build/chessjs chess.js@1.4.0 >/dev/null ||
        echo "chess.js not installed: the PGN test with chess.js will be skipped"
}

build() {
    # In CI a warning fails the build.
    local werror=OFF
    [ "${CI:-}" = true ] && werror=ON
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOCK_WERROR=$werror >/dev/null
    cmake --build build -j"$(nproc)"
}

# The sanitizer builds: -O1 and line tables only, which cuts their compile
# time by some two fifths and still names every frame of a report.
sanitizer_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
                 -DVARNOCK_BUILD_BENCH=OFF)

# The suites whose code runs on more than one thread (the tests labelled
# "tsan": the board, the application, the worker, the search's stop and the
# UCI front end) under ThreadSanitizer. Qt is not instrumented: what it needs
# suppressed is in tests/board/tsan.supp.
tsan_targets=(board_view_tests board_control_tests board_engine_tests app_tests
              engine_thread_test engine_search_test engine_runner_test engine_uci_test varnock-uci
              engine_uci_book_test opponent_tests review_tests)
sanitize_thread() {
    # die_after_fork=0: the outside engine is started by fork and exec, and Qt
    # has threads running by then; the child only execs.
    export TSAN_OPTIONS="suppressions=$PWD/tests/board/tsan.supp halt_on_error=1 second_deadlock_stack=1 die_after_fork=0"
    cmake -S . -B build-tsan "${sanitizer_flags[@]}" -DVARNOCK_SANITIZE=thread >/dev/null
    cmake --build build-tsan -j"$(nproc)" --target "${tsan_targets[@]}"
    ctest --test-dir build-tsan --output-on-failure -j"$(nproc)" -L tsan
}

# Every test under AddressSanitizer and UBSan. Leaks inside system libraries
# the tests cannot free are suppressed (tests/lsan.supp); none in our code.
sanitize_address() {
    export ASAN_OPTIONS="detect_leaks=1 abort_on_error=0"
    export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp print_suppressions=0"
    cmake -S . -B build-asan "${sanitizer_flags[@]}" -DVARNOCK_SANITIZE=address >/dev/null
    cmake --build build-asan -j"$(nproc)"
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
}

# What the suite needs, then the build it runs in.
build_for_tests() {
    # Debian's stockfish: the outside engine of the opponent tests.
    packages+=(stockfish)
    install_missing
    # Test discovery runs the test programs before the tests: headless too.
    export QT_QPA_PLATFORM=offscreen
    build
    install_test_packages
}

case "${1:-}" in
play)
    install_missing
    build
    exec ./build/app/varnock "${@:2}"
    ;;
test)
    build_for_tests
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    ;;
sanitize)
    install_missing
    export QT_QPA_PLATFORM=offscreen
    sanitize_thread
    sanitize_address
    ;;
fuzz)
    # Only the fuzzers need clang and its runtime (libFuzzer, the sanitizers).
    packages+=(clang libclang-rt-14-dev)
    install_missing
    exec fuzz/run.sh "${2:-60}"
    ;;
format | format-check)
    packages=(clang-format git)
    install_missing
    if [ "$1" = format ]; then exec tools/format/format.sh; fi
    exec tools/format/format.sh --check
    ;;
repeat)
    runs=${2:?usage: $0 repeat N}
    build_for_tests
    for ((run = 1; run <= runs; run++)); do
        echo "== run $run of $runs"
        if ! ctest --test-dir build --output-on-failure -j"$(nproc)" >build/repeat-run.log 2>&1; then
            echo "run $run of $runs failed:" >&2
            sed -n '/The following tests FAILED/,$p' build/repeat-run.log >&2
            echo "(the whole run's output: build/repeat-run.log)" >&2
            exit 1
        fi
    done
    echo "all $runs runs passed"
    ;;
soak)
    install_missing
    export QT_QPA_PLATFORM=offscreen
    build
    exec ./build/tools/soak/varnock-soak --games "${2:-20}"
    ;;
*)
    echo "usage: $0 play|test|sanitize|fuzz [seconds]|soak [games]|format|format-check|repeat N" >&2
    exit 2
    ;;
esac
