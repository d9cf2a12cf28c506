// The file commands: open_fcs_file, get_fcs_info, evict_fcs_file,
// get_fcs_keywords and suggest_transforms.
#include "app/analysis/fcs_info.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/reply_cache.hpp"

namespace qv {

namespace {

// Judges each parameter by a sample of its values and its name, and gives the first rule that
// matches: scatter and time names, then negatives, then the spread of the values. One parameter
// without a column in the event table fails the whole reply.
Json transform_suggestions(const FcsFile& file) {
  const std::size_t total = file.total_events;
  Json out = Json::array();
  for (const auto& p : file.parameters) {
    if (p.index >= file.events.cols())
      throw CommandError("Failed to get values for parameter " + std::to_string(p.index));
    auto col = file.events.column(p.index);
    const std::size_t len = std::min(total, col.size());
    // Large files are sampled evenly: 25000 events give a stride of 2 and 12500 values, a million
    // give 100 and 10000. Integer division keeps the sample between 10000 and 20000 values.
    const std::size_t stride = total <= 10000 ? 1 : total / 10000;
    std::size_t n = 0, negatives = 0;
    double sum = 0.0;
    double mn = std::numeric_limits<double>::max(), mx = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < len; i += stride) {
      const double v = col[i];
      ++n;
      if (v < 0.0) ++negatives;
      sum += v;
      if (v < mn) mn = v;
      if (v > mx) mx = v;
    }
    Json e = Json::object();
    e["param_index"] = p.index;
    e["param_name"] = p.short_name;
    // With no events there is no mean or range to compute, so the parameter gets a fixed neutral
    // answer and keeps its place in the list.
    if (n == 0) {
      e["suggested_transform"] = "linear";
      e["has_negatives"] = false;
      e["dynamic_range"] = 1.0;
      out.push_back(std::move(e));
      continue;
    }
    const double N = static_cast<double>(n);
    const double mean = sum / N;
    // The minimum is raised to at least 1, which avoids dividing by zero or a negative number:
    // values from -50 to 5000 give a ratio of 5000.
    const double ratio = mx / std::max(mn, 1.0);
    // A few stray negatives do not count: of 10000 sampled values, 10 are ignored and 11 set the
    // flag.
    const bool neg = static_cast<double>(negatives) > N * 0.001;
    const std::string up = fcs_upper(p.short_name);
    // The names come first so that scatter and time stay linear even with negative values. Among
    // the rest, a range of 2 to 5000 has ratio 2500 and gives log. A range of 100 to 50000 has
    // only 500, but with a mean of 20000 its minimum lies below 200, so it gives logicle.
    const char* t = "linear";
    if (up.size() >= 3 && (up.rfind("FSC", 0) == 0 || up.rfind("SSC", 0) == 0))
      t = "linear";
    else if (up.find("TIME") != std::string::npos)
      t = "linear";
    else if (neg)
      t = "logicle";
    else if (mx > 100.0 && ratio > 1000.0)
      t = "log";
    else if (mean > 0.0 && mx > 1000.0 && mn < mean * 0.01)
      t = "logicle";
    e["suggested_transform"] = t;
    e["has_negatives"] = neg;
    // JSON has no number for infinity or NaN, so such a ratio is sent as null.
    e["dynamic_range"] = std::isfinite(ratio) ? Json(ratio) : Json(nullptr);
    out.push_back(std::move(e));
  }
  return out;
}

const CommandRegistration reg_open{"open_fcs_file", Completion::Task, [](Args& a) -> Json {
                                     auto path = a.req<std::string>("path");
                                     // The reply needs no events: a large file's are read after it.
                                     return to_json(fcs_info_of(*open_fcs_file_metadata(path), path));
                                   }};

const CommandRegistration reg_info{"get_fcs_info", Completion::Task, [](Args& a) -> Json {
                                     auto path = a.req<std::string>("path");
                                     return to_json(build_fcs_info(path));
                                   }};

const CommandRegistration reg_evict{"evict_fcs_file", Completion::Task, [](Args& a) -> Json {
                                      auto path = a.req<std::string>("path");
                                      evict_fcs_file(path);
                                      return nullptr;
                                    }};

const CommandRegistration reg_keywords{"get_fcs_keywords", Completion::Task, [](Args& a) -> Json {
                                         auto path = a.req<std::string>("path");
                                         // Sent as a list of pairs rather than an object, which
                                         // keeps the order of the keywords and leaves room for a
                                         // repeated key.
                                         Json out = Json::array();
                                         for (auto& [k, v] : read_fcs_keywords(path))
                                           out.push_back(Json::array({k, v}));
                                         return out;
                                       }};

const CommandRegistration reg_suggest{"suggest_transforms", Completion::Task, [](Args& a) -> Json {
                                        auto path = a.req<std::string>("path");
                                        auto file = get_or_load_fcs_file(path);
                                        // Read from the events alone: kept for the file's load.
                                        return cached_reply(ReplyKey("suggest_transforms", path), file,
                                                            [&] { return transform_suggestions(*file); });
                                      }};

}  // namespace

}  // namespace qv
