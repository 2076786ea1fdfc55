#!/usr/bin/env bash
# The desktop's search provider on a private session bus: the bus starts it from a service file, as
# a desktop does, and every method of both interfaces is called through the bus, as GNOME Shell and
# KRunner call them.
# Usage: search_provider_test.sh PROVIDER FAKE_KLIPPER BUS_NAME OBJECT_PATH ICON_NAME VERSION
set -u
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"
# gdbus writes replies in the locale's character set, and the expected replies are in UTF-8: a build
# in the C locale would otherwise see "?" for every "√" and "×".
export LC_ALL=C.UTF-8

# Runs `checks` or `idle_checks` on a bus of its own, started by dbus-run-session.
if [ "${1:-}" = --on-the-bus ]; then
    checks_to_run=$2 scratch=$3 bus_name=$4 object_path=$5 icon=$6 fake_klipper=$7
else
    provider=$1 fake_klipper=$2 bus_name=$3 object_path=$4 icon=$5 version=$6
fi
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

gnome=org.gnome.Shell.SearchProvider2
krunner=org.kde.krunner1

# call INTERFACE.METHOD ARGUMENTS...: the reply as gdbus prints it, or its error on standard error.
call() {
    gdbus call --session --dest "$bus_name" --object-path "$object_path" --method "$@"
}
# expect NAME EXPECTED INTERFACE.METHOD ARGUMENTS...: the call succeeds with this reply.
expect() {
    local name=$1 expected=$2 reply
    shift 2
    reply=$(call "$@" 2>&1) || fail "$name: the call failed: $reply"
    [ "$reply" = "$expected" ] || fail "$(printf '%s:\n%s\nexpected:\n%s' "$name" "$reply" "$expected")"
}
# refused NAME ERROR INTERFACE.METHOD ARGUMENTS...: the call fails with this D-Bus error.
refused() {
    local name=$1 error=$2 reply
    shift 2
    if reply=$(call "$@" 2>&1); then
        fail "$name: answered $reply"
    elif ! grep -qF "$error" <<<"$reply"; then
        fail "$name: not $error: $reply"
    fi
}
bus() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method "org.freedesktop.DBus.$1" "$bus_name"
}
provider_pid() { bus GetConnectionUnixProcessID | tr -dc 0-9; }
# Each provider that a check saw, so that the test can wait for it to leave with its bus.
note_provider() { provider_pid >>"$scratch/providers"; }
running() { [ "$(bus NameHasOwner)" = "(true,)" ]; }

