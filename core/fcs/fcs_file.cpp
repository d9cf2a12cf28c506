/*
 * Turns the enums, spillover problems and warnings of a parsed file into fixed names, readable
 * messages and JSON, and finds keywords and parameters by upper-cased name. A warning is a flat
 * record whose kind decides which fields carry meaning, so the message and JSON builders switch on
 * the kind and read that kind's fields. Both pass a nested spillover problem on to its own
 * helpers, and the JSON form ends with the finished message. One function changes a file: it adds
 * a computed column and keeps the parameter list and the event matrix in step.
 */
#include "core/fcs/fcs_file.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/error.hpp"

namespace qv {

const char* fcs_version_name(FcsVersion v) {
  switch (v) {
    case FcsVersion::Fcs2_0: return "Fcs2_0";
    case FcsVersion::Fcs3_0: return "Fcs3_0";
    case FcsVersion::Fcs3_1: return "Fcs3_1";
  }
  // Reached when v holds a number that is no enumerator; the fallback equals FcsHeader's default
  // version. The switch has no default label, so a compiler can point out an enumerator added
  // later without a name.
  return "Fcs3_0";
}

const char* fcs_mode_name(FcsMode m) {
  switch (m) {
    case FcsMode::List: return "List";
    case FcsMode::Histogram: return "Histogram";
    case FcsMode::Uncorrelated: return "Uncorrelated";
  }
  return "List";
}

// Names are compared by the bytes this returns, so the stored key and the name sought must both
// pass through it. The result can be longer than the input: "straße" gives "STRASSE".
std::string fcs_upper(std::string_view s) {
  bool ascii = true;
  // The bytes are read as unsigned char because a signed char is never >= 0x80, and UTF-8 text
  // would then take the ASCII path.
  for (unsigned char c : s)
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) {
    std::string out(s);
    for (char& c : out)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
  }
  // Full case mapping (ß -> SS); invalid bytes become U+FFFD.
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  // The root locale keeps the mapping the same on every machine. Under Turkish rules "i" would
  // become a dotted capital and no longer match "I".
  u.toUpper(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

const char* spillover_problem_kind_name(SpilloverProblem::Kind k) {
  switch (k) {
    case SpilloverProblem::Kind::BadChannelCount: return "bad_channel_count";
    case SpilloverProblem::Kind::WrongEntryCount: return "wrong_entry_count";
    case SpilloverProblem::Kind::NonNumeric: return "non_numeric";
    case SpilloverProblem::Kind::UnknownChannel: return "unknown_channel";
    case SpilloverProblem::Kind::DuplicateChannel: return "duplicate_channel";
  }
  return "bad_channel_count";
}

// Gives a clause without capital or full stop, because fcs_warning_message sets it between "could
// not be read: " and a semicolon.
std::string display_spillover_problem(const SpilloverProblem& p) {
  switch (p.kind) {
    case SpilloverProblem::Kind::BadChannelCount: return "the channel count \"" + p.value + "\" is not a whole number";
    case SpilloverProblem::Kind::WrongEntryCount:
      return "it declares " + std::to_string(p.n) + " channels, which needs " + std::to_string(p.expected) +
             " entries, but has " + std::to_string(p.actual);
    case SpilloverProblem::Kind::NonNumeric: return "the coefficient \"" + p.value + "\" is not a number";
    case SpilloverProblem::Kind::UnknownChannel: return "channel \"" + p.channel + "\" is not a parameter of this file";
    case SpilloverProblem::Kind::DuplicateChannel: return "channel \"" + p.channel + "\" is listed twice";
  }
  return {};
}

// The numbers of a wrong entry count stay JSON numbers, and the fields that the kind does not use
// are left out rather than written empty.
Json spillover_problem_json(const SpilloverProblem& p) {
  Json j = Json::object();
  j["kind"] = spillover_problem_kind_name(p.kind);
  switch (p.kind) {
    case SpilloverProblem::Kind::BadChannelCount:
    case SpilloverProblem::Kind::NonNumeric: j["value"] = p.value; break;
    case SpilloverProblem::Kind::WrongEntryCount:
      j["n"] = p.n;
      j["expected"] = p.expected;
      j["actual"] = p.actual;
      break;
    case SpilloverProblem::Kind::UnknownChannel:
    case SpilloverProblem::Kind::DuplicateChannel: j["channel"] = p.channel; break;
  }
  return j;
}

const char* fcs_warning_kind_name(FcsWarning::Kind k) {
  switch (k) {
    case FcsWarning::Kind::SpilloverUnreadable: return "spillover_unreadable";
    case FcsWarning::Kind::LegacyCompUnsupported: return "legacy_comp_unsupported";
    case FcsWarning::Kind::DataOffsetsDisagree: return "data_offsets_disagree";
    case FcsWarning::Kind::LogRangeInvalid: return "log_range_invalid";
    case FcsWarning::Kind::ParameterKeywordsDefaulted: return "parameter_keywords_defaulted";
    case FcsWarning::Kind::MultipleDataSets: return "multiple_data_sets";
    case FcsWarning::Kind::NextDataInvalid: return "next_data_invalid";
  }
  return "spillover_unreadable";
}

std::string fcs_warning_message(const FcsWarning& w) {
  switch (w.kind) {
    case FcsWarning::Kind::SpilloverUnreadable:
      // Both texts name the keyword and the reason; they differ in the outcome, which is either
      // the replacement that was used or no compensation at all.
      if (w.used_instead)
        return "Spillover matrix in this file (" + w.keyword +
               ") could not be read: " + display_spillover_problem(w.problem) + "; using " + *w.used_instead +
               " instead";
      return "Spillover matrix in this file (" + w.keyword +
             ") could not be read: " + display_spillover_problem(w.problem) + "; compensation not applied";
    case FcsWarning::Kind::LegacyCompUnsupported:
      return "This file stores its compensation only in the legacy $COMP keyword, which is not supported; "
             "compensation not applied";
    case FcsWarning::Kind::DataOffsetsDisagree:
      return "The HEADER gives the DATA segment as bytes " + std::to_string(w.header_data.first) + "-" +
             std::to_string(w.header_data.second) + " but $BEGINDATA/$ENDDATA give bytes " +
             std::to_string(w.text_data.first) + "-" + std::to_string(w.text_data.second) + "; the " +
             (w.used_header ? "HEADER" : "$BEGINDATA/$ENDDATA") + " offsets were used";
    case FcsWarning::Kind::LogRangeInvalid:
      return "Parameter " + w.parameter + " is logarithmic ($PnE) but its range ($PnR) is " + format_double(w.range) +
             "; its values are read as linear";
    case FcsWarning::Kind::ParameterKeywordsDefaulted: {
      // One message covers all replaced keywords. An entry reads "parameter 3 (FL1-A): $P3R 'abc'
      // unreadable, 262144 used", or "$P3R missing, 262144 used" when there was no value.
      std::string s = "Parameter keywords missing or unreadable, defaults used: ";
      for (std::size_t i = 0; i < w.defaulted.size(); ++i) {
        const auto& d = w.defaulted[i];
        if (i) s += "; ";
        s += "parameter " + std::to_string(d.parameter) + " (" + d.name + "): " + d.keyword +
             (d.value ? " '" + *d.value + "' unreadable" : " missing") + ", " + d.used + " used";
      }
      return s;
    }
    case FcsWarning::Kind::MultipleDataSets:
      return "This file holds " + std::to_string(w.data_sets) + " data sets; only the first is read";
    case FcsWarning::Kind::NextDataInvalid: {
      const std::string head = "$NEXTDATA of data set " + std::to_string(w.data_set) + " (\"" + w.next_data + "\") ";
      // An absent offset means that the number did not fit or did not read. This phrase is built
      // for each problem but left out of the text when the value is not a whole number.
      const std::string at = w.next_offset ? "points to byte " + std::to_string(*w.next_offset) : "points beyond";
      const std::string tail = "; further data sets cannot be found, only the first is read";
      switch (w.next_problem) {
        case FcsWarning::NextDataProblem::NotAWholeNumber: return head + "is not a whole number" + tail;
        case FcsWarning::NextDataProblem::PastEnd:
          return head + at + ", past the end of the file (" + std::to_string(w.file_size) + " bytes)" + tail;
        case FcsWarning::NextDataProblem::InsideDataSet: return head + at + ", back inside that data set" + tail;
        case FcsWarning::NextDataProblem::NoDataSet: return head + at + ", where no readable data set begins" + tail;
      }
      // Reached when next_problem holds no enumerator; the message is then empty.
      return {};
    }
  }
  return {};
}

const char* next_data_problem_name(FcsWarning::NextDataProblem p) {
  switch (p) {
    case FcsWarning::NextDataProblem::NotAWholeNumber: return "not_a_whole_number";
    case FcsWarning::NextDataProblem::PastEnd: return "past_end";
    case FcsWarning::NextDataProblem::InsideDataSet: return "inside_data_set";
    case FcsWarning::NextDataProblem::NoDataSet: return "no_data_set";
  }
  return "not_a_whole_number";
}

Json fcs_warning_json(const FcsWarning& w) {
  Json j = Json::object();
  j["kind"] = fcs_warning_kind_name(w.kind);
  switch (w.kind) {
    case FcsWarning::Kind::SpilloverUnreadable:
      j["keyword"] = w.keyword;
      j["problem"] = spillover_problem_json(w.problem);
      // The key is written even without a replacement, as null, so a reader of the JSON can tell
      // "nothing used" by value.
      j["used_instead"] = w.used_instead ? Json(*w.used_instead) : Json(nullptr);
      break;
    case FcsWarning::Kind::LegacyCompUnsupported: break;
    case FcsWarning::Kind::DataOffsetsDisagree:
      j["header_begin"] = w.header_data.first;
      j["header_end"] = w.header_data.second;
      j["text_begin"] = w.text_data.first;
      j["text_end"] = w.text_data.second;
      j["used"] = w.used_header ? "header" : "text";
      break;
    case FcsWarning::Kind::LogRangeInvalid:
      j["parameter"] = w.parameter;
      j["range"] = w.range;
      break;
    case FcsWarning::Kind::ParameterKeywordsDefaulted: {
      Json list = Json::array();
      for (const auto& d : w.defaulted) {
        Json e = Json::object();
        e["parameter"] = d.parameter;
        e["name"] = d.name;
        e["keyword"] = d.keyword;
        // Null means that the keyword was missing; a string, even an empty one, means that it was
        // there but could not be read.
        e["value"] = d.value ? Json(*d.value) : Json(nullptr);
        e["used"] = d.used;
        list.push_back(std::move(e));
      }
      j["defaulted"] = std::move(list);
      break;
    }
    case FcsWarning::Kind::MultipleDataSets: j["data_sets"] = w.data_sets; break;
    case FcsWarning::Kind::NextDataInvalid:
      j["data_set"] = w.data_set;
      j["next_data"] = w.next_data;
      j["problem"] = next_data_problem_name(w.next_problem);
      j["offset"] = w.next_offset ? Json(*w.next_offset) : Json(nullptr);
      j["file_size"] = w.file_size;
      break;
  }
  // Built by the same function that serves plain text, so the two wordings cannot drift apart.
  j["message"] = fcs_warning_message(w);
  return j;
}

// Works because the map's keys are already upper-cased. The value is returned as a copy, and a
// keyword present with an empty value gives an empty string, not nullopt.
std::optional<std::string> lookup_keyword(const KeywordMap& keywords, std::string_view keyword) {
  auto it = keywords.find(fcs_upper(keyword));
  if (it == keywords.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> lookup_keyword(const FcsFile& file, std::string_view keyword) {
  return lookup_keyword(file.keywords, keyword);
}

// Column order outranks the kind of name: if column 0 has the long name "CD4" and column 1 the
// short name "CD4", column 0 is returned. The pointer leads into the vector and dangles once the
// vector reallocates, as append_derived_parameter can make it do.
const FcsParameter* find_parameter(const std::vector<FcsParameter>& params, std::string_view name) {
  const std::string want = fcs_upper(name);
  for (const auto& p : params) {
    if (fcs_upper(p.short_name) == want) return &p;
    if (p.long_name && fcs_upper(*p.long_name) == want) return &p;
  }
  return nullptr;
}

const FcsParameter* find_parameter(const FcsFile& file, std::string_view name) {
  return find_parameter(file.parameters, name);
}

std::size_t append_derived_parameter(FcsFile& file, std::string short_name, std::optional<std::string> long_name,
                                     std::vector<double> values) {
  // Checked before anything is touched, so a wrong length leaves the file as it was.
  if (values.size() != file.events.rows()) throw CoreError::dimension_mismatch(file.events.rows(), values.size());
  FcsParameter p;
  // The size before the push is the new column's index, given one parameter per column.
  p.index = file.parameters.size();
  p.short_name = std::move(short_name);
  p.long_name = std::move(long_name);
  p.derived = true;
  for (double v : values) {
    // NaN and infinities stay in the stored column but are kept out of the extremes, where one
    // infinity would make the range infinite.
    if (!std::isfinite(v)) continue;
    if (!p.observed_min || v < *p.observed_min) p.observed_min = v;
    if (!p.observed_max || v > *p.observed_max) p.observed_max = v;
  }
  // Minimum and maximum are set together, so testing one covers both. Values from -12.5 to 7 give
  // 12.5, and values from 0.1 to 0.4 give 1. The maximum needs no fabs: when it is negative, |min|
  // is at least as large.
  p.range = p.observed_min ? std::max({std::fabs(*p.observed_min), *p.observed_max, 1.0}) : 262144.0;
  file.events.append_column(EventMatrix::Column(values.begin(), values.end()));
  file.parameters.push_back(std::move(p));
  return file.parameters.size() - 1;
}

}  // namespace qv
