#include "core/gating/label_import.hpp"

#include "core/error.hpp"

namespace qv {

std::vector<std::string> split_delimited_line(std::string_view line, char delimiter) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < line.size() && line[i + 1] == '"') {
          field.push_back('"');
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field.push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == delimiter) {
      fields.push_back(std::move(field));
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  fields.push_back(std::move(field));
  return fields;
}

std::vector<std::pair<std::uint32_t, std::string_view>> number_label_names(const std::vector<std::string>& names) {
  std::vector<std::pair<std::uint32_t, std::string_view>> out;
  out.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) out.emplace_back(static_cast<std::uint32_t>(i), names[i]);
  return out;
}

void check_label_event_count(std::size_t labels, std::size_t events) {
  if (labels != events)
    throw CoreError::gating("these labels describe " + std::to_string(labels) + " events but the file has " +
                            std::to_string(events) +
                            "; they are addressed by event index, so they are not labels for this file");
}

LabelCodeCounts count_label_codes(std::span<const std::uint32_t> codes, std::size_t name_count) {
  LabelCodeCounts out;
  out.counts.assign(name_count, 0);
  for (std::uint32_t c : codes) {
    if (c < name_count)
      ++out.counts[c];
    else
      ++out.unlabelled;
  }
  return out;
}

}  // namespace qv
