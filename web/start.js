// The page's start. Its two scripts, emscripten's and the page's, travel in
// the payload too (smaller than as text, gzipped as well): once it is
// unpacked they run as inline scripts of the page, in that order. The
// page's script takes the other pieces from spielfeldPayload.
const spielfeldPayload = spielfeldUnpack(spielfeldPacked);
spielfeldPayload.then((pieces) => {
  for (const name of ['core', 'page']) {
    const script = document.createElement('script');
    script.textContent = new TextDecoder().decode(pieces[name]);
    document.body.append(script);
  }
});
