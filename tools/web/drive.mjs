// What the web tests read of the game in a page (window.tinytrek, the page's own read-only view), and
// waiting for it. `current` gives the page in use: the tests open new ones as they go.
export function driver(current) {
  const game = (fn, ...args) => current().evaluate(([f, a]) => window.tinytrek[f](...a), [fn, args]);
  return {
    game,
    state: () => game('state'),
    clip: (p) => game('clip', p),
    field: (p, n) => game('field', p, n),
    // until pred() answers true; a throw counts as "not yet" and is shown if time runs out
    async until(what, pred, ms = 10000, every = 40) {
      const end = Date.now() + ms;
      let last;
      while (Date.now() < end) {
        last = await pred().catch((e) => e.message);
        if (last === true) return;
        await new Promise((r) => setTimeout(r, every));
      }
      throw new Error(`${what}: not within ${ms} ms (last: ${JSON.stringify(last)})`);
    },
  };
}
