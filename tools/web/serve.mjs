// Serves the browser build (build-web/site) on 127.0.0.1 only. `node serve.mjs [PORT] [--gzip]`; the tests
// import it. With gzip on, every file goes out compressed to a browser that asks for it, as many hosts do;
// with marked on, the gzipped files go out marked as gzip-encoded, as a host that maps .gz to the encoding.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = path.resolve(here, '../../build-web/site');
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// server.dir may be changed while it runs (a new build on the same address); server.sent counts the bytes
// of the bodies sent.
export function serve(port = 0, { gzip = false, marked = false, dir = siteDir } = {}) {
  const packed = new Map();  // file -> [mtime, gzipped body]: compressed once per build, not per request
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const dir = server.dir;
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep)) { res.writeHead(403); res.end(); return; }
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end('not found'); return; }
      const head = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                     'Cache-Control': 'no-cache' };
      // a file that is gzipped already goes out as it is, as hosts do
      if (gzip && !file.endsWith('.gz') && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        const mtime = fs.statSync(file).mtimeMs;
        let p = packed.get(file);
        if (!p || p[0] !== mtime) packed.set(file, p = [mtime, zlib.gzipSync(body, { level: 9 })]);
        body = p[1];
        head['Content-Encoding'] = 'gzip';
        head['Vary'] = 'Accept-Encoding';
      }
      if (marked && file.endsWith('.gz')) head['Content-Encoding'] = 'gzip';
      head['Content-Length'] = body.length;
      server.sent += body.length;
      res.writeHead(200, head);
      res.end(body);
    });
  });
  server.dir = dir;
  server.sent = 0;
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const server = await serve(Number(args.find((a) => /^\d+$/.test(a)) || 8024), { gzip: args.includes('--gzip') });
  console.log(`Tiny Trek on http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
