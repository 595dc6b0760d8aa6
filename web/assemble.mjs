// Writes the one HTML file of the page: the template with the style, the
// core (emscripten's script with the WebAssembly inside) and the page's
// script put in its place.
//   node assemble.mjs TEMPLATE STYLE CORE PAGE OUT
import { readFileSync, writeFileSync, renameSync } from 'node:fs';

const [template, style, core, page, out] = process.argv.slice(2);
const read = (path) => readFileSync(path, 'utf8');
// Inside a <script> or <style> element only its own end tag ends it.
const inline = (text, tag) => text.replaceAll(`</${tag}`, `<\\/${tag}`);

const pieces = {
  '/*STYLE*/': inline(read(style), 'style'),
  '/*CORE*/': inline(read(core), 'script'),
  '/*PAGE*/': inline(read(page), 'script'),
};
let html = read(template);
for (const [mark, text] of Object.entries(pieces)) {
  if (!html.includes(mark)) throw new Error(`${template} has no ${mark}`);
  html = html.replace(mark, () => text);
}
writeFileSync(out + '.part', html);
renameSync(out + '.part', out);
