// The page in headless Chromium, held against the command-line checker.
//   node page_test.js PAGE CHECKER GEN_TREE EXAMPLES_DIR [--screenshot FILE] [--measure N | --timing]
// Over a table of inputs: run() gives what the checker gives; the report the
// page shows is the checker's; the drawn edges' levels are --json's; the
// level slider's parts are the components left after k levels; the
// downloaded orders are inputs of the depth stated; the drawing is the
// same on every show, without crossings or overlapping circles or labels,
// coloured alike in both views, highlighted in all of them, its tree of
// cuts as wide as --json's parts; the page fits small screens; no request
// leaves the page. CHECKER_WEB_TIMING set adds the main thread's longest
// tasks while drawing trees of 5000 vertices. Exits 77 (skipped) where puppeteer-core or Chromium is missing,
// unless CHECKER_REQUIRE_WEB is set. CHECKER_CHROMIUM names another Chromium.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');
const { spawnSync } = require('child_process');

const SKIP = 77;
const argv = process.argv.slice(2);
const option = (name) => {
  const k = argv.indexOf(name);
  if (k < 0) return null;
  const value = argv[k + 1];
  argv.splice(k, 2);
  return value;
};
const screenshot = option('--screenshot');
// --screenshots DIR: the docs' pictures of a few drawings, and nothing else.
const screenshots = option('--screenshots');
const measure = option('--measure');
// --timing: the long-task check alone (as CHECKER_WEB_TIMING adds it).
const timingOnly = argv.includes('--timing');
if (timingOnly) argv.splice(argv.indexOf('--timing'), 1);
const [pageFile, checker, genTree, examplesDir] = argv.map((a) => path.resolve(a));

// Skipped where a tool is missing, unless CHECKER_REQUIRE_WEB is set (as CI
// sets it): then a missing tool fails the test.
function missing(what) {
  const required = process.env.CHECKER_REQUIRE_WEB !== undefined;
  console.log(`web_page ${required ? 'failed' : 'skipped'}: ${what}`);
  process.exit(required ? 1 : SKIP);
}
let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch {
  missing('puppeteer-core is not installed (run npm ci in web/)');
}
const chromium = process.env.CHECKER_CHROMIUM || '/usr/bin/chromium';
if (!fs.existsSync(chromium)) missing(`Chromium not found at ${chromium} (Debian package chromium)`);

// --- the command line -----------------------------------------------------
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-page-'));
const TREE_FILE = 'input.txt'; // the name under which the page holds the tree

function native(args, stdin, tree = null) {
  if (tree !== null) fs.writeFileSync(path.join(work, TREE_FILE), tree);
  const got = spawnSync(checker, args, { input: stdin, cwd: work, maxBuffer: 1 << 30 });
  return { stdout: got.stdout.toString(), stderr: got.stderr.toString(), status: got.status };
}
const generate = (shape, n, seed) =>
  spawnSync(genTree, [shape, String(n), String(seed)], { maxBuffer: 1 << 30 }).stdout.toString();

// The edges (vertex pairs by input position) of a well-formed input, or of
// an answer in `form` held against `tree`.
function numbers(text) {
  return (text.match(/[+-]?\d+/g) || []).map(Number);
}
function edgesOf(text, form = 'input', tree = null) {
  const v = numbers(text);
  if (form === 'indices') {
    const t = edgesOf(tree);
    return v.slice(0, t.length).map((k) => t[k - 1]);
  }
  const skip = form === 'pairs' ? 0 : 1;
  const n = form === 'pairs' ? numbers(tree)[0] : v[0];
  const edges = [];
  for (let i = 0; i < n - 1; i++) edges.push([v[skip + 2 * i], v[skip + 2 * i + 1]]);
  return edges;
}
// Each vertex's part (its smallest vertex) once the edges of level <= k are
// taken out.
function partsAfter(n, edges, levels, k) {
  const parent = Array.from({ length: n + 1 }, (_, v) => v);
  const find = (v) => (parent[v] === v ? v : (parent[v] = find(parent[v])));
  edges.forEach(([a, b], i) => {
    if (levels[i] <= k) return;
    const [x, y] = [find(a), find(b)];
    parent[Math.max(x, y)] = Math.min(x, y);
  });
  return Array.from({ length: n }, (_, i) => find(i + 1));
}

// --- the table of inputs ----------------------------------------------------
const cases = [];
for (const file of fs.readdirSync(examplesDir).sort()) {
  cases.push({ name: `example ${file}`, input: fs.readFileSync(path.join(examplesDir, file), 'utf8') });
}
const shapes = ['path', 'star', 'broom', 'caterpillar', 'random', 'spider', 'binary', 'deep-random', 'nested-stars'];
shapes.forEach((shape, k) => cases.push({ name: `${shape} of 40`, input: generate(shape, 40, k + 1) }));
cases.push({ name: 'random of 2100', input: generate('random', 2100, 7), big: true });
cases.push({ name: 'path of 2100', input: generate('path-random', 2100, 8), big: true });
cases.push({ name: 'caterpillar of 6000 (above the drawing limit)', input: generate('caterpillar', 6000, 9), big: true });
cases.push({ name: 'one vertex', input: '1\n' });
cases.push({ name: 'empty input', input: '' });
cases.push({ name: 'no count: a word first', input: 'three\n1 2\n2 3\n', noCount: true });
cases.push({ name: 'malformed: a letter', input: '3\n1 2\n2 x\n' });
cases.push({ name: 'malformed: an edge missing', input: '4\n1 2\n2 3\n' });
cases.push({ name: 'malformed: a vertex out of range', input: '3\n1 2\n2 4\n' });
cases.push({ name: 'a cycle', input: '5\n1 2\n2 3\n3 1\n4 5\n' });
const tree = fs.readFileSync(path.join(examplesDir, 'beaten.txt'), 'utf8');
const optimalIndices = native(['--order=optimal', '--answer=indices'], tree).stdout;
cases.push({ name: 'an answer (indices) held against a tree', input: tree, answer: { text: optimalIndices, form: 'indices' } });
cases.push({
  name: 'an answer (pairs) held against a tree',
  input: tree,
  answer: { text: native(['--order=std', '--answer=pairs'], tree).stdout, form: 'pairs' },
});
cases.push({ name: 'an answer (input) held against a tree', input: tree, answer: { text: '10\n6 7\n1 2\n1 5\n1 4\n2 6\n7 10\n1 3\n6 8\n7 9\n', form: 'input' } });
cases.push({ name: 'a wrong answer: an edge twice', input: tree, answer: { text: '1 2 3 4 5 6 7 8 8\n', form: 'indices' } });
cases.push({ name: 'a wrong answer: not an edge of the tree', input: tree, answer: { text: '2 3\n1 2\n1 3\n1 4\n1 5\n2 6\n6 7\n6 8\n7 9\n', form: 'pairs' } });

