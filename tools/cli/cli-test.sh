#!/bin/sh
# tunerhub-cli against the simulator: CLI TESTDATA
# The groups below share nothing and each simulated device runs on the real clock, mostly
# waiting; they run side by side, each in a folder of its own.
set -u
cli=$1
data=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0

# The folder and failure count of the group running; set by each group.
dir=$work
failed() {
    failures=$((failures + 1))
}
check() { # NAME EXPECTED-EXIT COMMAND...
    name=$1 expected=$2
    shift 2
    "$@" >"$dir/out" 2>"$dir/err"
    code=$?
    if [ "$code" != "$expected" ]; then
        echo "FAIL $name: exit $code, expected $expected"
        cat "$dir/out" "$dir/err"
        failed
    fi
}
expect() { # NAME TEXT FILE
    if ! grep -q -- "$2" "$3"; then
        echo "FAIL $1: no \"$2\" in:"
        cat "$3"
        failed
    fi
}
refuse() { # NAME TEXT FILE: the text must not be there
    if grep -q -- "$2" "$3"; then
        echo "FAIL $1: \"$2\" in:"
        cat "$3"
        failed
    fi
}
seconds() { # the seconds since the epoch, with tenths
    date +%s.%N | cut -c1-12
}
within() { # NAME LIMIT START: the check that began at START ended within LIMIT seconds
    if ! awk -v now="$(seconds)" -v begun="$3" -v limit="$2" 'BEGIN { exit !(now - begun < limit) }'; then
        echo "FAIL $1: took longer than $2 s"
        failed
    fi
}
# Runs the group given in a folder of its own, in the background; its failures go to a file.
start_group() { # NAME
    (
        dir=$work/$1
        mkdir -p "$dir"
        export XDG_DATA_HOME="$dir/xdg"
        "$1"
        echo "$failures" >"$dir/failures"
    ) &
}

# Reading and changing a current controller: names, option texts, numbers and positions.
settings_group() {
    # read --json: valid JSON holding the simulator's factory settings and run log.
    check read-json 0 "$cli" --demo current read --json
    python3 - "$dir/out" <<'PY' || failed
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
    expect set 'changed runningMode: 0 "Forward/Brake(\*)" -> 2 "Forward/Reverse"' "$dir/out"
    expect set 'changed dragBrake: 10 "10%(\*)" -> 20 "20%"' "$dir/out"
    expect set 'sent and verified' "$dir/out"
    [ "$(grep -c '^changed' "$dir/out")" = 2 ] || { echo "FAIL set: other fields changed"; failed; }
    # The curve types' old spelling still names their linear option.
    check set-old-spelling 0 "$cli" --demo current set boostSlope=Liner 'brakeCurve=Liner(*)' runningMode=#1
    expect set-old-spelling 'sent and verified' "$dir/out"

    # A name or an option that is not there is refused with what is near it, in a line or two,
    # not with every option of the list.
    check set-unknown-name 1 "$cli" --demo current set runMode=1
    expect set-unknown-name 'no setting is called "runMode"; did you mean runningMode' "$dir/err"
    check set-unknown-far-name 1 "$cli" --demo current set frobnicate=1
    expect set-unknown-far-name 'settings: runningMode, reverseSpeed' "$dir/err"
    check set-unknown-option 1 "$cli" --demo current set runningMode=Sideways
    expect set-unknown-option 'its options are Forward/Brake(\*), Forward/Brake/Reverse, Forward/Reverse, or #0' "$dir/err"
    check set-number-out-of-range 1 "$cli" --demo current set dragBrake=150
    expect set-number-out-of-range 'dragBrake has no option "150": its options are 0% … 100% in steps of 1% (default 10%)' "$dir/err"
    expect set-number-out-of-range 'nearest: 100%$' "$dir/err"
    check set-number-between 1 "$cli" --demo current set boostStartRpm=4250
    expect set-number-between 'nearest: 4000rpm or 4500rpm$' "$dir/err"
    refuse set-number-between '"5000rpm"' "$dir/err"
    [ "$(wc -l <"$dir/err")" = 1 ] || { echo "FAIL set-number-between: more than one line"; failed; }

    # A controller that acknowledges but stores something else fails the verify, field by field.
    check verify 4 "$cli" --demo current --demo-misstore set runningMode=#1
    expect verify 'runningMode: sent 1 "Forward/Brake/Reverse", read back 2 "Forward/Reverse"' "$dir/err"

    # An option is its text in any case, with or without "(*)"; a position only as #N. In a list of
    # "1" to "30" a bare 20 is the option "20", at position 19; elsewhere a number names the
    # option with that number, the unit left out or in any case.
    check set-by-text 0 "$cli" --demo current set punchRate1=20 'runningMode=forward/reverse' \
        'turboDelay=0.2s' 'reverseSpeed=25%(*)'
    expect set-by-text 'changed punchRate1: 14 "15(\*)" -> 19 "20"' "$dir/out"
    expect set-by-text 'changed runningMode: 0 "Forward/Brake(\*)" -> 2 "Forward/Reverse"' "$dir/out"
    expect set-by-text 'changed turboDelay: 6 "0.3S(\*)" -> 4 "0.2S"' "$dir/out"
    [ "$(grep -c '^changed' "$dir/out")" = 3 ] || { echo "FAIL set-by-text: not three changes"; failed; }
    check set-position-without-hash 1 "$cli" --demo current set runningMode=2
    expect set-position-without-hash '#2 is Forward/Reverse' "$dir/err"
    check set-position-out-of-range 1 "$cli" --demo current set 'runningMode=#3'
}

