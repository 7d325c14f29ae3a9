#!/bin/sh
# Runs a window test executable. Now and then a virtual display refuses a new
# client; the test program then exits with 75 before any test ran, and only
# then is it started again (twice at most). Every other result stands, so an
# intermittent crash still fails the run.
attempt=1
while :; do
    "$@"
    status=$?
    if [ "$status" -ne 75 ] || [ "$attempt" -ge 3 ]; then
        exit "$status"
    fi
    echo "No display; starting the test again." >&2
    attempt=$((attempt + 1))
    sleep 1
done
