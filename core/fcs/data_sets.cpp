// Counting the data sets of a file through their $NEXTDATA chain.
#include <algorithm>
#include <memory>

#include "core/fcs/reader.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

// Follows the chain from set to set, reading just HEADER and TEXT of each later one. It ends at a
// missing, empty or zero $NEXTDATA, or at the first bad link, which becomes a warning instead of
// an exception. Each accepted start lies beyond the previous one and within the file, so the loop
// ends.
std::vector<FcsWarning> further_data_set_warnings(const KeywordMap& first_keywords, const FcsHeader& first_header,
                                                  std::uint64_t file_size, const FileRead& read) {
  std::vector<FcsWarning> out;
  std::uint64_t count = 1, set_start = 0;
  FcsHeader header = first_header;
  KeywordMap later;  // keywords of the current data set after the first
  // Points at the caller's map first, then at `later`, which saves copying the first set's
  // keywords.
  const KeywordMap* keywords = &first_keywords;
  std::optional<FcsWarning> broken;
  // Uses the current count, so data_set names the set holding the bad link, numbered from 1.
  auto fail = [&](FcsWarning::NextDataProblem p, const std::string& value, std::optional<std::uint64_t> at) {
    FcsWarning w;
    w.kind = FcsWarning::Kind::NextDataInvalid;
    w.data_set = count;
    w.next_data = value;
    w.next_problem = p;
    w.next_offset = at;
    w.file_size = file_size;
    broken = std::move(w);
  };
  for (;;) {
    auto it = keywords->find("$NEXTDATA");
    if (it == keywords->end() || it->second.empty()) break;
    const std::string value = it->second;
    const auto offset = fcs_text::parse_whole(value);
    if (!offset) {
      fail(FcsWarning::NextDataProblem::NotAWholeNumber, value, std::nullopt);
      break;
    }
    if (*offset == 0) break;
    std::uint64_t next = 0, header_end = 0;
    // Offsets count from the start of their own set: a set at 5000 with $NEXTDATA 3000 leads to
    // 8000.
    if (__builtin_add_overflow(set_start, *offset, &next)) {
      fail(FcsWarning::NextDataProblem::PastEnd, value, std::nullopt);
      break;
    }
    // The next data set begins after this one's HEADER and TEXT: anything
    // earlier would read them again, or go round in a loop.
    const std::uint64_t own_end = set_start + std::max<std::uint64_t>(kFcsHeaderSize - 1, header.text_end);
    if (next <= own_end) {
      fail(FcsWarning::NextDataProblem::InsideDataSet, value, next);
      break;
    }
    // header_end is exclusive and may equal the file size.
    if (__builtin_add_overflow(next, kFcsHeaderSize, &header_end) || header_end > file_size) {
      fail(FcsWarning::NextDataProblem::PastEnd, value, next);
      break;
    }
    try {
      std::uint8_t head[kFcsHeaderSize];
      read(next, kFcsHeaderSize, head);
      FcsHeader h = parse_header(head);
      std::uint64_t text_start = 0, text_end = 0;
      if (h.text_end < h.text_start || __builtin_add_overflow(next, h.text_start, &text_start) ||
          __builtin_add_overflow(next, h.text_end, &text_end) || text_end >= file_size || text_start <= own_end)
        throw CoreError::fcs_parse("TEXT segment out of bounds");
      // text_end is the last byte itself, hence the + 1; the check above keeps it inside the file,
      // which also bounds this allocation.
      const std::size_t length = static_cast<std::size_t>(text_end - text_start + 1);
      std::unique_ptr<std::uint8_t[]> text(new std::uint8_t[length]);
      read(text_start, length, text.get());
      later = split_text_keywords({text.get(), length}, h.version);
      header = h;
    } catch (const CoreError&) {
      fail(FcsWarning::NextDataProblem::NoDataSet, value, next);
      break;
    }
    keywords = &later;
    set_start = next;
    // Reached only once HEADER and TEXT have parsed, so a broken link adds nothing to the count.
    ++count;
  }
  if (count > 1) {
    FcsWarning w;
    w.kind = FcsWarning::Kind::MultipleDataSets;
    w.data_sets = count;
    out.push_back(std::move(w));
  }
  // Both warnings can occur: a bad link in the second set gives a count of 2, then this one.
  if (broken) out.push_back(std::move(*broken));
  return out;
}

}  // namespace qv
