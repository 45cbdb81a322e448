// A slow phone: the browser build played in headless chromium with its CPU slowed 6x (the devtools'
// own throttle), through the whole street by touch, then a while in the garden (the level it opens) and in
// the sea (the busiest level by frame cost).
// Reports each stretch's frame costs and dropped frames (ticks that were not drawn), and whether the
// street kept its targets (no frame dropped, frame cost p99 at most 20 ms). A measure, not a verdict on a
// shared machine: it fails only when the play itself fails. Numbers to build-web/slow-phone.json.
//   node tools/web/slow-phone.mjs [--rate N] [--site DIR]      (--site: another copy of the site, to compare)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { driver } from './drive.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const top = path.resolve(here, '../..');
const require = createRequire(path.join(top, 'build-web/driver/package.json'));
const { chromium } = require('playwright-core');

const STAGE_W = 840, STAGE_H = 530;
const rateAt = process.argv.indexOf('--rate');
const RATE = rateAt > 0 ? Number(process.argv[rateAt + 1]) : 6;
const P99_MS = 20;
const siteAt = process.argv.indexOf('--site');

let page;
const { state, clip, field, until: untilEvery } = driver(() => page);
const until = (what, pred, ms = 20000) => untilEvery(what, pred, ms, 50);

async function touch(p) {
  const c = await clip(p);
  if (!c.exists || !c.tap) throw new Error(`nothing of ${p} can be tapped: ${JSON.stringify(c)}`);
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { x: b.left, y: b.top, w: b.width, h: b.height };
  });
  await page.touchscreen.tap(r.x + (c.tap[0] / STAGE_W) * r.w, r.y + (c.tap[1] / STAGE_H) * r.h);
}

const atRest = () => until('the baby at rest', async () => { const v = await field('root', 'acting'); return v === 'false' || v; }, 30000);
const menuUp = async () => !(await clip('dark2')).exists && (await clip('menu.btns.p1.pol')).visible;
const selected = async (p) => { const c = await clip(p); return c.label === 'over' || c.frame > 1; };

function percentile(xs, p) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))] : NaN;
}

// a stretch of play: its ticks, the frames drawn (a tick not drawn is a dropped frame) and their costs
// both read in one go, between two of the game's steps
const mark = () => page.evaluate(() => [window.tinytrek.state(), window.tinytrek.frameCosts()]);
async function stretch(name, play) {
  const [s0] = await mark();
  await play();
  const [s1, costs] = await mark();
  const ticks = s1.frames - s0.frames;
  const r = {
    gameMs: Math.round(s1.time - s0.time), ticks, drawn: costs.length, dropped: ticks - costs.length,
    fps: +(costs.length / ((s1.time - s0.time) / 1000)).toFixed(1),
    costMs: { median: percentile(costs, 50), p99: percentile(costs, 99), max: Math.max(...costs) },
    // the dearest frames, by their place in the stretch
    dearest: costs.map((c, i) => [i, c]).sort((a, b) => b[1] - a[1]).slice(0, 5).map(([i, c]) => `${i}:${c.toFixed(1)}`),
  };
  console.log(`${name}: ${JSON.stringify(r)}`);
  return r;
}

// level N, open on the menu: selected, launched (one stretch) and played on its own for 10 s (another)
async function level(n, name) {
  const btn = `menu.btns.p${n}`;
  await until(`${name} open`, async () => (await clip(`${btn}.pol.pic1`)).frame === 1, 30000);
  await touch(`${btn}.pol`);
  await until(`${name} selected`, () => selected(btn));
  await page.waitForTimeout(1300);
  out[`${name}Launch`] = await stretch(`${name}, its launch`, async () => {
    await touch(`${btn}.pol`);
    await until(`the ${name}`, async () => (await state()).scene === `Level${n}`, 30000);
  });
  out[name] = await stretch(`${name}, 10 s of it`, async () => page.waitForTimeout(10000));
}

