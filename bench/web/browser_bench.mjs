// The browser build's figures, measured in headless Chromium on the loopback
// address: the download, the time to the first frame from a fresh cache, and
// the mean time the main screen's frame takes (the game's step and drawing)
// with a family of 100. Run after ./run --web has built build-web/:
//   node bench/web/browser_bench.mjs [runs]   (HEARTHLINE_WEB_SITE=folder: another build)
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { GamePage, launch, PHONE, serve } from '../../web/tests/lib/browser.mjs';
import { AGREE, answerOpenDialog, MAIN } from '../../web/tests/lib/screens.mjs';
import { ROOT as root, SITE } from '../../web/tests/lib/site.mjs';

const STOP = 'canvas/uiMain/btnStop';

const runs = Number(process.argv[2] || 5);
// Another build's site folder, to set two builds side by side.
const site = process.env.HEARTHLINE_WEB_SITE || SITE;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// What the page loads: every file but index.html, the same page under a second name.
const files = Object.fromEntries(readdirSync(site).filter((f) => f !== 'index.html')
  .map((f) => [f, statSync(join(site, f)).size]));
const total = Object.values(files).reduce((a, b) => a + b, 0);

const server = await serve(site);
const browser = await launch();
try {
  // A new context each time: nothing cached, nothing stored.
  const firstFrames = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext(PHONE);
    const game = new GamePage(await context.newPage(), { touch: true });
    await game.open(`${server.url}?lang=en`);
    firstFrames.push(await game.page.evaluate(() => window.hlFirstFrameAt));
    await context.close();
  }

  // The family of 100 is grown before the first frame; the agreement is given
  // once beforehand, as a returning player has.
  const context = await browser.newContext(PHONE);
  const game = new GamePage(await context.newPage(), { touch: true });
  await game.open(`${server.url}?lang=en`);
  await game.waitShown(AGREE);
  await game.tap(AGREE);
  await game.waitShown(MAIN);
  await game.persisted();
  await game.open(`${server.url}?lang=en&demo=100&seed=3`);
  await game.waitShown(MAIN);
  // A grown family soon meets its debts; the clock is stopped (the main screen's
  // stop button) once any open dialog is answered, so every frame measured is the
  // main screen's tree and panels, played and drawn, with nothing over them.
  for (let tries = 0; tries < 20 && (await answerOpenDialog(game)); tries++) await game.page.waitForTimeout(1500);
  await game.tap(STOP);
  await game.page.waitForTimeout(500);
  for (let tries = 0; tries < 20 && (await answerOpenDialog(game)); tries++) await game.page.waitForTimeout(1500);
  const frameMs = [];
  for (let i = 0; i < runs; i++) {
    await game.page.waitForTimeout(4000);  // 120 frames: the mean's whole window
    frameMs.push(await game.page.evaluate(() => Module._hl_web_frame_ms()));
  }
  await game.page.screenshot({ path: join(root, 'build-web', 'bench-100-members.png') });
  await context.close();

  console.log(JSON.stringify({
    downloadBytes: total,
    downloadMB: +(total / 1e6).toFixed(2),
    files,
    firstFrameMs: { median: Math.round(median(firstFrames)), all: firstFrames.map(Math.round) },
    mainScreenFrameMs100Members: { median: +median(frameMs).toFixed(2), all: frameMs.map((x) => +x.toFixed(2)) },
  }, null, 2));
} finally {
  await browser.close();
  server.stop();
}