// The flags run() is held to, on every input without an answer.
const flagSets = [
  [],
  ['--optimal'],
  ['--explain'],
  ['--order=std'],
  ['--order=optimal', '--answer=indices'],
  ['--dot=your'],
  ['--json', '--optimal'],
  ['--validate-input'],
  ['--explain', '--order=std'],
  ['--no-such-flag'],
];

// --- the browser ----------------------------------------------------------------
let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures++;
    console.log(`FAIL: ${what}`);
  }
}
function same(got, want, what) {
  const a = JSON.stringify(got);
  const b = JSON.stringify(want);
  check(a === b, `${what}\n  page:    ${a.slice(0, 400)}\n  checker: ${b.slice(0, 400)}`);
}

async function main() {
  const pageUrl = `file://${path.resolve(pageFile)}`;
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    userDataDir: path.join(work, 'profile'),
    args: [
      '--no-sandbox',
      '--headless',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1360, height: 1000 });
    const outside = [];
    page.on('pageerror', (e) => check(false, `error in the page: ${e.message}`));
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const url = request.url();
      if (url === pageUrl || url.startsWith('data:') || url.startsWith('blob:')) return request.continue();
      outside.push(url);
      return request.abort();
    });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    // The media queries of the screen's resolution the page asks for (a
    // headless browser tells no page of a new device pixel ratio: the
    // test tells it, see checkPixelRatio).
    await page.evaluateOnNewDocument(() => {
      const matchMedia = window.matchMedia.bind(window);
      window.resolutionQueries = [];
      window.matchMedia = (query) => {
        const list = matchMedia(query);
        if (/resolution/.test(query)) window.resolutionQueries.push(list);
        return list;
      };
    });
    await page.goto(pageUrl);
    await page.waitForFunction(() => window.treeChecker);

    if (measure) {
      await measureBig(page, Number(measure));
      return;
    }
    if (timingOnly) {
      await checkLongTasks(page);
      return;
    }
    if (screenshots) {
      await takeScreenshots(page, screenshots);
      return;
    }

    for (const c of cases) {
      console.log(`-- ${c.name}`);
      if (!c.answer) {
        for (const flags of c.big ? [[], ['--json', '--optimal']] : flagSets) {
          const got = await page.evaluate((t, f) => window.treeChecker.run(t, f), c.input, flags);
          same(got, native(flags, c.input), `${c.name}: run(text, ${JSON.stringify(flags)})`);
        }
      }
      for (const solution of c.big ? ['your'] : ['your', 'std', 'optimal']) {
        await checkShown(page, c, solution);
      }
    }
    await checkDownloads(page, downloads);
    await checkControls(page);
    await checkDrawing(page);
    if (process.env.CHECKER_WEB_TIMING !== undefined) await checkLongTasks(page);
    if (screenshot) await takeMainPicture(page, screenshot);
    await checkPixelRatio(page);
    await checkSmallScreens(page, cdp);
    same(outside, [], 'requests that left the page');
  } finally {
    await browser.close();
  }
}