# Options by their numbers, presets, and no send when nothing changes.
numbers_group() {
    check set-by-number 0 "$cli" --demo current set dragBrake=20 boostStartRpm=4000 cutoffVoltage=3v \
        turboSlopeOn=30
    expect set-by-number 'changed dragBrake: 10 "10%(\*)" -> 20 "20%"' "$dir/out"
    expect set-by-number 'changed boostStartRpm: 28 "15000rpm(\*)" -> 6 "4000rpm"' "$dir/out"
    expect set-by-number 'changed cutoffVoltage: 1 "Auto(\*)" -> 2 "3.0v"' "$dir/out"
    expect set-by-number 'changed turboSlopeOn: 4 "15deg/0.1S(\*)" -> 9 "30deg/0.1S"' "$dir/out"
    check preset-any-case 0 "$cli" --demo current preset sport
    expect preset-any-case 'sent and verified' "$dir/out"
    check preset-near-name 1 "$cli" preset spor
    expect preset-near-name 'did you mean Sport' "$dir/err"

    # What the controller holds already is not sent again.
    check set-unchanged 0 "$cli" --demo current set punchRate1=15 dragBrake=10%
    expect set-unchanged '^nothing to change' "$dir/out"
    refuse set-unchanged 'sent' "$dir/out"
}

