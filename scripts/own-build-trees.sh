#!/usr/bin/env bash
# Run through sudo, the scripts build as root: hand the build trees back to
# the user who called sudo, so that the next run without sudo can use them.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_UID:-}" ] && [ -n "${SUDO_GID:-}" ]; then
  for dir in "$@"; do
    [ -e "$dir" ] && chown -R "$SUDO_UID:$SUDO_GID" "$dir"
  done
fi
exit 0