const chromiumPath = (() => {
  for (const n of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${n}`]).toString().trim(); } catch {}
  }
  throw new Error('no chromium on PATH (make web installs it)');
})();

const server = siteAt > 0 ? await serve(0, { dir: path.resolve(process.argv[siteAt + 1]) }) : await serve(0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: chromiumPath, headless: true, chromiumSandbox: process.getuid() !== 0,
  args: ['--autoplay-policy=document-user-activation-required', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--ignore-gpu-blocklist'],
});
const out = { cpuSlowdown: RATE };
let failed = [];
try {
  const context = await browser.newContext({ viewport: { width: 1260, height: 795 }, hasTouch: true, isMobile: true });
  page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: RATE });
  const t0 = Date.now();
  await page.goto(url);
  await page.waitForSelector('#cover.tap #play', { state: 'visible', timeout: 60000 });
  const b = await page.locator('#play').boundingBox();
  await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
  await until('the game starts', async () => (await page.evaluate(() => !!(window.Module && Module._tt_web_state))) &&
    (await state()).frames > 0, 60000);
  out.pageLoadToFirstFrameMs = Date.now() - t0;
  await until('the menu', menuUp, 60000);
  out.menu = await stretch('menu', async () => page.waitForTimeout(3000));
  await touch('menu.btns.p1.pol');
  await until('Street selected', () => selected('menu.btns.p1'));
  await page.waitForTimeout(1300);
  await touch('menu.btns.p1.pol');
  await until('the intro', async () => (await state()).scene === 'Intro', 30000);
  await until('the skip button', async () => !!(await clip('skip')).tap, 30000);
  await touch('skip');
  await until('the street', async () => (await state()).scene === 'Level1', 30000);
  await atRest();
  out.street = await stretch('street, played by touch', async () => {
    await touch('scene.tree.right_shuzhi_mc');
    await until('the stick on the ground', async () => (await clip('scene.tree')).frame === 29 &&
      (await clip('scene.baby.makel')).visible, 30000);
    await touch('scene.baby.makel.shuzhi_mc');
    await until('the stick in hand', async () => (await field('scene', 'takemakel')) === 'true', 30000);
    await touch('scene.bee_mc');
    await atRest();
    await until('the painter looks at the bee', async () => (await field('scene', 'paintconf')) === 'true' &&
      !!(await clip('scene.paintman.but')).tap, 30000);
    await touch('scene.paintman.but');
    await until('the can taken', async () => (await field('scene.baby.babyin', 'itswork')) === 'true', 30000);
    await atRest();
    await touch('scene.baby.agala.btn');
    await until('the orange in hand', async () => (await field('scene', 'taketapuz')) === 'true', 30000);
    await atRest();
    await touch('scene.baby.redcanbig.btn');
    await until('a red orange', async () => (await field('scene', 'tapuzc')) === '3', 30000);
    await atRest();
    await touch('scene.baby.makelleft.btn');
    await until('the way is free', async () => (await field('scene', 'pass')) === 'true', 30000);
    await atRest();
    await touch('scene.baby.crossing.btn');
    await until('back at the menu', async () => (await state()).scene === 'none', 30000);
  });
  const kept = out.street.dropped <= 0 && out.street.costMs.p99 <= P99_MS;
  out.streetTargets = kept ? 'met' : 'missed';
  console.log(`the street's targets (no frame dropped, p99 <= ${P99_MS} ms): ${out.streetTargets}` +
              ` (${out.street.dropped} dropped, p99 ${out.street.costMs.p99} ms)`);
  // the garden, opened by the street: its launch and a while of it
  await level(2, 'garden');
  // the sea, the busiest level by frame cost (bench_game's BM_LevelFrames): the save opened up to it in the
  // page's own store, then the page again, which reads it as a phone's next start would
  await page.evaluate(() => {
    FS.writeFile('/libsdl/TinyTrek/tinytrek/tofli_v1_5.json', '{"levelCompleted":4}');
    return new Promise((done) => FS.syncfs(false, done));
  });
  await page.reload();
  await page.waitForSelector('#cover.tap #play', { state: 'visible', timeout: 60000 });
  const again = await page.locator('#play').boundingBox();
  await page.touchscreen.tap(again.x + again.width / 2, again.y + again.height / 2);
  await until('the game starts again', async () => (await state()).frames > 0, 60000);
  await until('the menu again', menuUp, 60000);
  await level(4, 'sea');
  if (errors.length) failed.push(errors.slice(0, 3).join(' | '));
} catch (e) {
  failed.push(e.message);
} finally {
  await browser.close();
  server.close();
}
if (siteAt < 0) fs.writeFileSync(path.join(top, 'build-web/slow-phone.json'), JSON.stringify(out, null, 2) + '\n');
for (const f of failed) console.log(`FAIL ${f}`);
console.log(failed.length ? 'slow phone: failed' : 'slow phone: passed');
process.exit(failed.length ? 1 : 0);
