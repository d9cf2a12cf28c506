/*
 * Converts between figure records and the JSON exchanged with the page. Outgoing requests are
 * written whole, with null for what was not chosen; incoming reports go through Fields, which
 * reads one object at a time and hands nested objects to the read functions as new Fields with a
 * longer path. The first fault at any depth throws JsonError, and the two report readers turn it
 * into a message, so no half-read report gets out.
 */
#include "app/copilot/figures/figure_formats.hpp"

#include <limits>
#include <string_view>

namespace qv::ai {

namespace {

Json optional_text(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

// One object of a report, read by the page-answer rules; every failure names
// the path of the field ("groups[2].n: ...").
class Fields {
 public:
  // Keeps a pointer to the value, which must outlive this object. The path is empty for the
  // top-level answer, so its messages start without a prefix.
  Fields(const Json& value, std::string path, std::string_view record) : path_(std::move(path)) {
    if (!value.is_object()) {
      fail((path_.empty() ? std::string() : path_ + ": ") + "invalid type: " + json::describe(value) + ", expected " +
           std::string(record));
    }
    obj_ = &value;
  }

  std::string text(std::string_view key) const { return read_text(key, need(key)); }
  bool boolean(std::string_view key) const {
    const Json& v = need(key);
    if (!v.is_boolean()) fail_at(key, "invalid type: " + json::describe(v) + ", expected a boolean");
    return v.get<bool>();
  }
  std::uint64_t count(std::string_view key) const { return read_count(key, need(key)); }
  // Missing and null both count as absent; any type other than a string is a fault, not a silent
  // none.
  std::optional<std::string> opt_text(std::string_view key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    return read_text(key, *v);
  }
  std::optional<double> opt_number(std::string_view key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_number()) fail_at(key, "invalid type: " + json::describe(*v) + ", expected a number");
    return v->get<double>();
  }
  // The object at `key` read by `read`, or none when missing or null.
  template <class F>
  auto opt_record(std::string_view key, F read) const -> std::optional<decltype(read(std::declval<const Fields&>()))> {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    return read(Fields(*v, child(key), record_name(key)));
  }
  // The list at `key` (missing: empty; present: an array), each element of
  // objects read by `read`.
  template <class F>
  auto list(std::string_view key, F read, bool required = false) const
      -> std::vector<decltype(read(std::declval<const Fields&>()))> {
    std::vector<decltype(read(std::declval<const Fields&>()))> out;
    // Checked first, because list_value gives a null pointer for a missing key and that would come
    // back as an empty list.
    if (required && !find(key)) missing(key);
    const Json* v = list_value(key);
    if (!v) return out;
    out.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
      // Paths build up through nesting: the second comparison of post_hoc gets
      // "post_hoc.comparisons[1]".
      out.push_back(read(Fields((*v)[i], child(key) + "[" + std::to_string(i) + "]", record_name(key))));
    }
    return out;
  }
  std::vector<std::string> text_list(std::string_view key) const {
    std::vector<std::string> out;
    const Json* v = list_value(key);
    if (!v) return out;
    for (std::size_t i = 0; i < v->size(); ++i) {
      const Json& e = (*v)[i];
      if (!e.is_string()) {
        fail(child(key) + "[" + std::to_string(i) + "]: invalid type: " + json::describe(e) + ", expected a string");
      }
      out.push_back(e.get<std::string>());
    }
    return out;
  }

 private:
  const Json* obj_ = nullptr;
  std::string path_;

  // Declared noreturn so that functions such as read_count can end on a failing call without a
  // return.
  [[noreturn]] static void fail(std::string message) { throw JsonError(std::move(message)); }
  [[noreturn]] void fail_at(std::string_view key, const std::string& message) const {
    fail(child(key) + ": " + message);
  }

  std::string child(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }

  static std::string record_name(std::string_view key) {
    if (key == "groups") return "a ReportGroup object";
    if (key == "test") return "a ReportTest object";
    if (key == "normality") return "a ReportNormality object";
    if (key == "post_hoc") return "a ReportPostHoc object";
    if (key == "comparisons") return "a ReportComparison object";
    if (key == "brackets") return "a ReportBracket object";
    return "an object";
  }