// show(): the report is the checker's, the edges drawn are --json's levels,
// the slider's parts are the components after k levels.
async function checkShown(page, c, solution) {
  const what = `${c.name}: show(${solution})`;
  await page.evaluate((t, s, a) => window.treeChecker.show(t, s, a), c.input, solution, c.answer || null);
  const shown = await page.evaluate(() => ({
    stdout: document.querySelector('#stdout').textContent,
    stderr: document.querySelector('#stderr').textContent,
    edges: [...document.querySelectorAll('#tree-view [data-edge]')].map((e) => [
      Number(e.dataset.edge),
      Number(e.dataset.level),
    ]),
    cuts: document.querySelectorAll('#cuts-view [data-cut]').length,
    chain: [...document.querySelectorAll('.panel[data-panel="0"] .chain li')].map((li) => li.textContent),
    note: document.querySelector('#note').hidden ? '' : document.querySelector('#note').textContent,
  }));
  const treeArgs = c.answer ? [`--tree=${TREE_FILE}`, `--answer=${c.answer.form}`] : [];
  const stdin = c.answer ? c.answer.text : c.input;
  const treeText = c.answer ? c.input : null;
  const report = native([...treeArgs, '--optimal'], stdin, treeText);
  same({ stdout: shown.stdout, stderr: shown.stderr }, { stdout: report.stdout, stderr: report.stderr }, `${what}: the report`);
  if (report.status !== 0) {
    // A wrong answer: the test's tree drawn by the reference's levels, with
    // a note; nothing drawn on an input that fails.
    const alone = c.answer ? native(['--json'], c.input) : null;
    if (alone && alone.status === 0) {
      same(
        shown.edges.sort((a, b) => a[0] - b[0]),
        JSON.parse(alone.stdout).std.levels.map((level, i) => [i + 1, level]),
        `${what}: the test's tree drawn by the reference's levels`,
      );
      check(/not an order of the test's edges/.test(shown.note), `${what}: the note says why: ${shown.note}`);
    } else {
      same(shown.edges.length + shown.cuts, 0, `${what}: nothing drawn on failing input`);
    }
    return;
  }
  check(
    /No vertex count was read/.test(shown.note) === !!c.noCount,
    `${what}: a note if and only if no vertex count was read: ${shown.note}`,
  );
  const json = JSON.parse(native([...treeArgs, '--json', '--optimal'], stdin, treeText).stdout);
  const n = json.n;
  const levels = n >= 2 ? json[solution].levels : [];
  if (n > 5000) {
    same(shown.edges.length, 0, `${what}: no edges drawn above the drawing limit`);
    check(shown.cuts > 0, `${what}: the tree of cuts' top levels drawn`);
    return;
  }
  same(
    shown.edges.sort((a, b) => a[0] - b[0]),
    levels.map((level, i) => [i + 1, level]),
    `${what}: each edge drawn once with its level`,
  );
  if (n < 2) return;
  // The chain listed with its halves' sizes, as --explain gives them.
  if (solution !== 'optimal') {
    const explained = native([...treeArgs, '--explain'], stdin, treeText).stdout.split('\n');
    const from = explained.indexOf(`Deepest cuts of ${solution} solution:`);
    const want = [];
    for (let k = from + 1; k < explained.length && /^\d+: /.test(explained[k]); k++) {
      const [, level, edge, ends, a, b] = explained[k].match(/^(\d+): edge (\d+) \((\d+ \d+)\) leaves (\d+) and (\d+) vertices$/);
      want.push(`edge ${edge} (${ends}): cut at level ${level}, leaves ${a} and ${b} vertices`);
    }
    // The page lists the first 500 cuts.
    same(shown.chain.slice(0, 500), want.slice(0, 500), `${what}: the chain and its halves as --explain gives them`);
  }
  const edges = c.answer ? edgesOf(c.answer.text, c.answer.form, c.input) : edgesOf(c.input);
  const depth = json[solution].depth;
  for (const k of new Set([0, 1, Math.floor(depth / 2), depth])) {
    const parts = await page.evaluate(async (level) => {
      await window.treeChecker.setLevel(level);
      const part = {};
      for (const v of document.querySelectorAll('#tree-view circle[data-vertex]')) part[v.dataset.vertex] = v.dataset.part;
      return part;
    }, k);
    // The page names a part by any of its vertices: named again by the smallest.
    const smallest = {};
    for (let v = 1; v <= n; v++) smallest[parts[v]] = Math.min(smallest[parts[v]] || Infinity, v);
    const got = Array.from({ length: n }, (_, i) => smallest[parts[i + 1]]);
    same(got, partsAfter(n, edges, levels, k), `${what}: the parts after ${k} levels`);
  }
}

// The downloads of an input: the std order and an optimal order are inputs
// of the depth the report states, the drawing an SVG of every edge.
async function checkDownloads(page, dir) {
  const input = generate('random', 300, 11);
  await page.evaluate((t) => window.treeChecker.show(t, 'your'), input);
  const report = native(['--optimal'], input).stdout;
  const stated = (line) => Number(report.match(new RegExp(`${line}: (\\d+)`))[1]);
  const fetched = async (button, name) => {
    const file = path.join(dir, name);
    if (fs.existsSync(file)) fs.unlinkSync(file);
    await page.click(button);
    for (let t = 0; t < 200 && !fs.existsSync(file); t++) await new Promise((r) => setTimeout(r, 50));
    check(fs.existsSync(file), `download ${name}`);
    return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
  };
  const depthOf = (text) => {
    // The validator's status for a valid test (the package interface's).
    const got = native(['--validate-input'], text);
    check(got.status === 42, `a download is a valid input: ${got.status} ${got.stderr}`);
    return Number(native([], text).stdout.match(/your solution: (\d+)/)[1]);
  };
  const std = await fetched('#download-std', 'std-order.txt');
  same(depthOf(std), stated('std solution'), 'the std order downloaded: its depth');
  same(std, native(['--order=std'], input).stdout, 'the std order downloaded: the checker\'s own');
  const optimal = await fetched('#download-optimal', 'optimal-order.txt');
  same(depthOf(optimal), stated('Minimum recursion depth of any solution'), 'the optimal order downloaded: its depth');
  const svg = await fetched('.panel[data-panel="0"] .download-svg', 'your-tree.svg');
  check(svg.startsWith('<svg') && (svg.match(/data-edge=/g) || []).length === 299, 'the drawing downloaded as SVG, every edge in it');
  const depth = JSON.parse(native(['--json'], input).stdout).your.depth;
  check(
    svg.includes(`<title>your order: depth ${depth}, 300 vertices</title>`) && /class="legend"/.test(svg) && /\.l1\{stroke:/.test(svg),
    'the SVG downloaded: its title, its legend and its colours',
  );
}

// The page's own controls: a bundled example chosen, a file picked (run as
// its bytes, a byte that is not UTF-8 included), an answer picked and its
// form chosen, an edge's details on hover.
async function checkControls(page) {
  const report = () =>
    page.evaluate(() => ({
      stdout: document.querySelector('#stdout').textContent,
      stderr: document.querySelector('#stderr').textContent,
    }));
  // Each action clears the status line; its run writes it again.
  const act = async (action) => {
    await page.evaluate(() => {
      document.querySelector('#status').textContent = '';
    });
    await action();
    await page.waitForFunction(
      () => document.querySelector('#status').textContent !== '' && document.querySelector('#busy').hidden,
    );
  };
  const wanted = (got) => ({ stdout: got.stdout, stderr: got.stderr });
  await page.evaluate(() => window.treeChecker.show('', 'your'));
  const names = await page.$$eval('#examples option', (options) => options.map((o) => [o.value, o.textContent]));
  const [value, name] = names.find(([, text]) => text === 'tie.txt');
  await act(() => page.select('#examples', value));
  const tie = fs.readFileSync(path.join(examplesDir, name));
  same(await report(), wanted(native(['--optimal'], tie)), 'an example chosen: its report');
  same(await page.$eval('#examples', (s) => s.value), value, 'an example chosen: the menu names it');
  await act(() => page.type('#input', ' '));
  same(await page.$eval('#examples', (s) => s.value), '', 'the text edited: the menu names no example');

  const odd = path.join(work, 'odd.txt');
  fs.writeFileSync(odd, Buffer.from('3\n1 2\n2 \xff\n', 'latin1'));
  await act(async () => (await page.$('#input-file')).uploadFile(odd));
  same(await report(), wanted(native(['--optimal'], fs.readFileSync(odd))), 'a file picked: run as its bytes');

  const answerFile = path.join(work, 'answer.txt');
  fs.writeFileSync(answerFile, native(['--order=optimal', '--answer=indices'], tie).stdout);
  await act(() => page.select('#examples', value));
  await act(() => page.select('#answer-form', 'indices'));
  await act(async () => (await page.$('#answer-file')).uploadFile(answerFile));
  same(
    await report(),
    wanted(native([`--tree=${TREE_FILE}`, '--answer=indices', '--optimal'], fs.readFileSync(answerFile), tie)),
    'an answer picked against an example: its report',
  );
  // The pointer over the middle of edge 2 (the page finds it from the
  // pointer's coordinates).
  const [a, e, d, f] = await unitsToPixels(page, '#tree-view');
  const [x1, y1, x2, y2] = (await drawingOfView(page, '#tree-view')).edges[2];
  await page.mouse.move(((x1 + x2) / 2) * a + e, ((y1 + y2) / 2) * d + f);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const details = await page.$eval('.panel[data-panel="0"] .details', (e) => e.textContent);
  check(/^edge 2 \(\d+ \d+\): cut at level \d+, leaves \d+ and \d+ vertices$/.test(details), `an edge's details on hover: ${details}`);
  await page.select('#answer-form', 'input');
  await page.evaluate(() => window.treeChecker.show('', 'your'));
}

// The time for the numbers of a large tree: show() on a random tree of n
// vertices, from the call until the report is shown and until all is drawn,
// and the longest the page's main thread was busy meanwhile. Printed, never
// asserted.
async function measureBig(page, n) {
  const input = generate('random', n, 5);
  for (let k = 0; k < 3; k++) {
    const t = await page.evaluate(async (text) => {
      const out = document.querySelector('#stdout');
      out.textContent = '';
      const start = performance.now();
      let numbers = null;
      let last = start;
      let longest = 0;
      const shown = window.treeChecker.show(text, 'your').then(() => performance.now());
      let done = null;
      shown.then((t) => {
        done = t;
      });
      while (done === null) {
        await new Promise((r) => setTimeout(r, 5));
        const now = performance.now();
        longest = Math.max(longest, now - last);
        last = now;
        if (numbers === null && out.textContent !== '') numbers = now;
      }
      return { numbers: numbers - start, drawn: done - start, longest };
    }, input);
    console.log(
      `random tree of ${n} vertices: numbers shown after ${(t.numbers / 1000).toFixed(2)} s, ` +
        `all drawn after ${(t.drawn / 1000).toFixed(2)} s; the page's longest busy stretch ${Math.round(t.longest)} ms`,
    );
  }
  same(await page.$eval('#stdout', (e) => e.textContent), native(['--optimal'], input).stdout, 'the report of the large tree');
}

// --- the drawing ----------------------------------------------------------------
// Segments a-b and c-d cross (properly: an end on the other, or a shared
// end, is not a crossing).
function crosses([ax, ay, bx, by], [cx, cy, dx, dy]) {
  const side = (px, py, qx, qy, rx, ry) => Math.sign((qx - px) * (ry - py) - (qy - py) * (rx - px));
  return (
    side(ax, ay, bx, by, cx, cy) * side(ax, ay, bx, by, dx, dy) < 0 &&
    side(cx, cy, dx, dy, ax, ay) * side(cx, cy, dx, dy, bx, by) < 0
  );
}
// The pairs of items (boxes [x0, y0, x1, y1]) that `meet`, found through a
// grid of cells of `cell` units (a pair looked at in the one cell that holds
// the corner of their boxes' common part).
function pairsMeeting(boxes, cell, meet) {
  const grid = new Map();
  const at = (v) => Math.floor(v / cell);
  boxes.forEach((b, i) => {
    for (let gx = at(b[0]); gx <= at(b[2]); gx++) {
      for (let gy = at(b[1]); gy <= at(b[3]); gy++) {
        const key = `${gx} ${gy}`;
        if (!grid.has(key)) grid.set(key, { gx, gy, list: [] });
        grid.get(key).list.push(i);
      }
    }
  });
  let count = 0;
  for (const { gx, gy, list } of grid.values()) {
    for (let p = 0; p < list.length; p++) {
      const a = boxes[list[p]];
      for (let q = p + 1; q < list.length; q++) {
        const b = boxes[list[q]];
        if (at(Math.max(a[0], b[0])) !== gx || at(Math.max(a[1], b[1])) !== gy) continue;
        if (a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3] && meet(list[p], list[q])) count++;
      }
    }
  }
  return count;
}
// The edges that cross, the circles that overlap, in a drawing given as
// edges {e: [x1, y1, x2, y2]} and circles {v: [cx, cy, r]}.
function readability(drawing) {
  const edges = Object.values(drawing.edges);
  const shareEnd = (a, b) =>
    (a[0] === b[0] && a[1] === b[1]) || (a[0] === b[2] && a[1] === b[3]) || (a[2] === b[0] && a[3] === b[1]) || (a[2] === b[2] && a[3] === b[3]);
  const crossings = pairsMeeting(
    edges.map((l) => [Math.min(l[0], l[2]), Math.min(l[1], l[3]), Math.max(l[0], l[2]), Math.max(l[1], l[3])]),
    20,
    (i, j) => !shareEnd(edges[i], edges[j]) && crosses(edges[i], edges[j]),
  );
  const circles = Object.values(drawing.circles);
  const overlaps = pairsMeeting(
    circles.map(([x, y, r]) => [x - r, y - r, x + r, y + r]),
    10,
    (i, j) => Math.hypot(circles[i][0] - circles[j][0], circles[i][1] - circles[j][1]) < circles[i][2] + circles[j][2] - 1e-9,
  );
  return { edgePairs: (edges.length * (edges.length - 1)) / 2, crossings, overlaps };
}
// The lines and circles of the worker's markup (or of a view in the page).
function drawingOfMarkup(markup) {
  const drawing = { edges: {}, circles: {} };
  for (const m of markup.matchAll(/<line [^>]*data-edge="(\d+)"[^>]* x1="([^"]+)" y1="([^"]+)" x2="([^"]+)" y2="([^"]+)"/g)) {
    drawing.edges[m[1]] = m.slice(2).map(Number);
  }
  for (const m of markup.matchAll(/<circle data-vertex="(\d+)" cx="([^"]+)" cy="([^"]+)" r="([^"]+)"/g)) {
    drawing.circles[m[1]] = m.slice(2).map(Number);
  }
  return drawing;
}
const drawingOfView = (page, view) =>
  page.$eval(view, (svg) => {
    const drawing = { edges: {}, circles: {} };
    for (const l of svg.querySelectorAll('[data-edge]')) {
      drawing.edges[l.dataset.edge] = ['x1', 'y1', 'x2', 'y2'].map((a) => Number(l.getAttribute(a)));
    }
    for (const c of svg.querySelectorAll('circle[data-vertex]')) {
      drawing.circles[c.dataset.vertex] = ['cx', 'cy', 'r'].map((a) => Number(c.getAttribute(a)));
    }
    return drawing;
  });

