// How long the browser build takes to come up: the page opened afresh (no cache, no saved game) in the same
// headless chromium as make web-test, the cover touched as soon as it asks, N times; prints the bytes
// fetched and the median time from page load to the game's first frame and to the menu's first frame.
// "Fetched" is every body the server sent for the visit, the offline copy's own fetches included (a build
// with one is waited for until its copy is complete, "offline" below).
//   node tools/web/load-time.mjs [--runs 5] [--mbps 20 [--latency 40]] [--gzip] [--site DIR] [--again]
// --mbps throttles the page's network (a phone's line); --gzip serves every file compressed, as many hosts do;
// --site serves another copy of the site (an older build, to compare); --again times the second visit of each
// fresh phone instead of the first (with an offline copy: played from it).
// Needs build-web/site (make web) and the driver (make web-test installs it).
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const top = path.resolve(here, '../..');
const require = createRequire(path.join(top, 'build-web/driver/package.json'));
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const opt = (name, dflt) => { const i = args.indexOf(`--${name}`); return i < 0 ? dflt : Number(args[i + 1]); };
const runs = opt('runs', 5), mbps = opt('mbps', 0), latency = opt('latency', mbps ? 40 : 0);
const gzip = args.includes('--gzip'), again = args.includes('--again');
const site = args.includes('--site') ? path.resolve(args[args.indexOf('--site') + 1]) : undefined;

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const chromiumPath = ['chromium', 'chromium-browser'].map((n) => {
  try { return execFileSync('sh', ['-c', `command -v ${n}`]).toString().trim(); } catch { return ''; }
}).find(Boolean);
if (!chromiumPath) throw new Error('no chromium on PATH (make web installs it)');

const server = await serve(0, { gzip, dir: site });
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: chromiumPath, headless: true, chromiumSandbox: process.getuid() !== 0,
  args: ['--autoplay-policy=document-user-activation-required', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--ignore-gpu-blocklist'],
});
const rows = [];
try {
  // one visit in `context`: the bytes the server sent for it, the first frame, the menu, and (a build with an
  // offline copy) when the copy is complete
  const visit = async (context) => {
    const page = await context.newPage();
    if (mbps) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency,
        downloadThroughput: (mbps * 1e6) / 8, uploadThroughput: (mbps * 1e6) / 8 });
    }
    const sentBefore = server.sent;
    const t0 = Date.now();
    await page.goto(url);
    await page.waitForSelector('#cover.tap #play', { state: 'visible', timeout: 60000 });
    const b = await page.locator('#play').boundingBox();
    await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
    await page.waitForFunction(() => !!(window.Module && Module._tt_web_state) && tinytrek.state().frames > 0,
      null, { timeout: 120000, polling: 20 });
    const first = Date.now() - t0;
    await page.waitForFunction(() => !tinytrek.clip('dark2').exists && tinytrek.clip('menu.btns.p1.pol').visible,
      null, { timeout: 120000, polling: 20 });
    const menu = Date.now() - t0;
    let offline = NaN;
    if (await page.evaluate(() => !!document.querySelector('link[rel=manifest]') && 'serviceWorker' in navigator)) {
      await page.waitForFunction(async () => {
        const reg = await navigator.serviceWorker.getRegistration();
        return !!reg && !!reg.active && reg.active.state === 'activated' && !reg.installing;
      }, null, { timeout: 120000, polling: 50 });
      offline = Date.now() - t0;
    }
    await page.close();
    return { first, menu, bytes: server.sent - sentBefore, offline };
  };
  for (let r = 0; r < runs; ++r) {
    const context = await browser.newContext({ viewport: { width: 1260, height: 795 }, hasTouch: true, isMobile: true });
    let row = await visit(context);
    if (again) row = await visit(context);  // the same phone's next visit
    rows.push(row);
    console.log(`run ${r + 1}: ${(row.bytes / 1e6).toFixed(2)} MB fetched, first frame ${row.first} ms, menu ${row.menu} ms` +
      (row.offline ? `, offline ${row.offline} ms` : ''));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
const line = mbps ? `${mbps} Mbit/s, ${latency} ms` : 'no throttle';
console.log(`median of ${runs} (${line}${gzip ? ', gzip' : ''}${again ? ', second visit' : ''}): ${(median(rows.map((x) => x.bytes)) / 1e6).toFixed(2)} MB, ` +
  `first frame ${median(rows.map((x) => x.first))} ms, menu ${median(rows.map((x) => x.menu))} ms` +
  (rows[0].offline ? `, offline ${median(rows.map((x) => x.offline))} ms` : ''));