  // A field the page's answer gave twice is refused, as every record's is.
  const Json* find(std::string_view key) const {
    auto it = obj_->find(key);
    if (it == obj_->end()) return nullptr;
    // Only keys that are looked up get this check; a repeated member that nothing reads passes
    // unnoticed.
    if (obj_->get_ref<const Json::object_t&>().repeated(key)) {
      fail((path_.empty() ? std::string() : path_ + ": ") + "duplicate field `" + std::string(key) + "`");
    }
    return &*it;
  }

  const Json* list_value(std::string_view key) const {
    const Json* v = find(key);
    if (!v) return nullptr;
    // Null is refused here, unlike for optional text, numbers and records: groups given as null is
    // a fault, while missing groups are an empty list.
    if (!v->is_array()) fail_at(key, "invalid type: " + json::describe(*v) + ", expected a sequence");
    return v;
  }

  // The prefix is the object's path, not the field's, since the message itself names the key.
  [[noreturn]] void missing(std::string_view key) const {
    fail((path_.empty() ? std::string() : path_ + ": ") + "missing field `" + std::string(key) + "`");
  }

  const Json& need(std::string_view key) const {
    const Json* v = find(key);
    if (!v) missing(key);
    return *v;
  }

  std::string read_text(std::string_view key, const Json& v) const {
    if (!v.is_string()) fail_at(key, "invalid type: " + json::describe(v) + ", expected a string");
    return v.get<std::string>();
  }

  std::uint64_t read_count(std::string_view key, const Json& v) const {
    // Two integer kinds are tested because a whole number may be stored unsigned or signed: 5
    // passes either way, -1 gets the value message, and 5.0 is a floating-point number and gets
    // the type message.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer()) {
      const auto i = v.get<std::int64_t>();
      if (i >= 0) return static_cast<std::uint64_t>(i);
      fail_at(key, "invalid value: integer `" + std::to_string(i) + "`, expected a count of at least 0");
    }
    fail_at(key, "invalid type: " + json::describe(v) + ", expected a count (an integer of at least 0)");
  }
};

// Only label and n are required. The statistics may be missing or null, and the description's
// formatters take them as optionals.
ReportGroup read_group(const Fields& f) {
  ReportGroup g;
  g.label = f.text("label");
  g.n = f.count("n");
  g.mean = f.opt_number("mean");
  g.median = f.opt_number("median");
  g.sd = f.opt_number("sd");
  g.sem = f.opt_number("sem");
  g.ci95_half_width = f.opt_number("ci95_half_width");
  g.q1 = f.opt_number("q1");
  g.q3 = f.opt_number("q3");
  return g;
}

// The page's own p text and significance label are required although p_value may be null, since
// the description quotes them.
ReportTest read_test(const Fields& f) {
  ReportTest t;
  t.name = f.text("name");
  t.statistic = f.opt_number("statistic");
  t.df = f.opt_number("df");
  t.df2 = f.opt_number("df2");
  t.p_value = f.opt_number("p_value");
  t.p_formatted = f.text("p_formatted");
  t.significance = f.text("significance");
  t.method = f.opt_text("method");
  t.difference = f.opt_number("difference");
  return t;
}

ReportNormality read_normality(const Fields& f) {
  ReportNormality r;
  r.label = f.text("label");
  r.n = f.count("n");
  r.w = f.opt_number("w");
  r.p_value = f.opt_number("p_value");
  r.refusal = f.opt_text("refusal");
  return r;
}

ReportComparison read_comparison(const Fields& f) {
  ReportComparison c;
  c.a = f.text("a");
  c.b = f.text("b");
  c.p_adjusted = f.opt_number("p_adjusted");
  c.p_formatted = f.text("p_formatted");
  c.significance = f.text("significance");
  return c;
}

