/*
 * Turns one entry of a tool call's JSON arguments into an optional C++ value. The keyed readers
 * look the key up through tool_argument and then check the type, so an absent key and a wrongly
 * typed value both come back as nullopt.
 */
#include "app/copilot/groundwork/tool_arguments.hpp"

namespace qv::ai {

const Json* tool_argument(const Json& args, std::string_view key) {
  if (!args.is_object()) return nullptr;
  auto it = args.find(key);
  // Points into args, so the result is good only while args lives and is not changed.
  return it == args.end() ? nullptr : &*it;
}

std::optional<std::uint64_t> non_negative_integer(const Json& v) {
  // A parsed non-negative integer is unsigned; one built in code may be signed.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>();
  // Reached only by signed storage; an unsigned value above the int64 range, such as 2^63, has
  // already returned.
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i >= 0) return static_cast<std::uint64_t>(i);
  }
  return std::nullopt;
}

std::optional<std::uint64_t> index_argument(const Json& args, std::string_view key) {
  const Json* v = tool_argument(args, key);
  return v ? non_negative_integer(*v) : std::nullopt;
}

std::optional<std::string> text_argument(const Json& args, std::string_view key) {
  const Json* v = tool_argument(args, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<bool> bool_argument(const Json& args, std::string_view key) {
  const Json* v = tool_argument(args, key);
  if (!v || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

std::vector<std::string> text_elements(const Json& list) {
  std::vector<std::string> out;
  if (!list.is_array()) return out;
  for (const auto& e : list)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

std::optional<std::vector<std::string>> text_list_argument(const Json& args, std::string_view key) {
  const Json* v = tool_argument(args, key);
  if (!v || !v->is_array()) return std::nullopt;
  return text_elements(*v);
}

std::optional<std::vector<std::uint64_t>> index_list_argument(const Json& args, std::string_view key) {
  const Json* v = tool_argument(args, key);
  if (!v || !v->is_array()) return std::nullopt;
  std::vector<std::uint64_t> out;
  // Dropped elements shift later positions: [4, -1, 7] becomes {4, 7}, and [-1] gives an empty
  // list, not nullopt.
  for (const auto& e : *v)
    if (auto i = non_negative_integer(e)) out.push_back(*i);
  return out;
}

}  // namespace qv::ai
