#!/usr/bin/env bash
# The window program's options: --help and --version answer at once, with no display at all, and so
# does an option that neither the program nor Qt knows. Qt's own options go on to Qt.
set -u
calculator=$1
version=$2
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$calculator" "$@"; }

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
# unknown ARGUMENTS...: an option that neither the program nor Qt knows is a usage error, named on
# standard error with the usage after it, and no window opens.
unknown() {
    local name=$1 message=$2
    shift 2
    local output errors status
    output=$(without_display "$@" 2>"$scratch/errors")
    status=$?
    errors=$(cat "$scratch/errors")
    [ "$status" = 2 ] && [ -z "$output" ] && [ "$errors" = "sumwright: $message
$usage" ] || fail "$name: status $status, stdout: $output, stderr: $errors"
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unknown "an unknown long option" "Unknown option 'bogus'." --bogus
unknown "an unknown option after Qt's" "Unknown option 'bogus'." -platform offscreen -bogus
unknown "an unknown short option" "Unknown option 'x'." -x
unknown "a Qt option without its value" "Missing value after '-platform'." -platform
unknown "a control character is shown, not sent" "Unknown option 'U+001B]0;xU+0007'." \
    $'--\e]0;x\a'
without_display --help >/dev/full 2>/dev/null && fail "--help to a full disk exits 0"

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