ReportPostHoc read_post_hoc(const Fields& f) {
  ReportPostHoc p;
  p.method_name = f.text("method_name");
  // Required here, unlike the report's own lists.
  p.comparisons = f.list("comparisons", read_comparison, /*required=*/true);
  return p;
}

ReportBracket read_bracket(const Fields& f) {
  ReportBracket b;
  b.a = f.text("a");
  b.b = f.text("b");
  b.label = f.text("label");
  return b;
}

}  // namespace

Json figure_request_json(const FigureRequest& r) {
  Json groups = Json::array();
  for (const FigureGroup& g : r.groups) {
    groups.push_back(Json{{"label", g.label}, {"file_path", g.file_path}, {"gate_id", optional_text(g.gate_id)}});
  }
  Json pairs = Json::array();
  // Json::array keeps each pair a two-element list, so the pairs (a, b) and (b, c) are written as
  // [[a, b], [b, c]].
  for (const auto& [a, b] : r.bracket_pairs) pairs.push_back(Json::array({a, b}));
  Json out = Json::object();
  out["measure"] = r.measure;
  // Tested for presence, not for being nonzero, so channel index 0 is written as 0 and only an
  // unset index becomes null.
  out["parameter_index"] = r.parameter_index ? Json(*r.parameter_index) : Json(nullptr);
  out["freq_group_by"] = r.freq_group_by;
  out["groups"] = std::move(groups);
  out["condition_gate_id"] = optional_text(r.condition_gate_id);
  out["chart_type"] = r.chart_type;
  out["center"] = r.center;
  out["error_bars"] = r.error_bars;
  out["test"] = optional_text(r.test);
  out["post_hoc"] = optional_text(r.post_hoc);
  out["control"] = optional_text(r.control);
  out["brackets"] = r.brackets;
  out["bracket_pairs"] = std::move(pairs);
  out["label_style"] = r.label_style;
  out["show_n"] = r.show_n;
  out["show_points"] = r.show_points;
  out["title"] = optional_text(r.title);
  return out;
}

// All four members are written on each call; the sizes go through finite_or_null because JSON has
// no form for infinity or NaN.
Json figure_export_request_json(const FigureExportRequest& r) {
  Json out = Json::object();
  out["format"] = r.format;
  out["width"] = finite_or_null(r.width);
  out["height"] = finite_or_null(r.height);
  out["dpi"] = finite_or_null(r.dpi);
  return out;
}

// Only ok is required at the top level: {"ok": false} reads as a report with empty lists and no
// test. A figure that could not be drawn is therefore still a readable report, and build_figure
// makes the error of it.
std::variant<FigureReport, std::string> read_figure_report(const Json& answer) {
  try {
    Fields f(answer, "", "a FigureReport object");
    FigureReport r;
    r.ok = f.boolean("ok");
    r.error = f.opt_text("error");
    r.warnings = f.text_list("warnings");
    r.groups = f.list("groups", read_group);
    r.test = f.opt_record("test", read_test);
    r.normality = f.list("normality", read_normality);
    r.post_hoc = f.opt_record("post_hoc", read_post_hoc);
    r.brackets = f.list("brackets", read_bracket);
    r.chart_type = f.opt_text("chart_type");
    r.center = f.opt_text("center");
    r.error_bars = f.opt_text("error_bars");
    return r;
  } catch (const JsonError& e) {
    // Only JSON faults become a message; other exceptions, such as running out of memory, pass to
    // the caller.
    return "unreadable figure report: " + e.message();
  }
}

// The outcome word is not checked here; export_figure treats a word it does not know as a failed
// export.
std::variant<ExportReport, std::string> read_export_report(const Json& answer) {
  try {
    Fields f(answer, "", "an ExportReport object");
    ExportReport r;
    r.outcome = f.text("outcome");
    r.file_name = f.opt_text("file_name");
    r.error = f.opt_text("error");
    return r;
  } catch (const JsonError& e) {
    return "unreadable export report: " + e.message();
  }
}

}  // namespace qv::ai
