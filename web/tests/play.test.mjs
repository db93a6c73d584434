// The browser game played as a person plays it: the privacy panel, the new
// family, an event answered, and the family still there after a reload; in
// each language, by touch on a phone and by mouse on a desktop browser.
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { GamePage, PHONE } from './lib/browser.mjs';
import { servedSite, SITE } from './lib/site.mjs';
import { AGREE, CONFIRMS, DATE, EVENT, FAMILY_NAME, firstShown, MAIN, OPTIONS, PRIVACY } from './lib/screens.mjs';

const shots = join(SITE, '..', 'shots');
mkdirSync(shots, { recursive: true });

// "d.m.yyyy" on the main screen, as a number that grows with the date.
function dayOf(text) {
  const m = /(\d+)\D+(\d+)\D+(\d{4})/.exec(text);
  assert.ok(m, `no date in "${text}"`);
  return Number(m[3]) * 10000 + Number(m[2]) * 100 + Number(m[1]);
}

const served = servedSite();

test('the whole download stays within 15 MB', () => {
  // Counted as the page loads it, every file but the index (the page itself, again).
  const total = readdirSync(SITE).filter((f) => f !== 'index.html')
    .reduce((sum, f) => sum + statSync(join(SITE, f)).size, 0);
  assert.ok(total <= 15e6, `${(total / 1e6).toFixed(2)} MB`);
});

const RUNS = [
  { lang: 'cn', touch: false, context: { viewport: { width: 1280, height: 800 } } },
  { lang: 'fcn', touch: true, context: PHONE },
  { lang: 'en', touch: true, context: PHONE },
];

for (const run of RUNS) {
  describe(`a new family in ${run.lang} (${run.touch ? 'touch' : 'mouse'})`, () => {
    let game;
    const shot = (name) => game.page.screenshot({ path: join(shots, `${run.lang}-${name}.png`) });
    before(async () => {
      const context = await served.browser.newContext(run.context);
      game = new GamePage(await context.newPage(), { touch: run.touch });
      await game.open(`${served.server.url}?lang=${run.lang}&seed=7`);
    });
    after(() => game.page.context().close());

    test('the privacy panel asks first, and agreeing opens the family', async () => {
      await game.waitShown(AGREE);
      await shot('1-privacy');
      await game.tap(AGREE);
      await game.waitShown(MAIN);
      assert.equal(await game.shown(PRIVACY), false);
      assert.notEqual(await game.waitText(FAMILY_NAME), '');
      await shot('2-main');
    });

    test('an event comes and is answered by tapping its first option', async () => {
      await game.waitShown(EVENT, 60000);
      await game.page.waitForTimeout(800);  // the options pop in one by one
      await shot('3-event');
      const option = await firstShown(game, OPTIONS);
      assert.ok(option, 'the event dialog shows no option');
      await game.tap(option);
      // The answer closes the dialog; a result, when the event has one, is confirmed.
      await game.page.waitForFunction((p) => Module.ccall('hl_web_shown', 'number', ['string'], [p]) === 0,
        EVENT, { timeout: 10000, polling: 100 });
      await game.page.waitForTimeout(1500);
      const confirm = await firstShown(game, CONFIRMS);
      if (confirm) {
        await shot('4-result');
        await game.tap(confirm);
      }
    });

    test('a reload finds the family where it was', async () => {
      // A month later, so the date that was saved is past the first days.
      await game.page.waitForTimeout(1500);
      const name = await game.text(FAMILY_NAME);
      await game.persisted();
      const saved = dayOf(await game.text(DATE));
      assert.ok(saved > 19900101, `the clock never ran (${saved})`);
      // Without the seed: a family made anew would not come out the same.
      await game.open(`${served.server.url}?lang=${run.lang}`);
      await game.waitShown(MAIN);
      assert.equal(await game.shown(PRIVACY), false, 'the agreement was asked again');
      assert.equal(await game.waitText(FAMILY_NAME), name);
      const reloaded = dayOf(await game.waitText(DATE));
      // The date is kept at each month's end: at most a month is played again.
      assert.ok(reloaded >= saved - 100, `saved ${saved}, reloaded ${reloaded}`);
      await shot('5-reloaded');
      assert.deepEqual(game.errors, []);
    });
  });
}

test('a second tab is told the family is open in the first, and does not start', async () => {
  const context = await served.browser.newContext(PHONE);
  try {
    const first = new GamePage(await context.newPage(), { touch: true });
    await first.open(`${served.server.url}?lang=en`);
    const second = await context.newPage();
    await second.goto(`${served.server.url}?lang=en`);
    const message = await second.waitForSelector('#message', { state: 'visible', timeout: 15000 });
    assert.match(await message.textContent(), /already open in another tab/);
    assert.equal(await second.evaluate(() => window.hlFirstFrameAt), undefined);
  } finally {
    await context.close();
  }
});
