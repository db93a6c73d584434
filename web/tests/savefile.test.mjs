// A save carried as a file: downloaded from one browser, uploaded into another
// whose storage is empty, the same family plays on; a damaged file is refused
// with its reason and replaces nothing.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { GamePage, PHONE } from './lib/browser.mjs';
import { servedSite } from './lib/site.mjs';
import { AGREE, DATE, FAMILY_NAME, MAIN, PRIVACY } from './lib/screens.mjs';


const served = servedSite();

async function newGame(url) {
  const context = await served.browser.newContext({ ...PHONE, acceptDownloads: true });
  const game = new GamePage(await context.newPage(), { touch: true });
  await game.open(url);
  return game;
}

async function openMenu(game) {
  await game.page.tap('#menuButton');
  await game.page.waitForSelector('#menu button', { state: 'visible' });
}

describe('a save file', () => {
  let first, saved;
  before(async () => {
    first = await newGame(`${served.server.url}?lang=en&seed=11`);
    await first.waitShown(AGREE);
    await first.tap(AGREE);
    await first.waitShown(MAIN);
    await first.page.waitForTimeout(2000);  // a month or two of the family's life
    await first.persisted();
  });
  after(() => first.page.context().close());

  test('downloads the family as one file', async () => {
    await openMenu(first);
    const [download] = await Promise.all([first.page.waitForEvent('download'), first.page.tap('#download')]);
    assert.equal(download.suggestedFilename(), 'hearthline-save.json');
    saved = join(tmpdir(), `hearthline-save-${process.pid}.json`);
    await download.saveAs(saved);
    const bundle = JSON.parse(readFileSync(saved, 'utf8'));
    assert.equal(bundle.format, 'hearthline-save');
    for (const f of ['roletreedata1.json', 'prefs.sqlite3']) assert.ok(bundle.files[f], `${f} is in the file`);
  });

  test('uploaded into an empty browser, brings the family back', async () => {
    const name = await first.waitText(FAMILY_NAME);
    await first.page.waitForTimeout(200);
    const second = await newGame(`${served.server.url}?lang=en&seed=99`);
    try {
      await second.waitShown(AGREE);  // a browser that has never played
      await openMenu(second);
      second.page.once('dialog', (d) => d.accept());
      await second.page.setInputFiles('#uploadFile', saved);
      await second.page.waitForEvent('load');  // the page starts again on the new files
      await second.page.waitForFunction(() => window.hlFirstFrameAt !== undefined, null, { timeout: 30000 });
      await second.waitShown(MAIN);
      assert.equal(await second.shown(PRIVACY), false);
      assert.equal(await second.waitText(FAMILY_NAME), name);
      assert.notEqual(await second.waitText(DATE), '1.1.1990');
      assert.deepEqual(second.errors, []);
    } finally {
      await second.page.context().close();
    }
  });

  test('that is damaged is refused and the family stays', async () => {
    const bundle = JSON.parse(readFileSync(saved, 'utf8'));
    bundle.files['roletreedata1.json'] = Buffer.from('{"roleTree": [').toString('base64');
    const damaged = join(tmpdir(), `hearthline-damaged-${process.pid}.json`);
    writeFileSync(damaged, JSON.stringify(bundle));
    const name = await first.waitText(FAMILY_NAME);
    await openMenu(first);
    const message = new Promise((resolve) => first.page.once('dialog', (d) => { resolve(d.message()); d.dismiss(); }));
    await first.page.setInputFiles('#uploadFile', damaged);
    assert.match(await message, /roletreedata1\.json is damaged/);
    await first.page.waitForTimeout(1000);
    assert.equal(await first.shown(MAIN), true);
    assert.equal(await first.waitText(FAMILY_NAME), name);
    const files = await first.page.evaluate(() => Module.FS.readdir('/data'));
    assert.ok(files.includes('roletreedata1.json'));
    const kept = await first.page.evaluate(() => Module.FS.readFile('/data/roletreedata1.json', { encoding: 'utf8' }));
    assert.doesNotThrow(() => JSON.parse(kept));
  });
});
