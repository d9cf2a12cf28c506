// The file summary (FcsInfo) that open_fcs_file and get_fcs_info answer with
// and the assistant's tools describe a file by; keywords and the stored
// spillover of a cached file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/compensation/matrix.hpp"
#include "core/fcs/fcs_file.hpp"
#include "core/json.hpp"

namespace qv {

struct FcsInfoParameter {
  std::size_t index = 0;
  std::string short_name;
  std::optional<std::string> long_name;
  double range = 0.0;
  std::uint16_t bit_width = 0;
  bool derived = false;
};

struct FcsInfo {
  std::string path;
  std::string version;
  std::uint32_t total_events = 0;
  std::size_t parameter_count = 0;
  std::optional<std::string> sample_name;  // $FIL, else $SRC
  std::optional<std::string> date;         // $DATE
  std::optional<std::string> cytometer;    // $CYT
  std::vector<FcsInfoParameter> parameters;
  bool has_compensation = false;
  std::optional<std::vector<std::string>> compensation_channels;
  std::optional<SpilloverMatrixInfo> spillover;
  std::vector<FcsWarning> warnings;
};

// The file's own spillover as sent to the page; nothing when it has none.
std::optional<SpilloverMatrixInfo> clone_file_spillover(const std::optional<FileSpillover>& s);

FcsInfo fcs_info_of(const FcsFile& file, const std::string& path);
// Loads through the file cache; throws CommandError with its text.
FcsInfo build_fcs_info(const std::string& path);
Json to_json(const FcsInfo& info);

// Keyword pairs ordered by the keyword's bytes; throws the file cache's error.
std::vector<std::pair<std::string, std::string>> read_fcs_keywords(const std::string& path);

// The file's own spillover matrix, none when it stores none; throws the file
// cache's error.
std::optional<SpilloverMatrixInfo> read_file_spillover(const std::string& path);

}  // namespace qv
