// The process-wide store of per-event label sets, by identifier. Label gates
// and the scatter colouring read it through label_set_for_file, which serves
// a set only for the file it was made for. Label data is immutable and shared,
// so a reader keeps its view when a set is replaced or removed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace qv {

inline constexpr std::uint32_t kUnlabelledCode = 0xFFFFFFFFu;

// One set's labels: a code per event in event order (code c names names[c];
// a code at or above names.size() is unlabelled) and where they came from.
struct LabelSet {
  std::vector<std::uint32_t> codes;
  std::vector<std::string> names;
  std::string source;
};

// The file a set was registered for: path and file_fingerprint at the time.
struct SourceFile {
  std::string path;
  std::string fingerprint;
  bool operator==(const SourceFile&) const = default;
};

struct LabelSetEntry {
  std::string id;
  SourceFile source_file;
  std::shared_ptr<const LabelSet> labels;
};

// Registers (or replaces) the set. Throws CommandError
// "Label store lock error: {}".
void insert_label_set(const std::string& id, SourceFile source_file, std::shared_ptr<const LabelSet> labels);

// A copy of the entry (the labels shared), or nothing. Throws CommandError
// "Label store lock error: {}".
std::optional<LabelSetEntry> find_label_set(const std::string& id);

// Removing an unknown identifier is no failure. Throws CommandError
// "Label store lock error: {}".
void drop_label_set(const std::string& id);

// Throws CommandError "label sets are unavailable".
void clear_label_sets();

// Every entry (for snapshots), in no particular order; empty when the lock is
// poisoned.
std::vector<LabelSetEntry> list_label_sets();

// {"setId", "source", "populations": [{"code", "name", "count"}...], "unlabelled"}
Json label_set_info(const std::string& id, const LabelSet& labels);

namespace testing {
// Marks the store's lock as poisoned / gives a fresh empty store.
void poison_label_store();
void reset_label_store();
}  // namespace testing

}  // namespace qv
