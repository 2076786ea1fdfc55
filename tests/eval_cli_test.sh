#!/usr/bin/env bash
# Runs sumwright-eval as a user would: through arguments and standard input, checking its output,
# its messages and its exit status.
set -u
eval_program=$1
version=$2
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# expect_on STREAM NAME EXPECTED_STATUS EXPECTED COMMAND...: what the command writes on STREAM (out or
# err) and its exit status.
expect_on() {
    local stream=$1 name=$2 expected_status=$3 expected=$4
    shift 4
    local captured status
    if [ "$stream" = out ]; then
        captured=$("$@" 2>/dev/null)
    else
        captured=$("$@" 2>&1 >/dev/null)
    fi
    status=$?
    if [ "$status" != "$expected_status" ] || [ "$captured" != "$expected" ]; then
        fail "$(printf '%s: status %s (expected %s), std%s:\n%s\nexpected:\n%s' \
            "$name" "$status" "$expected_status" "$stream" "$captured" "$expected")"
    fi
}
expect() { expect_on out "$@"; }
expect_message() { expect_on err "$@"; }

lines() { printf "$1" | "$eval_program" "${@:2}"; }
# Runs sumwright-eval with the redirections given as the first argument.
redirected() { eval "\"\$eval_program\" ${*:2} $1"; }

expect "lines from standard input" 1 $'14\nError: Cannot divide by zero' lines '2+3×4\n1÷0\n'
expect "all lines evaluate" 0 $'5\n0.5' lines '2+3\nsin30\n'
expect "last line without a newline" 0 $'5\n7' lines '2+3\n7'
expect "carriage return is white space" 0 '5' lines '2+3\r\n'
expect "empty line" 1 'Error: Empty expression' lines '\n'
expect "no input" 0 '' lines ''
expect "invalid UTF-8" 1 $'Error: Invalid character: \xef\xbf\xbd\n2' lines '\xff\n2\n'
expect "mode for standard input" 0 '1000' lines '101+11\n' --mode Binary
expect "a byte-order mark opens a file" 0 '2' lines '\xef\xbb\xbf1+1\n'
expect "a byte-order mark elsewhere is a character" 1 $'2\nError: Invalid character: \xef\xbb\xbf' \
    lines '1+1\n\xef\xbb\xbf\n'

# Control characters from the input would reach the terminal inside a message.
expect "an escape sequence is shown, not sent" 1 'Error: Invalid character: U+001B' \
    lines '1\x1b]0;x\x072\n'
expect "a NUL is shown" 1 'Error: Invalid character: U+0000' lines '1\x002\n'
expect "a C1 control is shown" 1 'Error: Invalid character: U+009B' lines '1\xc2\x9b2\n'
expect "delete is shown" 1 'Error: Invalid character: U+007F' lines '1\x7f\n'

expect "a line over the bound between two" 1 $'2\nError: Expression too long\n4' \
    lines '1+1\n123456\n2+2\n' --max-length 5
expect "a line at the bound" 0 '12345' lines '12345\n' --max-length 5
expect "the bound does not count a byte-order mark" 0 '12345' lines '\xef\xbb\xbf12345\n' \
    --max-length 5
expect "an argument over the bound" 1 $'Error: Expression too long\n3' \
    "$eval_program" --max-length 5 123456 1+2
{ head -c $((4 * 1024 * 1024 + 1)) /dev/zero | tr '\0' 1; printf '\n1+1\n'; } >"$scratch/long_line"
expect "the default bound is 4 MiB" 1 $'Error: Expression too long\n2' \
    redirected "<\"$scratch/long_line\""

expect "arguments" 0 $'14\n0.30000000000000004' "$eval_program" '2+3×4' '0.1+0.2'
expect "an argument that fails" 1 "Error: Invalid number '12' for base 2" \
    "$eval_program" --mode Binary 12
expect "octal" 0 '20' "$eval_program" --mode Octal 17+1
expect "a mode name in lower case" 0 '1000' "$eval_program" --mode binary 101+11
expect "a mode name in capitals" 0 '20' "$eval_program" --mode OCTAL 17+1
expect "decimal named" 0 '20' "$eval_program" --mode decimal 10+10
expect "a mode after an equals sign" 0 '1000' "$eval_program" --mode=Binary 101+11
expect "an unknown mode is a usage error" 2 '' "$eval_program" --mode Hex 10+10
expect_message "an unknown mode names the modes" 2 \
    "sumwright-eval: unknown mode 'Hex'; the modes are Decimal, Binary and Octal
