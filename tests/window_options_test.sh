#!/usr/bin/env bash
# The window program's options: --help and --version answer at once, with no display at all, and so
# does a mistake in the arguments. Qt's own options go on to Qt. When Qt cannot start, without a
# display or without its platform, the program says why in one line.
set -u
# Recent releases of Qt 6 warn on standard error in a locale that is not UTF-8, before any of the
# program's own messages that this test reads.
export LC_ALL=C.UTF-8
calculator=$1
version=$2
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# The bound only keeps a window that opens by mistake, on a platform given, from holding the test
# forever.
without_display() { timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$calculator" "$@"; }

for option in --version -v; do
    output=$(without_display "$option")
    status=$?
    [ "$status" = 0 ] && [ "$output" = "sumwright $version" ] ||
        fail "$option: status $status, output: $output"
done
for option in --help -h; do
    output=$(without_display "$option")
    status=$?
    [ "$status" = 0 ] || fail "$option: status $status"
    case "$output" in
        "Usage: "*"sumwright [options]"*"-platform NAME"*"--version"*"--expression <TEXT>"*) ;;
        *) fail "$option prints no usage: $output" ;;
    esac
done
output=$(without_display -platform offscreen --version)
[ "$output" = "sumwright $version" ] || fail "Qt's options before --version: $output"
output=$(without_display -style fusion -stylesheet=none.qss -reverse --platform offscreen \
    -geometry 300x460 -display :0 -qwindowtitle Sums --version)
[ "$output" = "sumwright $version" ] || fail "more of Qt's options before --version: $output"

usage=$(without_display --help)
# usage_error NAME MESSAGE ARGUMENTS...: a usage error, named on standard error with the usage after
# it; no window opens.
usage_error() {
    local name=$1 message=$2
    shift 2
    local output errors status
    output=$(without_display "$@" 2>"$scratch/errors")
    status=$?
    errors=$(cat "$scratch/errors")
    [ "$status" = 2 ] && [ -z "$output" ] && [ "$errors" = "sumwright: $message
$usage" ] || fail "$name: status $status, stdout: $output, stderr: $errors"
}
usage_error "an unknown long option" "Unknown option 'bogus'." --bogus
usage_error "an unknown option after Qt's" "Unknown option 'bogus'." -platform offscreen -bogus
usage_error "an unknown short option" "Unknown option 'x'." -x
usage_error "a Qt option without its value" "Missing value after '-platform'." -platform
usage_error "a control character is shown, not sent" "Unknown option 'U+001B]0;xU+0007'." \
    $'--\e]0;x\a'
# Any argument that is not an option, and a second --expression, would otherwise be dropped.
usage_error "an argument that is not an option" "Unexpected argument '2+2'." 2+2
usage_error "an argument among Qt's options" "Unexpected argument '2+2'." -platform offscreen 2+2
usage_error "an argument after --" "Unexpected argument '--expression=2'." -- --expression=2
usage_error "a second --expression" "--expression may be given only once." \
    --expression 2+2 --expression 3+3
usage_error "a second --expression=" "--expression may be given only once." \
    --expression=2+2 -expression=2+2
without_display --help >/dev/full 2>/dev/null && fail "--help to a full disk exits 0"

# cannot_start NAME MESSAGE [VARIABLE=VALUE...] -- ARGUMENTS...: Qt cannot start, and the program
# says why in one line, made of what Qt reported, and exits 1. MESSAGE is a pattern of that line
# after "sumwright: "; Qt may report more after it, following "; ". Qt takes its platform from
# -platform, else from QT_QPA_PLATFORM, else X11 (the environment unset here could choose Wayland on
# some desktops).
cannot_start() {
    local name=$1 message=$2 variables=()
    shift 2
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    local output errors status
    # The bound only keeps a window that opens by mistake from holding the test forever.
    output=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "${variables[@]}" "$calculator" "$@" 2>"$scratch/errors")
    status=$?
    errors=$(cat "$scratch/errors")
    local line="sumwright: $message"
    # shellcheck disable=SC2053 # the line is a pattern
    [ "$status" = 1 ] && [ -z "$output" ] && [[ $errors != *$'\n'* ]] &&
        [[ $errors == $line || $errors == $line'; '* ]] ||
        fail "$name: status $status, stdout: $output, stderr: $errors"
}
cannot_start "no display" "cannot start Qt's platform 'xcb': could not connect to display" --
cannot_start "no display, with an expression" \
    "cannot start Qt's platform 'xcb': could not connect to display" -- --expression 2+2
cannot_start "a display that no server serves" \
    "cannot start Qt's platform 'xcb': could not connect to display :65535" DISPLAY=:65535 --
cannot_start "Qt's -display" \
    "cannot start Qt's platform 'xcb': could not connect to display :65534" -- -display :65534
# Without Qt's Wayland platform installed, Qt does not find it; with it, it cannot connect.
# Wayland's library itself complains on standard error when there is no runtime folder, as there is
# in every desktop session.
cannot_start "a Wayland display" "cannot * Qt's platform 'wayland'*" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=sumwright-none XDG_RUNTIME_DIR="$scratch" --
cannot_start "a platform that is not there" "cannot find Qt's platform 'none'" -- -platform none
cannot_start "QT_QPA_PLATFORM naming a platform that is not there" \
    "cannot find Qt's platform 'nosuchplatform'" QT_QPA_PLATFORM=nosuchplatform --
cannot_start "a control character is shown, not sent" \
    "cannot start Qt's platform 'xcb': could not connect to display :1U+001B]0;x" \
    $'DISPLAY=:1\e]0;x' --

# --expression needs its TEXT; without one the program says so, with the usage, and opens no window.
for missing in --expression -expression; do
    # The bound only keeps a window that opens by mistake from holding the test forever.
    output=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$calculator" -platform offscreen \
        "$missing" 2>"$scratch/stderr")
    status=$?
    [ "$status" = 2 ] && [ -z "$output" ] ||
        fail "$missing without TEXT: status $status, output: $output"
    case "$(cat "$scratch/stderr")" in
        "sumwright: Missing value after '$missing'."*"Usage: "*"--expression <TEXT>"*) ;;
        *) fail "$missing without TEXT says: $(cat "$scratch/stderr")" ;;
    esac
done

[ "$failures" -eq 0 ] && echo "the window's options checked"
exit $((failures > 0))