// The drawing's elements of a view (which the page keeps, not displayed,
// beside its canvas) displayed a moment as the view is zoomed, and
// `measure` run on them in the page: the browser's own measure of them.
const asShown = (page, view, measure) =>
  page.$eval(
    view,
    (svg, measureSource) => {
      const held = svg.querySelector('.held');
      const zoom = held.querySelector('.zoom');
      const labels = zoom.querySelector('.labels');
      const { bucket, fontSize, tiles } = labels.dataset;
      const [x0, y0, x1, y1] = tiles.split(' ').map(Number);
      const shown = [...labels.children].filter((g) => {
        const { z, tx, ty } = g.dataset;
        return Number(z) <= Number(bucket) && tx >= x0 && tx <= x1 && ty >= y0 && ty <= y1;
      });
      zoom.setAttribute('transform', zoom.dataset.transform);
      labels.setAttribute('font-size', fontSize);
      held.removeAttribute('display');
      for (const g of shown) g.style.display = '';
      try {
        return new Function('svg', 'shown', `return (${measureSource})(svg, shown);`)(svg, shown);
      } finally {
        for (const g of shown) g.style.display = 'none';
        held.setAttribute('display', 'none');
        zoom.removeAttribute('transform');
        labels.removeAttribute('font-size');
      }
    },
    measure.toString(),
  );
