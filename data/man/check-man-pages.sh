#!/bin/sh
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
    # The sections kept in the tree made it into the page.
    for section in "EXIT STATUS" FILES ENVIRONMENT EXAMPLES; do
        if ! man -l "$page" 2>/dev/null | col -b | grep -q "^$section"; then
            echo "$page: no $section section"
            status=1
        fi
    done
done
exit "$status"
