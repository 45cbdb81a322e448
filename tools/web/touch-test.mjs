// make web-test: the browser build served on 127.0.0.1 and played in Debian's headless chromium with
// real touch taps, from the cover through the whole street, then a reload that keeps the saved game.
// A screenshot of each step goes to build-web/shots; the measured numbers to build-web/web-measure.json.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { driver } from './drive.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const top = path.resolve(here, '../..');
const out = path.join(top, 'build-web/shots');
// the pinned driver, installed by tools/web/test.sh from package-lock.json
const require = createRequire(path.join(top, 'build-web/driver/package.json'));
const { chromium } = require('playwright-core');

const STAGE_W = 840, STAGE_H = 530;

let page, results = [], errors = [], measure = {}, streetStart = 0;
let broken = null;  // once a step fails, the steps after it cannot run

async function step(name, fn) {
  if (broken) {
    results.push([name, false]);
    console.log(`FAIL ${name}: not reached (${broken} failed)`);
    return;
  }
  const t0 = Date.now();
  try {
    await fn();
    results.push([name, true]);
    console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push([name, false]);
    broken = name;
    console.log(`FAIL ${name}: ${e.message}`);
  }
  const file = path.join(out, `${String(results.length).padStart(2, '0')}-${name.replace(/[^a-z0-9]+/gi, '-')}.png`);
  await page.screenshot({ path: file }).catch(() => {});
}

const { game, state, clip, field, until } = driver(() => page);

// Where a stage point lies on the page: stage units scaled to the stretched canvas; turned (an upright
// phone), as a sideways-locked app shows it: the stage's top along the right edge, its left at the top.
async function onPage([x, y]) {
  const { r, turned } = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { r: { x: b.left, y: b.top, w: b.width, h: b.height }, turned: tinytrek.state().turned };
  });
  return turned ? [r.x + (1 - y / STAGE_H) * r.w, r.y + (x / STAGE_W) * r.h]
    : [r.x + (x / STAGE_W) * r.w, r.y + (y / STAGE_H) * r.h];
}

// a real touch on the page where a tap reaches the clip
async function touch(p) {
  const c = await clip(p);
  if (!c.exists || !c.tap) throw new Error(`nothing of ${p} can be tapped: ${JSON.stringify(c)}`);
  const [x, y] = await onPage(c.tap);
  await page.touchscreen.tap(x, y);
}

// A round button's drawn shape, measured on a screenshot: from the middle out to its dark outline along
// the screen's rows and columns; width over height as the child sees it (turned, across is the screen's
// down).
async function buttonShape(p) {
  const c = await clip(p);
  if (!c.tap) throw new Error(`${p} is not shown`);
  const [x, y] = await onPage(c.tap);
  const png = (await page.screenshot()).toString('base64');
  const m = await page.evaluate(async ([b64, x, y]) => {
    const img = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
    const k = img.width / innerWidth, cv = new OffscreenCanvas(img.width, img.height), g = cv.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, img.width, img.height).data;
    const dark = (i, j) => {  // the outline's ink, #4a2e1f
      const o = (j * img.width + i) * 4;
      return Math.abs(px[o] - 0x4a) < 40 && Math.abs(px[o + 1] - 0x2e) < 40 && Math.abs(px[o + 2] - 0x1f) < 40;
    };
    const cx = Math.round(x * k), cy = Math.round(y * k);
    const out = (dx, dy) => {
      for (let n = 1; n < 800; ++n) {
        const i = cx + dx * n, j = cy + dy * n;
        if (i < 0 || j < 0 || i >= img.width || j >= img.height) return NaN;
        if (dark(i, j)) return n;
      }
      return NaN;
    };
    return { w: out(1, 0) + out(-1, 0), h: out(0, 1) + out(0, -1) };
  }, [png, x, y]);
  if (!(m.w > 10 && m.h > 10)) throw new Error(`no outline round ${p}: ${JSON.stringify(m)}`);
  const turned = (await state()).turned;
  return { ...m, turned, ratio: turned ? m.h / m.w : m.w / m.h };
}

// the page's offline copy complete: its worker in charge and every file of the build in the cache
async function offlineReady() {
  await until('the offline copy', () => page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg || !reg.active || reg.installing || reg.waiting) return 'installing';
    const keys = (await caches.keys()).filter((k) => k.startsWith('tinytrek-'));
    if (keys.length !== 1) return keys;
    const n = (await (await caches.open(keys[0])).keys()).length;
    return n >= 8 || `${n} files`;
  }), 30000);
}