// The drawing's units to the page's pixels in a view: [a, e, d, f] (x a +
// e, y d + f).
const unitsToPixels = (page, view) =>
  asShown(page, view, (svg) => {
    const m = svg.querySelector('.zoom').getScreenCTM();
    return [m.a, m.e, m.d, m.f];
  });

// The layout, off the page: the worker's own code run here on trees of
// every shape and size, no edges crossing and no circles overlapping in the
// markup it writes (and at most 1% of edge pairs crossing at 5000).
function checkLayouts() {
  const context = { self: {}, TextEncoder, TextDecoder };
  vm.createContext(context);
  vm.runInContext(
    `${fs.readFileSync(path.join(__dirname, '..', 'worker.js'), 'utf8')}\nself.drawing = { layoutTree, edgeLines, vertexMarkup };`,
    context,
  );
  const { layoutTree, edgeLines, vertexMarkup } = context.self.drawing;
  const table = [];
  for (const shape of ['path', 'star', 'broom', 'caterpillar', 'spider', 'binary', 'random', 'deep-random']) {
    for (const n of [2, 3, 60, 500, 2000]) table.push([shape, n]);
  }
  table.push(['random', 5000], ['caterpillar', 5000]);
  for (const [shape, n] of table) {
    const edges = edgesOf(generate(shape, n, n));
    const from = Int32Array.from([0, ...edges.map((e) => e[0])]);
    const to = Int32Array.from([0, ...edges.map((e) => e[1])]);
    const geo = layoutTree(n, from, to);
    const levels = Int32Array.from(edges, (_, i) => 1 + (i % 7));
    const lines = edgeLines(n, geo, from, to, levels, new Uint8Array(n), 1);
    const got = readability(drawingOfMarkup(lines.join('') + vertexMarkup(n, geo).vertices.join('')));
    const crossingsAllowed = n > 2000 ? Math.floor(got.edgePairs / 100) : 0;
    check(
      got.crossings <= crossingsAllowed && got.overlaps === 0,
      `the layout of a ${shape} of ${n}: ${got.crossings} edge pairs cross, ${got.overlaps} circle pairs overlap`,
    );
  }
}

// The drawing in the page: the same coordinates on every show() and in
// both views, readable, its labels apart at every zoom, one colour per
// level, the linked highlight, the icicle's widths.
// The page's pixels in a clip (in the page's coordinates) as the screen
// shows them: the image's width and its RGBA bytes.
async function screenshotPixels(page, clip) {
  const shot = await page.screenshot({ clip, encoding: 'base64' });
  return page.evaluate(async (data) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(image, 0, 0);
    return { width: image.width, data: Array.from(ctx.getImageData(0, 0, image.width, image.height).data) };
  }, shot);
}

