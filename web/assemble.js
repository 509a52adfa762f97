// Puts the page together as one file: the template with its style, its
// script, the worker's source (the Emscripten module, the WebAssembly in
// base64, the worker's code) and the bundled examples inlined.
//   node assemble.js OUT WEB_DIR MODULE_JS MODULE_WASM EXAMPLE...
'use strict';
const fs = require('fs');
const path = require('path');

const [out, webDir, moduleJs, moduleWasm, ...examples] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'utf8');

const workerSource = [
  read(moduleJs),
  `const CHECKER_WASM_BASE64 = "${fs.readFileSync(moduleWasm).toString('base64')}";`,
  read(path.join(webDir, 'worker.js')),
].join('\n');
const bundled = examples.map((file) => ({ name: path.basename(file), text: read(file) }));

// Each piece goes inside a <script> or <style> element: none may end it early.
const pieces = {
  STYLE: read(path.join(webDir, 'page.css')),
  SCRIPT: read(path.join(webDir, 'page.js')),
  WORKER: workerSource,
  EXAMPLES: JSON.stringify(bundled).replace(/</g, '\\u003c'),
};
for (const [name, text] of Object.entries(pieces)) {
  if (/<\/(script|style)/i.test(text)) throw new Error(`${name} holds a closing tag`);
}
const page = read(path.join(webDir, 'page.html')).replace(/@(STYLE|SCRIPT|WORKER|EXAMPLES)@/g, (_, key) => pieces[key]);
fs.writeFileSync(out, page);