async function start() {  // the cover's play button, touched (sound waits for it); then the game's first frame
  await page.waitForSelector('#cover.tap #play', { state: 'visible', timeout: 30000 });
  if ((await page.evaluate(() => !!(window.Module && Module._tt_web_state) && tinytrek.state().frames > 0)))
    throw new Error('the game started behind the cover');
  if (!fs.existsSync(path.join(out, '00-cover.png'))) await page.screenshot({ path: path.join(out, '00-cover.png') });
  const b = await page.locator('#play').boundingBox();
  await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
  await until('the game starts', async () => (await page.evaluate(() => !!(window.Module && Module._tt_web_state))) &&
    (await state()).frames > 0, 30000);
}
// a selected button leaves its resting frame 1 ("over", then its glow)
const selected = async (p) => { const c = await clip(p); return c.label === 'over' || c.frame > 1; };
// the baby free for the next tap (the scene's lock let go)
const atRest = () => until('the baby at rest', async () => { const v = await field('root', 'acting'); return v === 'false' || v; }, 15000);
const menuUp = async () => !(await clip('dark2')).exists && (await clip('menu.btns.p1.pol')).visible;

function percentile(xs, p) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))] : NaN;
}

async function openPage(browser, viewport, deviceScaleFactor = 1, locale = 'en-US') {
  const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor, locale });
  const p = await context.newPage();
  p.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  p.on('pageerror', (e) => errors.push(e.message));
  p.fetched = [];  // the site's files the page fetched, by name
  p.on('requestfinished', (q) => p.fetched.push(path.basename(new URL(q.url()).pathname)));
  return p;
}

// the assets, the code and the script come gzipped, or plain to a browser that cannot unpack them
function fetchedAsGzip(p, gz = true) {
  const plain = ['tinytrek.data', 'tinytrek.wasm', 'tinytrek.js'], packed = plain.map((n) => n + '.gz');
  const want = gz ? packed : plain;
  const not = gz ? plain : packed;
  const got = p.fetched.filter((n) => n.startsWith('tinytrek.'));
  if (!want.every((n) => got.includes(n)) || not.some((n) => got.includes(n)))
    throw new Error(`fetched ${got.join(', ')}, not ${want.join(' and ')}`);
}

// the touch let the sound start: the game's audio clock runs
async function soundRuns() {
  const t = await page.evaluate(() => new Promise((done) => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (!ctx) return done('no audio context');
    const t0 = ctx.currentTime;
    setTimeout(() => done(ctx.state === 'running' && ctx.currentTime > t0 ? true : ctx.state), 300);
  }));
  if (t !== true) throw new Error(`no sound after the touch: ${t}`);
}

