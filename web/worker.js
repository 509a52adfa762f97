// The page's worker: runs the checker (compiled to WebAssembly, its module
// factory `createChecker` placed before this code) off the page's main
// thread, and prepares what the drawings need from its --json output.
/* global createChecker, CHECKER_WASM_BASE64 */
'use strict';

let compiled = null; // the WebAssembly module, compiled once

function wasmModule() {
  if (!compiled) {
    const text = atob(CHECKER_WASM_BASE64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    compiled = WebAssembly.compile(bytes);
  }
  return compiled;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const bytesOf = (data) => (typeof data === 'string' ? encoder.encode(data) : data);

// One run of the program, as on the command line: `args` after the program's
// name, `stdin` (text or bytes) as standard input, `files` (name -> text or
// bytes) in the working directory. Each run has a fresh instance: the program
// keeps its state in globals and ends a failed run with exit().
async function runChecker(stdin, args, files) {
  const wasm = await wasmModule();
  const mod = await createChecker({
    noInitialRun: true,
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
      return {};
    },
    quit(status, toThrow) {
      throw toThrow;
    },
    print() {},
    printErr() {},
  });
  const FS = mod.FS;
  FS.mkdir('/run');
  for (const [name, data] of Object.entries(files || {})) FS.writeFile(name, bytesOf(data));
  FS.writeFile('/run/stdin', bytesOf(stdin));
  // The standard streams as files: read, and written, byte for byte. Each
  // open takes the lowest free descriptor: 0, 1, then 2.
  for (const fd of [0, 1, 2]) FS.close(FS.streams[fd]);
  FS.open('/run/stdin', 'r');
  FS.open('/run/stdout', 'w');
  FS.open('/run/stderr', 'w');
  let status;
  try {
    status = mod.callMain(args);
  } catch (e) {
    // Not an exit of the program: a fault of the runtime (such as memory
    // that cannot grow further).
    throw new Error(`the checker stopped: ${e && e.message ? e.message : e}`);
  }
  return {
    stdout: decoder.decode(FS.readFile('/run/stdout')),
    stderr: decoder.decode(FS.readFile('/run/stderr')),
    status,
  };
}

// The numbers of the text's input format (the program has accepted it):
// an optional sign directly before the digits, anything else separates.
// Returns up to `count` values.
function numbersOf(bytes, count) {
  const values = new Float64Array(count);
  let k = 0;
  for (let i = 0, len = bytes.length; i < len && k < count; ) {
    let c = bytes[i];
    let sign = 1;
    if (c === 43 || c === 45) {
      const d = bytes[i + 1];
      if (!(d >= 48 && d <= 57)) {
        i++;
        continue;
      }
      if (c === 45) sign = -1;
      c = d;
      i++;
    }
    if (c >= 48 && c <= 57) {
      let v = 0;
      while (i < len && bytes[i] >= 48 && bytes[i] <= 57) v = v * 10 + (bytes[i++] - 48);
      values[k++] = sign * v;
    } else {
      i++;
    }
  }
  return values;
}

// The vertices of each edge, by input position (1-based; index 0 unused), of
// the text in the checker's input form, or of an answer held against `tree`.
function edgesOf(n, bytes, form, tree) {
  const from = new Int32Array(n);
  const to = new Int32Array(n);
  if (form === 'indices') {
    const idx = numbersOf(bytes, n - 1);
    for (let i = 1; i < n; i++) {
      from[i] = tree.from[idx[i - 1]];
      to[i] = tree.to[idx[i - 1]];
    }
    return { from, to };
  }
  const skip = form === 'pairs' ? 0 : 1;
  const v = numbersOf(bytes, skip + 2 * (n - 1));
  for (let i = 1; i < n; i++) {
    from[i] = v[skip + 2 * i - 2];
    to[i] = v[skip + 2 * i - 1];
  }
  return { from, to };
}

// Per edge, the sizes of the two halves its cut leaves (of its first and its
// second vertex), and the tree of cuts: each cut's two children, a cut
// (its position) or a single vertex (minus the vertex). In a part, the cut
// is its edge of the smallest level, so the parts are rebuilt by joining
// the edges from the largest level down.
function cutsOf(n, edges, levels) {
  const parent = new Int32Array(n + 1);
  const size = new Int32Array(n + 1);
  const top = new Int32Array(n + 1); // the cut that made a root's part
  for (let v = 1; v <= n; v++) {
    parent[v] = v;
    size[v] = 1;
    top[v] = -v;
  }
  const find = (v) => {
    while (parent[v] !== v) {
      parent[v] = parent[parent[v]];
      v = parent[v];
    }
    return v;
  };
  // The edges by decreasing level: a counting sort.
  let depth = 0;
  for (let i = 0; i < n - 1; i++) depth = Math.max(depth, levels[i]);
  const start = new Int32Array(depth + 2);
  for (let i = 0; i < n - 1; i++) start[depth - levels[i] + 1]++;
  for (let l = 1; l <= depth + 1; l++) start[l] += start[l - 1];
  const order = new Int32Array(n - 1);
  for (let i = 0; i < n - 1; i++) order[start[depth - levels[i]]++] = i + 1;
  const sizeFrom = new Int32Array(n);
  const sizeTo = new Int32Array(n);
  const childFrom = new Int32Array(n);
  const childTo = new Int32Array(n);
  const { from, to } = edges;
  for (let k = 0; k < n - 1; k++) {
    const e = order[k];
    let a = find(from[e]);
    let b = find(to[e]);
    sizeFrom[e] = size[a];
    sizeTo[e] = size[b];
    childFrom[e] = top[a];
    childTo[e] = top[b];
    if (size[a] < size[b]) {
      const t = a;
      a = b;
      b = t;
    }
    parent[b] = a;
    size[a] += size[b];
    top[a] = e;
  }
  return { sizeFrom, sizeTo, childFrom, childTo, root: n > 1 ? top[find(1)] : 0 };
}

// The markup of the last analysis's drawings, by solution, fetched by the
// page one solution at a time (a message of all of them at once would keep
// the page busy reading it).
let drawings = null;
let drawingKey = 0;

// What the page draws, from the --json run (`args` before --json, as the
// report's run has them): per solution the levels, the chain and the cuts.
// `answer` (or null) is held against `input` in `form`. (The report is a run
// of its own, made beside this one.)
async function analyse({ input, answer, form, args, files, drawLimit, topLevels }) {
  const judging = answer !== null;
  const stdin = judging ? answer : input;
  const json = await runChecker(stdin, args.concat(['--json', '--optimal']), files);
  const result = {};
  if (json.status !== 0) {
    result.failure = json;
    return result;
  }
  const data = JSON.parse(json.stdout);
  const n = data.n;
  result.n = n;
  if (n < 2) return result;
  const inputBytes = bytesOf(input);
  let edges = edgesOf(n, inputBytes, 'input');
  if (judging) edges = edgesOf(n, bytesOf(answer), form, edges);
  result.edges = edges;
  const transfer = [edges.from.buffer, edges.to.buffer];
  result.solutions = {};
  for (const name of ['your', 'std', 'optimal']) {
    const s = data[name];
    const levels = Int32Array.from(s.levels);
    const chain = Int32Array.from(s.chain);
    const cuts = cutsOf(n, edges, levels);
    result.solutions[name] = { depth: s.depth, levels, chain, cuts };
    transfer.push(levels.buffer, chain.buffer);
    for (const key of ['sizeFrom', 'sizeTo', 'childFrom', 'childTo']) transfer.push(cuts[key].buffer);
  }
  // The drawings, ready to insert: the layout and, per solution, the tree
  // view's and the tree of cuts' markup (above the drawing limit the tree
  // of cuts' top levels only).
  const full = n <= drawLimit;
  const geo = full ? layoutTree(n, edges.from, edges.to) : null;
  drawings = { key: ++drawingKey };
  for (const name of ['your', 'std', 'optimal']) {
    const s = result.solutions[name];
    drawings[name] = {
      tree: geo ? treeMarkup(n, geo, edges.from, edges.to, s.levels, s.chain) : null,
      icicle: icicleMarkup(n, s, full ? s.depth : Math.min(s.depth, topLevels), s.chain),
      ...(geo ? vertexMarkup(n, geo) : {}),
    };
  }
  result.drawingKey = drawings.key;
  if (geo) {
    const grid = hitGrid(n, geo, edges.from, edges.to);
    result.layout = { x: geo.x, y: geo.y, r: geo.r, box: [BOX_W, BOX_H], buckets: BUCKETS, font: LABEL_FONT, tiles: TILES, grid };
    transfer.push(geo.x.buffer, geo.y.buffer, geo.r.buffer, grid.start.buffer, grid.items.buffer);
  }
  return [result, transfer];
}

// --- the drawing ------------------------------------------------------------
// Everything the page draws is prepared here, off the page's main thread:
// the layout (a function of the tree alone), the labels that fit at each
// zoom, and the markup, which the page only inserts.

// The tree view's box, in its own units (about a pixel each on a desktop).
const BOX_W = 640;
const BOX_H = 460;
// Labels: LABEL_FONT units high at zoom bucket 0; bucket b holds them at
// LABEL_FONT / 2^(b/2), for a drawing zoomed 2^(b/2) times.
const LABEL_FONT = 10;
const BUCKETS = 15;
// The box cut into TILES x TILES tiles, for the labels in view.
const TILES = 8;
// A chain (vertices of one child each, ending in a leaf) of at least this
// many vertices is folded.
const FOLD = 6;
// The tree of cuts: its width, and the height of a level.
const ICICLE_W = 640;
const ICICLE_ROW = 18;
const ICICLE_TEXTS = 400;
const fmt = (v) => Math.round(v * 100) / 100;

// The adjacency of the tree, in compressed rows: the neighbours of v are
// next[first[v]] .. next[first[v + 1] - 1], in input order.
function adjacency(n, from, to) {
  const first = new Int32Array(n + 2);
  for (let i = 1; i < n; i++) {
    first[from[i] + 1]++;
    first[to[i] + 1]++;
  }
  for (let v = 1; v <= n + 1; v++) first[v] += first[v - 1];
  const fill = first.slice();
  const next = new Int32Array(2 * (n - 1));
  for (let i = 1; i < n; i++) {
    next[fill[from[i]]++] = to[i];
    next[fill[to[i]]++] = from[i];
  }
  return { first, next };
}

function bfs(n, adj, root) {
  const order = new Int32Array(n);
  const parent = new Int32Array(n + 1).fill(-1);
  const depth = new Int32Array(n + 1);
  order[0] = root;
  parent[root] = 0;
  for (let head = 0, tail = 1; head < tail; head++) {
    const v = order[head];
    for (let k = adj.first[v]; k < adj.first[v + 1]; k++) {
      const w = adj.next[k];
      if (parent[w] < 0) {
        parent[w] = v;
        depth[w] = depth[v] + 1;
        order[tail++] = w;
      }
    }
  }
  return { order, parent, depth };
}

// The layout: the tree rooted at a centroid, drawn radially. The root's
// children share the full circle, each subtree a wedge as wide as its share
// of the vertices; a vertex at ring d keeps its subtree within the angle in
// which the tangent to ring d at it meets ring d + 1. So each subtree lies in
// a convex region (its wedge beyond that tangent), the regions of siblings
// are disjoint, and no two edges cross. A chain ending in a leaf (a path's
// halves, a broom's handle, a spider's legs) is folded inside its own region
// in rows of arcs, back and forth. Circles are sized from each vertex's
// nearest neighbour, so no two overlap.
function layoutTree(n, from, to) {
  const adj = adjacency(n, from, to);
  const first = bfs(n, adj, 1);
  const below = new Int32Array(n + 1);
  let root = 1;
  for (let k = n - 1; k >= 0; k--) {
    const v = first.order[k];
    below[v] += 1;
    if (k > 0) below[first.parent[v]] += below[v];
  }
  // The centroid: no part left without it has more than half the vertices.
  for (let k = 0; k < n; k++) {
    const v = first.order[k];
    let largest = n - below[v];
    for (let j = adj.first[v]; j < adj.first[v + 1]; j++) {
      const w = adj.next[j];
      if (w !== first.parent[v]) largest = Math.max(largest, below[w]);
    }
    if (2 * largest <= n) {
      root = v;
      break;
    }
  }
  const { order, parent, depth } = bfs(n, adj, root);
  const size = new Int32Array(n + 1);
  const children = new Int32Array(n + 1);
  const chain = new Int32Array(n + 1); // the length of the chain from v to a leaf, or 0
  for (let k = n - 1; k >= 0; k--) {
    const v = order[k];
    size[v] += 1;
    if (k > 0) {
      size[parent[v]] += size[v];
      children[parent[v]]++;
    }
  }
  for (let k = n - 1; k > 0; k--) {
    const v = order[k];
    if (children[v] === 0) chain[v] = 1;
    else if (children[v] === 1) {
      for (let j = adj.first[v]; j < adj.first[v + 1]; j++) {
        const w = adj.next[j];
        if (w !== parent[v] && chain[w] > 0) chain[v] = chain[w] + 1;
      }
    }
  }
  // Each subtree's share of its parent's angle: the angle its vertices
  // need, a vertex at ring d needing 1/d (a folded chain's at the ring it
  // starts from), so that leaves near the centre are not squeezed by a
  // large sibling.
  // The rings: ring d at radius ring[d], at least one unit out from the
  // last and long enough for its vertices one unit apart (a folded chain
  // counting as its first vertex).
  const folds = (v) => v !== root && chain[v] >= FOLD && !(chain[parent[v]] > 0);
  const inFold = new Uint8Array(n + 1);
  const onRing = new Int32Array(n + 1);
  let height = 0;
  for (let k = 1; k < n; k++) {
    const v = order[k];
    const p = parent[v];
    if (inFold[p] || folds(p)) inFold[v] = 1;
    else onRing[depth[v]]++;
    height = Math.max(height, depth[v]);
  }
  const ring = new Float64Array(height + 2);
  for (let d = 1; d <= height + 1; d++) ring[d] = Math.max(ring[d - 1] + 1, onRing[d] / (2 * Math.PI));
  // Each subtree's share of its parent's angle: the angle its vertices
  // need, a vertex at ring d needing 1/ring[d] (a folded chain's all at
  // the ring it starts from), so that leaves near the centre are not
  // squeezed by a large sibling.
  const weight = new Float64Array(n + 1);
  for (let k = n - 1; k > 0; k--) {
    const v = order[k];
    weight[v] = folds(v) ? chain[v] / ring[depth[v]] : weight[v] + 1 / ring[depth[v]];
    weight[parent[v]] += weight[v];
  }
  const x = new Float64Array(n + 1);
  const y = new Float64Array(n + 1);
  const lo = new Float64Array(n + 1);
  const hi = new Float64Array(n + 1);
  const folded = new Uint8Array(n + 1);
  lo[root] = 0;
  hi[root] = 2 * Math.PI;
  const at = (v, radius, angle) => {
    x[v] = radius * Math.cos(angle);
    y[v] = radius * Math.sin(angle);
  };
  for (let k = 0; k < n; k++) {
    const v = order[k];
    if (folded[v]) continue;
    const d = depth[v];
    const mid = (lo[v] + hi[v]) / 2;
    // A chain folded from the root starts at radius 1 whatever the ring
    // (the root's edges are rays: each stays in its own wedge).
    const radius = d === 1 && folds(v) ? 1 : ring[d];
    if (k > 0) at(v, radius, mid);
    if (folds(v)) {
      foldChain(v, radius, mid, (hi[v] - lo[v]) / 2);
      continue;
    }
    // The angle the children share.
    const half = k === 0 ? Math.PI : Math.min((hi[v] - lo[v]) / 2, Math.acos(ring[d] / ring[d + 1]));
    let start = k === 0 ? 0 : mid - half;
    let total = 0;
    for (let j = adj.first[v]; j < adj.first[v + 1]; j++) if (adj.next[j] !== parent[v]) total += weight[adj.next[j]];
    for (let j = adj.first[v]; j < adj.first[v + 1]; j++) {
      const w = adj.next[j];
      if (w === parent[v]) continue;
      lo[w] = start;
      start += (2 * half * weight[w]) / total;
      hi[w] = start;
    }
  }
  // The chain from v (at radius d, angle mid, its wedge mid +- half) folded:
  // rows at radius d + 1, d + 2, ..., each an arc of vertices one unit apart,
  // within the angle where the tangent at v meets the first row.
  function foldChain(v, d, mid, half) {
    for (let u = v; ; ) {
      let w = 0;
      for (let j = adj.first[u]; j < adj.first[u + 1]; j++) if (adj.next[j] !== parent[u]) w = adj.next[j];
      if (w === 0) break;
      folded[w] = 1;
      u = w;
    }
    const beta = Math.max(0, Math.min(half - 0.5 / (d + 1), Math.acos(d / (d + 1))));
    let u = v;
    for (let row = 1; ; row++) {
      const radius = d + row;
      const count = Math.max(1, Math.floor(2 * beta * radius) + 1);
      for (let i = 0; i < count; i++) {
        let w = 0;
        for (let j = adj.first[u]; j < adj.first[u + 1]; j++) if (adj.next[j] !== parent[u]) w = adj.next[j];
        if (w === 0) return;
        const t = count === 1 ? 0.5 : i / (count - 1);
        at(w, radius, mid - beta + 2 * beta * (row % 2 ? t : 1 - t));
        u = w;
      }
    }
  }
  // Fitted into the box, the same scale both ways.
  let [x0, y0, x1, y1] = [Infinity, Infinity, -Infinity, -Infinity];
  for (let v = 1; v <= n; v++) {
    x0 = Math.min(x0, x[v]);
    x1 = Math.max(x1, x[v]);
    y0 = Math.min(y0, y[v]);
    y1 = Math.max(y1, y[v]);
  }
  const margin = 12;
  const scale = Math.min((BOX_W - 2 * margin) / Math.max(1e-9, x1 - x0), (BOX_H - 2 * margin) / Math.max(1e-9, y1 - y0));
  const cx = (BOX_W - scale * (x1 + x0)) / 2;
  const cy = (BOX_H - scale * (y1 + y0)) / 2;
  for (let v = 1; v <= n; v++) {
    x[v] = fmt(cx + scale * x[v]);
    y[v] = fmt(cy + scale * y[v]);
  }
  // Each circle at most 0.45 of the way to its nearest neighbour, and no
  // larger than a share of the room per vertex (or a third of a ring).
  const cap = Math.min(0.3 * scale, 0.35 * Math.sqrt((BOX_W * BOX_H) / n), 8);
  const reach = cap / 0.45;
  const r = new Float64Array(n + 1).fill(cap);
  const grid = new Grid(reach);
  for (let v = 1; v <= n; v++) grid.add(x[v], y[v], x[v], y[v], v);
  for (let v = 1; v <= n; v++) {
    grid.each(x[v] - reach, y[v] - reach, x[v] + reach, y[v] + reach, (w) => {
      if (w !== v) r[v] = Math.min(r[v], 0.45 * Math.hypot(x[v] - x[w], y[v] - y[w]));
    });
  }
  for (let v = 1; v <= n; v++) r[v] = Math.floor(r[v] * 1000) / 1000;
  return { x, y, r, root, adj };
}

// What lies near a point of the tree view, for the page to find what the
// pointer is on: a grid of the box, cells of HIT_CELL units, each listing
// its vertices (minus each) and the edges that pass through it, in
// compressed rows (the items of cell c are items[start[c]] ..
// items[start[c + 1] - 1]).
const HIT_CELL = 8;
function hitGrid(n, geo, from, to) {
  const { x, y } = geo;
  const cols = Math.ceil(BOX_W / HIT_CELL) + 1;
  const rows = Math.ceil(BOX_H / HIT_CELL) + 1;
  const cellOf = (px, py) =>
    Math.max(0, Math.min(rows - 1, Math.floor(py / HIT_CELL))) * cols + Math.max(0, Math.min(cols - 1, Math.floor(px / HIT_CELL)));
  // Each vertex, and each edge in the cells of points along it half a
  // cell apart; counted, then listed.
  const visit = (f) => {
    for (let v = 1; v <= n; v++) f(cellOf(x[v], y[v]), -v);
    for (let e = 1; e < n; e++) {
      const [ax, ay, bx, by] = [x[from[e]], y[from[e]], x[to[e]], y[to[e]]];
      const steps = Math.ceil((2 * Math.hypot(bx - ax, by - ay)) / HIT_CELL) + 1;
      let last = -1;
      for (let t = 0; t <= steps; t++) {
        const cell = cellOf(ax + ((bx - ax) * t) / steps, ay + ((by - ay) * t) / steps);
        if (cell !== last) f(cell, e);
        last = cell;
      }
    }
  };
  const start = new Int32Array(cols * rows + 1);
  visit((cell) => start[cell + 1]++);
  for (let c = 0; c < cols * rows; c++) start[c + 1] += start[c];
  const fill = start.slice(0, cols * rows);
  const items = new Int32Array(start[cols * rows]);
  visit((cell, item) => {
    items[fill[cell]++] = item;
  });
  return { cell: HIT_CELL, cols, rows, start, items };
}

// A uniform grid of boxes (cells of `cell` units), for what lies near a box.
class Grid {
  constructor(cell) {
    this.cell = cell;
    this.cells = new Map();
  }
  key(i, j) {
    return i * 1000003 + j;
  }
  add(x0, y0, x1, y1, item) {
    const c = this.cell;
    for (let i = Math.floor(x0 / c); i <= Math.floor(x1 / c); i++) {
      for (let j = Math.floor(y0 / c); j <= Math.floor(y1 / c); j++) {
        const k = this.key(i, j);
        const list = this.cells.get(k);
        if (list) list.push(item);
        else this.cells.set(k, [item]);
      }
    }
  }
  // Calls f for each item in a cell the box meets (an item may come twice);
  // stops early when f returns true, and says so.
  each(x0, y0, x1, y1, f) {
    const c = this.cell;
    for (let i = Math.floor(x0 / c); i <= Math.floor(x1 / c); i++) {
      for (let j = Math.floor(y0 / c); j <= Math.floor(y1 / c); j++) {
        const list = this.cells.get(this.key(i, j));
        if (list) for (const item of list) if (f(item)) return true;
      }
    }
    return false;
  }
}

// The labels (levels) that fit: for each zoom bucket, greedily, the chain's
// edges first and then by level, each at the first of its places that meets
// no vertex and no label placed; a label placed at a bucket is kept at every
// larger one (its box only shrinks about a fixed point). A label's places:
// beyond its leaf (for an edge to a leaf) and the edge's middle. Returns
// each edge's bucket (-1: never shown) and place.
const DIGIT = 0.66; // a digit's width, in ems (with room to spare)
function placeLabels(n, geo, from, to, levels, onChain) {
  const { x, y, r, adj } = geo;
  const degree = (v) => adj.first[v + 1] - adj.first[v];
  const order = Array.from({ length: n - 1 }, (_, i) => i + 1);
  order.sort((a, b) => onChain[b] - onChain[a] || levels[a - 1] - levels[b - 1] || a - b);
  const circles = new Grid(4);
  let maxR = 0;
  for (let v = 1; v <= n; v++) {
    circles.add(x[v] - r[v], y[v] - r[v], x[v] + r[v], y[v] + r[v], v);
    maxR = Math.max(maxR, r[v]);
  }
  // Each place: its fixed point (qx, qy), its box in ems about it, and how
  // its text is anchored.
  const places = new Array(n);
  for (let e = 1; e < n; e++) {
    const w = String(levels[e - 1]).length * DIGIT + 0.1;
    const list = [];
    for (const [leaf, other] of [
      [to[e], from[e]],
      [from[e], to[e]],
    ]) {
      if (degree(leaf) !== 1) continue;
      const len = Math.hypot(x[leaf] - x[other], y[leaf] - y[other]) || 1;
      const ux = (x[leaf] - x[other]) / len;
      const uy = (y[leaf] - y[other]) / len;
      const gap = r[leaf] * 1.5 + 1;
      const h = ux > 0.38 ? 0 : ux < -0.38 ? 2 : 1; // start, end, middle
      const v = uy > 0.38 ? 0 : uy < -0.38 ? 2 : 1; // below, above, beside
      list.push({
        qx: fmt(x[leaf] + ux * gap),
        qy: fmt(y[leaf] + uy * gap),
        box: [-(w * h) / 2, -0.62 * v, w - (w * h) / 2, 1.24 - 0.62 * v],
        anchor: ['start', 'middle', 'end'][h],
        dy: [0.95, 0.35, -0.27][v],
      });
      break;
    }
    const a = from[e];
    const b = to[e];
    list.push({ qx: fmt((x[a] + x[b]) / 2), qy: fmt((y[a] + y[b]) / 2), box: [-w / 2, -0.62, w / 2, 0.62], anchor: 'middle', dy: 0.35 });
    places[e] = list;
  }
  const bucket = new Int32Array(n).fill(-1);
  const chosen = new Int32Array(n);
  const boxOf = (place, f) => [
    place.qx + place.box[0] * f,
    place.qy + place.box[1] * f,
    place.qx + place.box[2] * f,
    place.qy + place.box[3] * f,
  ];
  const meetsCircle = (bx) =>
    circles.each(bx[0] - maxR, bx[1] - maxR, bx[2] + maxR, bx[3] + maxR, (v) => {
      const dx = Math.max(bx[0] - x[v], 0, x[v] - bx[2]);
      const dy = Math.max(bx[1] - y[v], 0, y[v] - bx[3]);
      return dx * dx + dy * dy < r[v] * r[v] + 1e-9;
    });
  for (let b = 0; b < BUCKETS; b++) {
    const f = LABEL_FONT * Math.pow(2, -b / 2);
    const placed = new Grid(f * 3);
    const meetsLabel = (bx) =>
      placed.each(bx[0], bx[1], bx[2], bx[3], (o) => bx[0] < o[2] && o[0] < bx[2] && bx[1] < o[3] && o[1] < bx[3]);
    for (const e of order) {
      if (bucket[e] >= 0) {
        const bx = boxOf(places[e][chosen[e]], f);
        placed.add(bx[0], bx[1], bx[2], bx[3], bx);
      }
    }
    for (const e of order) {
      if (bucket[e] >= 0) continue;
      for (let p = 0; p < places[e].length; p++) {
        const bx = boxOf(places[e][p], f);
        if (meetsCircle(bx) || meetsLabel(bx)) continue;
        placed.add(bx[0], bx[1], bx[2], bx[3], bx);
        bucket[e] = b;
        chosen[e] = p;
        break;
      }
    }
  }
  return { bucket, place: (e) => places[e][chosen[e]] };
}

// Markup in pieces of about `CHUNK` elements, for the page to insert one
// piece at a time.
const CHUNK = 100;
function chunked(items) {
  const out = [];
  for (let k = 0; k < items.length; k += CHUNK) out.push(items.slice(k, k + CHUNK).join(''));
  return out;
}

// The tree view's markup of one solution: the chain's halo, the edges (one
// element each, classed by level for the page's colours) and the labels by
// the bucket from which they show.
function treeMarkup(n, geo, from, to, levels, chainEdges) {
  const { x, y, r } = geo;
  const onChain = new Uint8Array(n);
  for (const e of chainEdges) onChain[e] = 1;
  const width = Math.max(0.4, Math.min(2.5, 0.6 * median(r)));
  // The halo: one path under the chain's edges, wider than they are.
  const halo = [];
  for (const e of chainEdges) halo.push(`M${x[from[e]]} ${y[from[e]]}L${x[to[e]]} ${y[to[e]]}`);
  const lines = edgeLines(n, geo, from, to, levels, onChain, width);
  const labels = placeLabels(n, geo, from, to, levels, onChain);
  // Grouped by bucket and by tile of the box, so that the page lays out
  // only the labels of its zoom that are in view.
  const groups = new Map();
  const tileW = BOX_W / TILES;
  const tileH = BOX_H / TILES;
  for (let e = 1; e < n; e++) {
    const b = labels.bucket[e];
    if (b < 0) continue;
    const p = labels.place(e);
    const tx = Math.max(0, Math.min(TILES - 1, Math.floor(p.qx / tileW)));
    const ty = Math.max(0, Math.min(TILES - 1, Math.floor(p.qy / tileH)));
    const key = `${b} ${tx} ${ty}`;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(
      `<text data-label="${e}" x="${p.qx}" y="${p.qy}" dy="${p.dy}em"${p.anchor === 'middle' ? '' : ` text-anchor="${p.anchor}"`}>${levels[e - 1]}</text>`,
    );
  }
  const labelChunks = [];
  for (const [key, items] of groups) {
    const [b, tx, ty] = key.split(' ').map(Number);
    for (const piece of chunked(items)) labelChunks.push([b, tx, ty, piece]);
  }
  // The same drawing for the painter: per edge its level, whether on the
  // chain, and its label's bucket, place and anchor.
  const labelBucket = new Int8Array(n);
  const labelX = new Float64Array(n);
  const labelY = new Float64Array(n);
  const labelDy = new Float32Array(n);
  const labelAnchor = new Uint8Array(n); // 0 start, 1 middle, 2 end
  for (let e = 1; e < n; e++) {
    labelBucket[e] = labels.bucket[e];
    if (labels.bucket[e] < 0) continue;
    const p = labels.place(e);
    labelX[e] = p.qx;
    labelY[e] = p.qy;
    labelDy[e] = p.dy;
    labelAnchor[e] = ['start', 'middle', 'end'].indexOf(p.anchor);
  }
  return {
    width,
    halo: `<path class="halo" stroke-width="${fmt(width * 5)}" d="${halo.join('')}"/>`,
    edges: chunked(lines),
    labels: labelChunks,
    scene: { levels: levels.slice(), onChain, width, labelBucket, labelX, labelY, labelDy, labelAnchor },
  };
}

// The edges, one element each, classed by level (for the page's colours).
function edgeLines(n, geo, from, to, levels, onChain, width) {
  const { x, y } = geo;
  const lines = [];
  for (let e = 1; e < n; e++) {
    const a = from[e];
    const b = to[e];
    const level = levels[e - 1];
    lines.push(
      `<line class="l${level}${onChain[e] ? ' chain' : ''}" data-edge="${e}" data-level="${level}" ` +
        `x1="${x[a]}" y1="${y[a]}" x2="${x[b]}" y2="${y[b]}"${onChain[e] ? ` stroke-width="${fmt(width * 2.2)}"` : ''}/>`,
    );
  }
  return lines;
}

function median(values) {
  const sorted = Array.from(values.subarray(1)).sort((a, b) => a - b);
  return sorted[sorted.length >> 1] || 1;
}

// The vertices' circles, in the order of the vertices (the page relies on
// it), and up to 100 vertices their numbers.
function vertexMarkup(n, geo) {
  const { x, y, r } = geo;
  const items = [];
  for (let v = 1; v <= n; v++) items.push(`<circle data-vertex="${v}" data-part="1" cx="${x[v]}" cy="${y[v]}" r="${r[v]}" stroke-width="${fmt(r[v] / 6)}"/>`);
  const names = [];
  if (n <= 100) {
    for (let v = 1; v <= n; v++) {
      names.push(`<text x="${x[v]}" y="${y[v]}" dy="0.35em" font-size="${fmt(r[v])}">${v}</text>`);
    }
  }
  return { vertices: chunked(items), names: names.join('') };
}

// The tree of cuts as an icicle: a row per level, each cut a box as wide as
// the part it cuts (in vertices), its two halves' boxes below it side by
// side, a single vertex a sliver; the chain's boxes outlined. Cuts of level
// above `maxLevel` are not drawn: their parts are grey boxes with their
// sizes. Labels only inside boxes wide enough for them.
function icicleMarkup(n, s, maxLevel, chainEdges) {
  const { cuts, levels } = s;
  const onChain = new Uint8Array(n);
  for (const e of chainEdges) onChain[e] = 1;
  const unit = ICICLE_W / n;
  const boxes = [];
  const texts = [];
  const font = 11;
  const fits = (text, width) => width >= text.length * DIGIT * font + 4;
  // Labels for the top ICICLE_TEXTS rows at most (each one costs the page
  // a text's layout).
  // The same drawing for the painter: per box its place, level (0 for a
  // part not cut further), edge (or the part's size) and whether on the
  // chain; per label its place and text.
  const scene = { x: [], width: [], row: [], level: [], edge: [], chain: [], slivers: [], textX: [], textRow: [], text: [] };
  const label = (text, x0, width, row) => {
    if (row < ICICLE_TEXTS && fits(text, width)) {
      scene.textX.push(x0 + width / 2);
      scene.textRow.push(row);
      scene.text.push(text);
      texts.push(`<text x="${fmt(x0 + width / 2)}" y="${fmt(row * ICICLE_ROW + ICICLE_ROW / 2)}" dy="0.35em">${text}</text>`);
    }
  };
  const slivers = [];
  const sceneBox = (x0, width, row, level, edge, chain) => {
    scene.x.push(x0);
    scene.width.push(width);
    scene.row.push(row);
    scene.level.push(level);
    scene.edge.push(edge);
    scene.chain.push(chain);
  };
  let rows = 0;
  const stack = [[cuts.root, 0]];
  while (stack.length) {
    const [e, x0] = stack.pop();
    const level = levels[e - 1];
    const sizes = [cuts.sizeFrom[e], cuts.sizeTo[e]];
    const size = sizes[0] + sizes[1];
    const row = level - 1;
    if (level > maxLevel) {
      const width = size * unit;
      boxes.push(
        `<rect class="part" data-part-size="${size}" x="${fmt(x0)}" y="${maxLevel * ICICLE_ROW}" width="${fmt(width)}" height="${ICICLE_ROW - 2}"/>`,
      );
      sceneBox(x0, width, maxLevel, 0, size, 0);
      label(String(size), x0, width, maxLevel);
      rows = Math.max(rows, maxLevel + 1);
      continue;
    }
    rows = Math.max(rows, level + (sizes[0] === 1 || sizes[1] === 1 ? 1 : 0));
    const width = size * unit;
    boxes.push(
      `<rect class="l${level}${onChain[e] ? ' chain' : ''}" data-cut="${e}" data-level="${level}" data-size="${size}" ` +
        `x="${fmt(x0)}" y="${row * ICICLE_ROW}" width="${fmt(width)}" height="${ICICLE_ROW - 2}"/>`,
    );
    sceneBox(x0, width, row, level, e, onChain[e]);
    const text = `${level}: ${sizes[0]}|${sizes[1]}`;
    if (fits(text, width)) label(text, x0, width, row);
    else label(String(level), x0, width, row);
    let left = x0;
    [cuts.childFrom[e], cuts.childTo[e]].forEach((child, side) => {
      if (child < 0) {
        scene.slivers.push(left, row + 1);
        slivers.push(`M${fmt(left)} ${(row + 1) * ICICLE_ROW}h${fmt(unit)}v${ICICLE_ROW - 2}h${fmt(-unit)}z`);
      } else {
        stack.push([child, left]);
      }
      left += sizes[side] * unit;
    });
  }
  // The single vertices, one path.
  if (slivers.length) boxes.push(`<path class="vertex" d="${slivers.join('')}"/>`);
  // (As typed arrays and one string: they are copied between threads.)
  const typed = {
    x: Float64Array.from(scene.x),
    width: Float64Array.from(scene.width),
    row: Int32Array.from(scene.row),
    level: Int32Array.from(scene.level),
    edge: Int32Array.from(scene.edge),
    chain: Uint8Array.from(scene.chain),
    slivers: Float64Array.from(scene.slivers),
    textX: Float64Array.from(scene.textX),
    textRow: Int32Array.from(scene.textRow),
    text: scene.text.join('\n'),
    unit,
    height: rows * ICICLE_ROW,
  };
  return { height: rows * ICICLE_ROW, boxes: chunked(boxes), texts: chunked(texts), scene: typed };
}

// A solution's drawing as the page takes it: its markup's pieces, in the
// order they are inserted, as one block of bytes with each piece's end and
// the group it goes in ('edges', 'vertices', 'boxes', 'texts' or a labels'
// group, "bucket tile-x tile-y"). (Thousands of strings in a message keep
// the page busy reading it; the bytes are handed over, and the page
// decodes a piece as it inserts it.)
function drawingMessage(d) {
  const groups = [];
  const pieces = [];
  const add = (group, list) => {
    for (const piece of list) {
      groups.push(group);
      pieces.push(piece);
    }
  };
  let labelGroups = [];
  if (d.tree) {
    add('edges', d.tree.edges);
    add('vertices', d.vertices);
    for (const [b, tx, ty, piece] of d.tree.labels) add(`${b} ${tx} ${ty}`, [piece]);
    labelGroups = [...new Set(d.tree.labels.map(([b, tx, ty]) => `${b} ${tx} ${ty}`))];
  }
  add('boxes', d.icicle.boxes);
  add('texts', d.icicle.texts);
  const encoder = new TextEncoder();
  const encoded = pieces.map((piece) => encoder.encode(piece));
  const ends = new Int32Array(encoded.length);
  let total = 0;
  encoded.forEach((bytes, k) => (ends[k] = total += bytes.length));
  const bytes = new Uint8Array(total);
  encoded.forEach((piece, k) => bytes.set(piece, ends[k] - piece.length));
  const tree = d.tree && { width: d.tree.width, halo: d.tree.halo, scene: d.tree.scene, labelGroups };
  const icicle = { height: d.icicle.height, scene: d.icicle.scene };
  return [{ tree, icicle, names: d.names, pieces: { groups, ends, bytes } }, [ends.buffer, bytes.buffer]];
}

// --- the painter ------------------------------------------------------------
// A worker of its own paints each tree view on its canvas (handed over by
// the page): the page's main thread only tells it what changed (the
// drawing, the zoom, the parts, the highlight), and a zoom or a drag costs
// the page nothing but a message. At most one painting a frame per view,
// of what is in view.
const painted = [];
const nextFrame = (f) => (self.requestAnimationFrame ? self.requestAnimationFrame(f) : setTimeout(f, 16));

function paintRequest(request) {
  const view = painted[request.view] || (painted[request.view] = { frame: 0, cutsFrame: 0, highlight: 0 });
  for (const key of ['geometry', 'scene', 'colours', 'parts', 'done', 'highlight', 'zoom', 'cuts', 'cutsView']) {
    if (request[key] !== undefined) view[key] = request[key];
  }
  // (The levels' colours come as one string, a line each.)
  if (request.colours !== undefined) view.colours = request.colours.split('\n');
  if (request.canvas) {
    view.canvas = request.canvas;
    view.ctx = view.canvas.getContext('2d');
  }
  if (request.cutsCanvas) {
    view.cutsCanvas = request.cutsCanvas;
    view.cutsCtx = view.cutsCanvas.getContext('2d');
  }
  if (request.cuts !== undefined) {
    // The boxes by edge, for the one marked.
    view.cutBox = new Map();
    if (view.cuts) view.cuts.edge.forEach((e, i) => view.cuts.level[i] > 0 && view.cutBox.set(e, i));
  }
  if (request.scene !== undefined || request.done !== undefined) view.batches = null;
  if (request.parts !== undefined) view.fills = null;
  const tree = ['geometry', 'scene', 'colours', 'parts', 'done', 'highlight', 'zoom', 'canvas'].some((key) => request[key] !== undefined);
  const cuts = ['colours', 'done', 'highlight', 'cuts', 'cutsView', 'cutsCanvas'].some((key) => request[key] !== undefined);
  if (tree && !view.frame) view.frame = nextFrame(() => paint(view));
  if (cuts && !view.cutsFrame) view.cutsFrame = nextFrame(() => paintCuts(view));
}

// A canvas sized to its box (w by h, at dpr device pixels a pixel) and
// cleared, its transform reset; returns its size in device pixels.
function clearCanvas(canvas, ctx, box) {
  const W = Math.max(1, Math.round(box.w * box.dpr));
  const H = Math.max(1, Math.round(box.h * box.dpr));
  if (canvas.width !== W || canvas.height !== H) {
    canvas.width = W;
    canvas.height = H;
  }
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.clearRect(0, 0, W, H);
  return [W, H];
}

// The tree of cuts, the part of it scrolled to: its boxes coloured by
// level, the chain's outlined, a part not cut further grey, a single vertex
// a sliver, the labels; the cuts made at the slider's level (its top rows)
// under a veil, the cut marked outlined.
function paintCuts(view) {
  view.cutsFrame = 0;
  const { cutsCtx: ctx, cutsCanvas: canvas, cutsView: v, cuts: c } = view;
  if (!ctx || !v) return;
  clearCanvas(canvas, ctx, v);
  if (!c) return;
  const scale = v.w / ICICLE_W;
  const s = v.dpr * scale;
  ctx.setTransform(s, 0, 0, s, 0, -v.top * v.dpr);
  const row0 = Math.floor(v.top / scale / ICICLE_ROW) - 1;
  const row1 = Math.ceil((v.top + v.h) / scale / ICICLE_ROW) + 1;
  const inView = (row) => row >= row0 && row <= row1;
  const h = ICICLE_ROW - 2;
  for (let i = 0; i < c.x.length; i++) {
    if (!inView(c.row[i])) continue;
    const level = c.level[i];
    const [x, y, w] = [c.x[i], c.row[i] * ICICLE_ROW, c.width[i]];
    if (level === 0) {
      ctx.fillStyle = '#eee';
      ctx.fillRect(x, y, w, h);
      ctx.strokeStyle = '#888';
      ctx.lineWidth = 1;
      ctx.strokeRect(x, y, w, h);
      continue;
    }
    ctx.fillStyle = (view.colours && view.colours[level]) || '#888';
    ctx.fillRect(x, y, w, h);
    if (c.chain[i]) {
      ctx.strokeStyle = '#111';
      ctx.lineWidth = 1.5;
      ctx.strokeRect(x, y, w, h);
    }
  }
  ctx.fillStyle = '#999';
  for (let i = 0; i < c.slivers.length; i += 2) {
    if (inView(c.slivers[i + 1])) ctx.fillRect(c.slivers[i], c.slivers[i + 1] * ICICLE_ROW, c.unit, h);
  }
  ctx.font = '11px sans-serif';
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.lineJoin = 'round';
  ctx.lineWidth = 2;
  ctx.strokeStyle = 'rgba(0,0,0,.55)';
  ctx.fillStyle = '#fff';
  if (!c.texts) c.texts = c.text ? c.text.split('\n') : [];
  for (let i = 0; i < c.textX.length; i++) {
    if (!inView(c.textRow[i])) continue;
    const y = c.textRow[i] * ICICLE_ROW + ICICLE_ROW / 2;
    ctx.strokeText(c.texts[i], c.textX[i], y);
    ctx.fillText(c.texts[i], c.textX[i], y);
  }
  if (view.done > 0) {
    ctx.fillStyle = 'rgba(255,255,255,.65)';
    ctx.fillRect(0, 0, ICICLE_W, view.done * ICICLE_ROW);
  }
  const marked = view.cutBox && view.cutBox.get(view.highlight);
  if (marked !== undefined) {
    ctx.strokeStyle = HIGHLIGHT;
    ctx.lineWidth = 3;
    ctx.strokeRect(c.x[marked], c.row[marked] * ICICLE_ROW, c.width[marked], h);
  }
}

// The edges in batches of one stroke each: by level, on the chain or not,
// cut already (at the slider's level) or not.
function batchesOf(view) {
  const { levels, onChain } = view.scene;
  const done = view.done || 0;
  const byKey = new Map();
  for (let e = 1; e <= levels.length; e++) {
    const level = levels[e - 1];
    const key = level * 4 + (onChain[e] ? 2 : 0) + (level <= done ? 1 : 0);
    if (!byKey.has(key)) byKey.set(key, []);
    byKey.get(key).push(e);
  }
  return [...byKey.entries()].sort((a, b) => a[0] - b[0]).map(([key, edges]) => ({ level: key >> 2, chain: (key & 2) !== 0, done: (key & 1) !== 0, edges }));
}

function paint(view) {
  view.frame = 0;
  const { ctx, canvas, zoom: z, geometry: g, scene: sc } = view;
  if (!ctx || !z) return;
  const [W, H] = clearCanvas(canvas, ctx, z);
  if (!g || !sc) return;
  const { x, y, r, from, to } = g;
  const n = x.length - 1;
  // The drawing's units to the canvas's pixels, and the part in view.
  const s = z.dpr * z.k * z.unit;
  const ex = z.dpr * (z.tx + z.k * z.ox);
  const ey = z.dpr * (z.ty + z.k * z.oy);
  const pad = 4 * sc.width + 1;
  const [vx0, vy0, vx1, vy1] = [-ex / s - pad, -ey / s - pad, (W - ex) / s + pad, (H - ey) / s + pad];
  const seen = (e) => {
    const a = from[e];
    const b = to[e];
    return !((x[a] < vx0 && x[b] < vx0) || (x[a] > vx1 && x[b] > vx1) || (y[a] < vy0 && y[b] < vy0) || (y[a] > vy1 && y[b] > vy1));
  };
  const segments = (edges) => {
    ctx.beginPath();
    for (const e of edges) {
      if (!seen(e)) continue;
      ctx.moveTo(x[from[e]], y[from[e]]);
      ctx.lineTo(x[to[e]], y[to[e]]);
    }
  };
  ctx.setTransform(s, 0, 0, s, ex, ey);
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  // The chain's halo, then the edges by level (and the one marked), then
  // the vertices.
  if (!view.batches) view.batches = batchesOf(view);
  const chainEdges = [];
  for (const batch of view.batches) if (batch.chain) chainEdges.push(...batch.edges);
  if (chainEdges.length) {
    ctx.strokeStyle = '#111';
    ctx.lineWidth = sc.width * 5;
    segments(chainEdges);
    ctx.stroke();
  }
  for (const batch of view.batches) {
    ctx.strokeStyle = view.colours[batch.level] || '#888';
    ctx.lineWidth = batch.chain ? sc.width * 2.2 : sc.width;
    ctx.globalAlpha = batch.done ? 0.45 : 1;
    ctx.setLineDash(batch.done ? [2, 3] : []);
    segments(batch.edges);
    ctx.stroke();
  }
  ctx.globalAlpha = 1;
  ctx.setLineDash([]);
  if (view.highlight > 0 && view.highlight <= n - 1) {
    ctx.strokeStyle = HIGHLIGHT;
    ctx.lineWidth = 4;
    segments([view.highlight]);
    ctx.stroke();
  }
  // Each part its colour (as the page's partColour gives it, from the
  // part's least vertex).
  if (view.parts && !view.fills) {
    const colours = new Map();
    view.fills = new Array(n + 1);
    for (let v = 1; v <= n; v++) {
      const p = view.parts[v];
      if (!colours.has(p)) colours.set(p, `hsl(${Math.round((p * 137.508) % 360)},65%,72%)`);
      view.fills[v] = colours.get(p);
    }
  }
  ctx.strokeStyle = '#555';
  for (let v = 1; v <= n; v++) {
    if (x[v] + r[v] < vx0 || x[v] - r[v] > vx1 || y[v] + r[v] < vy0 || y[v] - r[v] > vy1) continue;
    ctx.beginPath();
    ctx.arc(x[v], y[v], r[v], 0, 2 * Math.PI);
    ctx.fillStyle = (view.fills && view.fills[v]) || '#ddd';
    ctx.fill();
    ctx.lineWidth = r[v] / 6;
    ctx.stroke();
  }
  // Text in the canvas's own pixels: the vertices' numbers, then the
  // labels of the zoom's bucket and below that are in view.
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.textBaseline = 'alphabetic';
  ctx.lineJoin = 'round';
  if (n <= 100) {
    ctx.textAlign = 'center';
    ctx.fillStyle = '#222';
    for (let v = 1; v <= n; v++) {
      const px = r[v] * s;
      ctx.font = `${px}px sans-serif`;
      ctx.fillText(String(v), x[v] * s + ex, y[v] * s + ey + 0.35 * px);
    }
  }
  const font = z.font * Math.pow(2, -z.bucket / 2) * s;
  ctx.font = `${font}px sans-serif`;
  ctx.lineWidth = 0.25 * font;
  ctx.strokeStyle = '#fff';
  ctx.fillStyle = '#222';
  const aligns = ['start', 'center', 'end'];
  for (let e = 1; e < n; e++) {
    const b = sc.labelBucket[e];
    if (b < 0 || b > z.bucket) continue;
    const lx = sc.labelX[e];
    const ly = sc.labelY[e];
    if (lx < vx0 || lx > vx1 || ly < vy0 || ly > vy1) continue;
    const text = String(sc.levels[e - 1]);
    ctx.textAlign = aligns[sc.labelAnchor[e]];
    const px = lx * s + ex;
    const py = ly * s + ey + sc.labelDy[e] * font;
    ctx.strokeText(text, px, py);
    ctx.fillText(text, px, py);
  }
}
const HIGHLIGHT = '#e000e0';

self.onmessage = async (event) => {
  const { id, kind, request } = event.data;
  if (kind === 'paint') {
    paintRequest(request);
    return;
  }
  try {
    if (kind === 'run') {
      self.postMessage({ id, result: await runChecker(request.stdin, request.args, request.files) });
    } else if (kind === 'drawing') {
      if (!drawings || drawings.key !== request.key) throw new Error('the drawing was replaced');
      const [result, transfer] = drawingMessage(drawings[request.solution]);
      self.postMessage({ id, result }, transfer);
    } else {
      const out = await analyse(request);
      const [result, transfer] = Array.isArray(out) ? out : [out, []];
      self.postMessage({ id, result }, transfer);
    }
  } catch (e) {
    self.postMessage({ id, error: String(e && e.message ? e.message : e) });
  }
};
