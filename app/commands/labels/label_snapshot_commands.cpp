// snapshot_label_sets and restore_label_sets: label sets kept inside saved
// workspaces, restored only onto a file with the same contents.
#include <algorithm>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/label_store.hpp"
#include "app/session/population.hpp"
#include "core/error.hpp"
#include "core/gating/label_import.hpp"
#include "core/gating/label_snapshot.hpp"

namespace qv {

// Moves label sets between the in-memory store and saved workspaces. Saving walks the store and
// writes each set with its encoded codes, event count and the fingerprint of the file it belongs
// to. Restoring loads the target file once, then takes each snapshot through check_snapshot and
// inserts those that pass under their saved ids. A snapshot that fails a check becomes a line in
// the reply and does not stop the others.
struct LabelSetSnapshot {
  std::string set_id;
  std::string source;
  std::vector<std::string> names;
  // The count claimed by the workspace; restoring compares it with the number of codes actually
  // decoded.
  std::uint64_t events = 0;
  std::string codes;
  // May be absent, in which case the fingerprint comparison is skipped and the event count is what
  // ties the labels to the file.
  std::optional<SourceFile> source_file;
};

namespace json {
template <>
struct Reader<SourceFile> {
  static SourceFile read(const Json& v) {
    ObjectReader r(v, "struct SourceFile", {"path", "fingerprint"});
    return SourceFile{r.req<std::string>("path"), r.req<std::string>("fingerprint")};
  }
};
template <>
struct Reader<LabelSetSnapshot> {
  static LabelSetSnapshot read(const Json& v) {
    ObjectReader r(v, "struct LabelSetSnapshot", {"setId", "source", "names", "events", "codes", "sourceFile"});
    LabelSetSnapshot s;
    s.set_id = r.req<std::string>("setId");
    s.source = r.req<std::string>("source");
    s.names = r.req<std::vector<std::string>>("names");
    s.events = r.req<std::uint64_t>("events");
    s.codes = r.req<std::string>("codes");
    s.source_file = r.opt<SourceFile>("sourceFile");
    return s;
  }
};
}  // namespace json

namespace {

Json snapshot_label_sets(Args&) {
  Json out = Json::array();
  for (const auto& e : list_label_sets()) {
    std::string codes;
    try {
      codes = encode_label_codes(e.labels->codes);
    } catch (const std::runtime_error& err) {
      // One set that cannot be encoded fails the whole command, so the caller does not get a
      // partial list.
      throw CommandError("Could not compress label set '" + e.id + "': " + err.what());
    }
    Json s = Json::object();
    s["setId"] = e.id;
    s["source"] = e.labels->source;
    s["names"] = e.labels->names;
    s["events"] = e.labels->codes.size();
    s["codes"] = std::move(codes);
    s["sourceFile"] = Json{{"path", e.source_file.path}, {"fingerprint", e.source_file.fingerprint}};
    out.push_back(std::move(s));
  }
  return out;
}

// The first failed check's message, or "" when the snapshot may be registered.
std::string check_snapshot(const LabelSetSnapshot& s, const std::string& fingerprint, std::size_t file_events,
                           std::vector<std::uint32_t>& codes) {
  // Comes first because equal event counts do not prove equal contents, and it spares the decoding
  // work for a foreign file.
  if (s.source_file && s.source_file->fingerprint != fingerprint) {
    return "these labels were made for " + s.source_file->path +
           ", and this file's contents differ -- they cannot be applied here by event index";
  }
  // Caps the decoded size at four bytes per code plus 4, using the larger of the two event counts:
  // 1,000 events allow 4,004 bytes. The comparison with SIZE_MAX keeps the multiplication from
  // wrapping round to a small limit.
  const std::uint64_t bound_events = std::max<std::uint64_t>(s.events, file_events);
  const std::size_t max_bytes =
      bound_events > (SIZE_MAX - 4) / 4 ? SIZE_MAX : static_cast<std::size_t>(4 * bound_events + 4);
  DecodedLabelCodes d = decode_label_codes(s.codes, max_bytes, s.events);
  if (!d.problem.empty()) return d.problem;
  if (d.codes.size() != s.events) {
    return "the workspace says " + std::to_string(s.events) + " events but holds " + std::to_string(d.codes.size());
  }
  if (d.codes.empty()) return "a label column needs at least one event";
  if (s.names.size() > kMaxLabelNames) {
    return "a label column may not define more than " + std::to_string(kMaxLabelNames) + " populations";
  }
  // Each code is an index into names, apart from the unlabelled marker. With three names, 0 to 2
  // pass and 3 is refused, which keeps later lookups within the list.
  for (std::uint32_t c : d.codes) {
    if (c != kUnlabelledCode && c >= s.names.size()) {
      return "code " + std::to_string(c) + " names no label -- this column is corrupt";
    }
  }
  // A snapshot can agree with itself and still not fit: 1,000 codes pass the checks above but not
  // a file of 900 events. The exception becomes a returned message like the other failures.
  try {
    check_label_event_count(d.codes.size(), file_events);
  } catch (const CoreError& e) {
    return e.display();
  }
  // The output is written only after the last check, so a refused snapshot leaves the caller's
  // vector untouched.
  codes = std::move(d.codes);
  return "";
}

Json restore_label_sets(Args& a) {
  std::string path = a.req<std::string>("fcsPath");
  auto snapshots = a.req<std::vector<LabelSetSnapshot>>("snapshots");
  auto file = get_or_load_fcs_file(path);
  const std::string fingerprint = file_fingerprint(*file);
  const std::size_t events = file->events.rows();
  Json problems = Json::array();
  for (auto& s : snapshots) {
    std::vector<std::uint32_t> codes;
    std::string problem = check_snapshot(s, fingerprint, events, codes);
    if (problem.empty()) {
      try {
        // The names are moved but the source is copied, because the problem line below still needs
        // it if the insert throws.
        auto labels = std::make_shared<LabelSet>(LabelSet{std::move(codes), std::move(s.names), s.source});
        insert_label_set(s.set_id, SourceFile{path, fingerprint}, labels);
      } catch (const std::exception& e) {
        problem = e.what();
      }
    }
    if (!problem.empty()) problems.push_back(s.source + ": " + problem);
  }
  // An empty array means that every snapshot was registered.
  return problems;
}

const CommandRegistration snapshot_reg{"snapshot_label_sets", Completion::Task, snapshot_label_sets};
const CommandRegistration restore_reg{"restore_label_sets", Completion::Task, restore_label_sets};

}  // namespace
}  // namespace qv
