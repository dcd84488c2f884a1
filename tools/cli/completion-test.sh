#!/usr/bin/env bash
# The bash completion of tunerhub-cli, driven as bash drives it: COMP_WORDS split at spaces and
# at '=', COMP_CWORD the word under the cursor. Usage: completion-test.sh CLI COMPLETION-SCRIPT
set -u
cli=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The completion asks the program by the name typed, as the shell finds it.
mkdir "$work/bin"
ln -s "$(realpath "$cli")" "$work/bin/tunerhub-cli"
PATH="$work/bin:$PATH"
# shellcheck source=/dev/null
source "$script"
failures=0

# offers NAME "EXPECTED..." WORD...: completing the last WORD offers exactly EXPECTED (sorted,
# separated by '|').
offers() {
    local name=$1 expected=$2
    shift 2
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _tunerhub_cli
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd '|')
    expected=$(tr '|' '\n' <<<"$expected" | LC_ALL=C sort | paste -sd '|')
    if [ "$got" != "$expected" ]; then
        echo "FAIL $name: offered \"$got\", expected \"$expected\""
        failures=$((failures + 1))
    fi
}

mkdir "$work/files"
cd "$work/files" || exit 1
mkdir sub
touch race.DATA race.json image.xup box.xut notes.txt

offers commands 'preset|presets' tunerhub-cli pre
offers commands-after-options 'read' tunerhub-cli --demo current --timeout 3 re
offers demo-kinds 'v1-10|v1-10-15|v1-11' tunerhub-cli --demo v1
offers global-options '--quiet' tunerhub-cli --qu
offers global-options-new '--force' tunerhub-cli --fo
offers wait-takes-a-number '' tunerhub-cli --wait ''
offers commands-after-wait 'read' tunerhub-cli --wait 30 re
offers all-demo-kinds 'current|lcd|none|v1-10|v1-10-15|v1-11' tunerhub-cli --demo ''
offers read-options '--json' tunerhub-cli read --js
offers flash-options '--lcd' tunerhub-cli flash --l
offers log-options '--json' tunerhub-cli log --js
offers log-last '--last' tunerhub-cli log --json --la
offers log-command 'log' tunerhub-cli lo
offers setting-names 'dragBrake=' tunerhub-cli set dragB
offers v1-setting-names 'v1DragBrake=' tunerhub-cli set v1Drag
offers option-texts 'Forward/Brake\(\*\)|Forward/Brake/Reverse|Forward/Reverse' tunerhub-cli set runningMode =
offers option-texts-any-case 'Forward/Brake\(\*\)|Forward/Brake/Reverse' tunerhub-cli set runningMode = forward/brake
offers option-texts-after-others 'Forward/Reverse' tunerhub-cli --demo current set dragBrake = 20% runningMode = forward/r
offers option-text-with-spaces '105\ degree\ Celsius\(\*\)' tunerhub-cli set escOverheatProtection = 105
offers second-setting 'dragBrake=' tunerhub-cli set runningMode = Forward/Reverse dragB
offers preset-names 'Sport|Stock\ 10.5T|Stock\ 13.5T|Stock\ 17.5T' tunerhub-cli preset s
offers write-files 'race.DATA|race.json|sub/' tunerhub-cli write ''
offers flash-files 'box.xut|image.xup|sub/' tunerhub-cli flash ''
offers output-files 'race.DATA|race.json|sub/' tunerhub-cli read -o ''
offers file-commands 'to-json' tunerhub-cli file to
offers file-set-command 'set' tunerhub-cli file se
offers file-set-file 'race.DATA|race.json|sub/' tunerhub-cli file set ''
offers file-set-setting 'dragBrake=' tunerhub-cli file set race.DATA dragB
offers file-to-json-source 'race.DATA|sub/' tunerhub-cli file to-json ''
offers file-to-json-target 'race.json|sub/' tunerhub-cli file to-json race.DATA ''
offers file-preset-name 'Drift' tunerhub-cli file preset dr
offers file-preset-file 'race.DATA|race.json|sub/' tunerhub-cli file preset Drift ''
offers diff-command 'diff' tunerhub-cli di
offers diff-options '--exit-code' tunerhub-cli diff --ex
offers diff-sides 'controller|defaults|preset:|race.DATA|race.json|sub/' tunerhub-cli diff ''
offers diff-side-words 'controller' tunerhub-cli diff defaults co
offers diff-preset-names 'Sport|Stock\ 10.5T|Stock\ 13.5T|Stock\ 17.5T' tunerhub-cli diff preset : s
offers diff-after-two-sides '' tunerhub-cli diff defaults controller ''
offers diff-after-a-preset 'controller' tunerhub-cli diff preset : Sport co
offers nothing-after-write-file '' tunerhub-cli write race.json ''

[ "$failures" = 0 ] && echo "all completion checks passed"
exit "$failures"
