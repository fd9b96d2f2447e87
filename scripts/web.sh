#!/usr/bin/env bash
# Installs what is missing, builds the browser edition and serves it on
# http://127.0.0.1:8080/ (this machine only) until stopped with Ctrl+C.
# Once opened, the page works offline: a service worker keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-web.sh
scripts/own-build-trees.sh build-web web/node_modules
echo "ZUN_ST in the browser: http://127.0.0.1:8080/ (Ctrl+C stops it; the browser offers to install it as an app)"
# The page's own server: the content types a browser needs to run the core
# and to offer the page as an app.
exec /usr/bin/node web/serve.mjs build-web/app 8080
