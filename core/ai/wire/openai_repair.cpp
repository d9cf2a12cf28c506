/*
 * Reads the text of a rejected request and picks at most one change that could make it acceptable,
 * then applies that change to the JSON body. Classification goes from matches on the raw text to
 * the parsed error fields, and gives up when the offending parameter is unknown or not on the
 * droppable list. The resulting ParameterRepair is the only link between the two steps.
 */
#include "core/ai/wire/openai_repair.hpp"

#include <algorithm>
#include <vector>

#include "core/ai/wire/openai_wire.hpp"

namespace qv::ai {

namespace {

bool contains(std::string_view hay, std::string_view needle) { return hay.find(needle) != std::string_view::npos; }
bool starts(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string_view trim_ws(std::string_view s) {
  auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && ws(s.front())) s.remove_prefix(1);
  while (!s.empty() && ws(s.back())) s.remove_suffix(1);
  return s;
}

// Takes the name from the "param" field, from the text after the fixed phrase, or from the first
// quoted word, in that order. Everything from the first dot is cut, so "reasoning.effort" becomes
// "reasoning", the top-level member that can be removed.
std::optional<std::string> parameter_name(const std::optional<std::string>& param, std::string_view message) {
  static constexpr std::string_view kUnrecognized = "Unrecognized request argument supplied:";
  std::string name;
  if (param) {
    name = *param;
  } else if (starts(message, kUnrecognized)) {
    name = trim_ws(message.substr(kUnrecognized.size()));
  } else {
    auto first = message.find('\'');
    if (first == std::string_view::npos) return std::nullopt;
    auto second = message.find('\'', first + 1);
    name = second == std::string_view::npos ? message.substr(first + 1) : message.substr(first + 1, second - first - 1);
  }
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

std::optional<ParameterRepair> classify_bad_request(std::string_view body_text, bool responses_form) {
  using K = ParameterRepair::Kind;
  // Works on the raw body, so it also catches rejections that are not JSON. Both a token-limit
  // name and a rejection phrase are needed.
  if (!responses_form && (contains(body_text, "max_completion_tokens") || contains(body_text, "max_tokens")) &&
      (contains(body_text, "unsupported_parameter") || contains(body_text, "is not supported with this model") ||
       contains(body_text, "Unrecognized request argument"))) {
    return ParameterRepair{K::SwapTokenLimitKey, {}};
  }
  Json parsed;
  try {
    parsed = parse_json(body_text);
  } catch (const JsonError&) {
    // A null value makes each read_error_field call below return nothing, so the whole body text
    // then serves as the message.
    parsed = nullptr;
  }
  std::string message = read_error_field(parsed, "message").value_or(std::string(body_text));
  auto param = read_error_field(parsed, "param");
  auto code = read_error_field(parsed, "code");

  if (!responses_form && contains(message, "/v1/responses") && contains(ascii_lower(message), "function tools")) {
    return ParameterRepair{K::UseResponsesApi, {}};
  }
  bool value_rejection = code == "unsupported_value" || starts(message, "Unsupported value");
  bool parameter_rejection = code == "unsupported_parameter" || starts(message, "Unsupported parameter") ||
                             starts(message, "Unrecognized request argument");
  if (!value_rejection && !parameter_rejection) return std::nullopt;
  auto name = parameter_name(param, message);
  if (!name) return std::nullopt;
  // Names outside the list, such as "model" or "messages", get no repair.
  if (std::find(kDroppableParameters.begin(), kDroppableParameters.end(), *name) == kDroppableParameters.end()) {
    return std::nullopt;
  }
  if (value_rejection && (*name == "reasoning" || *name == "reasoning_effort")) {
    static constexpr std::string_view kPhrase = "Supported values are";
    auto at = message.find(kPhrase);
    if (at != std::string::npos) {
      std::string_view rest = std::string_view(message).substr(at + kPhrase.size());
      std::vector<std::string_view> quoted;
      std::size_t i = 0, piece = 0;
      // Splits at each single quote and keeps the odd pieces. For ": 'low', 'high'." the pieces
      // are ": ", "low", ", ", "high" and ".", so "low" and "high" are kept.
      while (true) {
        auto q = rest.find('\'', i);
        std::string_view part = rest.substr(i, q == std::string_view::npos ? std::string_view::npos : q - i);
        if (piece % 2 == 1) quoted.push_back(part);
        if (q == std::string_view::npos) break;
        i = q + 1;
        ++piece;
      }
      // The order of kReasoningEfforts decides, not the service's: from 'high' and 'medium' it
      // picks "medium". Whole words are compared, so 'xhigh' does not count as "high".
      for (auto effort : kReasoningEfforts) {
        if (std::find(quoted.begin(), quoted.end(), effort) != quoted.end()) {
          return ParameterRepair{K::SetReasoningEffort, std::string(effort)};
        }
      }
    }
    // With no known effort in the list, the setting is removed altogether.
    return ParameterRepair{K::DropParameter, *name};
  }
  return ParameterRepair{K::DropParameter, *name};
}

bool apply_body_repair(Json& body, const ParameterRepair& repair) {
  using K = ParameterRepair::Kind;
  switch (repair.kind) {
    case K::SwapTokenLimitKey: return swap_token_limit_key(body);
    case K::UseResponsesApi: return false;
    case K::SetReasoningEffort: {
      Json* target = nullptr;
      if (body.is_object()) {
        auto r = body.find("reasoning");
        // The effort sits inside "reasoning" in the Responses form and at the top level as
        // "reasoning_effort" otherwise; neither is created when missing.
        if (r != body.end() && r->is_object() && r->contains("effort")) {
          target = &(*r)["effort"];
        } else if (auto e = body.find("reasoning_effort"); e != body.end()) {
          target = &*e;
        }
      }
      // False here means the body did not change, including when it already holds the chosen
      // effort.
      if (!target || (target->is_string() && *target == repair.payload)) return false;
      *target = repair.payload;
      return true;
    }
    case K::DropParameter: {
      if (!body.is_object() || !body.contains(repair.payload)) return false;
      body.erase(repair.payload);
      return true;
    }
  }
  return false;
}

}  // namespace qv::ai
