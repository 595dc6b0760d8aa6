#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A value to echo in a message, with every byte that could break the line or
// steer a terminal written as an escape: control characters (C0, DEL and the
// C1 range), bytes that are not UTF-8, the characters that end a line or
// turn the text's direction (U+2028, U+202E and their kin), and the
// backslash itself, so that an escape always means one. "a\nb" (with a newline) comes out as `a\nb`;
// letters of any script stay as they are.
// Line and paragraph separators, and the marks, embeddings, overrides and
// isolates that make a terminal show the text after them in another order.
constexpr bool BreaksLineOrOrder(std::uint32_t code) {
  return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

inline std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  const auto escapeByte = [&out](unsigned char byte) {
    switch (byte) {
      case '\n':
        out += "\\n";
        return;
      case '\r':
        out += "\\r";
        return;
      case '\t':
        out += "\\t";
        return;
      case '\\':
        out += "\\\\";
        return;
      default:
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F || lead == '\\') {
        escapeByte(lead);
      } else {
        out += static_cast<char>(lead);
      }
      ++i;
      continue;
    }
    // The length of a well-formed UTF-8 sequence from its lead byte, and the
    // smallest code point it may carry (a smaller one is an overlong form).
    std::size_t length = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, smallest = 0x10000;
    }
    std::uint32_t code = lead & (0x7F >> length);
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3F);
    }
    valid = valid && code >= smallest && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!valid || (code >= 0x80 && code <= 0x9F)) {
      // One byte at a time: a broken sequence may hide the start of the next.
      escapeByte(lead);
      ++i;
      if (valid) {
        escapeByte(static_cast<unsigned char>(text[i]));
        ++i;
      }
      continue;
    }
    if (BreaksLineOrOrder(code)) {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[code >> shift & 0xF];
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}
