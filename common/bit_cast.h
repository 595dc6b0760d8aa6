#pragma once

#include <type_traits>

// std::bit_cast, which the libc++ of some toolchains (Debian's emscripten)
// lacks; GCC and Clang both offer the builtin behind it.
template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
