#include "core/gating/label_import.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/error.hpp"
#include "core/siphash.hpp"
#include "core/markers/text.hpp"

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

namespace {

[[noreturn]] void too_many_labels() {
  throw CoreError::gating("this column has more than " + std::to_string(kMaxLabelNames) +
                          " distinct values, so it is not a clustering result -- it looks like an event id. Every "
                          "distinct label becomes a population, and that many would be unusable. Pick the column "
                          "holding cluster names.");
}

}  // namespace

template <class Texts>
EncodedLabels encode_label_column(const Texts& texts) {
  EncodedLabels out;
  std::unordered_map<std::string_view, std::uint32_t> index;
  out.codes.reserve(texts.size());
  for (const auto& raw : texts) {
    std::string_view t = trim_unicode(raw);
    if (t.empty()) {
      out.codes.push_back(0xFFFFFFFFu);
      continue;
    }
    auto it = index.find(t);
    if (it == index.end()) {
      if (out.names.size() >= kMaxLabelNames) too_many_labels();
      auto code = static_cast<std::uint32_t>(out.names.size());
      out.names.emplace_back(t);
      // Keys view the caller's texts, which outlive this loop.
      it = index.emplace(t, code).first;
    }
    out.codes.push_back(it->second);
  }
  if (out.codes.empty()) throw CoreError::gating("a label column needs at least one event");
  return out;
}

EncodedLabels encode_label_column(const std::vector<std::string_view>& texts) {
  return encode_label_column<std::vector<std::string_view>>(texts);
}
template EncodedLabels encode_label_column<std::vector<std::string>>(const std::vector<std::string>&);

LabelFile parse_label_file(std::string_view text, bool has_header) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!trim_unicode(line).empty()) lines.push_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  LabelFile f;
  if (!lines.empty()) {
    std::size_t best = split_delimited_line(lines[0], ',').size();
    for (char d : {'\t', ';', ' '}) {
      std::size_t n = split_delimited_line(lines[0], d).size();
      if (n > best) {
        best = n;
        f.delimiter = d;
      }
    }
  }
  if (lines.empty()) throw CoreError::gating("this file has no rows, so it cannot label anything");
  f.rows.reserve(lines.size());
  std::size_t columns = 0;
  for (auto line : lines) {
    f.rows.push_back(split_delimited_line(line, f.delimiter));
    columns = std::max(columns, f.rows.back().size());
  }
  f.first_row = f.rows.front();
  f.column_names.reserve(columns);
  if (has_header) {
    f.rows.erase(f.rows.begin());
    for (std::size_t i = 0; i < columns; ++i) {
      std::string_view name = i < f.first_row.size() ? trim_unicode(f.first_row[i]) : std::string_view();
      f.column_names.push_back(name.empty() ? "Column " + std::to_string(i + 1) : std::string(name));
    }
    if (f.rows.empty()) throw CoreError::gating("this file has a header and no data rows");
  } else {
    for (std::size_t i = 0; i < columns; ++i) f.column_names.push_back("Column " + std::to_string(i + 1));
  }
  return f;
}

std::string label_set_id(std::string_view fcs_path, std::string_view source, std::uint64_t column) {
  SipHash13 h;
  h.update(fcs_path);
  h.update_byte(0xFF);
  h.update(source);
  h.update_byte(0xFF);
  h.update_u64_le(column);
  return "labels-" + hex64(h.finish());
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
