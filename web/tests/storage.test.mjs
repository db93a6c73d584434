// A browser storage that refuses writes (full, or the player's settings): the
// player is told, the family plays on in memory, and the next copy that goes
// through stores it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { GamePage, PHONE } from './lib/browser.mjs';
import { AGREE, FAMILY_NAME, MAIN, PRIVACY } from './lib/screens.mjs';
import { servedSite } from './lib/site.mjs';

const served = servedSite();

test('a refused write is told, and the next one stores the family', async () => {
  const context = await served.browser.newContext(PHONE);
  try {
    // Writes fail while window.hlRefuseWrites is set, as a full storage's do.
    await context.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function(...args) {
        if (window.hlRefuseWrites) throw new DOMException('storage full', 'QuotaExceededError');
        return put.apply(this, args);
      };
    });
    const game = new GamePage(await context.newPage(), { touch: true });
    await game.open(`${served.server.url}?lang=en`);
    await game.page.evaluate(() => { window.hlRefuseWrites = true; });
    await game.waitShown(AGREE);
    await game.tap(AGREE);
    await game.waitShown(MAIN);
    const notice = await game.page.waitForSelector('#notice', { state: 'visible', timeout: 10000 });
    assert.match(await notice.textContent(), /refused the last save/);
    const name = await game.waitText(FAMILY_NAME);

    await game.page.evaluate(() => { window.hlRefuseWrites = false; });
    await game.page.waitForSelector('#notice', { state: 'hidden', timeout: 10000 });  // the next month's save went through
    await game.persisted();
    await game.open(`${served.server.url}?lang=en`);
    await game.waitShown(MAIN);
    assert.equal(await game.shown(PRIVACY), false);
    assert.equal(await game.waitText(FAMILY_NAME), name);
  } finally {
    await context.close();
  }
});
