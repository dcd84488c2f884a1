#!/bin/sh
# tunerhub-cli against the simulator: CLI TESTDATA
set -u
cli=$1
data=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
failures=0

check() { # NAME EXPECTED-EXIT COMMAND...
    name=$1 expected=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    code=$?
    if [ "$code" != "$expected" ]; then
        echo "FAIL $name: exit $code, expected $expected"
        cat "$work/out" "$work/err"
        failures=$((failures + 1))
    fi
}
expect() { # NAME TEXT FILE
    if ! grep -q -- "$2" "$3"; then
        echo "FAIL $1: no \"$2\" in:"
        cat "$3"
        failures=$((failures + 1))
    fi
}

# read --json: valid JSON holding the simulator's factory settings and run log.
check read-json 0 "$cli" --demo current read --json
python3 - "$work/out" <<'PY' || failures=$((failures + 1))
import json, sys
d = json.load(open(sys.argv[1]))
s, log = d["settings"], d["runLog"]
assert s["runningMode"] == {"value": 0, "text": "Forward/Brake(*)"}, s["runningMode"]
assert s["dragBrake"]["value"] == 10 and s["turboTiming"]["value"] == 10, s
assert log["minBatteryVoltage"]["text"] == "7.40V", log
assert d["curves"]["throttle"] == [[0, 0], [100, 100]], d["curves"]
PY

# set: exactly the named fields change on the controller, read back and verified.
check set 0 "$cli" --demo current set runningMode=#2 'dragBrake=20%'
expect set 'changed runningMode: 0 "Forward/Brake(\*)" -> 2 "Forward/Reverse"' "$work/out"
expect set 'changed dragBrake: 10 "10%(\*)" -> 20 "20%"' "$work/out"
expect set 'sent and verified' "$work/out"
[ "$(grep -c '^changed' "$work/out")" = 2 ] || { echo "FAIL set: other fields changed"; failures=$((failures + 1)); }
# The curve types' old spelling still names their linear option.
check set-old-spelling 0 "$cli" --demo current set boostSlope=Liner 'brakeCurve=Liner(*)' runningMode=#1
expect set-old-spelling 'sent and verified' "$work/out"
check set-unknown-name 1 "$cli" --demo current set runMode=1
expect set-unknown-name 'settings: runningMode, reverseSpeed' "$work/err"
check set-unknown-option 1 "$cli" --demo current set runningMode=Sideways
expect set-unknown-option '2 "Forward/Reverse"' "$work/err"

# A controller that acknowledges but stores something else fails the verify, field by field.
check verify 4 "$cli" --demo current --demo-misstore set runningMode=#1
expect verify 'runningMode: sent 1 "Forward/Brake/Reverse", read back 2 "Forward/Reverse"' "$work/err"

# write: an exported set-up (both file forms) goes back onto a factory-fresh controller.
check file-preset 0 "$cli" file preset Drift "$work/drift.DATA"
check to-json 0 "$cli" file to-json "$work/drift.DATA" "$work/drift.json"
for f in drift.DATA drift.json; do
    check "write-$f" 0 "$cli" --demo current write "$work/$f"
    expect "write-$f" 'changed dragBrake: 10 "10%(\*)" -> 0 "0%"' "$work/out"
    expect "write-$f" 'sent and verified' "$work/out"
done
check read-back-file 0 "$cli" file show "$work/drift.json"
expect read-back-file '^dragBrake .* 0%$' "$work/out"
check write-bad-file 5 "$cli" --demo current write "$data/good.xup"

# First-generation controllers: their own settings names, a JSON text of their own, verify.
check v1-read-json 0 "$cli" --demo v1-11 read --json
python3 - "$work/out" <<'PY' || failures=$((failures + 1))
import json, sys
d = json.load(open(sys.argv[1]))
assert d["controller"] == "v1" and d["subtype"] == 11, d
s = d["settings"]
assert s["v1RunningMode"] == {"value": 1, "text": "Forward with pause then Reverse(*)"}, s
assert s["v1BecVoltage"] == {"value": 0, "text": "6.0V(*)"}, s
PY
check v1-set 0 "$cli" --demo v1-10 set v1RunningMode=#0 'v1DragBrake=12%'
expect v1-set 'changed v1RunningMode: 1 "Forward with pause then Reverse(\*)" -> 0 "Forward w/o Reverse"' "$work/out"
expect v1-set 'changed v1DragBrake: 0 "0%(\*)" -> 3 "12%"' "$work/out"
[ "$(grep -c '^changed' "$work/out")" = 2 ] || { echo "FAIL v1-set: other fields changed"; failures=$((failures + 1)); }
check v1-set-no-bec 1 "$cli" --demo v1-10 set v1BecVoltage=8.4V
expect v1-set-no-bec 'this controller has no setting v1BecVoltage' "$work/err"
check v1-verify 4 "$cli" --demo v1-11 --demo-misstore set v1MotorRotation=#0
expect v1-verify 'v1MotorRotation: sent 0 "Normal(\*)", read back 1 "Reverse"' "$work/err"
check v1-export 0 "$cli" --demo v1-11 read -o "$work/v1.json"
sed -e 's/"v1BrakePercent": {"value": 4, "text": "50%(\*)"}/"v1BrakePercent": {"value": 8}/' \
    -e 's/"v1BecVoltage": {"value": 0, "text": "6.0V(\*)"}/"v1BecVoltage": {"value": 1}/' "$work/v1.json" >"$work/v1-race.json"
