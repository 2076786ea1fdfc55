#!/usr/bin/env bash
# Runs sumwright-eval as a user would: through arguments and standard input, checking its output
# and exit status.
set -u
eval_program=$1
failures=0

# expect NAME EXPECTED_STATUS EXPECTED_OUTPUT COMMAND...
expect() {
    local name=$1 expected_status=$2 expected_output=$3
    shift 3
    local output status
    output=$("$@" 2>/dev/null)
    status=$?
    if [ "$status" != "$expected_status" ] || [ "$output" != "$expected_output" ]; then
        printf 'FAIL %s: status %s (expected %s), output:\n%s\nexpected:\n%s\n' \
            "$name" "$status" "$expected_status" "$output" "$expected_output"
        failures=$((failures + 1))
    fi
}

lines() { printf "$1" | "$eval_program" "${@:2}"; }

expect "lines from standard input" 1 $'14\nError: Cannot divide by zero' lines '2+3×4\n1÷0\n'
expect "all lines evaluate" 0 $'5\n0.5' lines '2+3\nsin30\n'
expect "last line without a newline" 0 $'5\n7' lines '2+3\n7'
expect "carriage return is white space" 0 '5' lines '2+3\r\n'
expect "empty line" 1 'Error: Empty expression' lines '\n'
expect "no input" 0 '' lines ''
expect "invalid UTF-8" 1 $'Error: Invalid character: \xef\xbf\xbd\n2' lines '\xff\n2\n'
expect "mode for standard input" 0 '1000' lines '101+11\n' --mode Binary

expect "arguments" 0 $'14\n0.30000000000000004' "$eval_program" '2+3×4' '0.1+0.2'
expect "an argument that fails" 1 "Error: Invalid number '12' for base 2" \
    "$eval_program" --mode Binary 12
expect "octal" 0 '20' "$eval_program" --mode Octal 17+1
expect "unknown mode is decimal" 0 '20' "$eval_program" --mode Hex 10+10
expect "a leading minus is an expression" 0 '-1' "$eval_program" -3+2
expect "after --, options are expressions" 1 "Error: Invalid number '-' for base 10" \
    "$eval_program" -- --mode

expect "unknown option" 2 '' "$eval_program" --frobnicate 1
expect "mode without a name" 2 '' "$eval_program" --mode
usage=$("$eval_program" --frobnicate 2>&1 >/dev/null)
case "$usage" in *"Usage: sumwright-eval"*) ;; *) echo "FAIL usage error prints no usage"; failures=$((failures + 1)) ;; esac
help=$("$eval_program" --help)
case "$help" in "Usage: sumwright-eval"*) ;; *) echo "FAIL --help prints no usage"; failures=$((failures + 1)) ;; esac

[ "$failures" -eq 0 ] && echo "all sumwright-eval checks passed"
exit $((failures > 0))