async function checkDrawing(page) {
  checkLayouts();
  const input = generate('random', 2000, 21);
  const n = 2000;
  await page.select('.panel[data-panel="1"] .solution', 'std');
  await page.evaluate((t) => window.treeChecker.show(t, 'your'), input);
  const first = await drawingOfView(page, '#tree-view');
  const second = await drawingOfView(page, '#tree-view-2');
  await page.evaluate((t) => window.treeChecker.show(t, 'your'), input);
  same(await drawingOfView(page, '#tree-view'), first, 'the same input shown twice: the same coordinates');
  same(second.edges, first.edges, 'both views: the same coordinates');
  const got = readability(first);
  same([got.crossings, got.overlaps, Object.keys(first.edges).length], [0, 0, n - 1], 'a random tree of 2000: no edges crossing, no circles overlapping');

  // Labels: apart from each other and from the vertices, at the fitted zoom
  // and zoomed in, more of them when zoomed in.
  const labelsShown = () =>
    asShown(page, '#tree-view', (svg, shown) =>
      shown.flatMap((g) =>
        [...g.children].map((t) => {
          const b = t.getBBox();
          return [b.x, b.y, b.x + b.width, b.y + b.height];
        }),
      ),
    );
  const circles = Object.values(first.circles);
  const labelsApart = (boxes, what) => {
    const eps = 1e-3;
    const meetBox = (a, b) => a[0] < b[2] - eps && b[0] < a[2] - eps && a[1] < b[3] - eps && b[1] < a[3] - eps;
    const overlapping = pairsMeeting(boxes, 20, (i, j) => meetBox(boxes[i], boxes[j]));
    const onVertices = boxes.filter((b) =>
      circles.some(([x, y, r]) => Math.hypot(Math.max(b[0] - x, 0, x - b[2]), Math.max(b[1] - y, 0, y - b[3])) < r - eps),
    ).length;
    same([overlapping, onVertices], [0, 0], `${what}: labels overlapping each other, labels on a vertex`);
  };
  const fitted = await labelsShown();
  labelsApart(fitted, 'the fitted zoom');
  const box = await (await page.$('#tree-view')).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  for (let k = 0; k < 6; k++) await page.mouse.wheel({ deltaY: -300 });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const zoomed = await labelsShown();
  labelsApart(zoomed, 'zoomed in');
  // The part of the drawing in view, in its own units.
  const [a, e0, d, f0] = await unitsToPixels(page, '#tree-view');
  const frame = await page.$eval('#tree-view', (svg) => svg.parentNode.getBoundingClientRect().toJSON());
  const [vx0, vy0, vx1, vy1] = [(frame.left - e0) / a, (frame.top - f0) / d, (frame.right - e0) / a, (frame.bottom - f0) / d];
  const inView = (boxes) => boxes.filter((b) => b[0] >= vx0 && b[2] <= vx1 && b[1] >= vy0 && b[3] <= vy1).length;
  check(inView(zoomed) > inView(fitted), `more labels in view zoomed in: ${inView(fitted)}, then ${inView(zoomed)}`);

  // The canvas shows the drawing where its elements have it: zoomed in, at
  // the centre of each vertex in view, the vertex's fill (and at its slider
  // part's colour after a level of cuts).
  const painted = async () => {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 100)))));
    return screenshotPixels(page, { x: frame.left, y: frame.top, width: frame.width, height: frame.height });
  };
  const centres = Object.entries(first.circles)
    .map(([v, [cx, cy, r]]) => [v, Math.round(cx * a + e0 - frame.left), Math.round(cy * d + f0 - frame.top), r * a])
    .filter(([, px, py, r]) => r >= 4 && px >= 0 && py >= 0 && px < frame.width - 1 && py < frame.height - 1);
  const pixelsAt = (shot) => centres.map(([, px, py]) => shot.data.slice(4 * (py * shot.width + px), 4 * (py * shot.width + px) + 3).join(','));
  const atZero = pixelsAt(await painted());
  check(centres.length > 10, `vertices in view zoomed in: ${centres.length}`);
  same([...new Set(atZero)], ['221,221,221'], 'the canvas: each vertex in view painted where its circle is');
  // The first level after which the vertices in view are in two parts or
  // more.
  const json = JSON.parse(native(['--json', '--optimal'], input).stdout);
  let partOf = {};
  let level = 0;
  while (level < json.your.depth && new Set(centres.map(([v]) => partOf[v])).size < 2) {
    level++;
    partOf = await page.evaluate(async (k) => {
      await window.treeChecker.setLevel(k);
      return Object.fromEntries([...document.querySelectorAll('#tree-view circle[data-vertex]')].map((c) => [c.dataset.vertex, c.dataset.part]));
    }, level);
  }
  const atLevel = pixelsAt(await painted());
  const pairs = centres.map(([v], i) => [partOf[v], atLevel[i]]);
  same(
    [new Set(pairs.map(([p]) => p)).size > 1, pairs.filter(([p, c]) => pairs.some(([q, e]) => (p === q) !== (c === e))).length],
    [true, 0],
    `the canvas after ${level} levels of cuts: parts in view, vertices coloured alike exactly when in the same part`,
  );
  await page.evaluate(() => window.treeChecker.setLevel(0));

  // One colour per level in both views, with a legend; the highlight a
  // colour of its own.
  const colours = await page.evaluate(() => {
    const of = (view) => {
      const byLevel = {};
      for (const l of document.querySelectorAll(`${view} [data-edge]:not([data-highlight])`)) byLevel[l.dataset.level] = getComputedStyle(l).stroke;
      return byLevel;
    };
    return { a: of('#tree-view'), b: of('#tree-view-2'), legend: document.querySelectorAll('#legend .swatch').length };
  });
  const common = Object.keys(colours.a).filter((level) => level in colours.b);
  check(common.length > 1, 'the two views share levels');
  same(common.map((l) => colours.a[l]), common.map((l) => colours.b[l]), 'a level has the same colour in both views');
  check(colours.legend > 0, 'a legend of the levels');

  // The highlight: an edge hovered in one view is marked in both views and
  // its cut in both trees of cuts, each view's details given.
  const e = json.your.chain[1];
  const marked = await page.evaluate((edge) => {
    const line = document.querySelector(`#tree-view [data-edge="${edge}"]`);
    line.dispatchEvent(new PointerEvent('pointerover', { bubbles: true }));
    return {
      marked: [...document.querySelectorAll('[data-highlight]')].map(
        (el) => `${el.closest('svg[id]').id} ${el.dataset.edge || ''}${el.dataset.cut || ''}`,
      ),
      stroke: getComputedStyle(line).stroke,
      details: [...document.querySelectorAll('.details')].map((d) => d.textContent),
    };
  }, e);
  same(marked.marked.sort(), ['cuts-view', 'cuts-view-2', 'tree-view', 'tree-view-2'].map((v) => `${v} ${e}`).sort(), 'an edge hovered: marked in every view');
  check(!Object.values(colours.a).includes(marked.stroke), `the highlight's colour is no level's: ${marked.stroke}`);
  check(
    marked.details.every((d) => d.startsWith(`edge ${e} (`)),
    `an edge hovered: its details in both views: ${marked.details}`,
  );

  // The icicle: each cut's box as wide as its part (the component of the
  // edges of its level or more that holds it), with its level and size.
  const parts = partSizes(n, edgesOf(input), json.your.levels);
  const boxes = await page.$$eval('#cuts-view rect[data-cut]', (rects) =>
    rects.map((r) => [Number(r.dataset.cut), Number(r.dataset.level), Number(r.dataset.size), Number(r.getAttribute('width'))]),
  );
  same(
    boxes.sort((a, b) => a[0] - b[0]).map(([cut, level, size, width]) => [cut, level, size, Math.round((width * n) / 640)]),
    json.your.levels.map((level, i) => [i + 1, level, parts[i], parts[i]]),
    'the tree of cuts: each cut a box as wide as its part, with its level and size',
  );

  // The tree of cuts' canvas shows its boxes where their elements have
  // them, in their level's colour, the rows cut at the slider's level
  // veiled; pointing at a cut's box marks its edge everywhere, the box
  // outlined.
  const icicle = async () => {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 100)))));
    const place = await page.$eval('#cuts-view', (svg) => {
      const box = svg.parentNode;
      box.scrollIntoView({ block: 'nearest' });
      const r = box.getBoundingClientRect();
      return { x: r.left + box.clientLeft, y: r.top + box.clientTop, scale: box.clientWidth / 640, top: box.scrollTop, w: box.clientWidth, h: box.clientHeight, sx: scrollX, sy: scrollY };
    });
    // (The clip is in the page's coordinates, the mouse's in the window's.)
    const pixels = await screenshotPixels(page, { x: place.x + place.sx, y: place.y + place.sy, width: place.w, height: place.h });
    // A point of the tree of cuts (in its units): its pixel.
    const at = (x, y) => {
      const [px, py] = [Math.round(x * place.scale), Math.round(y * place.scale - place.top)];
      return { rgb: pixels.data.slice(4 * (py * pixels.width + px), 4 * (py * pixels.width + px) + 3) };
    };
    return at;
  };
  // (The painter paints in frames of its own: the canvas is looked at
  // again until it shows what is wanted, a few seconds at most.)
  const icicleUntil = async (ok) => {
    let at;
    for (let t = 0; t < 30; t++) {
      at = await icicle();
      if (ok(at)) break;
    }
    return at;
  };
  const rgb = (css) => css.match(/\d+/g).slice(0, 3).map(Number);
  const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 2);
  // Wide boxes of the top rows: a point near their top left, clear of
  // labels and outlines.
  let wide = await page.$$eval('#cuts-view rect[data-cut]', (rects) =>
    rects
      .filter((r) => Number(r.getAttribute('width')) > 20 && Number(r.getAttribute('y')) < 18 * 8)
      .map((r) => [Number(r.dataset.level), Number(r.getAttribute('x')) + 4, Number(r.getAttribute('y')) + 3]),
  );
  wide = wide.filter(([level]) => colours.a[level]);
  check(wide.length >= 3, `wide boxes in the tree of cuts' top rows: ${wide.length}`);
  const wrong = (at) => wide.filter(([level, x, y]) => !near(at(x, y).rgb, rgb(colours.a[level]))).map(([level, x, y]) => [level, at(x, y).rgb.join(), colours.a[level]]);
  same(wrong(await icicleUntil((at) => wrong(at).length === 0)), [], "the tree of cuts' canvas: each box in its level's colour");
  await page.evaluate(() => window.treeChecker.setLevel(1));
  const veiled = (at) => wide.map(([level, x, y]) => [level, near(at(x, y).rgb, rgb(colours.a[level]))]);
  const wantVeiled = wide.map(([level]) => [level, level > 1]);
  same(
    veiled(await icicleUntil((at) => JSON.stringify(veiled(at)) === JSON.stringify(wantVeiled))),
    wantVeiled,
    "the tree of cuts' canvas after one level: the first row veiled, the others not",
  );
  await page.evaluate(() => window.treeChecker.setLevel(0));
  let at = await icicleUntil((at) => wrong(at).length === 0);
  const e2 = json.your.chain[2];
  const [x2, y2, w2] = await page.$eval(`#cuts-view rect[data-cut="${e2}"]`, (r) => ['x', 'y', 'width'].map((k) => Number(r.getAttribute(k))));
  // (Where the box is on the screen, found anew: taking a picture may
  // scroll the page.)
  const screen = await page.$eval(
    '#cuts-view',
    (svg, x, y) => {
      const box = svg.parentNode;
      box.scrollIntoView({ block: 'nearest' });
      const r = box.getBoundingClientRect();
      const scale = box.clientWidth / 640;
      return [r.left + box.clientLeft + x * scale, r.top + box.clientTop + y * scale - box.scrollTop];
    },
    x2 + w2 / 2,
    y2 + 9,
  );
  await page.mouse.move(...screen);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const pointed = await page.evaluate(() => ({
    marked: [...document.querySelectorAll('[data-highlight]')].map((el) => `${el.closest('svg[id]').id} ${el.dataset.edge || ''}${el.dataset.cut || ''}`),
    details: [...document.querySelectorAll('.details')].map((d) => d.textContent),
  }));
  same(pointed.marked.sort(), ['cuts-view', 'cuts-view-2', 'tree-view', 'tree-view-2'].map((v) => `${v} ${e2}`).sort(), 'a cut pointed at: its edge marked in every view');
  check(pointed.details.every((d) => d.startsWith(`edge ${e2} (`)), `a cut pointed at: its details in both views: ${pointed.details}`);
  const outlined = (rgb) => rgb[0] > 150 && rgb[1] < 100 && rgb[2] > 150;
  at = await icicleUntil((at) => outlined(at(x2, y2 + 9).rgb));
  const edgeColour = at(x2, y2 + 9).rgb;
  check(outlined(edgeColour), `the cut pointed at outlined in the highlight's colour: ${edgeColour}`);
}