# Settings files: written only under their own names and never over a file without leave; read
# with their reason when refused; sent with a preview.
files_group() {
    check file-preset 0 "$cli" file preset Drift "$dir/drift.DATA"
    check to-json 0 "$cli" file to-json "$dir/drift.DATA" "$dir/drift.json"
    check read-back-file 0 "$cli" file show "$dir/drift.json"
    expect read-back-file '^dragBrake .* 0%$' "$dir/out"

    # A refused file says why, names the file once and never says "Import".
    check write-bad-file 5 "$cli" --demo current write "$data/good.xup"
    expect write-bad-file 'good.xup: the file is .* bytes long; a settings file is exactly 799 bytes' "$dir/err"
    head -c 512 "$dir/drift.DATA" >"$dir/short.DATA"
    check write-short-file 5 "$cli" --demo current write "$dir/short.DATA"
    expect write-short-file 'short.DATA: the file is 512 bytes long' "$dir/err"
    refuse write-short-file 'Import' "$dir/err"
    [ "$(grep -o 'short.DATA' "$dir/err" | wc -l)" = 1 ] || { echo "FAIL write-short-file: the path not once"; failed; }
    check show-missing-file 5 "$cli" file show "$dir/missing.DATA"
    [ "$(grep -o 'missing.DATA' "$dir/err" | wc -l)" = 1 ] || { echo "FAIL show-missing-file: the path not once"; failed; }

    # Only .DATA and .json names are written, and an existing file only with leave.
    check read-to-txt 1 "$cli" --demo current read -o "$dir/notes.txt"
    expect read-to-txt 'settings are written as FILE.DATA or FILE.json' "$dir/err"
    [ ! -e "$dir/notes.txt" ] || { echo "FAIL read-to-txt: notes.txt written"; failed; }
    check read-to-upper-json 0 "$cli" --demo current read -o "$dir/OUT.JSON"
    python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$dir/OUT.JSON" || { echo "FAIL read-to-upper-json: no JSON"; failed; }
    echo keep >"$dir/kept.DATA"
    check read-over-file 5 "$cli" --demo current read -o "$dir/kept.DATA"
    expect read-over-file 'kept.DATA exists and was left as it is; --force replaces it' "$dir/err"
    [ "$(cat "$dir/kept.DATA")" = keep ] || { echo "FAIL read-over-file: replaced"; failed; }
    check read-over-file-forced 0 "$cli" --demo current read --force -o "$dir/kept.DATA"
    [ "$(wc -c <"$dir/kept.DATA")" = 799 ] || { echo "FAIL read-over-file-forced: not replaced"; failed; }
    check file-preset-over-file 5 "$cli" file preset Sport "$dir/drift.DATA"
    # A preset written as a file is that preset: diff finds no difference, curves included (the
    # boost curve once came out in the editor's shape).
    for preset in Modify "Zero Timing" Practice Sport "Stock 10.5T" "Stock 13.5T" "Stock 17.5T" "Buggy&SCT" \
        Crawler Drift; do
        check "file-preset $preset" 0 "$cli" --force file preset "$preset" "$dir/preset.DATA"
        check "file-preset-equals $preset" 0 "$cli" diff --exit-code "$dir/preset.DATA" "preset:$preset"
    done
    # Scripts written when the preset was spelt "Stock17.5T" still name it.
    check file-preset-old-spelling 0 "$cli" file preset stock17.5t "$dir/old.DATA"
    check file-preset-old-spelling-equals 0 "$cli" diff --exit-code "$dir/old.DATA" "preset:Stock 17.5T"
    check to-json-to-data 1 "$cli" file to-json "$dir/drift.DATA" "$dir/other.DATA"
    if command -v script >/dev/null 2>&1; then
        echo keep >"$dir/kept.json"
        printf 'n\n' | script -qec "$cli --demo current read -o $dir/kept.json" /dev/null >"$dir/out" 2>&1
        expect read-asks 'kept.json already exists. Do you want to overwrite it? \[y/N\]' "$dir/out"
        expect read-asks 'nothing was written' "$dir/out"
        [ "$(cat "$dir/kept.json")" = keep ] || { echo "FAIL read-asks: replaced after no"; failed; }
        printf 'y\n' | script -qec "$cli --demo current read -o $dir/kept.json" /dev/null >"$dir/out" 2>&1
        python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$dir/kept.json" || { echo "FAIL read-asks-yes: not replaced"; failed; }
    fi

    # diff: files compare with each other; --json in one object.
    python3 - "$dir/drift.json" <<'PY' || failed
import json, sys
path = sys.argv[1]
d = json.load(open(path))
d["curves"]["brake"] = [[0, 0], [30, 60], [100, 100]]
json.dump(d, open(path, "w"))
PY
    check diff-files 0 "$cli" diff "$dir/drift.DATA" "$dir/drift.json"
    expect diff-files '^brakeCurvePoints: (0,0) (100,100) -> (0,0) (30,60) (100,100)$' "$dir/out"
    [ "$(wc -l <"$dir/out")" = 1 ] || { echo "FAIL diff-files: not one line"; cat "$dir/out"; failed; }
    check diff-json 0 "$cli" diff --json defaults "$dir/drift.DATA"
    python3 - "$dir/out" <<'PY' || failed
import json, sys
d = json.load(open(sys.argv[1]))
assert d["a"] == "defaults" and len(d["differences"]) >= 10, d
assert {"name": "dragBrake", "caption": "DRAG BRAKE", "a": "10%(*)", "b": "0%"} in d["differences"], d
PY
    check diff-bad-file 5 "$cli" diff "$data/bad.xup" defaults
    check diff-unknown-preset 1 "$cli" diff preset:Nope defaults
    # No difference: nothing for a script, a word for a person.
    check diff-same-files 0 "$cli" diff "$dir/drift.DATA" "$dir/drift.DATA"
    [ ! -s "$dir/out" ] || { echo "FAIL diff-same-files: printed"; od -c "$dir/out"; failed; }
    if command -v script >/dev/null 2>&1; then
        script -qec "$cli diff $dir/drift.DATA $dir/drift.DATA" /dev/null </dev/null >"$dir/out" 2>&1
        expect diff-same-files-terminal '^no differences' "$dir/out"
    fi
}

