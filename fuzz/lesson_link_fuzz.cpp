// Any address is either refused with a reason or read as a link that
// writes back to a query which reads as the same link: the reader takes in
// nothing it cannot give back, and never half of an address.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/lesson_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view address(reinterpret_cast<const char*>(data), size);
  const ParsedLink parsed = ParseLink(address, Language::German);
  if (!parsed.Link) {
    if (parsed.Refusal.empty()) std::abort();
    return 0;
  }
  if (!parsed.Refusal.empty()) std::abort();
  const std::string query = LinkQuery(*parsed.Link);
  const ParsedLink again = ParseLink(query, Language::German);
  if (!again.Link || !(*again.Link == *parsed.Link) || LinkQuery(*again.Link) != query) std::abort();
  if (!AsksForLink("?" + query)) std::abort();
  return 0;
}
