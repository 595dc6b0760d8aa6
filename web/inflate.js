// The page's payload (the core's WebAssembly, the user guides, the scripts)
// travels in the page compressed (zlib, RFC 1950) and in base64. The
// browser's DecompressionStream unpacks it; browsers without one (Safari
// before 16.4, Firefox before 113) take this inflater of RFC 1951 instead.
// Returns the pieces by name.
async function spielfeldUnpack({ base64, pieces }) {
  // A plain loop: Uint8Array.from with a function takes some 4 ms longer.
  const text = atob(base64);
  const packed = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
  let bytes;
  if (typeof DecompressionStream === 'function') {
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
    bytes = new Uint8Array(await new Response(stream).arrayBuffer());
  } else {
    bytes = inflateZlib(packed);
  }
  let at = 0;
  return Object.fromEntries(pieces.map(([name, length]) => [name, bytes.subarray(at, (at += length))]));
}

function inflateZlib(input) {
  let at = 2; // past the zlib header; the Adler-32 sum at the end goes unread
  let bitBuffer = 0;
  let bitCount = 0;
  let out = new Uint8Array(input.length * 4);
  let length = 0;
  const bits = (n) => {
    while (bitCount < n) {
      bitBuffer |= input[at++] << bitCount;
      bitCount += 8;
    }
    const v = bitBuffer & ((1 << n) - 1);
    bitBuffer >>>= n;
    bitCount -= n;
    return v;
  };
  const put = (byte) => {
    if (length === out.length) {
      const bigger = new Uint8Array(out.length * 2);
      bigger.set(out);
      out = bigger;
    }
    out[length++] = byte;
  };
  // A canonical Huffman code from code lengths: counts per length and the
  // symbols in code order.
  const code = (lengths) => {
    const counts = new Uint16Array(16);
    for (const l of lengths) counts[l]++;
    counts[0] = 0;
    const offsets = new Uint16Array(16);
    for (let l = 1; l < 16; ++l) offsets[l] = offsets[l - 1] + counts[l - 1];
    const symbols = new Uint16Array(lengths.length);
    lengths.forEach((l, s) => { if (l) symbols[offsets[l]++] = s; });
    return { counts, symbols };
  };
  const decode = ({ counts, symbols }) => {
    let first = 0, index = 0, c = 0;
    for (let l = 1; l < 16; ++l) {
      c |= bits(1);
      const count = counts[l];
      if (c - first < count) return symbols[index + c - first];
      index += count;
      first = (first + count) << 1;
      c <<= 1;
    }
    throw new Error('bad deflate data');
  };
  const lengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258];
  const lengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  const distBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const distExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13];
  const fixedLengths = code(Array.from({ length: 288 }, (_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8)));
  const fixedDistances = code(new Array(30).fill(5));
  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      bitBuffer = 0;
      bitCount = 0;
      const n = input[at] | (input[at + 1] << 8);
      at += 4;
      for (let i = 0; i < n; ++i) put(input[at++]);
      continue;
    }
    let lengths = fixedLengths;
    let distances = fixedDistances;
    if (type === 2) {
      const literals = bits(5) + 257;
      const distanceCodes = bits(5) + 1;
      const codeLengthCodes = bits(4) + 4;
      const order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
      const codeLengths = new Array(19).fill(0);
      for (let i = 0; i < codeLengthCodes; ++i) codeLengths[order[i]] = bits(3);
      const lengthCode = code(codeLengths);
      const all = [];
      while (all.length < literals + distanceCodes) {
        const symbol = decode(lengthCode);
        if (symbol < 16) all.push(symbol);
        else if (symbol === 16) all.push(...new Array(3 + bits(2)).fill(all[all.length - 1]));
        else if (symbol === 17) all.push(...new Array(3 + bits(3)).fill(0));
        else all.push(...new Array(11 + bits(7)).fill(0));
      }
      lengths = code(all.slice(0, literals));
      distances = code(all.slice(literals));
    }
    for (;;) {
      const symbol = decode(lengths);
      if (symbol < 256) {
        put(symbol);
      } else if (symbol === 256) {
        break;
      } else {
        const s = symbol - 257;
        const n = lengthBase[s] + bits(lengthExtra[s]);
        const d = decode(distances);
        const distance = distBase[d] + bits(distExtra[d]);
        for (let i = 0; i < n; ++i) put(out[length - distance]);
      }
    }
  }
  return out.subarray(0, length);
}
