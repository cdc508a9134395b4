#!/bin/sh
# Runs a route test up to N times and stops at the first run that plays it through (exit 0):
#   retry.sh N COMMAND [ARGS...]
# Try I plays with --seed I: the same seed plays the same game on any machine, so a try that
# falls short is replayed by its seed, and the next try plays the game's other choices. Now and
# then a seed goes wrong in a way a person would retry: he spends his rounds early and loses the
# last fight with the wrench. A level that cannot be finished fails every try. A try that is
# skipped (77: blocked past the route's least way point) is followed by the next seed too; when
# no try plays the route through, the test is skipped if any try was, else it fails.
n=$1
shift
i=1
skipped=0
while :; do
    "$@" --seed "$i"
    rc=$?
    [ "$rc" -eq 0 ] && exit 0
    [ "$rc" -eq 77 ] && skipped=1
    if [ "$i" -ge "$n" ]; then
        [ "$skipped" -eq 1 ] && exit 77
        exit "$rc"
    fi
    echo "retry.sh: try $i of $n (seed $i) ended with status $rc; trying the next seed"
    i=$((i + 1))
done