# write: a set-up from a file, previewed, asked for on a terminal, sent and verified.
send_files_group() {
    check send-file-preset 0 "$cli" file preset Drift "$dir/drift.DATA"
    check send-to-json 0 "$cli" file to-json "$dir/drift.DATA" "$dir/drift.json"
    # write: an exported set-up (both file forms, the JSON name in any case) goes back onto a
    # factory-fresh controller.
    cp "$dir/drift.json" "$dir/DRIFT2.JSON"
    for f in drift.DATA drift.json DRIFT2.JSON; do
        check "write-$f" 0 "$cli" --demo current write "$dir/$f"
        expect "write-$f" 'changed dragBrake: 10 "10%(\*)" -> 0 "0%"' "$dir/out"
        expect "write-$f" 'sent and verified' "$dir/out"
    done

    # write shows what will change; without a terminal it goes ahead, on one it asks unless --yes.
    check write-preview 0 "$cli" --demo current write "$dir/drift.json"
    expect write-preview 'will change dragBrake: 10 "10%(\*)" -> 0 "0%"' "$dir/out"
    check read-factory 0 "$cli" --demo current read -o "$dir/factory.DATA"
    check write-unchanged 0 "$cli" --demo current write "$dir/factory.DATA"
    expect write-unchanged '^nothing to change' "$dir/out"
    if command -v script >/dev/null 2>&1; then
        printf 'n\n' | script -qec "$cli --demo current write $dir/drift.json" /dev/null >"$dir/out" 2>&1
        expect write-asks 'Send these changes to the controller? \[y/N\]' "$dir/out"
        expect write-asks 'nothing was sent' "$dir/out"
        refuse write-asks 'sent and verified' "$dir/out"
        printf 'y\n' | script -qec "$cli --demo current write $dir/drift.json" /dev/null >"$dir/out" 2>&1
        expect write-asks-yes 'sent and verified' "$dir/out"
        script -qec "$cli --demo current --yes write $dir/drift.json" /dev/null </dev/null >"$dir/out" 2>&1
        expect write-yes 'sent and verified' "$dir/out"
        refuse write-yes 'y/N' "$dir/out"
    fi
}

