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

// What the page draws, from the --json run (`args` before --json, as the
// report's run has them): per solution the levels, the chain and the cuts.
// `answer` (or null) is held against `input` in `form`. (The report is a run
// of its own, made beside this one.)
async function analyse({ input, answer, form, args, files }) {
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
  return [result, transfer];
}

self.onmessage = async (event) => {
  const { id, kind, request } = event.data;
  try {
    if (kind === 'run') {
      self.postMessage({ id, result: await runChecker(request.stdin, request.args, request.files) });
    } else {
      const out = await analyse(request);
      const [result, transfer] = Array.isArray(out) ? out : [out, []];
      self.postMessage({ id, result }, transfer);
    }
  } catch (e) {
    self.postMessage({ id, error: String(e && e.message ? e.message : e) });
  }
};
