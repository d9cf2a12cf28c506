// Builds small FCS files for tests and benchmarks: versions 2.0, 3.0 and 3.1,
// integer (8/16/24/32/64 bits), float, double and ASCII data, either byte
// order, chosen keywords and offsets, and deliberately broken variants.
//
//   FcsSpec s;
//   s.params = {{"FSC-A"}, {"FL1-A", "CD3"}};
//   s.events = {{1, 2}, {3, 4}};
//   auto path = write_fcs(dir / "a.fcs", s);
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

struct FcsWriterParam {
  std::string name;                      // $PnN; empty: not written
  std::optional<std::string> long_name;  // $PnS
  int bits = 0;                          // $PnB; 0: the data type's width (I: 16)
  std::optional<std::string> range;      // $PnR text; default "262144"
  std::optional<std::string> amp;        // $PnE text; default "0,0"
  FcsWriterParam() = default;
  FcsWriterParam(std::string n) : name(std::move(n)) {}
  FcsWriterParam(std::string n, std::string s) : name(std::move(n)), long_name(std::move(s)) {}
};

struct FcsSpec {
  std::string version = "FCS3.1";  // the six version bytes (any text; padded/cut to 6)
  char datatype = 'F';             // I, F, D or A (any letter is written as given)
  bool big_endian = false;
  char delimiter = '/';
  std::vector<FcsWriterParam> params;
  std::vector<std::vector<double>> events;  // events[e][p]

  // Extra keywords, written after the standard ones. A key that equals a
  // standard keyword replaces its value; an empty-string value is written
  // as an empty value (a doubled delimiter).
  std::vector<std::pair<std::string, std::string>> keywords;
  // Standard keywords left out ("$TOT", "$BYTEORD", "$P1N", "$BEGINDATA", ...).
  std::vector<std::string> omit;
  // Bytes written as the DATA segment instead of the encoded events.
  std::optional<std::string> raw_data;
  // Separator of ASCII data.
  std::string ascii_separator = " ";

  // HEADER fields as raw text (right-justified to 8 bytes when shorter);
  // unset fields hold the true offsets. Use them to write blanks, zeros or
  // wrong offsets.
  std::optional<std::string> header_text_start, header_text_end;
  std::optional<std::string> header_data_start, header_data_end;
  // $BEGINDATA/$ENDDATA text; unset: the true offsets (3.0/3.1 only, unless
  // forced with `text_data_offsets`).
  std::optional<std::string> text_begindata, text_enddata;
  bool text_data_offsets = true;  // write $BEGINDATA/$ENDDATA (ignored for 2.0 unless set texts)

  // Bytes between TEXT and DATA; bytes after DATA.
  std::string gap;
  std::string trailer;
  // Bytes after the TEXT segment's closing delimiter but inside its bounds.
  std::string text_padding;
  // Cut the finished file to this many bytes.
  std::optional<std::size_t> truncate_to;
};

// The file's bytes.
std::string make_fcs(const FcsSpec& spec);

// Writes make_fcs(spec) to `path` and returns the path.
std::filesystem::path write_fcs(const std::filesystem::path& path, const FcsSpec& spec);

// Writes any bytes to `path` and returns the path.
std::filesystem::path write_bytes(const std::filesystem::path& path, const std::string& bytes);

// Where make_fcs put the segments of `spec` (inclusive ends).
struct FcsLayout {
  std::uint64_t text_start = 0, text_end = 0, data_start = 0, data_end = 0, file_size = 0;
};
FcsLayout fcs_layout(const FcsSpec& spec);

}  // namespace qv::test