// The page's main thread never busy for long (its long-task records), for
// each shape at the drawing limit: while show() draws it, while the slider
// moves and while --explain and --optimal are switched, no task over
// 100 ms; while it is zoomed and dragged, none over 50 ms (a frame). A
// time, so only where asked for (CHECKER_WEB_TIMING set), each tried up to
// three times, the least of the tries held to the bound.
async function longestTasks(page, action) {
  await page.evaluate(() => {
    window.longTasks = [];
    window.longTaskObserver = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longTasks.push(entry.duration);
    });
    window.longTaskObserver.observe({ type: 'longtask' });
  });
  await action();
  return page.evaluate(async () => {
    await new Promise((r) => setTimeout(r, 200));
    window.longTaskObserver.disconnect();
    return Math.round(Math.max(0, ...window.longTasks));
  });
}
async function checkLongTasks(page) {
  const frame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  // A switch clicked: until its report is shown and the views drawn again.
  const switched = async (id) => {
    await page.evaluate(() => {
      document.querySelector('#status').textContent = '';
    });
    await page.click(id);
    await page.waitForFunction(() => document.querySelector('#status').textContent !== '' && document.querySelector('#busy').hidden, { timeout: 300000 });
    await page.waitForFunction(() => document.querySelectorAll('#cuts-view-2 [data-cut]').length > 0, { timeout: 300000 });
    await new Promise((r) => setTimeout(r, 1000));
  };
  const actions = {
    show: [100, (input) => page.evaluate((t) => window.treeChecker.show(t, 'your'), input)],
    zoom: [
      50,
      async () => {
        for (let z = 0; z < 8; z++) {
          await page.mouse.wheel({ deltaY: z < 4 ? -200 : 200 });
          await frame();
        }
      },
    ],
    drag: [
      50,
      async (input, box) => {
        await page.mouse.down();
        for (let z = 1; z <= 8; z++) {
          await page.mouse.move(box.x + box.width / 2 + 12 * z, box.y + box.height / 2 + 6 * z);
          await frame();
        }
        await page.mouse.up();
      },
    ],
    slider: [
      100,
      async () => {
        for (const k of [1, 3, 6, 2, 0]) await page.evaluate((level) => window.treeChecker.setLevel(level), k);
      },
    ],
    explain: [100, () => switched('#opt-explain')],
    optimal: [100, () => switched('#opt-optimal')],
  };
  for (const shape of ['random', 'star', 'path', 'caterpillar', 'broom']) {
    const input = generate(shape, 5000, 4);
    const tries = {};
    for (const name of Object.keys(actions)) tries[name] = [];
    const held = () => Object.entries(actions).every(([name, [bound]]) => Math.min(...tries[name]) <= bound);
    for (let k = 0; k < 3 && !held(); k++) {
      for (const [name, [, action]] of Object.entries(actions)) {
        if (name === 'zoom' || name === 'drag') {
          const box = await (await page.$('#tree-view')).boundingBox();
          await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
          tries[name].push(await longestTasks(page, () => action(input, box)));
        } else {
          tries[name].push(await longestTasks(page, () => action(input)));
        }
      }
      // Each switch back as it was.
      await switched('#opt-explain');
      await switched('#opt-optimal');
    }
    console.log(`${shape} of 5000, longest task (ms): ${Object.entries(tries).map(([name, t]) => `${name} ${t}`).join(', ')}`);
    check(held(), `${shape} of 5000: the main thread busy too long`);
  }
}

