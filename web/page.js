// The page: the inputs, the checker's own report, and two drawings of the
// chosen solutions. The checker runs in a worker (its source inlined in the
// page, started from a Blob URL), one fresh instance per run.
'use strict';
(() => {
  const $ = (selector, root = document) => root.querySelector(selector);
  // Trees of more vertices are given as numbers, the chain and the tree of
  // cuts' top levels only.
  const DRAW_LIMIT = 5000;
  const TOP_LEVELS = 6;
  // Inputs larger than this are held aside rather than put in the text area.
  const SHOWN_TEXT_LIMIT = 1 << 21;
  // The name under which the input is held when an answer is checked against it.
  const TREE_FILE = 'input.txt';

  // --- the worker ---------------------------------------------------------
  const workerUrl = URL.createObjectURL(
    new Blob([$('#worker-source').textContent], { type: 'text/javascript' }),
  );
  // Two workers: the report's run and the drawing's run go side by side.
  const workers = [new Worker(workerUrl), new Worker(workerUrl)];
  let nextId = 0;
  const pending = new Map();
  for (const worker of workers) {
    worker.onmessage = ({ data }) => {
      const { resolve, reject } = pending.get(data.id);
      pending.delete(data.id);
      if (data.error !== undefined) reject(new Error(data.error));
      else resolve(data.result);
    };
  }
  const call = (kind, request, which = 0) =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, { resolve, reject });
      workers[which].postMessage({ id, kind, request });
    });

  // --- inputs ---------------------------------------------------------------
  const inputArea = $('#input');
  const answerArea = $('#answer');
  // Text or bytes held aside (a picked file, or text too large to show),
  // used until the area is edited.
  let heldInput = null;
  let heldAnswer = null;
  const inputValue = () => (heldInput !== null ? heldInput : inputArea.value);
  const answerValue = () => (heldAnswer !== null ? heldAnswer : answerArea.value);
  const isEmpty = (v) => (typeof v === 'string' ? v.trim() === '' : v.length === 0);

  function hold(area, value, name) {
    const size = typeof value === 'string' ? value.length : value.byteLength;
    if (area.dataset.placeholder === undefined) area.dataset.placeholder = area.placeholder;
    area.placeholder = area.dataset.placeholder;
    if (size <= SHOWN_TEXT_LIMIT) {
      area.value = typeof value === 'string' ? value : new TextDecoder().decode(value);
      // A picked file is run as its bytes, exactly.
      return typeof value === 'string' ? null : value;
    }
    area.value = '';
    area.placeholder = `${name}: ${size} bytes, held aside (too large to show here); typing replaces it`;
    return value;
  }

  function setInput(value, name = 'the input') {
    heldInput = hold(inputArea, value, name);
  }
  function setAnswer(value, name = 'the answer') {
    heldAnswer = hold(answerArea, value, name);
  }

  // --- state ----------------------------------------------------------------
  let current = null; // the last analysis drawn: { result, judging }
  let generation = 0;
  const panels = [...document.querySelectorAll('.panel')].map((root) => ({
    root,
    select: $('.solution', root),
    tree: $('.tree-view', root),
    cuts: $('.cuts-view', root),
    slider: $('.levels', root),
    details: $('.details', root),
  }));

  function reportArgs() {
    const args = [];
    if ($('#opt-optimal').checked) args.push('--optimal');
    if ($('#opt-explain').checked) args.push('--explain');
    return args;
  }

  // Runs the report and the analysis of what is in the areas, and draws it.
  async function update() {
    const mine = ++generation;
    const input = inputValue();
    const answer = isEmpty(answerValue()) ? null : answerValue();
    const form = $('#answer-form').value;
    const args = reportArgs();
    const judging = answer !== null;
    const files = judging ? { [TREE_FILE]: input } : {};
    const treeArgs = judging ? [`--tree=${TREE_FILE}`, `--answer=${form}`] : [];
    $('#command').textContent = ['$ checker', ...treeArgs, ...args, '<', judging ? 'answer' : 'input'].join(' ');
    $('#busy').hidden = false;
    const reportRun = call('run', { stdin: judging ? answer : input, args: treeArgs.concat(args), files }, 0);
    const analysis = call('analyse', { input, answer, form, args: treeArgs, files }, 1);
    const failed = (e) => ({ stdout: '', stderr: `${e.message}\n`, status: -1 });
    // The numbers first, as soon as their run ends.
    const report = await reportRun.catch(failed);
    if (mine !== generation) return;
    $('#stdout').textContent = report.stdout;
    $('#stderr').textContent = report.stderr;
    $('#status').textContent = `exit status ${report.status}`;
    $('#download-std').disabled = $('#download-optimal').disabled = report.status !== 0;
    const note = $('#note');
    note.hidden = true;
    current = { result: { report }, judging };
    for (const panel of panels) drawPanel(panel);
    if (report.status !== 0) {
      $('#busy').hidden = true;
      return;
    }
    const result = await analysis.catch((e) => ({ failure: failed(e) }));
    if (mine !== generation) return;
    $('#busy').hidden = true;
    result.report = report;
    current = { result, judging };
    const drawable = !result.failure && result.n >= 2;
    if (result.failure) {
      note.hidden = false;
      note.textContent = `The drawing's run failed: ${result.failure.stderr}`;
    } else if (drawable && result.n > DRAW_LIMIT) {
      note.hidden = false;
      note.textContent =
        `${result.n} vertices: above the drawing limit of ${DRAW_LIMIT}, so the page shows the numbers, ` +
        `the deepest chain and the tree of cuts' top ${TOP_LEVELS} levels only (a drawing of every edge would be unreadable and slow).`;
    }
    current.layout = drawable && result.n <= DRAW_LIMIT ? layoutTree(result.n, result.edges) : null;
    for (const panel of panels) drawPanel(panel);
  }

  // --- layouts ----------------------------------------------------------------
  // The tree rooted at a centre (the middle of a longest path), drawn
  // radially where it is bushy and shallow, and in layers folded into
  // columns where it is long (a path, a broom's handle); positions in a box
  // of W x H.
  const W = 1000;
  const H = 700;

  function adjacency(n, edges) {
    const degree = new Int32Array(n + 2);
    for (let i = 1; i < n; i++) {
      degree[edges.from[i] + 1]++;
      degree[edges.to[i] + 1]++;
    }
    for (let v = 1; v <= n + 1; v++) degree[v] += degree[v - 1];
    const start = degree.slice();
    const next = new Int32Array(2 * (n - 1));
    for (let i = 1; i < n; i++) {
      next[start[edges.from[i]]++] = edges.to[i];
      next[start[edges.to[i]]++] = edges.from[i];
    }
    return { first: degree, next };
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

  function layoutTree(n, edges) {
    const adj = adjacency(n, edges);
    const a = bfs(n, adj, 1).order[n - 1];
    const b = bfs(n, adj, a);
    let centre = b.order[n - 1];
    for (let steps = b.depth[centre] >> 1; steps > 0; steps--) centre = b.parent[centre];
    const { order, parent, depth } = bfs(n, adj, centre);
    const leaves = new Int32Array(n + 1);
    let height = 0;
    for (let k = n - 1; k >= 0; k--) {
      const v = order[k];
      if (leaves[v] === 0) leaves[v] = 1;
      if (k > 0) leaves[parent[v]] += leaves[v];
      height = Math.max(height, depth[v]);
    }
    const x = new Float64Array(n + 1);
    const y = new Float64Array(n + 1);
    if (leaves[centre] >= 2 * height && height <= 2 * Math.sqrt(n)) {
      // Radial: each subtree a wedge as wide as its share of the leaves.
      const from = new Float64Array(n + 1);
      const angle = new Float64Array(n + 1);
      const used = new Float64Array(n + 1);
      from[centre] = 0;
      for (let k = 0; k < n; k++) {
        const v = order[k];
        if (k > 0) {
          const p = parent[v];
          from[v] = from[p] + used[p];
          used[p] += (2 * Math.PI * leaves[v]) / leaves[centre];
        }
        angle[v] = from[v] + (Math.PI * leaves[v]) / leaves[centre];
      }
      const unit = Math.min(W, H) / (2 * height + 1);
      for (let v = 1; v <= n; v++) {
        x[v] = W / 2 + depth[v] * unit * Math.cos(angle[v]);
        y[v] = H / 2 + depth[v] * unit * Math.sin(angle[v]);
      }
      return relax(n, edges, x, y, centre);
    }
    // Layers: leaves left to right in depth-first order, each parent over
    // the middle of its children; the layers cut into bands set side by side.
    const column = new Float64Array(n + 1);
    const stack = [centre];
    const seen = new Uint8Array(n + 1);
    let nextLeaf = 0;
    const firstChild = new Float64Array(n + 1).fill(-1);
    const lastChild = new Float64Array(n + 1);
    while (stack.length) {
      const v = stack[stack.length - 1];
      if (!seen[v]) {
        seen[v] = 1;
        for (let k = adj.first[v + 1] - 1; k >= adj.first[v]; k--) {
          const w = adj.next[k];
          if (w !== parent[v]) stack.push(w);
        }
        continue;
      }
      stack.pop();
      column[v] = firstChild[v] < 0 ? nextLeaf++ : (firstChild[v] + lastChild[v]) / 2;
      const p = parent[v];
      if (p > 0) {
        if (firstChild[p] < 0) firstChild[p] = column[v];
        lastChild[p] = column[v];
      }
    }
    const width = nextLeaf;
    const rows = height + 1;
    let bands = 1;
    let best = Infinity;
    for (let c = 1; c <= rows; c++) {
      const miss = Math.abs(Math.log((c * (width + 1)) / Math.ceil(rows / c) / (W / H)));
      if (miss < best) {
        best = miss;
        bands = c;
      }
    }
    const bandRows = Math.ceil(rows / bands);
    const dx = Math.min(60, W / (bands * (width + 1)));
    const dy = Math.min(60, H / bandRows);
    const left = (W - dx * bands * (width + 1)) / 2 + dx / 2;
    const top = (H - dy * bandRows) / 2 + dy / 2;
    for (let v = 1; v <= n; v++) {
      const band = Math.floor(depth[v] / bandRows);
      x[v] = left + dx * (band * (width + 1) + column[v]);
      y[v] = top + dy * (depth[v] - band * bandRows);
    }
    return relax(n, edges, x, y, centre);
  }

  // Forces on the first layout (Fruchterman and Reingold's, with the
  // repulsion cut off beyond two spacings, in a grid): edges pull, vertices
  // push apart, the box holds them; a long path folds, a star's leaves
  // spread round their hub.
  function relax(n, edges, x, y, centre) {
    const k = Math.min(60, Math.sqrt((W * H) / n) * 0.9);
    const cell = 2 * k;
    const cols = Math.ceil(W / cell) + 1;
    const rowsN = Math.ceil(H / cell) + 1;
    const head = new Int32Array(cols * rowsN);
    const next = new Int32Array(n + 1);
    const fx = new Float64Array(n + 1);
    const fy = new Float64Array(n + 1);
    // As many rounds as fit in about 0.8 s (a star's leaves
    // all push on each other), from 30 to 250.
    let rounds = 250;
    const started = performance.now();
    for (let round = 0; round < rounds; round++) {
      if (round === 3) rounds = Math.max(30, Math.min(250, Math.floor((800 * 3) / (performance.now() - started + 1e-3))));
      const temperature = (k * 3 * (rounds - round)) / rounds + 0.5;
      head.fill(0);
      for (let v = 1; v <= n; v++) {
        const c = Math.floor(x[v] / cell) + cols * Math.floor(y[v] / cell);
        next[v] = head[c];
        head[c] = v;
      }
      fx.fill(0);
      fy.fill(0);
      for (let v = 1; v <= n; v++) {
        const cx = Math.floor(x[v] / cell);
        const cy = Math.floor(y[v] / cell);
        for (let gy = Math.max(0, cy - 1); gy <= Math.min(rowsN - 1, cy + 1); gy++) {
          for (let gx = Math.max(0, cx - 1); gx <= Math.min(cols - 1, cx + 1); gx++) {
            for (let w = head[gx + cols * gy]; w !== 0; w = next[w]) {
              if (w === v) continue;
              let ddx = x[v] - x[w];
              let ddy = y[v] - y[w];
              let d2 = ddx * ddx + ddy * ddy;
              if (d2 > cell * cell) continue;
              if (d2 < 1e-6) {
                ddx = ((v * 7919) % 13) - 6 + 0.5;
                ddy = ((w * 104729) % 11) - 5 + 0.5;
                d2 = ddx * ddx + ddy * ddy;
              }
              const f = (k * k) / d2;
              fx[v] += ddx * f;
              fy[v] += ddy * f;
            }
          }
        }
      }
      for (let e = 1; e < n; e++) {
        const a = edges.from[e];
        const b = edges.to[e];
        const ddx = x[a] - x[b];
        const ddy = y[a] - y[b];
        const d = Math.sqrt(ddx * ddx + ddy * ddy) + 1e-9;
        const f = d / k;
        fx[a] -= ddx * f;
        fy[a] -= ddy * f;
        fx[b] += ddx * f;
        fy[b] += ddy * f;
      }
      for (let v = 1; v <= n; v++) {
        const f = Math.sqrt(fx[v] * fx[v] + fy[v] * fy[v]) + 1e-9;
        const step = Math.min(f, temperature) / f;
        x[v] = Math.min(W - 1, Math.max(1, x[v] + fx[v] * step));
        y[v] = Math.min(H - 1, Math.max(1, y[v] + fy[v] * step));
      }
    }
    return { x, y, unit: k, centre };
  }

  // --- drawing ----------------------------------------------------------------
  // Levels coloured from red (the first cut) to blue (the deepest).
  const levelColour = (level, depth) =>
    `hsl(${Math.round(depth > 1 ? ((level - 1) / (depth - 1)) * 230 : 0)},80%,42%)`;
  const partColour = (root) => `hsl(${Math.round((root * 137.508) % 360)},65%,72%)`;
  const SVG_STYLE =
    '<style>text{font-family:sans-serif;pointer-events:none}' +
    '.done{stroke-dasharray:2 3;opacity:.45}' +
    '.hit{stroke:#1565c0!important}<\/style>';
  const fmt = (v) => Math.round(v * 100) / 100;

  function solutionOf(panel) {
    return current.result.solutions[panel.select.value];
  }

  function edgeText(e, s) {
    const { edges } = current.result;
    const { levels, cuts } = s;
    return (
      `edge ${e} (${edges.from[e]} ${edges.to[e]}): cut at level ${levels[e - 1]}, ` +
      `leaves ${cuts.sizeFrom[e]} and ${cuts.sizeTo[e]} vertices`
    );
  }

  function drawPanel(panel) {
    panel.tree.innerHTML = '';
    panel.cuts.innerHTML = '';
    $('.chain', panel.root).innerHTML = '';
    $('.parts', panel.root).textContent = '';
    $('.depth', panel.root).textContent = '';
    panel.details.textContent = 'Hover over or tap an edge, a vertex or a cut.';
    panel.tree.style.display = '';
    const result = current && current.result;
    if (!result || result.report.status !== 0 || result.failure || !(result.n >= 2)) {
      panel.slider.max = 0;
      panel.slider.value = 0;
      $('.k', panel.root).textContent = '0';
      return;
    }
    // Above the drawing limit the tree is not drawn: its box goes.
    panel.tree.style.display = current.layout ? '' : 'none';
    const s = solutionOf(panel);
    $('.depth', panel.root).textContent = `depth ${s.depth}`;
    panel.slider.max = s.depth;
    if (Number(panel.slider.value) > s.depth) panel.slider.value = 0;
    $('.k', panel.root).textContent = panel.slider.value;
    const chainList = [];
    const shown = Math.min(s.chain.length, 500);
    for (let k = 0; k < shown; k++) chainList.push(`<li>${edgeText(s.chain[k], s)}</li>`);
    if (shown < s.chain.length) chainList.push(`<li>… ${s.chain.length - shown} more</li>`);
    $('.chain', panel.root).innerHTML = chainList.join('');
    if (current.layout) drawTree(panel, s);
    drawCuts(panel, s);
    showParts(panel);
  }

  function drawTree(panel, s) {
    const { n, edges } = current.result;
    const { x, y, unit } = current.layout;
    const onChain = new Uint8Array(n);
    for (const e of s.chain) onChain[e] = 1;
    // Sizes from the room each vertex has in the drawing as fitted.
    let [x0, y0, x1, y1] = [Infinity, Infinity, -Infinity, -Infinity];
    for (let v = 1; v <= n; v++) {
      x0 = Math.min(x0, x[v]);
      x1 = Math.max(x1, x[v]);
      y0 = Math.min(y0, y[v]);
      y1 = Math.max(y1, y[v]);
    }
    const room = Math.min(unit, Math.sqrt(((x1 - x0 + unit) * (y1 - y0 + unit)) / n));
    const r = room * 0.2;
    const font = room * 0.3;
    const width = room * 0.08;
    // The deepest chain: its edges drawn wider, over a dark halo.
    const halo = ['<g class="halo">'];
    for (const e of s.chain) {
      const a = edges.from[e];
      const b = edges.to[e];
      halo.push(
        `<line x1="${fmt(x[a])}" y1="${fmt(y[a])}" x2="${fmt(x[b])}" y2="${fmt(y[b])}" ` +
          `stroke="#111" stroke-width="${fmt(width * 3.4)}" stroke-linecap="round"/>`,
      );
    }
    halo.push('</g>');
    const parts = [SVG_STYLE, '<g class="zoom">', ...halo, '<g class="edges">'];
    const labels = ['<g class="labels">'];
    for (let e = 1; e < n; e++) {
      const a = edges.from[e];
      const b = edges.to[e];
      const level = s.levels[e - 1];
      parts.push(
        `<line class="edge${onChain[e] ? ' chain' : ''}" data-edge="${e}" data-level="${level}" ` +
          `x1="${fmt(x[a])}" y1="${fmt(y[a])}" x2="${fmt(x[b])}" y2="${fmt(y[b])}" ` +
          `stroke="${levelColour(level, s.depth)}" stroke-width="${fmt(onChain[e] ? width * 2 : width)}"/>`,
      );
      // The label beside the edge's middle, off the line.
      const length = Math.hypot(x[b] - x[a], y[b] - y[a]) || 1;
      const off = font * 0.55 + width;
      const lx = (x[a] + x[b]) / 2 + ((y[b] - y[a]) / length) * off;
      const ly = (y[a] + y[b]) / 2 - ((x[b] - x[a]) / length) * off + font * 0.35;
      labels.push(
        `<text x="${fmt(lx)}" y="${fmt(ly)}" font-size="${fmt(font)}" text-anchor="middle" fill="#333">${level}</text>`,
      );
    }
    parts.push('</g><g class="vertices">');
    for (let v = 1; v <= n; v++) {
      parts.push(
        `<circle data-vertex="${v}" cx="${fmt(x[v])}" cy="${fmt(y[v])}" r="${fmt(r)}" ` +
          `fill="#ddd" stroke="#555" stroke-width="${fmt(r / 5)}"/>`,
      );
    }
    parts.push('</g>');
    // A small tree's vertices numbered.
    if (n <= 100) {
      parts.push('<g class="names">');
      for (let v = 1; v <= n; v++) {
        parts.push(
          `<text x="${fmt(x[v])}" y="${fmt(y[v] + r * 0.35)}" font-size="${fmt(r)}" text-anchor="middle" fill="#222">${v}</text>`,
        );
      }
      parts.push('</g>');
    }
    parts.push(...labels, '</g></g>');
    panel.tree.innerHTML = parts.join('');
    // Fitted to the drawing, but a small tree not blown up past a third of
    // the box a side.
    const margin = r + font;
    const w = Math.max(x1 - x0 + 2 * margin, W / 3);
    const h = Math.max(y1 - y0 + 2 * margin, H / 3);
    fit(panel.tree, (x0 + x1 - w) / 2, (y0 + y1 - h) / 2, w, h);
  }

  // The tree of cuts: each cut over its two halves, a cut's column its place
  // in order (first vertex's half, the cut, second vertex's half); a half of
  // one vertex is a dot under its cut, a part below the levels drawn a box
  // with its size.
  function drawCuts(panel, s) {
    const { n } = current.result;
    const { cuts, levels } = s;
    const full = n <= DRAW_LIMIT;
    const maxLevel = full ? s.depth : Math.min(s.depth, TOP_LEVELS);
    const onChain = new Uint8Array(n);
    for (const e of s.chain) onChain[e] = 1;
    // In-order walk over the cuts drawn, iteratively.
    const column = new Map();
    let columns = 0;
    const cutsDrawn = [];
    const stack = [[cuts.root, 0]];
    while (stack.length) {
      const top = stack[stack.length - 1];
      const [e, stage] = top;
      if (levels[e - 1] > maxLevel) {
        column.set(e, columns++);
        stack.pop();
        continue;
      }
      if (stage === 0) {
        top[1] = 1;
        if (cuts.childFrom[e] > 0) stack.push([cuts.childFrom[e], 0]);
      } else if (stage === 1) {
        top[1] = 2;
        column.set(e, columns++);
        cutsDrawn.push(e);
        if (cuts.childTo[e] > 0) stack.push([cuts.childTo[e], 0]);
      } else {
        stack.pop();
      }
    }
    const rows = maxLevel + (full ? 0 : 1);
    const CW = W;
    const CH = 360;
    const dx = Math.min(50, CW / Math.max(1, columns));
    const dy = Math.min(60, CH / Math.max(1, rows));
    const left = (CW - dx * columns) / 2 + dx / 2;
    const top0 = dy / 2;
    const px = (c) => left + dx * c;
    const py = (level) => top0 + dy * (level - 1);
    const r = Math.max(0.8, Math.min(9, Math.min(dx, dy) * 0.3));
    const font = Math.max(0.8, Math.min(15, Math.min(dx, dy) * 0.4));
    const links = [];
    const nodes = [];
    for (const e of cutsDrawn) {
      const level = levels[e - 1];
      const cx = px(column.get(e));
      const cy = py(level);
      for (const [child, size, side] of [
        [cuts.childFrom[e], cuts.sizeFrom[e], -1],
        [cuts.childTo[e], cuts.sizeTo[e], 1],
      ]) {
        let tx;
        let ty;
        const bold = child > 0 && onChain[child] && onChain[e];
        if (child < 0) {
          tx = cx + (side * dx) / 3;
          ty = cy + dy * 0.7;
          nodes.push(
            `<circle data-vertex="${-child}" cx="${fmt(tx)}" cy="${fmt(ty)}" r="${fmt(r / 2.5)}" fill="#999"/>`,
          );
        } else {
          tx = px(column.get(child));
          ty = py(Math.min(levels[child - 1], maxLevel + 1));
          if (levels[child - 1] > maxLevel) {
            nodes.push(
              `<rect data-part-size="${size}" x="${fmt(tx - r * 1.6)}" y="${fmt(ty - r)}" width="${fmt(r * 3.2)}" ` +
                `height="${fmt(r * 2)}" fill="#eee" stroke="#888"/>` +
                `<text x="${fmt(tx)}" y="${fmt(ty + font / 3)}" font-size="${fmt(font)}" text-anchor="middle">${size}</text>`,
            );
          }
        }
        links.push(
          `<line x1="${fmt(cx)}" y1="${fmt(cy)}" x2="${fmt(tx)}" y2="${fmt(ty)}" ` +
            `stroke="${bold ? '#222' : '#aaa'}" stroke-width="${bold ? 2.5 : 1}" vector-effect="non-scaling-stroke"/>`,
        );
      }
      nodes.push(
        `<circle class="cut${onChain[e] ? ' chain' : ''}" data-cut="${e}" data-level="${level}" cx="${fmt(cx)}" ` +
          `cy="${fmt(cy)}" r="${fmt(r)}" fill="${levelColour(level, s.depth)}" ` +
          `stroke="${onChain[e] ? '#111' : '#fff'}" stroke-width="${onChain[e] ? 2 : 0.5}" vector-effect="non-scaling-stroke"/>`,
      );
      if (full && dx >= 14) {
        nodes.push(
          `<text x="${fmt(cx)}" y="${fmt(cy - r - 2)}" font-size="${fmt(font)}" text-anchor="middle" fill="#444">` +
            `${cuts.sizeFrom[e]}|${cuts.sizeTo[e]}</text>`,
        );
      }
    }
    panel.cuts.innerHTML = `${SVG_STYLE}<g class="zoom">${links.join('')}${nodes.join('')}</g>`;
    const w = Math.max(dx * (columns + 1), CW / 2);
    fit(panel.cuts, CW / 2 - w / 2, 0, w, Math.min(CH, dy * rows + dy));
  }

  // The parts left after the first k levels of cuts: the components of the
  // tree without the edges of level k or less.
  function partsAfter(n, edges, levels, k) {
    const parent = new Int32Array(n + 1);
    for (let v = 1; v <= n; v++) parent[v] = k === 0 ? 1 : v;
    if (k === 0) return parent;
    const find = (v) => {
      while (parent[v] !== v) v = parent[v] = parent[parent[v]];
      return v;
    };
    for (let e = 1; e < n; e++) {
      if (levels[e - 1] <= k) continue;
      const a = find(edges.from[e]);
      const b = find(edges.to[e]);
      if (a !== b) parent[Math.max(a, b)] = Math.min(a, b);
    }
    const part = new Int32Array(n + 1);
    for (let v = 1; v <= n; v++) part[v] = find(v);
    return part;
  }

  function showParts(panel) {
    const { n, edges } = current.result;
    const s = solutionOf(panel);
    const k = Number(panel.slider.value);
    $('.k', panel.root).textContent = String(k);
    const part = partsAfter(n, edges, s.levels, k);
    const size = new Int32Array(n + 1);
    let count = 0;
    let largest = 0;
    for (let v = 1; v <= n; v++) {
      if (size[part[v]]++ === 0) count++;
      largest = Math.max(largest, size[part[v]]);
    }
    $('.parts', panel.root).textContent = `${count} part${count === 1 ? '' : 's'}, the largest of ${largest} vertices`;
    if (!current.layout) return;
    for (const c of panel.tree.querySelectorAll('circle[data-vertex]')) {
      const v = Number(c.dataset.vertex);
      c.setAttribute('data-part', part[v]);
      c.setAttribute('fill', k === 0 ? '#ddd' : partColour(part[v]));
    }
    for (const line of panel.tree.querySelectorAll('[data-edge]')) {
      line.classList.toggle('done', Number(line.dataset.level) <= k);
    }
    for (const c of panel.cuts.querySelectorAll('[data-cut]')) {
      c.setAttribute('opacity', Number(c.dataset.level) <= k ? 0.35 : 1);
    }
  }

  // --- details on hover or tap ---------------------------------------------------
  function describe(panel, target) {
    if (!current || !current.result.solutions) return null;
    const s = solutionOf(panel);
    if (target.dataset.edge) return edgeText(Number(target.dataset.edge), s);
    if (target.dataset.cut) return `cut of ${edgeText(Number(target.dataset.cut), s)}`;
    if (target.dataset.vertex) {
      const v = Number(target.dataset.vertex);
      const p = target.dataset.part;
      if (!p) return `vertex ${v}`;
      const size = panel.tree.querySelectorAll(`circle[data-part="${p}"]`).length;
      return `vertex ${v}: in a part of ${size} vertices after ${panel.slider.value} levels`;
    }
    if (target.dataset.partSize) return `a part of ${target.dataset.partSize} vertices, cut further below`;
    return null;
  }

  for (const panel of panels) {
    let lit = null;
    const point = (event) => {
      const target = event.target.closest('[data-edge],[data-cut],[data-vertex],[data-part-size]');
      if (!target || target === lit) return;
      if (lit) lit.classList.remove('hit');
      lit = target;
      target.classList.add('hit');
      const text = describe(panel, target);
      if (text) panel.details.textContent = text;
    };
    panel.tree.addEventListener('pointerover', point);
    panel.cuts.addEventListener('pointerover', point);
    panel.tree.addEventListener('click', point);
    panel.cuts.addEventListener('click', point);
    // The parts once a frame at most, however fast the slider moves.
    let frame = 0;
    panel.slider.addEventListener('input', () => {
      if (!current || !current.result.solutions || frame) return;
      frame = requestAnimationFrame(() => {
        frame = 0;
        showParts(panel);
      });
    });
    panel.select.addEventListener('change', () => {
      panel.slider.value = 0;
      if (current) drawPanel(panel);
    });
    $('.download-svg', panel.root).addEventListener('click', () => {
      if (!current || !current.result.solutions) return;
      const which = panel.select.value;
      const svg = (current.layout ? panel.tree : panel.cuts).cloneNode(true);
      svg.setAttribute('xmlns', 'http://www.w3.org/2000/svg');
      svg.removeAttribute('id');
      svg.setAttribute('viewBox', svg.dataset.home);
      delete svg.dataset.home;
      svg.setAttribute('width', current.layout ? W : 1000);
      svg.setAttribute('height', current.layout ? H : 360);
      const g = svg.querySelector('.zoom');
      if (g) g.removeAttribute('transform');
      download(`${which}-${current.layout ? 'tree' : 'cuts'}.svg`, new XMLSerializer().serializeToString(svg), 'image/svg+xml');
    });
    zoomable(panel.tree);
    zoomable(panel.cuts);
  }

  // --- zoom and pan ---------------------------------------------------------
  function fit(svg, x, y, w, h) {
    svg.setAttribute('viewBox', `${fmt(x)} ${fmt(y)} ${fmt(w)} ${fmt(h)}`);
    svg.dataset.home = `${fmt(x)} ${fmt(y)} ${fmt(w)} ${fmt(h)}`;
  }

  function zoomable(svg) {
    const box = () => svg.getAttribute('viewBox').split(' ').map(Number);
    svg.addEventListener(
      'wheel',
      (event) => {
        if (!svg.getAttribute('viewBox')) return;
        event.preventDefault();
        const [x, y, w, h] = box();
        const rect = svg.getBoundingClientRect();
        const scale = Math.exp(event.deltaY * 0.0015);
        const s = Math.max(w / rect.width, h / rect.height);
        const cx = x + (event.clientX - rect.left - (rect.width - w / s) / 2) * s;
        const cy = y + (event.clientY - rect.top - (rect.height - h / s) / 2) * s;
        svg.setAttribute('viewBox', [cx - (cx - x) * scale, cy - (cy - y) * scale, w * scale, h * scale].map(fmt).join(' '));
      },
      { passive: false },
    );
    let drag = null;
    svg.addEventListener('pointerdown', (event) => {
      if (!svg.getAttribute('viewBox')) return;
      drag = { x: event.clientX, y: event.clientY, box: box() };
    });
    svg.addEventListener('pointermove', (event) => {
      if (!drag || !(event.buttons & 1)) return;
      const [x, y, w, h] = drag.box;
      const rect = svg.getBoundingClientRect();
      const s = Math.max(w / rect.width, h / rect.height);
      svg.setAttribute(
        'viewBox',
        [x - (event.clientX - drag.x) * s, y - (event.clientY - drag.y) * s, w, h].map(fmt).join(' '),
      );
    });
    const stop = () => {
      drag = null;
    };
    svg.addEventListener('pointerup', stop);
    svg.addEventListener('pointerleave', stop);
    svg.addEventListener('dblclick', () => {
      if (svg.dataset.home) svg.setAttribute('viewBox', svg.dataset.home);
    });
  }

  // --- downloads --------------------------------------------------------------
  function download(name, text, type = 'text/plain') {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async function downloadOrder(which) {
    const got = await call('run', { stdin: inputValue(), args: [`--order=${which}`] });
    if (got.status !== 0) {
      $('#stderr').textContent = got.stderr;
      return;
    }
    download(`${which}-order.txt`, got.stdout);
  }
  $('#download-std').addEventListener('click', () => downloadOrder('std'));
  $('#download-optimal').addEventListener('click', () => downloadOrder('optimal'));

  // --- the inputs' events ---------------------------------------------------------
  let timer = null;
  const later = () => {
    clearTimeout(timer);
    timer = setTimeout(update, 350);
  };
  // Typing replaces what was held aside, and the note about it.
  const typed = (area) => {
    if (area.dataset.placeholder !== undefined) area.placeholder = area.dataset.placeholder;
    later();
    return null;
  };
  inputArea.addEventListener('input', () => {
    heldInput = typed(inputArea);
  });
  answerArea.addEventListener('input', () => {
    heldAnswer = typed(answerArea);
  });
  for (const id of ['#answer-form', '#opt-optimal', '#opt-explain']) $(id).addEventListener('change', update);
  $('#check').addEventListener('click', update);
  const pick = (picker, set) =>
    picker.addEventListener('change', async () => {
      const file = picker.files[0];
      if (!file) return;
      set(new Uint8Array(await file.arrayBuffer()), file.name);
      update();
    });
  pick($('#input-file'), setInput);
  pick($('#answer-file'), setAnswer);
  const examples = JSON.parse($('#bundled-examples').textContent);
  for (const [k, ex] of examples.entries()) {
    const option = document.createElement('option');
    option.value = String(k);
    option.textContent = ex.name;
    $('#examples').appendChild(option);
  }
  $('#examples').addEventListener('change', (event) => {
    const ex = examples[Number(event.target.value)];
    if (!ex) return;
    setInput(ex.text, ex.name);
    update();
  });

  // --- for scripts and tests -------------------------------------------------------
  window.treeChecker = {
    // What the command line gives for `text` as standard input and `flags`.
    run(text, flags = []) {
      return call('run', { stdin: text, args: flags.map(String) });
    },
    // Loads `text` as if typed (and, if given, an answer in `answer.form`),
    // draws `solution` in the first view; resolves once drawn.
    async show(text, solution = 'your', answer = null) {
      clearTimeout(timer);
      setInput(text);
      setAnswer(answer ? answer.text : '');
      if (answer && answer.form) $('#answer-form').value = answer.form;
      panels[0].select.value = solution;
      panels[0].slider.value = 0;
      await update();
    },
    // Moves a view's level slider to k; resolves once its parts are shown.
    setLevel(k, panel = 0) {
      panels[panel].slider.value = k;
      panels[panel].slider.dispatchEvent(new Event('input'));
      return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    },
  };
  const first = examples.find((ex) => ex.name === 'beaten.txt') || examples[0];
  if (first) {
    setInput(first.text, first.name);
    update();
  }
})();
