// The option words of build_figure: how an argument is read as text, the one
// normal form every word is compared in, and for each option its table of
// accepted spellings and the canonical word Graph Builder receives. Texts for
// the model spell the choices with underscores ("t_test"); canonical values
// use hyphens ("t-test").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/json.hpp"

namespace qv::ai {

// A text to give back to the model in place of a value.
struct FigureRefusal {
  std::string text;
  bool operator==(const FigureRefusal&) const = default;
};

// Absent, a canonical value, or a refusal.
using OptionRead = std::variant<std::monostate, std::string, FigureRefusal>;
// Absent, the flag, or a refusal.
using FlagRead = std::variant<std::monostate, bool, FigureRefusal>;

// A string trimmed (blank counts as absent), a number as the JSON writer
// prints it; absent for any other type, a missing key or a non-object.
std::optional<std::string> figure_argument_text(const Json& arguments, std::string_view key);

// Trimmed, fully lower-cased, space/apostrophe/hyphen-minus as "_", then one
// left-to-right pass turning "__" into "_".
std::string normalize_option_word(std::string_view text);

std::optional<std::string> parse_measure(std::string_view text);
std::optional<std::string> parse_compare_by(std::string_view text);

struct ParsedTest {
  bool recognised = false;
  std::optional<std::string> test;  // none with "none"/"no": no test
};
ParsedTest parse_test(std::string_view text);

// `parametric` decides the bare word "bonferroni" only.
std::optional<std::string> parse_post_hoc(std::string_view text, bool parametric);
bool is_parametric_test(std::string_view canonical_test);
bool is_rank_post_hoc(std::string_view canonical_method);

OptionRead parse_chart_type(const Json& arguments);
OptionRead parse_center(const Json& arguments);
OptionRead parse_error_bars(const Json& arguments);
OptionRead parse_brackets(const Json& arguments);
OptionRead parse_label_style(const Json& arguments);

FlagRead read_flag_argument(const Json& arguments, std::string_view key);

// "{key} \"{text}\" is not one of {list}" with the option's list text.
std::string not_one_of_text(std::string_view key, std::string_view text);

// A canonical word as the model is told it: hyphens to underscores.
std::string model_word(std::string_view canonical);

}  // namespace qv::ai
