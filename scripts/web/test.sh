#!/usr/bin/env bash
# The browser build played in headless Chromium: builds build-web/ (the
# libraries once, into the cache), installs the test's one npm package, then
# runs web/tests/*.test.mjs. Screenshots land in build-web/shots/.
set -euo pipefail
cd "$(dirname "$0")/../.."
./scripts/web/build.sh
cd web/tests
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --silent
exec node --test --test-reporter=spec ./*.test.mjs
