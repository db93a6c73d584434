// The built page served and a browser open for the whole of a test file.
import { dirname, join } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launch, serve } from './browser.mjs';

export const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
export const SITE = join(ROOT, 'build-web', 'site');

// Returns {server, browser}, filled in before the file's first test.
export function servedSite() {
  const state = {};
  before(async () => {
    state.server = await serve(SITE);
    state.browser = await launch();
  });
  after(async () => {
    await state.browser?.close();
    state.server?.stop();
  });
  return state;
}
