// The game offline: every file of one build kept in one cache, named by the build's hash, stored whole
// before this worker takes the pages over. A new build brings a new worker (its hash and list differ)
// that fills its own cache beside the old one while the old build plays on; it takes over once no page of
// the old build is open, and only then is the old cache dropped, so no page ever gets two builds' files.
// The saved game is in the browser's database, not here: an update leaves it alone.
// tools/web/offline.mjs writes the build's hash and files in at build time.
const BUILD = '@BUILD@';
const FILES = '@FILES@';  // name -> [sha-256 of the file, of what it unpacks to (a .gz only)]
const CACHE = 'tinytrek-' + BUILD;

// the page fetches the gzipped code and assets where it can unpack them and the plain ones elsewhere:
// the same test here, so only what the page will ask for is stored
const gz = typeof DecompressionStream === 'function';
const packed = (n) => /^tinytrek\.(data|wasm|js)(\.gz)?$/.test(n);
const wanted = Object.keys(FILES).filter((n) => !packed(n) || n.endsWith('.gz') === gz);

async function digest(buf) {
  const h = new Uint8Array(await crypto.subtle.digest('SHA-256', buf));
  return Array.from(h, (b) => b.toString(16).padStart(2, '0')).join('');
}

// a file of this build: the page has just fetched it, so the browser's own cache usually holds it; taken
// from there only when it is this build's (a host that unpacks .gz on the way gives the unpacked bytes)
async function fetchFile(name) {
  for (const mode of ['force-cache', 'reload']) {
    const r = await fetch(name, { cache: mode });
    if (!r.ok) throw new Error(`${name}: ${r.status}`);
    const body = await r.arrayBuffer();
    if (FILES[name].includes(await digest(body))) {
      return new Response(body, { headers: { 'Content-Type': r.headers.get('Content-Type') || '' } });
    }
  }
  throw new Error(`${name}: not the file of build ${BUILD}`);
}

self.addEventListener('install', (e) => {
  e.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const name of wanted) {
      if (!(await cache.match(name))) await cache.put(name, await fetchFile(name));
    }
  })());
});

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    for (const k of await caches.keys()) if (k.startsWith('tinytrek-') && k !== CACHE) await caches.delete(k);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (e) => {
  const url = new URL(e.request.url);
  const scope = new URL(self.registration.scope);
  if (e.request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (e.request.mode === 'navigate' || name === '') name = 'index.html';
  if (!(name in FILES)) return;
  e.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) || fetch(e.request);
  })());
});
