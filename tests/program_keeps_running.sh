#!/bin/sh
# The program starts from its resources, keeps running until it is closed, and warns of
# nothing on the way: what it prints is read, and any warning, critical or fatal message fails
# the run.
program="$1"
output=$(QT_MESSAGE_PATTERN='%{type}: %{message}' timeout -s TERM 5 "$program" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 124 ]; then
    echo "The program ended by itself (status $status)."
    exit 1
fi
if printf '%s\n' "$output" | grep -qE '^(warning|critical|fatal): '; then
    echo "The program warned."
    exit 1
fi