check v1-write 0 "$cli" --demo v1-11 write "$work/v1-race.json"
expect v1-write 'changed v1BrakePercent: 4 "50%(\*)" -> 8 "100%"' "$work/out"
expect v1-write 'changed v1BecVoltage: 0 "6.0V(\*)" -> 1 "8.4V"' "$work/out"
check v1-write-data 1 "$cli" --demo v1-11 write "$work/drift.DATA"
expect v1-write-data 'a first-generation controller answers' "$work/err"
check current-write-v1 1 "$cli" --demo current write "$work/v1-race.json"
check v1-preset 1 "$cli" --demo v1-10 preset Drift

# flash: a good image completes after a backup; a bad one is refused before anything is sent.
check flash 0 "$cli" --demo current flash "$data/good.xup"
expect flash 'firmware updated' "$work/out"
ls "$XDG_DATA_HOME"/tunerhub/backups/*_V3.18_231021.DATA >/dev/null 2>&1 || { echo "FAIL flash: no .DATA backup"; failures=$((failures + 1)); }
ls "$XDG_DATA_HOME"/tunerhub/backups/*_V3.18_231021.json >/dev/null 2>&1 || { echo "FAIL flash: no .json backup"; failures=$((failures + 1)); }
check flash-bad 5 "$cli" --demo current flash "$data/bad.xup"
expect flash-bad 'nothing was sent' "$work/err"
check flash-lcd 0 "$cli" --demo lcd flash --lcd "$data/good.xut"
# A first-generation controller that answers with 15 bytes takes block images, not records.
check flash-hgm-v1-15 0 "$cli" --demo v1-10-15 flash "$data/good.hgm"
expect flash-hgm-v1-15 'firmware updated' "$work/out"
check flash-xup-on-v1-15 5 "$cli" --demo v1-10-15 flash "$data/good.xup"
expect flash-xup-on-v1-15 'nothing was sent' "$work/err"

# A backup that cannot be written stops the update unless --no-backup.
: >"$work/file"
XDG_DATA_HOME="$work/file" check flash-no-backup-folder 5 "$cli" --demo current flash "$data/good.xup"
expect flash-no-backup-folder 'the update was not started' "$work/err"
XDG_DATA_HOME="$work/file" check flash-without-backup 0 "$cli" --demo current --no-backup flash "$data/good.xup"

# An option is its text in any case, with or without "(*)"; a position only as #N. In a list of
# "1" to "30" a bare 20 is the option "20", at position 19.
check set-by-text 0 "$cli" --demo current set punchRate1=20 'runningMode=forward/reverse' \
    'turboDelay=0.2s' 'reverseSpeed=25%(*)'
expect set-by-text 'changed punchRate1: 14 "15(\*)" -> 19 "20"' "$work/out"
expect set-by-text 'changed runningMode: 0 "Forward/Brake(\*)" -> 2 "Forward/Reverse"' "$work/out"
expect set-by-text 'changed turboDelay: 6 "0.3S(\*)" -> 4 "0.2S"' "$work/out"
[ "$(grep -c '^changed' "$work/out")" = 3 ] || { echo "FAIL set-by-text: not three changes"; failures=$((failures + 1)); }
check set-position-without-hash 1 "$cli" --demo current set runningMode=2
expect set-position-without-hash '#2 "Forward/Reverse"' "$work/err"
check set-position-out-of-range 1 "$cli" --demo current set 'runningMode=#3'
check preset-any-case 0 "$cli" --demo current preset sport
expect preset-any-case 'sent and verified' "$work/out"

# write shows what will change; without a terminal it goes ahead, on one it asks unless --yes.
check write-preview 0 "$cli" --demo current write "$work/drift.json"
expect write-preview 'will change dragBrake: 10 "10%(\*)" -> 0 "0%"' "$work/out"
if command -v script >/dev/null 2>&1; then
    printf 'n\n' | script -qec "$cli --demo current write $work/drift.json" /dev/null >"$work/out" 2>&1
    expect write-asks 'Send these changes to the controller? \[y/N\]' "$work/out"
    expect write-asks 'nothing was sent' "$work/out"
    grep -q 'sent and verified' "$work/out" && { echo "FAIL write-asks: sent after no"; failures=$((failures + 1)); }
    printf 'y\n' | script -qec "$cli --demo current write $work/drift.json" /dev/null >"$work/out" 2>&1
    expect write-asks-yes 'sent and verified' "$work/out"
    script -qec "$cli --demo current --yes write $work/drift.json" /dev/null </dev/null >"$work/out" 2>&1
    expect write-yes 'sent and verified' "$work/out"
    grep -q 'y/N' "$work/out" && { echo "FAIL write-yes: asked despite --yes"; failures=$((failures + 1)); }
fi

# presets: every preset with what it changes.
check presets 0 "$cli" presets
expect presets '^Sport$' "$work/out"
expect presets '^Drift$' "$work/out"
expect presets '^  dragBrake: ' "$work/out"

# Help on standard output with status 0, for the program and each command; the version.
check help 0 "$cli" --help
expect help 'Subcommands:' "$work/out"
[ -s "$work/err" ] && { echo "FAIL help: wrote to standard error"; failures=$((failures + 1)); }
check set-help 0 "$cli" set --help
expect set-help 'NAME=OPTION' "$work/out"
check file-help 0 "$cli" file to-json --help
check version 0 "$cli" --version
expect version '^tunerhub-cli [0-9][0-9.]*$' "$work/out"
check options-after-command 0 "$cli" info --demo current --timeout 3

# Numbers are checked, not guessed.
for bad in 0 ten 2x -1; do
    check "timeout-$bad" 1 "$cli" --demo current --timeout "$bad" info
done
check demo-kind 1 "$cli" --demo v9 info
check no-command 1 "$cli"

# After a second without an adaptor or a controller, it says what it is waiting for.
check waits-for-controller 3 "$cli" --demo none --timeout 2 info
expect waits-for-controller 'waiting up to 1 s for the controller to answer' "$work/err"
check waits-quietly 3 "$cli" --demo none --timeout 2 --quiet info
grep -q waiting "$work/err" && { echo "FAIL waits-quietly: a note despite --quiet"; failures=$((failures + 1)); }
check waits-for-adaptor 2 "$cli" --adaptor /nonexistent/hidraw --timeout 2 info
expect waits-for-adaptor 'waiting up to 1 s for the programming adaptor' "$work/err"

# diff: a factory controller matches the defaults; a preset against it lists only its own fields,
# curves as point lists; --exit-code tells a difference by exit 9; files compare with each other.
check diff-factory 0 "$cli" --demo current diff --exit-code
[ ! -s "$work/out" ] || { echo "FAIL diff-factory: differences listed"; cat "$work/out"; failures=$((failures + 1)); }
check diff-preset 0 "$cli" --demo current diff preset:Drift controller
expect diff-preset '^dragBrake: 0% -> 10%(\*)$' "$work/out"
[ "$(wc -l <"$work/out")" = 10 ] || { echo "FAIL diff-preset: not 10 lines"; cat "$work/out"; failures=$((failures + 1)); }
check diff-preset-exit 9 "$cli" --demo current diff --exit-code preset:Drift
check diff-v1 0 "$cli" --demo v1-11 diff
check file-drift 0 "$cli" file preset Drift "$work/drift.DATA"
check file-to-json 0 "$cli" file to-json "$work/drift.DATA" "$work/drift.json"
python3 - "$work/drift.json" <<'PY' || failures=$((failures + 1))
import json, sys
path = sys.argv[1]
d = json.load(open(path))
d["curves"]["brake"] = [[0, 0], [30, 60], [100, 100]]
json.dump(d, open(path, "w"))
PY
check diff-files 0 "$cli" diff "$work/drift.DATA" "$work/drift.json"
expect diff-files '^brakeCurvePoints: (0,0) (100,100) -> (0,0) (30,60) (100,100)$' "$work/out"
[ "$(wc -l <"$work/out")" = 1 ] || { echo "FAIL diff-files: not one line"; cat "$work/out"; failures=$((failures + 1)); }
check diff-json 0 "$cli" diff --json defaults "$work/drift.DATA"
python3 - "$work/out" <<'PY' || failures=$((failures + 1))
import json, sys
d = json.load(open(sys.argv[1]))
assert d["a"] == "defaults" and len(d["differences"]) >= 10, d
assert {"name": "dragBrake", "caption": "DRAG BRAKE", "a": "10%(*)", "b": "0%"} in d["differences"], d
PY
check diff-bad-file 5 "$cli" diff "$data/bad.xup" defaults
check diff-mixed 1 "$cli" --demo v1-11 diff preset:Drift controller
check diff-unknown-preset 1 "$cli" diff preset:Nope defaults
check diff-no-controller 3 "$cli" --demo none --timeout 2 diff

# No adaptor, no controller, usage.
check info 0 "$cli" --demo current info
expect info 'controller: current, version V3.18_231021' "$work/out"
check no-controller 3 "$cli" --demo none --timeout 2 read
check usage 1 "$cli" frobnicate
expect usage "there is no command \"frobnicate\"" "$work/err"

# log: every read above reported the simulator's one run, so the history holds it once; the sends
# between the reads changed the set-up, not the run.
check log-after-reads 0 "$cli" log
[ "$(grep -c '^20' "$work/out")" = 1 ] || { echo "FAIL log-after-reads: not one run"; cat "$work/out"; failures=$((failures + 1)); }
expect log-after-reads ' V3.18_231021 *7.4 *62 *71 *38000$' "$work/out"
head -1 "$XDG_DATA_HOME/tunerhub/run-log.csv" | grep -q '^date,controller,version,car,minBatteryVoltage_V,' ||
    { echo "FAIL log-after-reads: no CSV header"; failures=$((failures + 1)); }
# A kept history of three runs with a damaged line between: printed in order with what changed,
# the damage named on standard error, nothing fatal; needs no adaptor.
mkdir -p "$work/logs/tunerhub"
cp "$data/run-log.csv" "$work/logs/tunerhub/run-log.csv"
XDG_DATA_HOME="$work/logs" check log 0 "$cli" log
[ "$(grep -c '^2024-05-01' "$work/out")" = 3 ] || { echo "FAIL log: not three runs"; cat "$work/out"; failures=$((failures + 1)); }
expect log '^2024-05-01 14:00:00 *V3.18_231021 *7.7 *51 *64 *37000$' "$work/out"
expect log '^    boostTiming: 0deg(\*) -> 10deg$' "$work/out"
expect log '^    boostTiming: 10deg -> 20deg$' "$work/out"
[ "$(sed -n '$p' "$work/out")" = "    boostTiming: 10deg -> 20deg" ] || { echo "FAIL log: not oldest first"; failures=$((failures + 1)); }
expect log 'warning: .*run-log.csv line 4: minBatteryVoltage_V' "$work/err"
XDG_DATA_HOME="$work/logs" check log-last 0 "$cli" log --last 1
[ "$(grep -c '^2024-05-01' "$work/out")" = 1 ] || { echo "FAIL log-last: not one run"; failures=$((failures + 1)); }
expect log-last '^2024-05-01 15:00:00 .*7.3 *60 *79 *47000$' "$work/out"
expect log-last '^    boostTiming: 10deg -> 20deg$' "$work/out"
XDG_DATA_HOME="$work/logs" check log-json 0 "$cli" log --json --last 2
python3 - "$work/out" <<'PY' || failures=$((failures + 1))
import json, sys
runs = json.load(open(sys.argv[1]))
assert [r["date"] for r in runs] == ["2024-05-01 14:30:00", "2024-05-01 15:00:00"], runs
last = runs[1]
assert last["controller"] == "current" and last["version"] == "V3.18_231021" and last["car"] == "", last
assert last["runLog"]["minBatteryVoltage"] == {"value": 73, "text": "7.30V"}, last["runLog"]
assert last["runLog"]["maxMotorRpm"]["value"] == 47, last["runLog"]
assert last["settings"]["boostTiming"] == {"value": 20, "text": "20deg"}, last["settings"]["boostTiming"]
assert last["curves"]["throttle"] == [[0, 0], [100, 100]], last["curves"]
assert last["changes"] == [{"name": "boostTiming", "caption": "BOOST TIMING", "from": "10deg", "to": "20deg"}], last
PY
XDG_DATA_HOME="$work/empty" check log-empty 0 "$cli" log --json
[ "$(tr -d ' \n' <"$work/out")" = "[]" ] || { echo "FAIL log-empty: not an empty list"; failures=$((failures + 1)); }
check log-last-zero 1 "$cli" log --last 0

[ "$failures" = 0 ] && echo "all tunerhub-cli checks passed"
exit "$failures"
