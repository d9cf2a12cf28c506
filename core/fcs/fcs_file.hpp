// One parsed FCS file and its parts: HEADER, keywords, parameters, events,
// the file's own spillover matrix and the warnings found while reading it.
// A loaded FcsFile is shared read-only; nothing changes it after loading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/fcs/event_matrix.hpp"
#include "core/json.hpp"

namespace qv {

enum class FcsVersion : std::uint8_t { Fcs2_0, Fcs3_0, Fcs3_1 };
enum class FcsDataType : std::uint8_t { Integer, Float, Double, Ascii };
enum class FcsByteOrder : std::uint8_t { LittleEndian, BigEndian };
enum class FcsMode : std::uint8_t { List, Histogram, Uncorrelated };

// "Fcs2_0", "Fcs3_0", "Fcs3_1".
const char* fcs_version_name(FcsVersion v);
// "List", "Histogram", "Uncorrelated".
const char* fcs_mode_name(FcsMode m);

struct FcsHeader {
  FcsVersion version = FcsVersion::Fcs3_0;
  std::uint64_t text_start = 0;
  std::uint64_t text_end = 0;  // inclusive
  std::uint64_t data_start = 0;
  std::uint64_t data_end = 0;  // inclusive
  std::optional<std::uint64_t> analysis_start;
  std::optional<std::uint64_t> analysis_end;
};

// Keys upper-cased, values trimmed.
using KeywordMap = std::unordered_map<std::string, std::string>;

// Logarithmic amplification from $PnE: value = offset * 10^(x * decades / range).
struct Amplification {
  double decades = 0.0;
  double offset = 1.0;
};

struct FcsParameter {
  std::size_t index = 0;                             // column, from 0
  std::string short_name;                            // $PnN, else "P{n}"
  std::optional<std::string> long_name;              // $PnS when present (also empty)
  std::uint16_t bit_width = 16;                      // $PnB
  double range = 262144.0;                           // $PnR
  std::optional<Amplification> amplification;        // absent: linear
  std::optional<double> gain;                        // $PnG
  std::optional<double> voltage;                     // $PnV
  std::optional<std::pair<double, double>> display;  // $PnD
  bool derived = false;                              // a column computed after loading (embedding axes)
  // Smallest and largest finite value of a derived column (absent when none).
  std::optional<double> observed_min;
  std::optional<double> observed_max;
};

// The file's own spillover matrix as read from its keywords (no inverse).
struct FileSpillover {
  std::vector<std::string> channels;
  std::vector<double> values;  // n*n, row-major, all finite
};

// Why one spillover keyword could not be used.
struct SpilloverProblem {
  enum class Kind : std::uint8_t {
    BadChannelCount,   // value
    WrongEntryCount,   // n, expected, actual
    NonNumeric,        // value
    UnknownChannel,    // channel
    DuplicateChannel,  // channel
  };
  Kind kind = Kind::BadChannelCount;
  std::string value;
  std::uint64_t n = 0, expected = 0, actual = 0;
  std::string channel;
};

// "bad_channel_count", "wrong_entry_count", ...
const char* spillover_problem_kind_name(SpilloverProblem::Kind k);
std::string display_spillover_problem(const SpilloverProblem& p);
// {kind, then that kind's fields}
Json spillover_problem_json(const SpilloverProblem& p);

// A required parameter keyword that was missing or could not be read, and
// the default that took its place.
struct DefaultedKeyword {
  std::size_t parameter = 0;         // from 1
  std::string name;                  // the parameter's short name as read
  std::string keyword;               // "$P3R"
  std::optional<std::string> value;  // as written; absent when missing
  std::string used;                  // the default, as text
};

// A problem found while reading a file that did not stop it.
struct FcsWarning {
  enum class Kind : std::uint8_t {
    SpilloverUnreadable,         // keyword, problem, used_instead
    LegacyCompUnsupported,       // (no fields)
    DataOffsetsDisagree,         // header_data, text_data, used_header
    LogRangeInvalid,             // parameter, range
    ParameterKeywordsDefaulted,  // defaulted
    MultipleDataSets,            // data_sets
    NextDataInvalid,             // data_set, next_data, next_problem, next_offset, file_size
  };
  // Why a $NEXTDATA leads to no further data set.
  enum class NextDataProblem : std::uint8_t {
    NotAWholeNumber,  // "not_a_whole_number"
    PastEnd,          // "past_end": the next HEADER would not fit before the end
    InsideDataSet,    // "inside_data_set": back into the HEADER or TEXT of its own data set
    NoDataSet,        // "no_data_set": no readable HEADER and TEXT there
  };
  Kind kind = Kind::SpilloverUnreadable;
  // SpilloverUnreadable
  std::string keyword;
  SpilloverProblem problem;
  std::optional<std::string> used_instead;
  // DataOffsetsDisagree: both (start, end) pairs, and which was taken
  std::pair<std::uint64_t, std::uint64_t> header_data{0, 0};
  std::pair<std::uint64_t, std::uint64_t> text_data{0, 0};
  bool used_header = true;
  // LogRangeInvalid
  std::string parameter;
  double range = 0.0;
  // ParameterKeywordsDefaulted, in parameter order
  std::vector<DefaultedKeyword> defaulted;
  // MultipleDataSets: how many data sets were found, the first included
  std::uint64_t data_sets = 0;
  // NextDataInvalid: the data set (from 1) whose $NEXTDATA is at fault, the
  // value as written, the byte it points to (absent when it does not read
  // or lies beyond 64 bits) and the file's size
  std::uint64_t data_set = 0;
  std::string next_data;
  NextDataProblem next_problem = NextDataProblem::NotAWholeNumber;
  std::optional<std::uint64_t> next_offset;
  std::uint64_t file_size = 0;
};

const char* fcs_warning_kind_name(FcsWarning::Kind k);
// "not_a_whole_number", "past_end", "inside_data_set", "no_data_set".
const char* next_data_problem_name(FcsWarning::NextDataProblem p);
std::string fcs_warning_message(const FcsWarning& w);
// The warning's own fields in order, then "message".
Json fcs_warning_json(const FcsWarning& w);

struct FcsFile {
  std::string path;  // exactly as the loader was given it
  FcsHeader header;
  KeywordMap keywords;
  std::uint32_t total_events = 0;
  FcsDataType data_type = FcsDataType::Float;
  FcsByteOrder byte_order = FcsByteOrder::LittleEndian;
  FcsMode mode = FcsMode::List;
  std::vector<FcsParameter> parameters;  // one per column, in column order
  EventMatrix events;
  std::optional<FileSpillover> spillover;
  std::vector<FcsWarning> warnings;
};

// Upper-cases the key (not trimmed) and looks it up.
std::optional<std::string> lookup_keyword(const KeywordMap& keywords, std::string_view keyword);
std::optional<std::string> lookup_keyword(const FcsFile& file, std::string_view keyword);

// First parameter, in column order, whose upper-cased short name, else long
// name, equals the upper-cased name; names are not trimmed.
const FcsParameter* find_parameter(const std::vector<FcsParameter>& params, std::string_view name);
const FcsParameter* find_parameter(const FcsFile& file, std::string_view name);

// Appends a computed column after all others, as a parameter with `derived`
// set, the observed minimum and maximum of its finite values, and the range
// max(|min|, max, 1) (262,144 when no value is finite). Returns the column's
// index. Throws CoreError dimension mismatch (file unchanged) unless `values`
// holds one value per event.
std::size_t append_derived_parameter(FcsFile& file, std::string short_name, std::optional<std::string> long_name,
                                     std::vector<double> values);

// Upper-case with full Unicode case mapping (ASCII fast path).
std::string fcs_upper(std::string_view s);

}  // namespace qv
