// The FCS reader: HEADER, TEXT segment, parameters, spillover keywords and
// DATA segment. Every failure is a CoreError; problems that do not stop a
// file become FcsWarnings.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/error.hpp"
#include "core/fcs/fcs_file.hpp"

namespace qv {

inline constexpr std::size_t kFcsHeaderSize = 58;

// The most parameters ($PAR) a file may declare: far above any instrument,
// so a larger count is a corrupt or hostile file, refused before anything is
// built for it. 10,000 unless changed with set_max_fcs_parameters.
inline constexpr std::size_t kDefaultMaxFcsParameters = 10000;
std::size_t max_fcs_parameters();
void set_max_fcs_parameters(std::size_t n);

// Parses the first 58 bytes.
FcsHeader parse_header(std::span<const std::uint8_t> bytes);

struct FcsTextResult {
  KeywordMap keywords;
  std::uint32_t total_events = 0;
  FcsDataType data_type = FcsDataType::Float;
  FcsByteOrder byte_order = FcsByteOrder::LittleEndian;
  FcsMode mode = FcsMode::List;
  std::optional<std::uint64_t> begin_data;  // present, whole and not 0
  std::optional<std::uint64_t> end_data;
  std::vector<FcsParameter> parameters;
  std::optional<FileSpillover> spillover;
  std::vector<FcsWarning> warnings;
};

// Splits the TEXT segment (both readings, the better-scoring one taken) and
// reads the required keywords, parameters and spillover keywords.
FcsTextResult parse_text_segment(std::span<const std::uint8_t> text, FcsVersion version);

// The keyword map alone, as parse_text_segment chooses it.
KeywordMap split_text_keywords(std::span<const std::uint8_t> text, FcsVersion version);

// One FcsParameter per $PAR; never fails. `count` must already be known to be
// affordable (parse_text_segment checks it).
std::vector<FcsParameter> build_parameters(const KeywordMap& keywords, std::size_t count);

// Reads $SPILLOVER, $SPILL, SPILL (and judges $COMP); never fails.
struct SpilloverReading {
  std::optional<FileSpillover> spillover;
  std::vector<FcsWarning> warnings;
};
SpilloverReading read_spillover_keywords(const KeywordMap& keywords, const std::vector<FcsParameter>& params);

// Decodes the DATA bytes straight into the columns of the event matrix.
// `warnings` receives problems that did not stop the decode.
EventMatrix decode_data_segment(std::span<const std::uint8_t> data, const FcsTextResult& text,
                                std::vector<FcsWarning>* warnings = nullptr);

// The same from a segment of `segment_size` bytes that is fetched piecewise:
// fetch(offset, length) gives those bytes of the segment, valid until the
// next call. Sizes are checked before anything is fetched or allocated.
// With `read` (which copies length bytes at offset into dst and may be
// called from several threads at once), float and double events are read
// piece by piece by the threads that convert them, instead of through fetch.
using DataFetch = std::function<const std::uint8_t*(std::uint64_t offset, std::size_t length)>;
using DataRead = std::function<void(std::uint64_t offset, std::size_t length, std::uint8_t* dst)>;
EventMatrix decode_data(std::uint64_t segment_size, const DataFetch& fetch, const FcsTextResult& text,
                        std::vector<FcsWarning>* warnings = nullptr, const DataRead* read = nullptr);

// True when decode_data of this segment can fail only on a fetch or for
// lack of memory and adds no warnings: float or double list-mode events,
// the segment large enough for them.
bool data_decode_checked(std::uint64_t segment_size, const FcsTextResult& text);

// The data sets after the first, followed through $NEXTDATA (an offset from
// the start of one data set to the next one's HEADER), of which only the
// first is read: a MultipleDataSets warning when there are more, and a
// NextDataInvalid one when a $NEXTDATA leads nowhere. `read(offset, length,
// dst)` copies bytes of the file, which are known to exist. Every next data
// set must begin after the TEXT of the one before, so the TEXT segments read
// are disjoint and the walk reads no byte twice. Never fails: a data set
// that cannot be read (a failed read included) ends the walk with a warning.
using FileRead = std::function<void(std::uint64_t offset, std::size_t length, std::uint8_t* dst)>;
std::vector<FcsWarning> further_data_set_warnings(const KeywordMap& first_keywords, const FcsHeader& first_header,
                                                  std::uint64_t file_size, const FileRead& read);

// A read in two steps. `file` has everything but, while `decode` is set, its
// events (0 rows); `decode` then reads and converts the DATA segment from the
// file opened here, once. It is set only when data_decode_checked holds for
// a segment of at least `defer_from` bytes; otherwise the file is complete.
// Errors of the first step are read_fcs_file's.
struct FcsReadStart {
  FcsFile file;
  std::function<EventMatrix()> decode;
};
FcsReadStart begin_fcs_read(const std::string& path, std::uint64_t defer_from = UINT64_MAX);

// Reads and parses a whole file (HEADER, TEXT, DATA). The path is stored as given.
FcsFile read_fcs_file(const std::string& path);

}  // namespace qv
