// Writes the one HTML file of the page: the template with the style, the
// core (emscripten's script, and its WebAssembly compressed in the zlib
// format in base64, a quarter of its size in base64 alone) and the page's
// script put in their places, and the user guide in both languages. Comment lines and indentation of the page's
// own script and style are left out. Zopfli compresses the WebAssembly: 6 %
// smaller than zlib's best, and any inflater unpacks it.
//   node assemble.mjs WEB_FOLDER CORE_JS CORE_WASM OUT ZOPFLI
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync, renameSync } from 'node:fs';
import { join } from 'node:path';

const [web, coreJs, coreWasm, out, zopfli] = process.argv.slice(2);
const read = (name) => readFileSync(join(web, name), 'utf8');
// The user guide's body, which the page shows as its help.
const guide = (language) => read(`../docs/user-guide.${language}.html`).match(/<body>([\s\S]*)<\/body>/)[1].trim();
// Inside a <script> or <style> element only its own end tag ends it.
const inline = (text, tag) => text.replaceAll(`</${tag}`, `<\\/${tag}`);
const compact = (text) => text.split('\n').map((line) => line.trim()).filter((line) => line && !line.startsWith('//')).join('\n');
const compactStyle = (text) => compact(text.replace(/\/\*[\s\S]*?\*\//g, ''));

const wasm = execFileSync(zopfli, ['--zlib', '-c', coreWasm], { maxBuffer: 1 << 26 }).toString('base64');
const pieces = {
  '/*STYLE*/': inline(compactStyle(read('page.css')), 'style'),
  '/*CORE*/': inline(readFileSync(coreJs, 'utf8'), 'script') + `\nconst spielfeldPackedWasm = '${wasm}';\n` +
    inline(compact(read('inflate.js')), 'script'),
  '/*PAGE*/': inline(compact(read('page.js')), 'script'),
  '/*HELP_DE*/': guide('de'),
  '/*HELP_EN*/': guide('en'),
};
let html = readFileSync(join(web, 'page.html'), 'utf8');
for (const [mark, text] of Object.entries(pieces)) {
  if (!html.includes(mark)) throw new Error(`page.html has no ${mark}`);
  html = html.replace(mark, () => text);
}
writeFileSync(out + '.part', html);
renameSync(out + '.part', out);
