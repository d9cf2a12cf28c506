// ASCII-only letter case, for keywords, extensions and other names whose
// rules compare letters A-Z only (Unicode-aware folding lives with ICU users).
#pragma once

#include <string_view>

namespace qv {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool ascii_iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

}  // namespace qv
