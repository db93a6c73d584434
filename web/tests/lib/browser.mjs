// Serving the built page on the loopback address and driving it in headless
// Chromium as a player would: taps land where the game draws its buttons.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

// The browser: HEARTHLINE_CHROMIUM, else the first chromium on PATH.
export function chromiumPath() {
  if (process.env.HEARTHLINE_CHROMIUM) return process.env.HEARTHLINE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found && existsSync(found)) return found;
    } catch { /* not this one */ }
  }
  throw new Error('no chromium on PATH (set HEARTHLINE_CHROMIUM)');
}

// Python's static server on a free loopback port; resolves to {url, stop}.
export function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
      { stdio: ['ignore', 'pipe', 'pipe'] });
    let seen = '';
    const onData = (chunk) => {
      seen += chunk;
      const m = /port (\d+)/.exec(seen);
      if (m) resolve({ url: `http://127.0.0.1:${m[1]}/`, stop: () => server.kill('SIGTERM') });
    };
    server.stdout.on('data', onData);
    server.stderr.on('data', onData);
    server.on('exit', (code) => reject(new Error(`the static server stopped (${code}): ${seen}`)));
  });
}

export async function launch() {
  // Without the background-networking flags Chromium keeps calling out to a closed network.
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
  });
}

// A phone in portrait: touch, a small screen and a dense one.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

export class GamePage {
  constructor(page, { touch }) {
    this.page = page;
    this.touch = touch;
    this.errors = [];
    page.on('pageerror', (e) => this.errors.push(e.message));
  }

  async open(url) {
    const started = Date.now();
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.hlFirstFrameAt !== undefined, null, { timeout: 30000 });
    return Date.now() - started;
  }

  shown(path) {
    return this.page.evaluate((p) => Module.ccall('hl_web_shown', 'number', ['string'], [p]) === 1, path);
  }

  text(path) {
    return this.page.evaluate((p) => Module.ccall('hl_web_text', 'string', ['string'], [p]), path);
  }

  async waitShown(path, timeout = 20000) {
    await this.page.waitForFunction((p) => Module.ccall('hl_web_shown', 'number', ['string'], [p]) === 1,
      path, { timeout, polling: 100 });
  }

  // The label's text once it has one.
  async waitText(path, timeout = 10000) {
    const handle = await this.page.waitForFunction((p) => Module.ccall('hl_web_text', 'string', ['string'], [p]),
      path, { timeout, polling: 100 });
    return handle.jsonValue();
  }

  // The page point (CSS pixels) where the node at `path` is drawn.
  async pointOf(path) {
    return this.page.evaluate((p) => {
      const at = Module.ccall('hl_web_point', 'string', ['string'], [p]);
      if (!at) return null;
      const [x, y] = at.split(' ').map(Number);
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return { x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height };
    }, path);
  }

  async tap(path) {
    const at = await this.pointOf(path);
    if (!at) throw new Error(`nothing shown at ${path}`);
    if (this.touch) await this.page.touchscreen.tap(at.x, at.y);
    else await this.page.mouse.click(at.x, at.y);
  }

  // Every browser-storage copy under way has finished.
  async persisted() {
    await this.page.waitForFunction(() => Module.hlPersistIdle() && Module.hlPersisted > 0, null, { timeout: 10000 });
  }
}