# First-generation controllers: their own settings names, a JSON text of their own, verify.
v1_group() {
    check file-preset-v1 0 "$cli" file preset Drift "$dir/drift.DATA"
    check v1-read-json 0 "$cli" --demo v1-11 read --json
    python3 - "$dir/out" <<'PY' || failed
import json, sys
d = json.load(open(sys.argv[1]))
assert d["controller"] == "v1" and d["subtype"] == 11, d
s = d["settings"]
assert s["v1RunningMode"] == {"value": 1, "text": "Forward with pause then Reverse(*)"}, s
assert s["v1BecVoltage"] == {"value": 0, "text": "6.0V(*)"}, s
PY
    check v1-set 0 "$cli" --demo v1-10 set v1RunningMode=#0 'v1DragBrake=12%'
    expect v1-set 'changed v1RunningMode: 1 "Forward with pause then Reverse(\*)" -> 0 "Forward w/o Reverse"' "$dir/out"
    expect v1-set 'changed v1DragBrake: 0 "0%(\*)" -> 3 "12%"' "$dir/out"
    [ "$(grep -c '^changed' "$dir/out")" = 2 ] || { echo "FAIL v1-set: other fields changed"; failed; }
    check v1-set-no-bec 1 "$cli" --demo v1-10 set v1BecVoltage=8.4V
    expect v1-set-no-bec 'this controller has no setting v1BecVoltage' "$dir/err"
    check v1-verify 4 "$cli" --demo v1-11 --demo-misstore set v1DragBrake=#1
    expect v1-verify 'v1DragBrake: sent 1 "4%", read back 2 "8%"' "$dir/err"
    check v1-export 0 "$cli" --demo v1-11 read -o "$dir/v1.json"
    sed -e 's/"v1BrakePercent": {"value": 4, "text": "50%(\*)"}/"v1BrakePercent": {"value": 8}/' \
        -e 's/"v1BecVoltage": {"value": 0, "text": "6.0V(\*)"}/"v1BecVoltage": {"value": 1}/' "$dir/v1.json" >"$dir/v1-race.json"
    check v1-write 0 "$cli" --demo v1-11 write "$dir/v1-race.json"
    expect v1-write 'changed v1BrakePercent: 4 "50%(\*)" -> 8 "100%"' "$dir/out"
    expect v1-write 'changed v1BecVoltage: 0 "6.0V(\*)" -> 1 "8.4V"' "$dir/out"
    check v1-export-data 1 "$cli" --demo v1-11 read -o "$dir/v1.DATA"
    check v1-write-data 1 "$cli" --demo v1-11 write "$dir/drift.DATA"
    expect v1-write-data 'a first-generation controller answers' "$dir/err"
    check current-write-v1 1 "$cli" --demo current write "$dir/v1-race.json"
    check v1-preset 1 "$cli" --demo v1-10 preset Drift
    check diff-v1 0 "$cli" --demo v1-11 diff
    check diff-mixed 1 "$cli" --demo v1-11 diff preset:Drift controller
}