const chromiumPath = (() => {
  for (const n of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${n}`]).toString().trim(); } catch {}
  }
  throw new Error('no chromium on PATH (make web installs it)');
})();

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const server = await serve(0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  chromiumSandbox: process.getuid() !== 0,  // root has no sandbox: the driver then says --no-sandbox itself
  // sound waits for a touch, as on a phone; WebGL on the CPU
  args: ['--autoplay-policy=document-user-activation-required', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--ignore-gpu-blocklist'],
});
try {
  page = await openPage(browser, { width: 1260, height: 795 });
  const loaded = Date.now();
  await page.goto(url);

  await step('cover waits for a touch', async () => {
    await start();
    measure.pageLoadToFirstFrameMs = Date.now() - loaded;
    await soundRuns();
    fetchedAsGzip(page);
  });
  await step('menu', async () => {
    await until('the menu comes up', menuUp, 30000);
    measure.pageLoadToMenuMs = Date.now() - loaded;
    const s = await state();
    if (s.progress !== 1) throw new Error(`a first run has progress 1, not ${s.progress}`);
    const gl = await page.evaluate(() => [canvas.width, canvas.height].join('x'));
    if (gl !== '1260x795') throw new Error(`the canvas is ${gl}, not the page's 1260x795`);
    if (s.turned) throw new Error('a sideways screen shows the stage turned');
  });
  await step('kept for offline', offlineReady);
  await step('touch selects Street', async () => {
    await touch('menu.btns.p1.pol');
    await until('Street selected', () => selected('menu.btns.p1'));
    if ((await state()).scene !== 'none') throw new Error('the first touch only selects');
  });
  await step('touch launches Street', async () => {
    await page.waitForTimeout(1300);  // the selection's own animation first
    await touch('menu.btns.p1.pol');
    await until('the intro', async () => (await state()).scene === 'Intro');
  });
  await step('intro skipped', async () => {
    await until('the skip button', async () => !!(await clip('skip')).tap);
    await touch('skip');
    await until('the street', async () => (await state()).scene === 'Level1');
    await atRest();
    // from here on: the game's frame costs and the page's frame gaps, for the numbers
    streetStart = (await state()).time;
    await game('frameCosts');
    await page.evaluate(() => {
      window.frameGaps = [];
      let last = performance.now();
      const f = (t) => { window.frameGaps.push(t - last); last = t; requestAnimationFrame(f); };
      requestAnimationFrame(f);
    });
  });
  await step('branch breaks', async () => {
    await touch('scene.tree.right_shuzhi_mc');
    await until('the branch falls', async () => (await field('scene.baby', 'makelonthefloor')) === 'true');
    await until('the stick on the ground', async () => (await clip('scene.tree')).frame === 29 &&
      (await clip('scene.baby.makel')).visible);
  });
  await step('baby takes the stick', async () => {
    await touch('scene.baby.makel.shuzhi_mc');
    await until('the stick in hand', async () => (await field('scene', 'takemakel')) === 'true' &&
      (await clip('scene.baby.babyin.makel')).visible && !(await clip('scene.baby.makel')).visible, 15000);
  });
  await step('bee, and the painter\'s can', async () => {
    await touch('scene.bee_mc');
    // while the painter looks at the bee, the baby may take his can
    await atRest();
    await until('the painter looks at the bee', async () => (await field('scene', 'paintconf')) === 'true' &&
      !!(await clip('scene.paintman.but')).tap, 15000);
    await touch('scene.paintman.but');
    await until('the can taken', async () => {
      const got = { won: await field('scene.baby.babyin', 'itswork'), can: (await clip('scene.baby.redcanbig')).visible,
                    stick: await field('scene', 'takemakel') };
      return (got.won === 'true' && got.can && got.stick === 'false') || got;
    }, 20000);
  });
  await step('an orange from the cart', async () => {
    await atRest();
    await touch('scene.baby.agala.btn');
    await until('the orange in hand', async () => (await field('scene', 'taketapuz')) === 'true', 15000);
  });
  await step('the orange painted red', async () => {
    await atRest();
    await touch('scene.baby.redcanbig.btn');
    await until('a red orange', async () => (await field('scene', 'tapuzc')) === '3', 15000);
  });
  await step('the shot turns the light red', async () => {
    await atRest();
    await touch('scene.baby.makelleft.btn');
    await until('the way is free', async () => (await field('scene', 'pass')) === 'true', 20000);
  });
  await step('over the road: the street is done and saved', async () => {
    // the street's numbers want 30 s of it: the child may look around first
    await until('30 s of the street', async () => (await state()).time - streetStart >= 30000, 15000);
    await atRest();
    await touch('scene.baby.crossing.btn');
    await until('back at the menu', async () => (await state()).scene === 'none', 20000);
    await until('saved', async () => { const s = await state(); return (s.progress === 2 && s.stored === 2) || s; });
    await until('Garden open', async () => (await clip('menu.btns.p2.pol.pic1')).frame === 1);
  });
  await step('the street at 24 fps', async () => {
    const clock = (await state()).time - streetStart;
    const costs = await game('frameCosts');
    const raf = await page.evaluate(() => window.frameGaps.splice(0));
    const mem = await page.evaluate(() => ({ wasmHeap: Module.HEAP8.length,
      jsHeap: performance.memory ? performance.memory.usedJSHeapSize : null }));
    Object.assign(measure, {
      streetGameClockMs: clock, streetFrames: costs.length,
      frameCostMs: { median: percentile(costs, 50), p99: percentile(costs, 99), max: Math.max(...costs) },
      pageFrameGapMs: { median: percentile(raf, 50), p99: percentile(raf, 99), max: Math.max(...raf) },
      memory: mem,
    });
    if (clock < 30000) throw new Error(`the street took only ${clock} ms of game time`);
    // every tick drawn, 24 a second (a frame or two either way for the ends)
    if (Math.abs(costs.length - (clock / 1000) * 24) > 3) throw new Error(`${costs.length} frames in ${clock} ms`);
  });
  await step('back asks before leaving', async () => {
    await page.goBack();  // the browser's back
    await until('a prompt', async () => (await state()).prompts === 1);
    await page.keyboard.press('Escape');
    await until('a second prompt', async () => (await state()).prompts === 2);
    if ((await state()).scene !== 'none') throw new Error('a prompt, not a scene');
  });
  await step('reload keeps progress', async () => {
    await page.reload();
    await start();
    await until('the menu again', menuUp, 30000);
    const s = await state();
    if (s.progress !== 2 || s.stored !== 2) throw new Error(`after a reload: progress ${s.progress}, stored ${s.stored}`);
    if ((await clip('menu.btns.p2.pol.pic1')).frame !== 1) throw new Error('Garden is not open');
  });
  await step('turned upright, the stage follows', async () => {
    await page.setViewportSize({ width: 530, height: 840 });
    await until('the canvas upright', async () => (await page.evaluate(() =>
      [canvas.width, canvas.height].join('x'))) === '530x840');
    await touch('menu.btns.p1.pol');
    await until('Street selected upright', () => selected('menu.btns.p1'));
  });
  await step('a new build replaces the offline copy whole', async () => {
    // the same address serves a new build (its page marked); the open game's own copy plays on
    const next = path.join(top, 'build-web/site-next');
    fs.rmSync(next, { recursive: true, force: true });
    fs.cpSync(server.dir, next, { recursive: true });
    const html = path.join(next, 'index.html');
    fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('</body>', '<!-- the next build -->\n</body>'));
    execFileSync('node', [path.join(here, 'offline.mjs'), next]);
    const built = () => page.evaluate(() => document.documentElement.outerHTML.includes('the next build'));
    const caches_ = () => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('tinytrek-')));
    const before = await caches_();
    const site = server.dir;
    server.dir = next;
    try {
      await page.setViewportSize({ width: 1260, height: 795 });
      await page.reload();
      await start();
      if (await built()) throw new Error('the new build came in under the old one still open');
      // the new build is fetched beside it, and waits
      await until('the new build stored', () => page.evaluate(async () =>
        !!(await navigator.serviceWorker.getRegistration()).waiting), 30000);
      // the game closed: with no page of the old build left the new one takes over
      const context = page.context();
      await page.close();
      await until('the new build in charge', async () => {
        const w = await Promise.all(context.serviceWorkers().map((x) =>
          x.evaluate(() => !!self.registration.active && !self.registration.waiting).catch(() => false)));
        return w.some(Boolean) || w;
      }, 15000);
      page = await context.newPage();
      page.on('pageerror', (e) => errors.push(e.message));
      await page.goto(url);
      await start();
      await until('the menu of the new build', menuUp, 30000);
      if (!(await built())) throw new Error('the next visit still plays the old build');
      await offlineReady();
      const after = await caches_();
      if (after.length !== 1 || after[0] === before[0]) throw new Error(`caches ${before} then ${after}`);
      const s = await state();
      if (s.progress !== 2 || s.stored !== 2) throw new Error(`after the update: progress ${s.progress}, stored ${s.stored}`);
    } finally {
      server.dir = site;
    }
  });
  await step('a second visit offline: the menu, and a level by touch', async () => {
    // a fresh phone: one visit online, then the line cut
    page = await openPage(browser, { width: 1260, height: 795 });
    await page.goto(url);
    await start();
    await until('the menu', menuUp, 30000);
    await offlineReady();
    const context = page.context();
    await page.close();
    await context.setOffline(true);
    try {
      page = await context.newPage();
      page.on('pageerror', (e) => errors.push(e.message));
      page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
      await page.goto(url);
      await start();
      await until('the menu offline', menuUp, 30000);
      await touch('menu.btns.p1.pol');
      await until('Street selected', () => selected('menu.btns.p1'));
      await page.waitForTimeout(1300);
      await touch('menu.btns.p1.pol');
      await until('the intro offline', async () => (await state()).scene === 'Intro');
      await until('the skip button', async () => !!(await clip('skip')).tap);
      await touch('skip');
      await until('the street offline', async () => (await state()).scene === 'Level1');
    } finally {
      await context.setOffline(false);
    }
  });
  await step('a phone upright, twice the pixels', async () => {
    page = await openPage(browser, { width: 412, height: 780 }, 2);
    await page.goto(url);
    await start();
    await until('the menu on the phone', menuUp, 30000);
    const r = await page.evaluate(() => [canvas.width, canvas.height].join('x'));
    if (r !== '824x1560') throw new Error(`the canvas is ${r}, not 824x1560 pixels`);
    if (!(await state()).turned) throw new Error('the stage is not turned on an upright phone');
    await touch('menu.btns.p1.pol');
    await until('Street selected on the phone', () => selected('menu.btns.p1'));
  });
  await step('upright at 3x: the stage turned, its shape kept, the street played through the turn', async () => {
    page = await openPage(browser, { width: 390, height: 844 }, 3);
    await page.addInitScript(() => {  // what the first touch asks the browser for
      window.asked = [];
      const full = Element.prototype.requestFullscreen, lock = ScreenOrientation.prototype.lock;
      Element.prototype.requestFullscreen = function (...a) { asked.push('fullscreen'); return full.apply(this, a); };
      ScreenOrientation.prototype.lock = function (o) { asked.push(o); return lock.call(this, o); };
    });
    await page.goto(url);
    await start();
    await until('the full screen and a sideways lock asked for', () => page.evaluate(() => asked.join() === 'fullscreen,landscape' || asked));
    await until('the menu', menuUp, 30000);
    // the headless screen stays upright whatever the lock answers: the game turns the stage
    if (!(await state()).turned) throw new Error('the stage is not turned');
    await touch('menu.btns.p1.pol');
    await until('Street selected', () => selected('menu.btns.p1'));
    await page.waitForTimeout(1300);
    await touch('menu.btns.p1.pol');
    await until('the intro', async () => (await state()).scene === 'Intro');
    await until('the skip button', async () => !!(await clip('skip')).tap);
    const upright = await buttonShape('skip');
    // the same phone held sideways, the skip button again
    await page.setViewportSize({ width: 844, height: 390 });
    await until('turned back', async () => !(await state()).turned);
    await page.waitForTimeout(200);
    const sideways = await buttonShape('skip');
    measure.skipButtonShape = { upright, sideways };
    if (Math.abs(upright.ratio / sideways.ratio - 1) > 0.05)
      throw new Error(`the skip button is ${upright.ratio.toFixed(3)} wide upright, ${sideways.ratio.toFixed(3)} sideways`);
    await page.setViewportSize({ width: 390, height: 844 });
    await until('turned again', async () => (await state()).turned);
    await touch('skip');
    await until('the street', async () => (await state()).scene === 'Level1');
    await atRest();
    await touch('scene.tree.right_shuzhi_mc');
    await until('the branch falls', async () => (await field('scene.baby', 'makelonthefloor')) === 'true');
    await until('the stick on the ground', async () => (await clip('scene.tree')).frame === 29 &&
      (await clip('scene.baby.makel')).visible);
    await touch('scene.baby.makel.shuzhi_mc');
    await until('the stick in hand', async () => (await field('scene', 'takemakel')) === 'true', 15000);
    await page.screenshot({ path: path.join(out, 'upright-street.png'), scale: 'css' });  // docs/web-upright.png
  });
  await step('turned sideways mid-game, not a frame lost', async () => {
    // The turn costs the game nothing: its step takes less than a frame, and it ticks on with the page's
    // frame callbacks (a pause of the browser's own past 250 ms the game's clock does not race to catch up).
    await atRest();
    await page.evaluate(() => {
      window.turnGaps = [];
      let last = performance.now();
      const f = (t) => { const g = window.turnGaps; if (!g) return; g.push(t - last); last = t; requestAnimationFrame(f); };
      requestAnimationFrame(f);
    });
    await game('frameCosts');
    const f0 = (await state()).frames;
    await page.setViewportSize({ width: 844, height: 390 });
    await until('turned back', async () => !(await state()).turned);
    await page.waitForTimeout(1500);
    const f1 = (await state()).frames, costs = await game('frameCosts');
    const gaps = await page.evaluate(() => { const g = window.turnGaps; window.turnGaps = null; return g; });
    // the game's loop on these callbacks: its time adds up, and past 250 ms it starts again from one frame
    let acc = 0, due = 0;
    for (const g of gaps) {
      acc += g;
      if (acc > 250) acc = 1000 / 24;
      const n = Math.floor(acc / (1000 / 24));
      due += n;
      acc -= n * (1000 / 24);
    }
    measure.turnMidGame = { ticks: f1 - f0, due: Math.round(due), maxCostMs: Math.max(...costs),
                            longestPageGapMs: Math.round(Math.max(...gaps)) };
    if (Math.max(...costs) > 1000 / 24) throw new Error(`a step of ${Math.max(...costs)} ms in the turn`);
    if (Math.abs(f1 - f0 - due) > 3) throw new Error(`${f1 - f0} ticks where ${due.toFixed(1)} were due`);
    // and a touch lands where the stage now lies
    await touch('scene.bee_mc');
    await until('the painter looks at the bee', async () => (await field('scene', 'paintconf')) === 'true', 15000);
  });
  await step('a Turkish device: its own capitals', async () => {
    page = await openPage(browser, { width: 1260, height: 795 }, 1, 'tr-TR');
    await page.goto(url);
    await start();
    const t = (await clip('menu.btns.p8.pol.txt._txt')).text;
    if (t !== 'BRİDGE(8)') throw new Error(`the bridge reads ${t}`);
    if ((await clip('menu.btns.p1.pol.txt._txt')).text !== 'STREET(1)') throw new Error('the street is not STREET(1)');
  });
  await step('a touch while the game still loads is kept', async () => {
    page = await openPage(browser, { width: 1260, height: 795 });
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');  // a phone's line: the assets take seconds
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
      downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
    await page.goto(url);
    await page.waitForSelector('#cover.tap #play', { state: 'visible', timeout: 30000 });
    if (await page.evaluate(() => !!Module.calledRun)) throw new Error('the game was in before the touch could come');
    const b = await page.locator('#play').boundingBox();
    await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
    const shown = await page.evaluate(() => [document.getElementById('cover').className,
      getComputedStyle(document.getElementById('sun')).display].join(' '));
    if (shown !== ' block') throw new Error(`while the game loads the cover shows "${shown}", not the sun`);
    await until('the game starts', async () => (await page.evaluate(() => !!(window.Module && Module._tt_web_state))) &&
      (await state()).frames > 0, 60000);
    await soundRuns();
    fetchedAsGzip(page);
  });
  await step('a browser that cannot unpack gets the plain files', async () => {
    page = await openPage(browser, { width: 1260, height: 795 });
    await page.addInitScript(() => { delete window.DecompressionStream; });
    await page.goto(url);
    await start();
    await until('the menu', menuUp, 30000);
    fetchedAsGzip(page, false);
  });
  await step('a browser without service workers plays online as before', async () => {
    page = await openPage(browser, { width: 1260, height: 795 });
    await page.addInitScript(() => { delete Navigator.prototype.serviceWorker; });
    await page.goto(url);
    await start();
    await until('the menu', menuUp, 30000);
    if (await page.evaluate(() => 'serviceWorker' in navigator)) throw new Error('the browser still has workers');
    fetchedAsGzip(page);
  });
  await step('a host that sends the gzipped files as gzip-encoded', async () => {
    const marked = await serve(0, { marked: true });
    try {
      page = await openPage(browser, { width: 1260, height: 795 });
      await page.goto(`http://127.0.0.1:${marked.address().port}/`);
      await start();
      await until('the menu', menuUp, 30000);
      fetchedAsGzip(page);
    } finally {
      marked.close();
    }
  });
  await step('installable on a home screen', async () => {
    // a browser profile of its own: chromium installs nothing from a private window
    const dir = fs.mkdtempSync(path.join(top, 'build-web/profile-'));
    const context = await chromium.launchPersistentContext(dir, {
      executablePath: chromiumPath, headless: true, chromiumSandbox: process.getuid() !== 0,
      viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true,
      args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
    });
    try {
      page = context.pages()[0] || await context.newPage();
      page.on('pageerror', (e) => errors.push(e.message));
      await page.goto(url);
      await until('the game', async () => (await page.evaluate(() => !!(window.Module && Module._tt_web_state))), 30000);
      await offlineReady();
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors: e } = await cdp.send('Page.getInstallabilityErrors');
      if (e.length) throw new Error(e.map((x) => x.errorId + ' ' + JSON.stringify(x.errorArguments)).join(', '));
      const m = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
      if (m.display !== 'fullscreen' || m.orientation !== 'landscape') throw new Error(`manifest: ${JSON.stringify(m)}`);
    } finally {
      await context.close();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
  await step('no page errors', async () => {
    if (errors.length) throw new Error(errors.slice(0, 5).join(' | '));
  });
} finally {
  await browser.close();
  server.close();
}
fs.writeFileSync(path.join(top, 'build-web/web-measure.json'), JSON.stringify(measure, null, 2) + '\n');
console.log(JSON.stringify(measure));
const passed = results.filter((r) => r[1]).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(passed === results.length ? 0 : 1);
