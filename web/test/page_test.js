// The page in headless Chromium, held against the command-line checker.
//   node page_test.js PAGE CHECKER GEN_TREE EXAMPLES_DIR [--screenshot FILE] [--measure N]
// Over a table of inputs: run() gives what the checker gives; the report the
// page shows is the checker's; the drawn edges' levels are --json's; the
// level slider's parts are the components left after k levels; the
// downloaded orders are inputs of the depth stated; no request leaves the
// page. Exits 77 (skipped) where puppeteer-core or Chromium is missing,
// unless CHECKER_REQUIRE_WEB is set. CHECKER_CHROMIUM names another Chromium.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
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
const measure = option('--measure');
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
    await page.goto(pageUrl);
    await page.waitForFunction(() => window.treeChecker);

    if (measure) {
      await measureBig(page, Number(measure));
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
    if (screenshot) {
      await page.select('#answer-form', 'input');
      await page.evaluate((t) => window.treeChecker.show(t, 'your'), generate('caterpillar', 60, 3));
      await page.evaluate(() => window.treeChecker.setLevel(2, 0));
      await page.evaluate(() => window.treeChecker.setLevel(2, 1));
      await page.hover('#tree-view line.edge.chain');
      await page.screenshot({ path: screenshot, fullPage: true });
    }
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
  }));
  const treeArgs = c.answer ? [`--tree=${TREE_FILE}`, `--answer=${c.answer.form}`] : [];
  const stdin = c.answer ? c.answer.text : c.input;
  const treeText = c.answer ? c.input : null;
  const report = native([...treeArgs, '--optimal'], stdin, treeText);
  same({ stdout: shown.stdout, stderr: shown.stderr }, { stdout: report.stdout, stderr: report.stderr }, `${what}: the report`);
  if (report.status !== 0) {
    same(shown.edges.length + shown.cuts, 0, `${what}: nothing drawn on failing input`);
    return;
  }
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
  await page.hover('#tree-view [data-edge="2"]');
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
