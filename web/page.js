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
  // Inputs larger than this are held aside rather than put in the text area
  // (laying out a text area of thousands of lines keeps the page busy).
  const SHOWN_TEXT_LIMIT = 1 << 13;
  // The name under which the input is held when an answer is checked against it.
  const TREE_FILE = 'input.txt';

  // --- the worker ---------------------------------------------------------
  const workerUrl = URL.createObjectURL(
    new Blob([$('#worker-source').textContent], { type: 'text/javascript' }),
  );
  // Two workers: the report's run and the drawing's run go side by side;
  // a third paints the tree views and the trees of cuts (see paint() below).
  const workers = [new Worker(workerUrl), new Worker(workerUrl)];
  const painter = new Worker(workerUrl);
  const paint = (view, request, transfer = []) => painter.postMessage({ kind: 'paint', request: { view, ...request } }, transfer);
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
  const panels = [...document.querySelectorAll('.panel')].map((root, index) => ({
    root,
    index,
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
    // The drawings depend on the input, the answer and its form only: when
    // only the report's flags change, they stay as drawn.
    const drawn = current && current.drawnFor;
    const sameDrawing = drawn && drawn.input === input && drawn.answer === answer && drawn.form === form;
    const analyse = () => call('analyse', { input, answer, form, args: treeArgs, files, drawLimit: DRAW_LIMIT, topLevels: TOP_LEVELS }, 1);
    const failed = (e) => ({ stdout: '', stderr: `${e.message}\n`, status: -1 });
    const analysis = sameDrawing ? null : analyse();
    // The numbers first, as soon as their run ends.
    const report = await reportRun.catch(failed);
    if (mine !== generation) return;
    showText($('#stdout'), report.stdout);
    showText($('#stderr'), report.stderr);
    $('#status').textContent = `exit status ${report.status}`;
    $('#download-std').disabled = $('#download-optimal').disabled = report.status !== 0;
    if (sameDrawing && report.status === current.result.report.status) {
      current.result.report = report;
      $('#busy').hidden = true;
      return;
    }
    const note = $('#note');
    note.hidden = true;
    current = { result: { report }, judging };
    setScale();
    // The last drawings taken down (and, for input that fails, nothing
    // more drawn).
    const cleared = Promise.all(panels.map(drawPanel));
    let fallback = false;
    let result;
    if (report.status !== 0) {
      // An answer that is not an order of the test's edges: the test's
      // tree still drawn, by the reference's levels, if the test is one.
      if (analysis) await analysis.catch(() => null);
      if (judging && mine === generation) {
        const alone = { input, answer: null, form, args: [], files: {}, drawLimit: DRAW_LIMIT, topLevels: TOP_LEVELS };
        result = await call('analyse', alone, 1).catch(() => null);
        fallback = result !== null && !result.failure && result.n >= 2;
      }
      if (mine !== generation) return;
      if (!fallback) {
        await cleared;
        if (mine === generation) $('#busy').hidden = true;
        return;
      }
    } else {
      result = await (analysis || analyse()).catch((e) => ({ failure: failed(e) }));
    }
    if (mine !== generation) return;
    $('#busy').hidden = true;
    result.report = report;
    current = { result, judging, fallback };
    const drawable = !result.failure && result.n >= 2;
    const first = firstWord(input);
    if (fallback) {
      note.hidden = false;
      note.textContent =
        "The answer is not an order of the test's edges (the error above): the test's tree is drawn by the reference's levels.";
    } else if (!judging && result.n === 0 && first !== '' && !/^\d+$/.test(first)) {
      note.hidden = false;
      note.textContent =
        `No vertex count was read: the input's first word (${JSON.stringify(first.slice(0, 24))}${first.length > 24 ? '…' : ''}) ` +
        'is not a count, so the report is that of an empty tree.';
    } else if (result.failure) {
      note.hidden = false;
      note.textContent = `The drawing's run failed: ${result.failure.stderr}`;
    } else if (drawable && result.n > DRAW_LIMIT) {
      note.hidden = false;
      note.textContent =
        `${result.n} vertices: above the drawing limit of ${DRAW_LIMIT}, so the page shows the numbers, ` +
        `the deepest chain and the tree of cuts' top ${TOP_LEVELS} levels only (a drawing of every edge would be unreadable and slow).`;
    }
    current.layout = drawable && result.layout ? result.layout : null;
    setScale();
    const shown = current;
    await Promise.all(panels.map(drawPanel));
    if (shown === current) current.drawnFor = { input, answer, form };
  }

  // A report's text, exactly. A long one (a chain of thousands of cuts) in
  // blocks of lines that the browser lays out only when scrolled to.
  const BLOCK_LINES = 200;
  function showText(element, text) {
    const lines = text.split(/(?<=\n)/);
    if (lines.length <= BLOCK_LINES) {
      element.textContent = text;
      return;
    }
    element.textContent = '';
    for (let k = 0; k < lines.length; k += BLOCK_LINES) {
      const block = document.createElement('span');
      block.className = 'block';
      block.textContent = lines.slice(k, k + BLOCK_LINES).join('');
      element.append(block);
    }
  }

  // The first word of a text or of bytes (up to 64 bytes of it).
  function firstWord(value) {
    const head = typeof value === 'string' ? value.slice(0, 256) : new TextDecoder().decode(value.subarray(0, 256));
    const word = head.trimStart().split(/\s/)[0];
    return word.slice(0, 64);
  }

  // --- drawing ----------------------------------------------------------------
  // The layout and the markup come ready from the worker; the page inserts
  // them a piece at a time, so that no task of its own is long.
  // One colour per level across the page, on a scale from red (level 1) to
  // blue (the larger depth of the two views); the highlight is magenta, a
  // hue no level uses.
  const levelColour = (level, depth) =>
    `hsl(${depth > 1 ? Math.round(((level - 1) / (depth - 1)) * 2300) / 10 : 0},80%,42%)`;
  // (The painter colours the parts by the same formula.)
  const partColour = (root) => `hsl(${Math.round((root * 137.508) % 360)},65%,72%)`;
  const HIGHLIGHT = '#e000e0';
  let scaleDepth = 0;
  // The rules of levels `from` to `to`.
  const levelRules = (depth, from = 1, to = depth) => {
    const rules = [];
    for (let level = from; level <= to; level++) rules.push(`.l${level}{stroke:${levelColour(level, depth)};fill:${levelColour(level, depth)}}`);
    return rules.join('');
  };
  // The drawings' own style, also put in a downloaded SVG.
  const SVG_STYLE =
    'text{font-family:sans-serif;pointer-events:none}' +
    'line[data-edge]{stroke-linecap:round}' +
    '.halo{stroke:#111;stroke-linecap:round;stroke-linejoin:round;fill:none}' +
    '.labels text{fill:#222;paint-order:stroke;stroke:#fff;stroke-width:0.25em}' +
    '.names text{text-anchor:middle;fill:#222}' +
    'circle[data-vertex]{fill:#ddd;stroke:#555}' +
    'rect.chain{stroke:#111;stroke-width:1.5}' +
    'rect.veil{fill:#fff;fill-opacity:.65;pointer-events:none}' +
    'path.vertex{fill:#999}rect.part{fill:#eee;stroke:#888}' +
    '.texts text{text-anchor:middle;font-size:11px;fill:#fff;paint-order:stroke;stroke:rgba(0,0,0,.55);stroke-width:2px}' +
    '.done{stroke-dasharray:2 3;stroke-opacity:.45}' +
    `line[data-highlight]{stroke:${HIGHLIGHT}!important;stroke-width:4px}` +
    `rect.mark{fill:none;stroke:${HIGHLIGHT};stroke-width:3px}`;
  const drawingStyle = document.createElement('style');
  drawingStyle.textContent = SVG_STYLE;
  document.head.appendChild(drawingStyle);
  const fmt = (v) => Math.round(v * 100) / 100;
  // The markup of a drawing is inserted a piece at a time, in tasks of
  // about SLICE ms (a piece takes a fraction of one), each followed by a
  // pause that lets the page handle its input, draw its frames and run its
  // other tasks (a task of its own queued behind them; scheduler.yield()
  // would come back before them).
  const SLICE = 8;
  const pause =
    window.scheduler && scheduler.postTask
      ? () => scheduler.postTask(() => {})
      : () => new Promise((resolve) => setTimeout(resolve, 0));
  const ICICLE_ROW = 18; // the height of a row of the tree of cuts (the worker's)
  const CUTS_HEIGHT = 300; // the most of the tree of cuts shown at once, in pixels
  const breathe = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

  // The solution a view draws: the one chosen, or the reference's when an
  // answer could not be held against the test.
  const solutionName = (panel) => (current.fallback ? 'std' : panel.select.value);
  function solutionOf(panel) {
    return current.result.solutions[solutionName(panel)];
  }

  function edgeText(e, s) {
    const { edges } = current.result;
    const { levels, cuts } = s;
    return (
      `edge ${e} (${edges.from[e]} ${edges.to[e]}): cut at level ${levels[e - 1]}, ` +
      `leaves ${cuts.sizeFrom[e]} and ${cuts.sizeTo[e]} vertices`
    );
  }

  // The colour scale: levels 1 to the larger depth of the two views, and
  // its legend.
  function setScale() {
    const result = current && current.result;
    let depth = 0;
    if (result && result.solutions) for (const panel of panels) depth = Math.max(depth, solutionOf(panel).depth);
    const legend = $('#legend');
    if (depth === scaleDepth) return;
    scaleDepth = depth;
    const colours = [''];
    for (let level = 1; level <= depth; level++) colours.push(levelColour(level, depth));
    // (As one string: an array of a deep order's thousands of strings
    // takes the page long to copy into a message.)
    const joined = colours.join('\n');
    for (const panel of panels) paint(panel.index, { colours: joined });
    legend.innerHTML = '';
    if (depth === 0) return;
    legend.append('levels: ');
    const shown = new Set();
    const steps = Math.min(depth, 16);
    for (let k = 0; k < steps; k++) shown.add(steps === 1 ? 1 : 1 + Math.round((k * (depth - 1)) / (steps - 1)));
    for (const level of shown) {
      const item = document.createElement('span');
      item.className = 'swatch';
      item.dataset.legendLevel = level;
      item.innerHTML = `<i style="background:${levelColour(level, depth)}"></i>${level}`;
      legend.append(item);
    }
  }

  // The levels' colours for the page's elements, in style sheets of
  // LEVELS_A_SHEET levels each, a sheet a task (the browser reads thousands
  // of rules in a long while); a promise of their being set. A view being
  // drawn sets them (the other one waits for the same).
  const LEVELS_A_SHEET = 500;
  const levelSheets = [];
  let scaleApplied = { depth: 0, done: Promise.resolve() };
  function applyScale() {
    const depth = scaleDepth;
    if (scaleApplied.depth === depth) return scaleApplied.done;
    const applied = { depth };
    scaleApplied = applied;
    applied.done = (async () => {
      const sheets = Math.max(levelSheets.length, Math.ceil(depth / LEVELS_A_SHEET));
      for (let k = 0; k < sheets && scaleApplied === applied; k++) {
        if (k === levelSheets.length) levelSheets.push(document.head.insertBefore(document.createElement('style'), drawingStyle));
        const from = k * LEVELS_A_SHEET + 1;
        levelSheets[k].textContent = levelRules(depth, from, Math.min(depth, from + LEVELS_A_SHEET - 1));
        await pause();
      }
    })();
    return applied.done;
  }

  async function drawPanel(panel) {
    const token = ++panel.token;
    // The work in slices (see SLICE), a newer drawing of the panel stopping
    // this one: `spent()` once a slice is spent, then `resumed()` after a
    // pause, false if the drawing was replaced meanwhile.
    let slice = performance.now();
    const spent = () => performance.now() - slice > SLICE;
    const resumed = async () => {
      await pause();
      slice = performance.now();
      return panel.token === token;
    };
    paint(panel.index, { scene: null, parts: null, done: 0, highlight: 0 });
    paint(panel.index, { cuts: null });
    if (!(await resumed())) return;
    // The last drawing taken down a few elements at a time (taking
    // thousands out of the page at once holds it up).
    for (const group of [...panel.cuts.querySelectorAll('.boxes, .texts'), ...panel.tree.querySelectorAll('.edges, .vertices, .labels > g')]) {
      while (group.lastChild) {
        group.lastChild.remove();
        if (spent() && !(await resumed())) return;
      }
    }
    panel.tree.innerHTML = '';
    panel.cuts.innerHTML = '';
    panel.icicle = null;
    // (The levels' colours set meanwhile.)
    const scaled = applyScale();
    $('.chain', panel.root).innerHTML = '';
    $('.parts', panel.root).textContent = '';
    $('.depth', panel.root).textContent = '';
    panel.details.textContent = 'Hover over or tap an edge, a vertex or a cut.';
    panel.tree.parentNode.style.display = '';
    panel.parts = null;
    panel.elements = null;
    panel.circles = null;
    panel.partToken++;
    const result = current && current.result;
    if (!result || (result.report.status !== 0 && !current.fallback) || result.failure || !(result.n >= 2)) {
      panel.slider.max = 0;
      panel.slider.value = 0;
      $('.k', panel.root).textContent = '0';
      return;
    }
    // Above the drawing limit the tree is not drawn: its box goes.
    panel.tree.parentNode.style.display = current.layout ? '' : 'none';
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
    const shownNow = current;
    let markup;
    try {
      markup = await call('drawing', { key: current.result.drawingKey, solution: solutionName(panel) }, 1);
    } catch {
      return;
    }
    if (panel.token !== token || current !== shownNow) return;
    slice = performance.now();
    // The groups the pieces of markup go in, by name.
    const groupOf = new Map();
    if (current.layout) {
      const { layout } = current;
      const [w, h] = layout.box;
      panel.tree.setAttribute('viewBox', `0 0 ${w} ${h}`);
      // A group of labels per zoom bucket and tile.
      const keys = markup.tree.labelGroups;
      const groups = keys.map((key) => {
        const [b, tx, ty] = key.split(' ');
        return `<g data-z="${b}" data-tx="${tx}" data-ty="${ty}" style="display:none"></g>`;
      });
      // The drawing's elements, not displayed: the painter paints the same
      // drawing on the canvas beneath (see paint()). They are held in an
      // inner <svg> not displayed: the children of a <g> not displayed
      // are still styled and laid out, each time a piece is inserted.
      panel.tree.innerHTML =
        `<svg class="held" display="none" overflow="visible"><g class="zoom">${markup.tree.halo}` +
        `<g class="edges" stroke-width="${markup.tree.width}"></g><g class="vertices"></g>` +
        `<g class="names">${markup.names}</g><g class="labels" text-anchor="middle">${groups.join('')}</g></g></svg>`;
      if (spent() && !(await resumed())) return;
      const { edges } = current.result;
      paint(panel.index, { geometry: { x: layout.x, y: layout.y, r: layout.r, from: edges.from, to: edges.to }, scene: markup.tree.scene });
      resetZoom(panel.tree);
      groupOf.set('edges', $('.edges', panel.tree));
      groupOf.set('vertices', $('.vertices', panel.tree));
      [...panel.tree.querySelectorAll('.labels > g')].forEach((g, k) => groupOf.set(keys[k], g));
      if (!(await resumed())) return;
    }
    panel.cuts.setAttribute('viewBox', `0 0 640 ${Math.max(markup.icicle.height, 18)}`);
    panel.cuts.innerHTML = '<g class="boxes"></g><g class="texts"></g>';
    panel.icicle = markup.icicle.scene;
    paint(panel.index, { cuts: markup.icicle.scene });
    sizeCuts(panel);
    groupOf.set('boxes', $('.boxes', panel.cuts));
    groupOf.set('texts', $('.texts', panel.cuts));
    // The pieces, each decoded as it goes in (those of a small drawing all
    // in one slice).
    const { groups, ends, bytes } = markup.pieces;
    const decoder = new TextDecoder();
    for (let k = 0; k < groups.length; k++) {
      if (spent() && !(await resumed())) return;
      groupOf.get(groups[k]).insertAdjacentHTML('beforeend', decoder.decode(bytes.subarray(k ? ends[k - 1] : 0, ends[k])));
      panel.elements = null;
      panel.circles = null;
    }
    await scaled;
    if (panel.token !== token) return;
    showParts(panel, Number(panel.slider.value) === 0);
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

  // The parts after the slider's levels: their count and largest, and
  // (unless `counted` only: a drawing just made shows one part) each
  // vertex's part.
  function showParts(panel, counted = false) {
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
    panel.parts = { part, size, k };
    if (counted) return;
    if (!current.layout) {
      paint(panel.index, { done: k });
      return;
    }
    // The painter colours the parts; the vertices' elements say which
    // part each is in.
    paint(panel.index, { parts: k === 0 ? null : part, done: k });
    writeParts(panel, part);
  }

  // Each vertex's element given its part, those whose part changed, a
  // share a frame (thousands of attributes set at once hold the page up);
  // panel.partsWritten resolves once all are.
  const PARTS_A_FRAME = 1000;
  function writeParts(panel, part) {
    const token = ++panel.partToken;
    // (The circles are in the order of their vertices, each made with
    // data-part="1".)
    if (!panel.circles) {
      panel.circles = panel.tree.querySelectorAll('circle[data-vertex]');
      panel.written = new Int32Array(panel.circles.length + 1).fill(1);
    }
    const { circles, written } = panel;
    panel.partsWritten = (async () => {
      let v = 1;
      while (v <= circles.length) {
        const end = Math.min(circles.length, v + PARTS_A_FRAME - 1);
        for (; v <= end; v++) {
          if (written[v] === part[v]) continue;
          circles[v - 1].setAttribute('data-part', part[v]);
          written[v] = part[v];
        }
        if (v > circles.length) break;
        await breathe();
        if (panel.partToken !== token) return;
      }
    })();
  }

  // --- details and the highlight, on hover or tap ----------------------------------
  function describe(panel, target) {
    if (!current || !current.result.solutions) return null;
    const s = solutionOf(panel);
    if (target.dataset.edge) return edgeText(Number(target.dataset.edge), s);
    if (target.dataset.cut) return `cut of ${edgeText(Number(target.dataset.cut), s)}`;
    if (target.dataset.vertex) {
      return vertexText(panel, Number(target.dataset.vertex));
    }
    if (target.dataset.partSize) return `a part of ${target.dataset.partSize} vertices, cut further below`;
    return null;
  }

  function vertexText(panel, v) {
    if (!panel.parts) return `vertex ${v}`;
    const { part, size, k } = panel.parts;
    return `vertex ${v}: in a part of ${size[part[v]]} vertices after ${k} levels`;
  }

  // What lies under a point of a tree view (in the drawing's units): a
  // vertex whose circle holds it, else the edge nearest to it within
  // `reach`. Found through the worker's grid of the layout's box (see
  // hitGrid there).
  function hitTest(X, Y, reach) {
    const layout = current && current.layout;
    if (!layout) return null;
    const { x, y, r } = layout;
    const { from, to } = current.result.edges;
    const { cell, cols, rows, start, items } = layout.grid;
    let vertex = 0;
    let edge = 0;
    let best = reach;
    const span = 1 + Math.floor(reach / cell);
    const [ci, cj] = [Math.floor(X / cell), Math.floor(Y / cell)];
    for (let j = Math.max(0, cj - span); j <= Math.min(rows - 1, cj + span); j++) {
      for (let i = Math.max(0, ci - span); i <= Math.min(cols - 1, ci + span); i++) {
        for (let k = start[j * cols + i]; k < start[j * cols + i + 1]; k++) {
          const item = items[k];
          if (item < 0) {
            if (Math.hypot(X - x[-item], Y - y[-item]) <= r[-item]) vertex = -item;
            continue;
          }
          const [ax, ay, bx, by] = [x[from[item]], y[from[item]], x[to[item]], y[to[item]]];
          const len2 = (bx - ax) ** 2 + (by - ay) ** 2 || 1;
          const t = Math.max(0, Math.min(1, ((X - ax) * (bx - ax) + (Y - ay) * (by - ay)) / len2));
          const d = Math.hypot(X - ax - t * (bx - ax), Y - ay - t * (by - ay));
          if (d <= best) {
            best = d;
            edge = item;
          }
        }
      }
    }
    if (vertex) return { vertex };
    return edge ? { edge } : null;
  }

  // An edge (or its cut) marked in both tree views and both trees of cuts,
  // and its details given for each view.
  // (Each view's elements by edge are looked up once a drawing, not on
  // every hover.)
  let marked = [];
  const elementsOf = (panel) => {
    if (!panel.elements) {
      const edges = [];
      const cuts = [];
      for (const el of panel.tree.querySelectorAll('[data-edge]')) edges[el.getAttribute('data-edge')] = el;
      for (const el of panel.cuts.querySelectorAll('[data-cut]')) cuts[el.getAttribute('data-cut')] = el;
      panel.elements = { edges, cuts };
    }
    return panel.elements;
  };
  // The tree of cuts is painted on a canvas too, by the painter, the part
  // of it scrolled to: the canvas stays in view at the top of its box (as
  // high as the box shows), over a block as high as the whole tree of cuts
  // at the box's width, which the box scrolls.
  function sizeCuts(panel) {
    const box = panel.cuts.parentNode;
    const w = box.clientWidth;
    const height = panel.icicle ? Math.max(panel.icicle.height, ICICLE_ROW) * (w / 640) : 0;
    const h = Math.min(height, CUTS_HEIGHT);
    panel.cutsCanvas.style.height = `${h}px`;
    panel.cutsSpace.style.height = `${Math.max(0, height - h)}px`;
    panel.cutsSize = { w, h };
    scrollCuts(panel);
  }
  function scrollCuts(panel) {
    const { w, h } = panel.cutsSize || { w: 0, h: 0 };
    paint(panel.index, { cutsView: { w, h, top: panel.cuts.parentNode.scrollTop, dpr: window.devicePixelRatio || 1 } });
  }
  // The box of the tree of cuts at a point of its box (in the drawing's
  // units), or null.
  function cutAt(panel, event) {
    const c = panel.icicle;
    const box = panel.cuts.parentNode;
    if (!c || !panel.cutsSize || !panel.cutsSize.w) return null;
    const scale = panel.cutsSize.w / 640;
    const rect = box.getBoundingClientRect();
    const X = (event.clientX - rect.left - box.clientLeft) / scale;
    const row = Math.floor((event.clientY - rect.top - box.clientTop + box.scrollTop) / scale / ICICLE_ROW);
    for (let i = 0; i < c.x.length; i++) {
      if (c.row[i] === row && X >= c.x[i] && X < c.x[i] + c.width[i]) return c.level[i] > 0 ? { cut: c.edge[i] } : { partSize: c.edge[i] };
    }
    return null;
  }

  function mark(e) {
    for (const el of marked) el.removeAttribute('data-highlight');
    marked = [];
    for (const panel of panels) {
      const { edges, cuts } = elementsOf(panel);
      for (const el of [edges[e], cuts[e]]) {
        if (!el || !el.isConnected) continue;
        el.setAttribute('data-highlight', '');
        marked.push(el);
      }
      paint(panel.index, { highlight: e });
      if (current && current.result.solutions) panel.details.textContent = edgeText(e, solutionOf(panel));
    }
  }

  for (const panel of panels) {
    panel.token = 0;
    panel.partToken = 0;
    panel.partsWritten = Promise.resolve();
    // The canvas the painter paints the tree view on, beneath the view's
    // elements.
    panel.cutsCanvas = document.createElement('canvas');
    panel.cutsCanvas.className = 'cuts-canvas';
    panel.cutsSpace = document.createElement('div');
    panel.cuts.parentNode.prepend(panel.cutsCanvas, panel.cutsSpace);
    const cutsOffscreen = panel.cutsCanvas.transferControlToOffscreen();
    paint(panel.index, { cutsCanvas: cutsOffscreen }, [cutsOffscreen]);
    const canvas = document.createElement('canvas');
    canvas.className = 'tree-canvas';
    panel.tree.parentNode.insertBefore(canvas, panel.tree);
    const offscreen = canvas.transferControlToOffscreen();
    paint(panel.index, { canvas: offscreen }, [offscreen]);
    const point = (event) => {
      const target = event.target.closest('[data-edge],[data-cut],[data-vertex],[data-part-size]');
      if (!target) return;
      const e = Number(target.dataset.edge || target.dataset.cut || 0);
      if (e > 0) {
        mark(e);
        return;
      }
      const text = describe(panel, target);
      if (text) panel.details.textContent = text;
    };
    // In a tree view, what is under the pointer is found from its
    // coordinates (the painted drawing has no elements to point at), once
    // a frame at most.
    const pointAt = (event) => {
      const z = panel.tree.zoom;
      if (!z || !z.unit || !current || !current.layout || !current.result.solutions) return;
      const rect = panel.tree.parentNode.getBoundingClientRect();
      const X = ((event.clientX - rect.left - z.tx) / z.k - z.ox) / z.unit;
      const Y = ((event.clientY - rect.top - z.ty) / z.k - z.oy) / z.unit;
      const hit = hitTest(X, Y, 4 / (z.k * z.unit));
      if (hit && hit.edge) mark(hit.edge);
      else if (hit) panel.details.textContent = vertexText(panel, hit.vertex);
    };
    let hover = null;
    panel.tree.addEventListener('pointermove', (event) => {
      if (event.buttons) return;
      if (!hover) requestAnimationFrame(() => {
        pointAt(hover);
        hover = null;
      });
      hover = event;
    });
    panel.tree.addEventListener('pointerover', point);
    // In a tree of cuts too, from the pointer's coordinates.
    const pointAtCut = (event) => {
      if (!current || !current.result.solutions) return;
      const hit = cutAt(panel, event);
      if (hit && hit.cut) mark(hit.cut);
      else if (hit) panel.details.textContent = `a part of ${hit.partSize} vertices, cut further below`;
    };
    let cutHover = null;
    const cutsBox = panel.cuts.parentNode;
    cutsBox.addEventListener('pointermove', (event) => {
      if (!cutHover) requestAnimationFrame(() => {
        pointAtCut(cutHover);
        cutHover = null;
      });
      cutHover = event;
    });
    cutsBox.addEventListener('click', pointAtCut);
    cutsBox.addEventListener('scroll', () => scrollCuts(panel), { passive: true });
    new ResizeObserver(() => panel.icicle && sizeCuts(panel)).observe(cutsBox);
    // (A click that ends a drag points at nothing.)
    panel.tree.addEventListener('click', (event) => {
      if (panel.tree.dragged) return;
      if (event.target === panel.tree) pointAt(event);
      else point(event);
    });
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
      if (!current) return;
      setScale();
      drawPanel(panel);
    });
    $('.download-svg', panel.root).addEventListener('click', () => {
      if (!current || !current.result.solutions) return;
      const which = panel.select.value;
      const name = `${which}-${current.layout ? 'tree' : 'cuts'}.svg`;
      download(name, svgOf(panel), 'image/svg+xml');
    });
    panel.tree.view = panel.index;
    zoomable(panel.tree);
    // A box resized (the window, the switch between the views): painted
    // again at its size.
    new ResizeObserver(() => applyZoom(panel.tree)).observe(panel.tree.parentNode);
    // Zoom mode (on small screens): one finger moves the drawing.
    const modeButton = $('.zoom-mode', panel.root);
    const setMode = (on) => {
      panel.tree.classList.toggle('zooming', on);
      panel.tree.parentNode.classList.toggle('zooming', on);
      modeButton.setAttribute('aria-pressed', String(on));
    };
    modeButton.addEventListener('click', () => setMode(!panel.tree.classList.contains('zooming')));
    panel.tree.parentNode.addEventListener('click', (event) => {
      if (event.pointerType === 'touch' || (window.matchMedia && matchMedia('(pointer: coarse)').matches)) setMode(true);
    });
  }
  // On a narrow screen one view at a time, with a switch.
  for (const button of document.querySelectorAll('#view-switch button')) {
    button.addEventListener('click', () => {
      $('#views').dataset.shown = button.dataset.show;
      for (const b of document.querySelectorAll('#view-switch button')) b.setAttribute('aria-pressed', String(b === button));
      const svg = panels[Number(button.dataset.show)].tree;
      if (svg.zoom) {
        svg.zoom.bucket = -1;
        applyZoom(svg);
      }
    });
  }

  // A new ratio of the screen's pixels to the page's (the window taken to
  // another screen, the page zoomed): the canvases painted again at it.
  const watchPixelRatio = () => {
    const ratio = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    ratio.addEventListener(
      'change',
      () => {
        for (const panel of panels) {
          applyZoom(panel.tree);
          if (panel.icicle) scrollCuts(panel);
        }
        watchPixelRatio();
      },
      { once: true },
    );
  };
  watchPixelRatio();

  // The drawing as shown, fitted, with a title (the solution, its depth, n)
  // and the legend, and the colours of its levels.
  function svgOf(panel) {
    const s = solutionOf(panel);
    const { n } = current.result;
    const source = current.layout ? panel.tree : panel.cuts;
    const svg = source.cloneNode(true);
    if (source === panel.cuts && panel.parts && panel.parts.k > 0) {
      svg.insertAdjacentHTML('beforeend', `<rect class="veil" x="0" y="0" width="640" height="${panel.parts.k * ICICLE_ROW}"/>`);
    }
    const [, , w, h] = source.getAttribute('viewBox').split(' ').map(Number);
    const title = `${panel.select.selectedOptions[0].textContent}: depth ${s.depth}, ${n} vertices`;
    const top = 24;
    const legendHeight = 22;
    svg.removeAttribute('id');
    svg.removeAttribute('class');
    svg.setAttribute('xmlns', 'http://www.w3.org/2000/svg');
    svg.setAttribute('viewBox', `0 ${-top} ${w} ${h + top + legendHeight}`);
    svg.setAttribute('width', w);
    svg.setAttribute('height', h + top + legendHeight);
    const zoom = svg.querySelector('.zoom');
    if (zoom) {
      svg.querySelector('.held').replaceWith(zoom);
      zoom.removeAttribute('data-transform');
      // The labels shown: of the zoom's bucket and below, in the tiles in
      // view, at its size.
      const labels = zoom.querySelector('.labels');
      const [x0, y0, x1, y1] = labels.dataset.tiles.split(' ').map(Number);
      for (const group of [...labels.children]) {
        const { z: b, tx, ty } = group.dataset;
        if (Number(b) <= Number(labels.dataset.bucket) && tx >= x0 && tx <= x1 && ty >= y0 && ty <= y1) group.removeAttribute('style');
        else group.remove();
      }
      labels.setAttribute('font-size', labels.dataset.fontSize);
      for (const key of ['bucket', 'fontSize', 'tiles']) delete labels.dataset[key];
    }
    // The parts and the cuts made, as the slider shows them.
    const k = panel.parts ? panel.parts.k : 0;
    if (k > 0) {
      for (const el of svg.querySelectorAll('[data-edge]')) if (Number(el.dataset.level) <= k) el.classList.add('done');
      for (const c of svg.querySelectorAll('circle[data-vertex]')) c.style.fill = partColour(panel.parts.part[c.dataset.vertex]);
    }
    for (const el of svg.querySelectorAll('[data-highlight]')) el.removeAttribute('data-highlight');
    svg.insertAdjacentHTML('afterbegin', `<style>${SVG_STYLE}${levelRules(scaleDepth)}<\/style>`);
    const esc = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    const swatches = [...document.querySelectorAll('#legend .swatch')].map((item, k) => {
      const level = Number(item.dataset.legendLevel);
      return (
        `<rect x="${k * 38}" y="${h + 6}" width="12" height="12" class="l${level}"/>` +
        `<text x="${k * 38 + 15}" y="${h + 16}" font-size="11">${level}</text>`
      );
    });
    svg.insertAdjacentHTML(
      'afterbegin',
      `<title>${esc(title)}</title><text x="4" y="${-8}" font-size="14" font-weight="600">${esc(title)}</text>`,
    );
    svg.insertAdjacentHTML('beforeend', `<g class="legend">${swatches.join('')}</g>`);
    return new XMLSerializer().serializeToString(svg);
  }

  // --- zoom and pan ---------------------------------------------------------
  // A zoom k and a shift t (the page's pixels about the top left of the
  // view's box), told to the painter, which paints the drawing anew at
  // them, with the labels of the zoom's bucket that are in view. The
  // drawing's elements (not displayed) only note them, as data on their
  // groups: nothing in the page is laid out or painted again.
  function resetZoom(svg) {
    svg.zoom = { k: 1, tx: 0, ty: 0, bucket: -1, view: '' };
    applyZoom(svg);
  }

  function applyZoom(svg) {
    const z = svg.zoom;
    if (!z || !current || !current.layout) return;
    const { buckets, font, box, tiles } = current.layout;
    const frame = svg.parentNode;
    const [bw, bh] = [frame.clientWidth, frame.clientHeight];
    if (bw === 0) return;
    // The drawing's units at zoom 1: the box fitted, centred.
    z.unit = Math.min(bw / box[0], bh / box[1]);
    z.ox = (bw - box[0] * z.unit) / 2;
    z.oy = (bh - box[1] * z.unit) / 2;
    const shift = (t, o) => fmt((t + (z.k - 1) * o) / z.unit);
    // Kept as data: a transform or a font size set on the group, even not
    // displayed, has the browser measure its thousands of texts again.
    svg.querySelector('.zoom').dataset.transform = `translate(${shift(z.tx, z.ox)} ${shift(z.ty, z.oy)}) scale(${z.k})`;
    const bucket = Math.max(0, Math.min(buckets - 1, Math.floor(2 * Math.log2(z.unit * z.k) + 1e-9)));
    const dpr = window.devicePixelRatio || 1;
    paint(svg.view, { zoom: { k: z.k, tx: z.tx, ty: z.ty, unit: z.unit, ox: z.ox, oy: z.oy, w: bw, h: bh, dpr, bucket, font } });
    // The tiles in view.
    const tile = (px, t, o, size) =>
      Math.max(0, Math.min(tiles - 1, Math.floor((((px - t) / z.k - o) / z.unit / size) * tiles)));
    const view = [tile(0, z.tx, z.ox, box[0]), tile(0, z.ty, z.oy, box[1]), tile(bw, z.tx, z.ox, box[0]), tile(bh, z.ty, z.oy, box[1])].join(' ');
    if (bucket === z.bucket && view === z.view) return;
    // The labels of the bucket and the tiles in view, for a downloaded
    // drawing and for scripts (the painter paints them; a display or a
    // font size set on thousands of texts, even not displayed, keeps the
    // browser busy measuring them).
    const labels = svg.querySelector('.labels');
    if (bucket !== z.bucket) {
      labels.dataset.bucket = bucket;
      labels.dataset.fontSize = fmt(font * Math.pow(2, -bucket / 2) * 1000) / 1000;
    }
    labels.dataset.tiles = view;
    z.bucket = bucket;
    z.view = view;
  }

  function zoomable(svg) {
    const frame = svg.parentNode;
    // A point of the page, in pixels from the box's top left.
    const at = (event) => {
      const rect = frame.getBoundingClientRect();
      return { x: event.clientX - rect.left, y: event.clientY - rect.top };
    };
    const zoomBy = (p, factor) => {
      const z = svg.zoom;
      const k = Math.max(0.25, Math.min(256, z.k * factor));
      z.tx = p.x - ((p.x - z.tx) * k) / z.k;
      z.ty = p.y - ((p.y - z.ty) * k) / z.k;
      z.k = k;
      applyZoom(svg);
    };
    frame.addEventListener(
      'wheel',
      (event) => {
        if (!svg.zoom) return;
        event.preventDefault();
        zoomBy(at(event), Math.exp(-event.deltaY * 0.0015));
      },
      { passive: false },
    );
    // A mouse drags the drawing; on a touch screen one finger drags it only
    // in zoom mode (else the page scrolls), and two fingers pinch it.
    let drag = null;
    const touches = new Map();
    let pinch = null;
    const spread = () => {
      const [a, b] = [...touches.values()];
      return { d: Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY), p: at({ clientX: (a.clientX + b.clientX) / 2, clientY: (a.clientY + b.clientY) / 2 }) };
    };
    frame.addEventListener('pointerdown', (event) => {
      if (!svg.zoom) return;
      if (event.pointerType === 'touch') {
        touches.set(event.pointerId, event);
        if (touches.size === 2) {
          pinch = spread();
          drag = null;
          return;
        }
        if (!svg.classList.contains('zooming')) return;
      }
      drag = { p: at(event), tx: svg.zoom.tx, ty: svg.zoom.ty };
      svg.dragged = false;
    });
    frame.addEventListener('pointermove', (event) => {
      if (touches.has(event.pointerId)) touches.set(event.pointerId, event);
      if (pinch && touches.size === 2) {
        const now = spread();
        if (pinch.d > 0) zoomBy(now.p, now.d / pinch.d);
        pinch = now;
        return;
      }
      if (!drag || !(event.buttons & 1)) return;
      const p = at(event);
      if (Math.hypot(p.x - drag.p.x, p.y - drag.p.y) > 3) svg.dragged = true;
      svg.zoom.tx = drag.tx + p.x - drag.p.x;
      svg.zoom.ty = drag.ty + p.y - drag.p.y;
      applyZoom(svg);
    });
    const stop = (event) => {
      touches.delete(event.pointerId);
      if (touches.size < 2) pinch = null;
      drag = null;
    };
    for (const kind of ['pointerup', 'pointercancel', 'pointerleave']) frame.addEventListener(kind, stop);
    frame.addEventListener('dblclick', () => {
      if (svg.zoom) resetZoom(svg);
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
  // The examples menu and the file pickers name what is loaded, or nothing
  // once the text is edited.
  const forget = (...controls) => {
    for (const control of controls) control.value = '';
  };
  inputArea.addEventListener('input', () => {
    heldInput = typed(inputArea);
    forget($('#examples'), $('#input-file'));
  });
  answerArea.addEventListener('input', () => {
    heldAnswer = typed(answerArea);
    forget($('#answer-file'));
  });
  for (const id of ['#answer-form', '#opt-optimal', '#opt-explain']) $(id).addEventListener('change', update);
  $('#check').addEventListener('click', update);
  const pick = (picker, set) =>
    picker.addEventListener('change', async () => {
      const file = picker.files[0];
      if (!file) return;
      set(new Uint8Array(await file.arrayBuffer()), file.name);
      if (picker.id === 'input-file') forget($('#examples'));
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
    forget($('#input-file'));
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
      forget($('#examples'), $('#input-file'), $('#answer-file'));
      if (answer && answer.form) $('#answer-form').value = answer.form;
      panels[0].select.value = solution;
      panels[0].slider.value = 0;
      // Drawn anew, even for the input drawn already.
      if (current) current.drawnFor = null;
      await update();
    },
    // Moves a view's level slider to k; resolves once its parts are shown.
    setLevel(k, panel = 0) {
      panels[panel].slider.value = k;
      panels[panel].slider.dispatchEvent(new Event('input'));
      return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))).then(() => panels[panel].partsWritten);
    },
  };
  const first = examples.find((ex) => ex.name === 'beaten.txt') || examples[0];
  if (first) {
    setInput(first.text, first.name);
    $('#examples').value = String(examples.indexOf(first));
    update();
  }
})();
