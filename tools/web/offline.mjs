// node tools/web/offline.mjs SITE: writes SITE/sw.js, the offline worker (tools/web/sw.js) with the build's
// files and their hashes, and the build's own hash made of them: a changed file makes a new worker.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../build-web/site'));
const sha = (buf) => crypto.createHash('sha256').update(buf).digest('hex');

const names = [];
(function walk(dir) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) walk(full);
    else names.push(path.relative(site, full).split(path.sep).join('/'));
  }
})(site);

const files = {};
for (const n of names.filter((n) => n !== 'sw.js')) {
  const body = fs.readFileSync(path.join(site, n));
  // a .gz also passes as what it unpacks to: a host may unpack it on the way
  files[n] = n.endsWith('.gz') ? [sha(body), sha(zlib.gunzipSync(body))] : [sha(body)];
}
const build = sha(Object.entries(files).map(([n, h]) => `${n} ${h[0]}\n`).join('')).slice(0, 16);
const worker = fs.readFileSync(path.join(here, 'sw.js'), 'utf8')
  .replace("'@BUILD@'", JSON.stringify(build)).replace("'@FILES@'", '{\n' + Object.entries(files).map(([n, h]) => `  ${JSON.stringify(n)}: ${JSON.stringify(h)}`).join(',\n') + '\n}');
fs.writeFileSync(path.join(site, 'sw.js'), worker);
console.log(`  offline: build ${build}, ${Object.keys(files).length} files`);
