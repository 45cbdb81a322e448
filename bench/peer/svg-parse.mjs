// A measuring stick for the asset load: another SVG library reads and parses every picture the game
// loads (no drawing), timed inside the script. Not part of the game; nothing of the library is kept.
//   npm install --prefix build/peer @resvg/resvg-js
//   node bench/peer/svg-parse.mjs [ROUNDS]        (one line: the median round, and each round)
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const require = createRequire(path.join(top, 'build/peer/package.json'));
const { Resvg } = require('@resvg/resvg-js');

const files = [];
for (const area of fs.readdirSync(path.join(top, 'assets'))) {
  const dir = path.join(top, 'assets', area, 'art');
  if (!fs.existsSync(dir)) continue;
  for (const f of fs.readdirSync(dir)) if (f.endsWith('.svg')) files.push(path.join(dir, f));
}
const rounds = Number(process.argv[2] || 1);
const times = [];
const refused = new Set();  // pictures it will not take (strict XML), timed all the same
for (let r = 0; r < rounds; r++) {
  const t0 = process.hrtime.bigint();
  for (const f of files) {
    try {
      new Resvg(fs.readFileSync(f), { font: { loadSystemFonts: false } });
    } catch (e) {
      refused.add(`${path.relative(top, f)}: ${e.message}`);
    }
  }
  times.push(Number(process.hrtime.bigint() - t0) / 1e6);
}
for (const r of refused) console.log(`refused ${r}`);
const sorted = [...times].sort((a, b) => a - b);
console.log(`${files.length} pictures: median ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} ms` +
            ` (rounds: ${times.map((t) => t.toFixed(1)).join(' ')})`);