# Waits for a file to hold this many lines, as the programs that the provider starts write them;
# the bound only keeps a broken provider from hanging the test.
wait_for_lines() {
    local file=$1 count=$2 tries=0
    while [ "$(cat "$file" 2>/dev/null | wc -l)" -lt "$count" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
}
# launched COUNT ARGUMENT: the window's program has been started COUNT times, the last time with
# this argument.
launched() {
    local count=$1 expected=$2 launches
    wait_for_lines "$scratch/launches" "$count"
    launches=$(cat "$scratch/launches" 2>/dev/null)
    [ "$(wc -l <<<"$launches")" = "$count" ] && [ "$(tail -n 1 <<<"$launches")" = "$expected" ] ||
        fail "$(printf 'launch %s, expected %s, but the launches were:\n%s' "$count" "$expected" "$launches")"
}

# The result is the title, and the description beside it reads as the rest of an equation,
# "= EXPRESSION". GNOME Shell copies the clipboard text, the title, when the result is chosen.
meta() {
    printf "{'clipboardText': <'%s'>, 'description': <'= %s'>, 'gicon': <'%s'>, 'id': <'%s'>, 'name': <'%s'>}" \
        "$2" "$1" "$icon" "$1" "$2"
}
match() {
    printf "('%s', '%s', '%s', 100, 1.0, {'actions': <['copy']>, 'subtext': <'= %s'>})" \
        "$1" "$2" "$icon" "$1"
}

checks() {
    running && fail "the provider runs before any call"

    # Expressions and what the window shows for them; the first call starts the provider.
    local calculations=(
        '2^100' 1267650600228229401496703205376
        '10^23' 99999999999999991611392
        'sin30' 0.5
        '2log10' 3.32192809
        '0.1+0.2' 0.30000000000000004
        '√9!' 602.3952191045344
        '5!' 120
        '10^400' inf
    )
    local i metas=() matches=()
    for ((i = 0; i < ${#calculations[@]}; i += 2)); do
        local expression=${calculations[i]} result=${calculations[i + 1]}
        expect "results for $expression" "(['$expression'],)" $gnome.GetInitialResultSet "['$expression']"
        expect "match for $expression" "([$(match "$expression" "$result")],)" $krunner.Match "$expression"
        metas+=("$(meta "$expression" "$result")")
    done
    running || fail "the bus did not start the provider"
    note_provider
    local pid
    pid=$(provider_pid)
    "$scratch/bin/sumwright-search-provider" 2>"$scratch/second"
    local status=$?
    [ "$status" = 1 ] && grep -q "^sumwright-search-provider: cannot own $bus_name: another program owns it" \
        "$scratch/second" || fail "a second provider: status $status, $(cat "$scratch/second")"
    local joined
    joined=$(printf '%s, ' "${metas[@]}")
    expect "metas, in the order asked" "([${joined%, }],)" $gnome.GetResultMetas \
        "['2^100', '10^23', 'sin30', '2log10', '0.1+0.2', '√9!', '5!', '10^400']"

    # No result: a failure, words, a bare number or constant, and queries over 1,000 characters.
    local ten_thousand
    ten_thousand=$(printf '1+%.0s' {1..4999})1
    [ ${#ten_thousand} = 9999 ] || fail "the long query is ${#ten_thousand} characters"
    ten_thousand+=1
    local longest nearly_so over
    longest=10$(printf '+1%.0s' {1..499})
    nearly_so=10$(printf '×1%.0s' {1..499})
    over=100$(printf '+1%.0s' {1..499})
    [ ${#longest} = 1000 ] && [ ${#nearly_so} = 1000 ] && [ ${#over} = 1001 ] ||
        fail "the queries at the bound have ${#longest}, ${#nearly_so} and ${#over} characters"
    local query
    for query in '1÷0' hello 42 e π −5 '2 3' '' "$ten_thousand" "$over"; do
        expect "no result for ${query:0:20}" '(@as [],)' $gnome.GetInitialResultSet "['$query']"
        expect "no match for ${query:0:20}" '(@a(sssida{sv}) [],)' $krunner.Match "$query"
        expect "no meta for ${query:0:20}" '(@aa{sv} [],)' $gnome.GetResultMetas "['$query']"
    done
    # The bound counts characters, not bytes: × is two bytes of UTF-8.
    expect "1,000 characters" "(['$longest'],)" $gnome.GetInitialResultSet "['$longest']"
    expect "1,000 characters of more bytes" "([$(match "$nearly_so" 10)],)" \
        $krunner.Match "$nearly_so"

    # The terms, and KRunner's words, make one expression joined by single blanks.
    expect "terms" "(['2 + 3'],)" $gnome.GetInitialResultSet "['2', '+', '3']"
    expect "meta of terms" "([$(meta '2 + 3' 5)],)" $gnome.GetResultMetas "['2 + 3']"
    expect "query with blanks" "([$(match '2 + 3' 5)],)" $krunner.Match $'  2 +\t 3 '
    expect "narrower terms" "(['2^100 − 1'],)" \
        $gnome.GetSubsearchResultSet "['2^100']" "['2^100', '−', '1']"
    expect "narrower terms that fail" '(@as [],)' $gnome.GetSubsearchResultSet "['2']" "['2', 'x']"
    expect "actions" "([('copy', 'Copy result', 'edit-copy')],)" $krunner.Actions
    expect "cancel" '()' $gnome.Cancel
    expect "teardown" '()' $krunner.Teardown

    # Choosing a result starts the window with the expression, as one argument.
    expect "activate" '()' $gnome.ActivateResult '2^100' "['2^100']" 0
    launched 1 '--expression=2^100'
    expect "launch search" '()' $gnome.LaunchSearch "['−1', '+', '3']" 0
    launched 2 '--expression=−1 + 3'
    expect "run" '()' $krunner.Run '2log10' ''
    launched 3 '--expression=2log10'
    # Without a clipboard service the window opens, where the result can be copied.
    expect "copy without a clipboard" '()' $krunner.Run '2^100' copy
    launched 4 '--expression=2^100'
    "$fake_klipper" "$scratch/clipboard" &
    local klipper=$!
    local tries=0
    until [ "$(bus_name=org.kde.klipper bus NameHasOwner)" = "(true,)" ] || [ $tries -ge 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    [ $tries -lt 100 ] || fail "the stand-in clipboard service did not start"
    expect "copy" '()' $krunner.Run '2^100' copy
    wait_for_lines "$scratch/clipboard" 1
    [ "$(cat "$scratch/clipboard" 2>/dev/null)" = 1267650600228229401496703205376 ] ||
        fail "copied: $(cat "$scratch/clipboard" 2>/dev/null)"
    kill "$klipper"
    refused "an unknown action" org.freedesktop.DBus.Error.InvalidArgs $krunner.Run '2^100' paste
    refused "copy of no calculation" org.freedesktop.DBus.Error.InvalidArgs $krunner.Run hello copy
    launched 4 '--expression=2^100'

    # Bytes that are not UTF-8 never reach the provider as text: the sender or the bus refuses a
    # string of them, and the provider a call with them in place of text.
    dbus-send --session --print-reply --dest="$bus_name" "$object_path" $krunner.Match \
        string:$'2+\xff\xfe2' >/dev/null 2>&1 && fail "a string of bytes that are not UTF-8 was answered"
    dbus-send --session --print-reply --dest="$bus_name" "$object_path" $krunner.Match \
        array:byte:0x32,0x2b,0xff,0x32 >/dev/null 2>&1 && fail "bytes in place of text were answered"
    [ "$(provider_pid)" = "$pid" ] || fail "the provider was started again (it was $pid)"
    expect "still answering" "(['2^100'],)" $gnome.GetInitialResultSet "['2^100']"
}

idle_checks() {
    expect "first call" "(['2^100'],)" $gnome.GetInitialResultSet "['2^100']"
    running || fail "the bus did not start the provider"
    local tries=0
    while running && [ $tries -lt 150 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    running && fail "the provider did not leave after a second without a call"
    expect "a call after the idle exit" "(['2^100'],)" $gnome.GetInitialResultSet "['2^100']"
    running || fail "the bus did not start the provider again"
    note_provider
}

if [ "${1:-}" = --on-the-bus ]; then
    "$checks_to_run"
    exit $((failures > 0))
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Its own options, answered without a bus.
for option in --version -v; do
    output=$(env -u DBUS_SESSION_BUS_ADDRESS "$provider" "$option")
    [ "$output" = "sumwright-search-provider $version" ] || fail "$option: $output"
done
case "$("$provider" --help)" in
    "Usage: "*"sumwright-search-provider [options]"*"KRunner"*"--version"*) ;;
    *) fail "--help: $("$provider" --help)" ;;
esac
for arguments in --bogus 2+3; do
    "$provider" "$arguments" >/dev/null 2>"$scratch/stderr"
    status=$?
    [ "$status" = 2 ] && grep -q '^sumwright-search-provider: takes no arguments' "$scratch/stderr" ||
        fail "$arguments: status $status, $(cat "$scratch/stderr")"
done
DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus "$provider" 2>"$scratch/stderr"
status=$?
[ "$status" = 1 ] && grep -q '^sumwright-search-provider: no session bus' "$scratch/stderr" ||
    fail "without a bus: status $status, $(cat "$scratch/stderr")"
rm "$scratch/stderr"
# The provider starts the window from its own folder, where a stand-in records how it was started.
mkdir "$scratch/bin" "$scratch/services"
cp "$provider" "$scratch/bin/"
cat >"$scratch/bin/sumwright" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$scratch/launches"
EOF
chmod +x "$scratch/bin/sumwright"
cat >"$scratch/services/$bus_name.service" <<EOF
[D-BUS Service]
Name=$bus_name
Exec=$scratch/bin/$(basename "$provider")
EOF
write_session_bus_config "$scratch/session.conf" "$scratch" "$scratch/services"

# The programs that the bus starts write to the bus's standard error, kept for the sanitizers'
# reports; each leaves with its bus.
on_a_bus() {
    env "${@:2}" dbus-run-session --config-file="$scratch/session.conf" -- "$0" --on-the-bus "$1" "$scratch" \
        "$bus_name" "$object_path" "$icon" "$fake_klipper" 2>>"$scratch/stderr" || failures=$((failures + 1))
}
on_a_bus checks
on_a_bus idle_checks SUMWRIGHT_SEARCH_PROVIDER_IDLE_SECONDS=1
# The providers' last words, from the sanitizers, come as they leave.
tries=0
while [ $tries -lt 300 ]; do
    alive=0
    for pid in $(cat "$scratch/providers" 2>/dev/null); do
        kill -0 "$pid" 2>/dev/null && alive=1
    done
    [ $alive = 0 ] && break
    sleep 0.1
    tries=$((tries + 1))
done
if grep -E 'Sanitizer|runtime error' "$scratch/stderr"; then
    fail "sanitizer reports"
fi

[ "$failures" -eq 0 ] && echo "search provider checked"
exit $((failures > 0))