// A new device pixel ratio (told to the page as a browser tells it, by
// its resolution's media query changing): every canvas (both tree views,
// both trees of cuts) painted again at it, its bitmap as many device pixels
// wide as its box shows.
async function checkPixelRatio(page) {
  await page.evaluate((t) => window.treeChecker.show(t, 'your'), generate('random', 200, 5));
  const unfit = (ratio) =>
    page.$$eval(
      '.tree-canvas, .cuts-canvas',
      (canvases, ratio) =>
        canvases.map((c) => [c.width, c.getBoundingClientRect().width * ratio]).filter(([bitmap, box]) => Math.abs(bitmap - box) > 2),
      ratio,
    );
  for (const ratio of [2, 1]) {
    await page.setViewport({ width: 1360, height: 1000, deviceScaleFactor: ratio });
    await page.evaluate(() => {
      for (const list of window.resolutionQueries.splice(0)) list.dispatchEvent(new Event('change'));
    });
    // (The painter paints in frames of its own.)
    let wrong = await unfit(ratio);
    for (let t = 0; t < 50 && wrong.length > 0; t++) {
      await new Promise((r) => setTimeout(r, 100));
      wrong = await unfit(ratio);
    }
    same(wrong, [], `a device pixel ratio of ${ratio}: the canvases painted at it (bitmap and box widths that differ)`);
  }
}

// Small screens: at 800x600 the report and the first view start on the
// first screen; on a phone nothing scrolls sideways, one view shows at a
// time with a switch, a finger scrolls the page unless the drawing is in
// zoom mode, and a pinch zooms the drawing.
async function checkSmallScreens(page, cdp) {
  const input = generate('random', 200, 3);
  await page.setViewport({ width: 800, height: 600 });
  await page.evaluate((t) => window.treeChecker.show(t, 'your'), input);
  const tops = await page.evaluate(() =>
    ['#report', '#tree-view'].map((s) => document.querySelector(s).getBoundingClientRect().top + window.scrollY),
  );
  check(tops.every((top) => top < 600), `800x600: the report and the drawing start on the first screen: ${tops}`);

  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true }); // reloads the page
  await page.waitForFunction(() => window.treeChecker);
  await page.evaluate((t) => window.treeChecker.show(t, 'your'), input);
  const state = () =>
    page.evaluate(() => ({
      wide: document.documentElement.scrollWidth,
      shown: ['#tree-view', '#tree-view-2'].map((s) => document.querySelector(s).getClientRects().length > 0),
      touch: getComputedStyle(document.querySelector('#tree-view')).touchAction,
      // Pixels a unit: the view's own, times its zoom.
      zoom: document.querySelector('#tree-view').getScreenCTM().a * Number(/scale\(([^)]+)\)/.exec(document.querySelector('#tree-view .zoom').dataset.transform)[1]),
    }));
  const before = await state();
  same([before.wide <= 390, before.shown, before.touch], [true, [true, false], 'pan-y'], '390x844: no sideways scroll, one view, the page scrolls under a finger');
  await page.click('#view-switch [data-show="1"]');
  same((await state()).shown, [false, true], '390x844: the switch shows the second view');
  await page.click('#view-switch [data-show="0"]');
  await page.click('.panel[data-panel="0"] .zoom-mode');
  same((await state()).touch, 'none', '390x844: in zoom mode a finger moves the drawing');
  await page.click('.panel[data-panel="0"] .zoom-mode');
  await page.$eval('#tree-view', (svg) => svg.scrollIntoView());
  const box = await (await page.$('#tree-view')).boundingBox();
  const [cx, cy] = [box.x + box.width / 2, box.y + box.height / 2];
  const fingers = (d) => [
    { x: cx - d, y: cy, id: 1 },
    { x: cx + d, y: cy, id: 2 },
  ];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
  for (const d of [40, 60, 80]) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const pinched = await state();
  check(pinched.zoom > 2 * before.zoom, `390x844: a pinch zooms the drawing: ${before.zoom}, then ${pinched.zoom} pixels a unit`);
}

// The vertices of the part each edge cuts: the component holding the edge
// among the edges of its level or more.
function partSizes(n, edges, levels) {
  const parent = Array.from({ length: n + 1 }, (_, v) => v);
  const size = new Array(n + 1).fill(1);
  const find = (v) => (parent[v] === v ? v : (parent[v] = find(parent[v])));
  const order = levels.map((_, i) => i).sort((a, b) => levels[b] - levels[a]);
  const sizes = [];
  for (let k = 0; k < order.length; ) {
    let j = k;
    while (j < order.length && levels[order[j]] === levels[order[k]]) j++;
    for (const i of order.slice(k, j)) {
      const [a, b] = [find(edges[i][0]), find(edges[i][1])];
      if (a !== b) {
        parent[a] = b;
        size[b] += size[a];
      }
    }
    for (const i of order.slice(k, j)) sizes[i] = size[find(edges[i][0])];
    k = j;
  }
  return sizes;
}

main()
  .catch((e) => {
    failures++;
    console.log(`FAIL: ${e.stack || e}`);
  })
  .finally(() => {
    fs.rmSync(work, { recursive: true, force: true });
    console.log(failures ? `${failures} failures` : 'all passed');
    process.exit(failures ? 1 : 0);
  });

// The picture at the top of the docs: a caterpillar of 60 vertices after two
// levels of cuts in both views, its deepest chain marked.
async function takeMainPicture(page, file) {
  await page.select('#answer-form', 'input');
  await page.evaluate((t) => window.treeChecker.show(t, 'your'), generate('caterpillar', 60, 3));
  await page.evaluate(() => window.treeChecker.setLevel(2, 0));
  await page.evaluate(() => window.treeChecker.setLevel(2, 1));
  await page.$eval('#tree-view line.chain', (line) => line.dispatchEvent(new PointerEvent('pointerover', { bubbles: true })));
  await page.screenshot({ path: file, fullPage: true });
}

// The docs' pictures: that one (web.png), a star, a broom and a random tree of 2000 beside the
// reference, and the tree of cuts of a deep order (a random tree's edges in
// random order). Each is the element that shows it, once the painter has
// drawn it.
async function takeScreenshots(page, dir) {
  fs.mkdirSync(dir, { recursive: true });
  await takeMainPicture(page, path.join(dir, 'web.png'));
  const pictures = [
    { file: 'web-star.webp', input: generate('star', 500, 1), solution: 'your', element: '#views' },
    { file: 'web-broom.webp', input: generate('broom', 400, 2), solution: 'your', element: '#views' },
    { file: 'web-random.webp', input: generate('random', 2000, 3), solution: 'your', element: '#views' },
    { file: 'web-icicle.webp', input: generate('random', 2000, 3), solution: 'your', element: '.cuts-box' },
  ];
  await page.select('#answer-form', 'input');
  for (const p of pictures) {
    await page.evaluate((t, s) => window.treeChecker.show(t, s), p.input, p.solution);
    // The painter draws in frames of its own: give it a few.
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const element = await page.$(p.element);
    await element.screenshot({ path: path.join(dir, p.file), type: 'webp', quality: 85 });
    console.log(`wrote ${path.join(dir, p.file)}`);
  }
}
