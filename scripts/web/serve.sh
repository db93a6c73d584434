#!/usr/bin/env bash
# Serves build-web/site/ on the loopback address with Python's static server.
# The port: the first argument, else HEARTHLINE_WEB_PORT, else 8030.
set -euo pipefail
cd "$(dirname "$0")/../.."
port="${1:-${HEARTHLINE_WEB_PORT:-8030}}"
[ -f build-web/site/index.html ] || { echo "build-web/site is not built: run ./run --web" >&2; exit 1; }
echo "Hearthline: http://127.0.0.1:$port/ (Ctrl+C stops the server)" >&2
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