# flash: a good image completes after a backup; a bad one is refused before anything is sent, an
# image for the other device at once with the command that fits.
flash_group() {
    check flash 0 "$cli" --demo current flash "$data/good.xup"
    expect flash 'firmware updated' "$dir/out"
    ls "$XDG_DATA_HOME"/tunerhub/backups/*_V3.18_231021.DATA >/dev/null 2>&1 || { echo "FAIL flash: no .DATA backup"; failed; }
    ls "$XDG_DATA_HOME"/tunerhub/backups/*_V3.18_231021.json >/dev/null 2>&1 || { echo "FAIL flash: no .json backup"; failed; }
    check flash-bad 5 "$cli" --demo current flash "$data/bad.xup"
    expect flash-bad 'nothing was sent' "$dir/err"
    [ "$(grep -o 'bad.xup' "$dir/err" | wc -l)" = 1 ] || { echo "FAIL flash-bad: the path not once"; failed; }
    begun=$(seconds)
    check flash-box-image 5 "$cli" --demo current flash "$data/good.xut"
    expect flash-box-image 'it is an LCD programme box image; to update the box, run: tunerhub-cli flash --lcd' "$dir/err"
    within flash-box-image 5 "$begun"
    check flash-lcd-controller-image 5 "$cli" --demo lcd flash --lcd "$data/good.xup"
    expect flash-lcd-controller-image 'flash without --lcd' "$dir/err"
    check flash-lcd 0 "$cli" --demo lcd flash --lcd "$data/good.xut"
    # Without --lcd, a box behind the adaptor is named at once, not awaited as a controller.
    begun=$(seconds)
    check flash-box-without-lcd 3 "$cli" --demo lcd flash "$data/good.xup"
    expect flash-box-without-lcd 'an LCD programme box is connected, not a controller' "$dir/err"
    within flash-box-without-lcd 4 "$begun"
    # A first-generation controller that answers with 15 bytes takes block images, not records.
    check flash-hgm-v1-15 0 "$cli" --demo v1-10-15 flash "$data/good.hgm"
    expect flash-hgm-v1-15 'firmware updated' "$dir/out"
    check flash-xup-on-v1-15 5 "$cli" --demo v1-10-15 flash "$data/good.xup"
    expect flash-xup-on-v1-15 'nothing was sent' "$dir/err"

}

# The backup before an update, and the update's progress through a pipe.
backup_group() {
    # A backup that cannot be written stops the update unless --no-backup.
    : >"$dir/file"
    XDG_DATA_HOME="$dir/file" check flash-no-backup-folder 5 "$cli" --demo current flash "$data/good.xup"
    expect flash-no-backup-folder 'the update was not started' "$dir/err"
    XDG_DATA_HOME="$dir/file" check flash-without-backup 0 "$cli" --demo current --no-backup flash "$data/good.xup"

    # Piped, the progress arrives as it happens, rising, before the update ends.
    python3 - "$cli" "$data/good.xup" <<'PY' || failed
import subprocess, sys, time
cli, image = sys.argv[1], sys.argv[2]
run = subprocess.Popen([cli, "--demo", "current", "--no-backup", "flash", image], stdout=subprocess.PIPE, text=True)
lines = []
for line in run.stdout:
    lines.append((time.monotonic(), line.strip()))
run.wait()
percents = [(t, int(text[:-1])) for t, text in lines if text.endswith("%")]
assert run.returncode == 0 and lines[-1][1] == "firmware updated", lines
assert len(percents) >= 2 and [p for _, p in percents] == sorted(p for _, p in percents), lines
assert lines[-1][0] - percents[0][0] > 0.3, ("the progress came all at the end", lines)
PY
}

# Waiting: without an adaptor nothing is awaited unless --wait; a controller is awaited with a word
# after a second.
waiting_group() {
    check waits-for-controller 3 "$cli" --demo none --timeout 2 info
    expect waits-for-controller 'waiting up to 1 s for the controller to answer' "$dir/err"
    check waits-quietly 3 "$cli" --demo none --timeout 2 --quiet info
    refuse waits-quietly waiting "$dir/err"
    begun=$(seconds)
    check no-adaptor-at-once 2 "$cli" --adaptor /nonexistent/hidraw read
    expect no-adaptor-at-once 'no programming adaptor is plugged in at /nonexistent/hidraw' "$dir/err"
    within no-adaptor-at-once 2 "$begun"
    check waits-for-adaptor 2 "$cli" --adaptor /nonexistent/hidraw --wait 2 info
    expect waits-for-adaptor 'waiting up to 1 s for the programming adaptor to be plugged in' "$dir/err"
    # Without the simulator: where `list` finds no adaptor, `read` says the same at once.
    "$cli" list >"$dir/list" 2>&1
    if grep -q 'no programming adaptor is plugged in' "$dir/list"; then
        check no-adaptor-like-list 2 "$cli" read
        expect no-adaptor-like-list "$(sed 's/^tunerhub-cli: //' "$dir/list")" "$dir/err"
    else
        echo "note: an adaptor is plugged in here; the check without one is left out"
    fi
    check diff-no-controller 3 "$cli" --demo none --timeout 2 diff
    check no-controller 3 "$cli" --demo none --timeout 2 read

    # diff: a factory controller matches the defaults; a preset against it lists only its own
    # fields, curves as point lists; --exit-code tells a difference by exit 9.
    check diff-factory 0 "$cli" --demo current diff --exit-code
    [ ! -s "$dir/out" ] || { echo "FAIL diff-factory: differences listed"; cat "$dir/out"; failed; }
    check diff-preset 0 "$cli" --demo current diff preset:Drift controller
    expect diff-preset '^dragBrake: 0% -> 10%(\*)$' "$dir/out"
    [ "$(wc -l <"$dir/out")" = 10 ] || { echo "FAIL diff-preset: not 10 lines"; cat "$dir/out"; failed; }
    check diff-preset-exit 9 "$cli" --demo current diff --exit-code preset:Drift
}

# The command line itself: help, version, numbers checked, mistakes.
usage_group() {
    # presets: every preset with what it changes.
    check presets 0 "$cli" presets
    expect presets '^Sport$' "$dir/out"
    expect presets '^Drift$' "$dir/out"
    expect presets '^  dragBrake: ' "$dir/out"

    # Help on standard output with status 0, for the program and each command; the version.
    check help 0 "$cli" --help
    expect help 'Subcommands:' "$dir/out"
    expect help "--wait SECONDS" "$dir/out"
    [ -s "$dir/err" ] && { echo "FAIL help: wrote to standard error"; failed; }
    check set-help 0 "$cli" set --help
    expect set-help 'NAME=OPTION' "$dir/out"
    check file-help 0 "$cli" file to-json --help
    check version 0 "$cli" --version
    expect version '^tunerhub-cli [0-9][0-9.]*$' "$dir/out"
    check options-after-command 0 "$cli" info --demo current --timeout 3
    check info 0 "$cli" --demo current info
    expect info 'controller: current, version V3.18_231021' "$dir/out"

    # Numbers are checked, not guessed; every demo kind the core lists is taken.
    for bad in 0 ten 2x -1; do
        check "timeout-$bad" 1 "$cli" --demo current --timeout "$bad" info
        check "wait-$bad" 1 "$cli" --demo current --wait "$bad" info
    done
    check demo-kind 1 "$cli" --demo v9 info
    for kind in $("$cli" __complete demo-kinds); do
        check "demo-kind-$kind" 0 "$cli" --demo "$kind" presets
    done
    check no-command 1 "$cli"
    check usage 1 "$cli" frobnicate
    expect usage "there is no command \"frobnicate\"" "$dir/err"
}

# The run-log history: two reads of the simulator's one run keep it once; a kept history with a
# damaged line prints in order with what changed, the damage named, nothing fatal, no adaptor.
log_group() {
    check log-read 0 "$cli" --demo current read -o "$dir/first.DATA"
    check log-read-again 0 "$cli" --demo current read -o "$dir/second.DATA"
    check log-after-reads 0 "$cli" log
    [ "$(grep -c '^20' "$dir/out")" = 1 ] || { echo "FAIL log-after-reads: not one run"; cat "$dir/out"; failed; }
    expect log-after-reads ' V3.18_231021 *7.4 *62 *71 *38000$' "$dir/out"
    head -1 "$XDG_DATA_HOME/tunerhub/run-log.csv" | grep -q '^date,controller,version,car,minBatteryVoltage_V,' ||
        { echo "FAIL log-after-reads: no CSV header"; failed; }
    mkdir -p "$dir/logs/tunerhub"
    cp "$data/run-log.csv" "$dir/logs/tunerhub/run-log.csv"
    XDG_DATA_HOME="$dir/logs" check log 0 "$cli" log
    [ "$(grep -c '^2024-05-01' "$dir/out")" = 3 ] || { echo "FAIL log: not three runs"; cat "$dir/out"; failed; }
    expect log '^2024-05-01 14:00:00 *V3.18_231021 *7.7 *51 *64 *37000$' "$dir/out"
    expect log '^    boostTiming: 0deg(\*) -> 10deg$' "$dir/out"
    expect log '^    boostTiming: 10deg -> 20deg$' "$dir/out"
    [ "$(sed -n '$p' "$dir/out")" = "    boostTiming: 10deg -> 20deg" ] || { echo "FAIL log: not oldest first"; failed; }
    expect log 'warning: .*run-log.csv line 4: minBatteryVoltage_V' "$dir/err"
    XDG_DATA_HOME="$dir/logs" check log-last 0 "$cli" log --last 1
    [ "$(grep -c '^2024-05-01' "$dir/out")" = 1 ] || { echo "FAIL log-last: not one run"; failed; }
    expect log-last '^2024-05-01 15:00:00 .*7.3 *60 *79 *47000$' "$dir/out"
    expect log-last '^    boostTiming: 10deg -> 20deg$' "$dir/out"
    XDG_DATA_HOME="$dir/logs" check log-json 0 "$cli" log --json --last 2
    python3 - "$dir/out" <<'PY' || failed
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
    XDG_DATA_HOME="$dir/empty" check log-empty 0 "$cli" log --json
    [ "$(tr -d ' \n' <"$dir/out")" = "[]" ] || { echo "FAIL log-empty: not an empty list"; failed; }
    check log-last-zero 1 "$cli" log --last 0
}

# file set: a file changed without a controller, its readable copy in step, its notes kept.
file_set_group() {
    check set-file-preset 0 "$cli" file preset Drift "$dir/car2.DATA"
    # Without a terminal an existing file is replaced only with --force.
    check set-file-unforced 5 "$cli" file set "$dir/car2.DATA" dragBrake=20%
    expect set-file-unforced 'car2.DATA exists and was left as it is; --force replaces it' "$dir/err"
    check set-file-to-json 0 "$cli" file to-json "$dir/car2.DATA" "$dir/car2.json"
    python3 - "$dir/car2.json" <<'PY' || failed
import json, sys
path = sys.argv[1]
d = json.load(open(path))
d = {"format": d["format"], "car": "Buggy 2", "notes": "Loose track", **{k: v for k, v in d.items() if k != "format"}}
json.dump(d, open(path, "w"))
PY
    check set-file 0 "$cli" --force file set "$dir/car2.DATA" dragBrake=20% punchRate1=#4
    expect set-file '^will change dragBrake' "$dir/out"
    check set-file-show 0 "$cli" file show "$dir/car2.DATA"
    expect set-file-show '^dragBrake .* 20%$' "$dir/out"
    check set-file-copy 0 "$cli" diff --exit-code "$dir/car2.DATA" "$dir/car2.json"
    python3 - "$dir/car2.json" <<'PY' || failed
import json, sys
d = json.load(open(sys.argv[1]))
assert d["car"] == "Buggy 2" and d["notes"] == "Loose track", d
assert d["settings"]["dragBrake"]["text"] == "20%", d["settings"]["dragBrake"]
PY
    # The same option-text rules as set: a wrong option names the choices, a wrong name the nearest.
    check set-file-bad-option 1 "$cli" --force file set "$dir/car2.DATA" dragBrake=nonsense
    expect set-file-bad-option 'dragBrake has no option "nonsense"' "$dir/err"
    check set-file-bad-name 1 "$cli" --force file set "$dir/car2.DATA" dragbrak=20%
    expect set-file-bad-name 'did you mean dragBrake' "$dir/err"
    check set-file-v1-setting 1 "$cli" --force file set "$dir/car2.DATA" v1DragBrake=0%
    check set-file-nothing 0 "$cli" --force file set "$dir/car2.DATA" dragBrake=20%
    expect set-file-nothing 'nothing to change' "$dir/out"
    head -c 500 "$dir/car2.DATA" >"$dir/short.DATA"
    check set-file-short 5 "$cli" --force file set "$dir/short.DATA" dragBrake=0%
    expect set-file-short 'short.DATA: the file is 500 bytes long' "$dir/err"
    if command -v script >/dev/null 2>&1; then
        before=$(od -An -tx1 "$dir/car2.DATA" | tr -d ' \n')
        printf 'n\n' | script -qec "$cli file set $dir/car2.DATA dragBrake=0%" /dev/null >"$dir/out" 2>&1
        expect set-file-asks 'car2.DATA and car2.json already exist. Do you want to overwrite them? \[y/N\]' "$dir/out"
        [ "$(od -An -tx1 "$dir/car2.DATA" | tr -d ' \n')" = "$before" ] || { echo "FAIL set-file-asks: replaced after no"; failed; }
    fi
}

groups="settings_group numbers_group files_group file_set_group send_files_group v1_group flash_group backup_group waiting_group
    usage_group log_group"
for group in $groups; do
    start_group "$group"
done
wait
groups="settings_group numbers_group files_group file_set_group send_files_group v1_group flash_group backup_group waiting_group
    usage_group log_group"
for group in $groups; do
    if [ -f "$work/$group/failures" ]; then
        failures=$((failures + $(cat "$work/$group/failures")))
    else
        echo "FAIL $group: did not finish"
        failures=$((failures + 1))
    fi
done

[ "$failures" = 0 ] && echo "all tunerhub-cli checks passed"
exit "$failures"
