#!/usr/bin/env bash
# Each manual page given renders without a single warning from man and groff.
# Usage: check-man-pages.sh PAGE...
status=0
for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "$page:"
        echo "$warnings"
        status=1
    fi
    # The sections kept in the tree made it into the page; the command line's also lists the
    # settings, written from the tables as it was built.
    sections=("EXIT STATUS" FILES ENVIRONMENT EXAMPLES)
    case $page in
    *tunerhub-cli*) sections+=(SETTINGS) ;;
    esac
    for section in "${sections[@]}"; do
        if ! man -l "$page" 2>/dev/null | col -b | grep -q "^$section"; then
            echo "$page: no $section section"
            status=1
        fi
    done
    case $page in
    *tunerhub-cli*)
        text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
        for line in "DRAG BRAKE: 0% … 100% in steps of 1% (default 10%)" "v1BecVoltage" \
            "BEC: 6.0V(*), 8.4V"; do
            if ! grep -qF -- "$line" <<<"$text"; then
                echo "$page: no \"$line\" in SETTINGS"
                status=1
            fi
        done
        ;;
    esac
done
exit "$status"
