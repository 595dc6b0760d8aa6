// Writes the one HTML file of the page: the template with the style and
// the page's start (web/inflate.js, web/start.js) put in their places, and
// the page's payload packed: the core's WebAssembly, the user guide in both
// languages and the two scripts (emscripten's, the page's), one after
// another in one stream compressed in the zlib format, in base64; so they
// take less room than as plain text in the page, gzipped too. Zopfli
// compresses it: 6 % smaller than zlib's best, and any inflater unpacks it.
// The scripts are minified by terser (its safe defaults, three passes;
// names at the scripts' tops kept), the style without its comments and
// indentation. The style stays in the page as text, so that the page
// without JavaScript has it too.
//   node assemble.mjs WEB_FOLDER CORE_JS CORE_WASM OUT ZOPFLI TERSER
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, renameSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [web, coreJs, coreWasm, out, zopfli, terser] = process.argv.slice(2);
const read = (name) => readFileSync(join(web, name), 'utf8');
// The user guide's body, which the page shows as its help.
const guide = (language) => read(`../docs/user-guide.${language}.html`).match(/<body>([\s\S]*)<\/body>/)[1].trim();
// Inside a <script> or <style> element only its own end tag ends it.
const inline = (text, tag) => text.replaceAll(`</${tag}`, `<\\/${tag}`);
const compactStyle = (text) => text.replace(/\/\*[\s\S]*?\*\//g, '').split('\n').map((line) => line.trim()).filter(Boolean).join('\n');
const minify = (text) => execFileSync(terser, ['--compress', 'passes=3', '--mangle'], { input: text, maxBuffer: 1 << 26 }).toString().trim();

// The payload's pieces by name, and their lengths for the page to split
// them apart again.
const payload = {
  wasm: readFileSync(coreWasm),
  'help-de': Buffer.from(guide('de')),
  'help-en': Buffer.from(guide('en')),
  core: Buffer.from(minify(readFileSync(coreJs, 'utf8'))),
  page: Buffer.from(minify(read('page.js'))),
};
const folder = mkdtempSync(join(tmpdir(), 'spielfeld-page-'));
let packed;
try {
  writeFileSync(join(folder, 'payload'), Buffer.concat(Object.values(payload)));
  packed = execFileSync(zopfli, ['--zlib', '-c', join(folder, 'payload')], { maxBuffer: 1 << 26 }).toString('base64');
} finally {
  rmSync(folder, { recursive: true, force: true });
}
const lengths = Object.entries(payload).map(([name, bytes]) => [name, bytes.length]);
const pieces = {
  '/*STYLE*/': inline(compactStyle(read('page.css')), 'style'),
  '/*START*/': `const spielfeldPacked = { base64: '${packed}', pieces: ${JSON.stringify(lengths)} };\n` +
    inline(minify(read('inflate.js') + read('start.js')), 'script'),
};
let html = readFileSync(join(web, 'page.html'), 'utf8');
for (const [mark, text] of Object.entries(pieces)) {
  if (!html.includes(mark)) throw new Error(`page.html has no ${mark}`);
  html = html.replace(mark, () => text);
}
writeFileSync(out + '.part', html);
renameSync(out + '.part', out);
