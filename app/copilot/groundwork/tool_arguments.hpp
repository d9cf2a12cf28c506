// How every tool reads its arguments from the model's JSON: by exact key;
// a value of the wrong JSON type counts as missing; a non-object argument
// value means every key is missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"

namespace qv::ai {

// The value under `key`, or nullptr (also when `args` is not an object).
const Json* tool_argument(const Json& args, std::string_view key);

// A JSON integer that is not negative: 2.0, 1e2, "2", -1 and true are not.
std::optional<std::uint64_t> non_negative_integer(const Json& v);
std::optional<std::uint64_t> index_argument(const Json& args, std::string_view key);

std::optional<std::string> text_argument(const Json& args, std::string_view key);
std::optional<bool> bool_argument(const Json& args, std::string_view key);

// Lists keep only their elements of the right type; none when the value is
// not an array.
std::optional<std::vector<std::string>> text_list_argument(const Json& args, std::string_view key);
std::vector<std::string> text_elements(const Json& list);
std::optional<std::vector<std::uint64_t>> index_list_argument(const Json& args, std::string_view key);

}  // namespace qv::ai