$("$eval_program" --help)" "$eval_program" --mode Hex 1
expect "a leading minus is an expression" 0 '-1' "$eval_program" -3+2
expect "after --, options are expressions" 1 "Error: Invalid number '-' for base 10" \
    "$eval_program" -- --mode

expect "unknown option" 2 '' "$eval_program" --frobnicate 1
expect "mode without a name" 2 '' "$eval_program" --mode
expect "length that is no number" 2 '' "$eval_program" --max-length 5k 1
usage=$("$eval_program" --frobnicate 2>&1 >/dev/null)
case "$usage" in *"Usage: sumwright-eval"*) ;; *) fail "usage error prints no usage" ;; esac
for option in --help -h; do
    help=$("$eval_program" "$option")
    case "$help" in "Usage: sumwright-eval"*) ;; *) fail "$option prints no usage" ;; esac
done
expect "-h among expressions" 0 "$("$eval_program" --help)" "$eval_program" 1+1 -h
expect "-h after -- is an expression" 1 "Error: Invalid number '-' for base 10" "$eval_program" -- -h
expect "version" 0 "sumwright-eval $version" "$eval_program" --version
expect "-v is the version" 0 "sumwright-eval $version" "$eval_program" -v
expect "-v among expressions" 0 "sumwright-eval $version" "$eval_program" 1+1 -v
expect "a minus and a letter start an option" 2 '' "$eval_program" -sin30
expect_message "an unknown short option is named, with the usage" 2 \
    "sumwright-eval: unknown option '-sin30'
$("$eval_program" --help)" "$eval_program" -sin30
expect "a minus and a letter after -- start an expression" 1 \
    "Error: Invalid number '-' for base 10" "$eval_program" -- -sin30
expect "a minus before pi is an expression" 1 "Error: Invalid number '-' for base 10" \
    "$eval_program" -π
expect "a minus before a point is an expression" 0 '-0.5' "$eval_program" -.5

# Input that cannot be read and output that cannot be written are failures, never success.
expect_message "a full disk" 3 'sumwright-eval: write error: No space left on device' \
    redirected '>/dev/full' 1+1
expect_message "a full disk, many lines" 3 'sumwright-eval: write error: No space left on device' \
    redirected '>/dev/full <<<"$(seq 200000)"'
expect_message "closed standard output" 3 'sumwright-eval: write error: Bad file descriptor' \
    redirected '>&-' 1+1
expect_message "help to a full disk" 3 'sumwright-eval: write error: No space left on device' \
    redirected '>/dev/full' --help
expect_message "closed standard input" 3 'sumwright-eval: read error: Bad file descriptor' \
    redirected '<&-'
expect_message "a folder as standard input" 3 'sumwright-eval: read error: Is a directory' \
    redirected '</'
pipe_message=$( (trap '' PIPE; seq 300000 2>/dev/null | "$eval_program" 2>"$scratch/pipe" | head -n 1 >/dev/null
    echo "${PIPESTATUS[1]}") )
[ "$pipe_message $(cat "$scratch/pipe")" = "3 sumwright-eval: write error: Broken pipe" ] ||
    fail "a reader gone away while SIGPIPE is ignored: $pipe_message $(cat "$scratch/pipe")"

# Running out of memory on one line costs that line's answer only. A sanitizer reserves more address
# space than any limit here allows, so its build skips this.
if [ -z "${SUMWRIGHT_SANITIZED:-}" ]; then
    { echo 1+1; yes '2^' | head -n 15000000 | tr -d '\n'; echo 2; echo 3+3; } >"$scratch/huge"
    expect "out of memory on one line" 1 $'2\nError: Out of memory\n6' \
        bash -c 'ulimit -v 200000 && "$0" --max-length 100000000 <"$1"' "$eval_program" "$scratch/huge"
fi

[ "$failures" -eq 0 ] && echo "all sumwright-eval checks passed"
exit $((failures > 0))
