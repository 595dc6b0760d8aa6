// The page's start: the payload unpacked (web/inflate.js), and the two
// scripts that travel in it (web/assemble.mjs), emscripten's and the
// page's, run as inline scripts of the page in that order. The page's
// script takes the other pieces from spielfeldPayload.
const spielfeldPayload = spielfeldUnpack(spielfeldPacked);
spielfeldPayload.then((pieces) => {
  for (const name of ['core', 'page']) {
    const script = document.createElement('script');
    script.textContent = new TextDecoder().decode(pieces[name]);
    document.body.append(script);
  }
});
