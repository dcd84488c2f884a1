#!/usr/bin/env bash
# Starts the program many times in a row on the offscreen platform, each start short, with every
# --demo kind and with a simulated device that answers late, and reports any start that did not end
# as asked: a crash, an abort, or a sanitizer report. Meant for a build with the sanitizers:
#
#   cmake -S . -B build/asan-ui -DCMAKE_BUILD_TYPE=Debug -DTUNERHUB_SANITIZE=ON
#   cmake --build build/asan-ui --target tunerhub
#   scripts/start-stress.sh build/asan-ui/src/ui/tunerhub 300
#
# Half of the starts end by themselves once the window is idle (--measure-start-up), so the leak
# check runs; the others are stopped with SIGTERM after a time that varies from start to start,
# while the adaptor is being opened, the controller read or the window painted.
set -uo pipefail

program=${1:?usage: start-stress.sh PROGRAM [STARTS]}
starts=${2:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

kinds=(current v1-10 v1-11 lcd none)
lates=(0 0 60 150 400)
failures=0
for ((i = 0; i < starts; i++)); do
    kind=${kinds[i % ${#kinds[@]}]}
    late=${lates[(i / ${#kinds[@]}) % ${#lates[@]}]}
    # Each start has a home, runtime and config folder of its own: no copy waits for another.
    home="$work/home-$i"
    mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
    args=(--demo "$kind" --demo-late "$late")
    if ((i % 2 == 0)); then
        args+=(--measure-start-up)
        limit=20
    else
        limit="0.$((3 + (i * 7) % 7))"
        ((i % 3 == 0)) && limit="$((1 + i % 3)).$((i % 10))"
    fi
    HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        timeout -s TERM "$limit" "$program" "${args[@]}" >"$work/out" 2>"$work/err"
    status=$?
    # 0: ended by itself; 124: stopped by the time limit (SIGTERM ends the program at once).
    if [[ $status -ne 0 && $status -ne 124 ]] || grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/err"; then
        failures=$((failures + 1))
        echo "start $i (--demo $kind --demo-late $late, limit ${limit}s): status $status"
        cp "$work/err" "start-stress-$i.err"
        sed -n '1,40p' "$work/err"
    fi
done
echo "$starts starts, $failures not as asked"
[[ $failures -eq 0 ]]
