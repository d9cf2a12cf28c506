// DATA segment: integer, float, double and ASCII list-mode data, decoded
// straight into the event matrix's columns.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/fcs/reader.hpp"
#include "core/fcs/text_util.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace ft = fcs_text;

namespace {

// Events per parallel chunk: large enough that scheduling costs nothing.
constexpr std::size_t kChunk = 8192;
// Rows per block of the float and double transposition.
constexpr std::size_t kTransposeRows = 128;

std::uint64_t checked_mul(std::uint64_t a, std::uint64_t b, bool* overflow) {
  std::uint64_t r;
  if (__builtin_mul_overflow(a, b, &r)) {
    *overflow = true;
    return UINT64_MAX;
  }
  return r;
}

using Columns = std::vector<EventMatrix::Column>;

// Side by side in one mapping, not zero-filled: every decoder writes every
// value, and the first touch happens there, spread over the threads.
Columns make_columns(std::size_t rows, std::size_t cols) { return make_column_vectors(rows, cols); }

template <class U>
U load(const std::uint8_t* p, bool swap) {
  U v;
  std::memcpy(&v, p, sizeof(U));
  if (swap) {
    if constexpr (sizeof(U) == 2)
      v = __builtin_bswap16(v);
    else if constexpr (sizeof(U) == 4)
      v = __builtin_bswap32(v);
    else
      v = __builtin_bswap64(v);
  }
  return v;
}

// Rows per fetch: about 8 MiB of DATA, so a streaming caller needs only one
// small buffer and the chunk still splits well over the threads.
std::size_t rows_per_fetch(std::size_t row_bytes) {
  return std::max<std::size_t>(1, (std::size_t{8} << 20) / std::max<std::size_t>(1, row_bytes));
}

// Rows [b, e) of `base` (row b first) into the columns, a block of rows at a
// time, column by column: the block's bytes stay in the first-level cache
// while each column is written in one run, instead of every row touching
// every column's page.
template <class U, class F>
void transpose_rows(const std::uint8_t* base, std::size_t b, std::size_t e, std::size_t cols, bool swap,
                    const std::vector<double*>& dst) {
  const std::size_t stride = cols * sizeof(U);
  for (std::size_t r0 = b; r0 < e; r0 += kTransposeRows) {
    const std::size_t r1 = std::min(e, r0 + kTransposeRows);
    for (std::size_t j = 0; j < cols; ++j) {
      const std::uint8_t* p = base + (r0 - b) * stride + j * sizeof(U);
      double* out_j = dst[j];
      if (swap) {
        for (std::size_t r = r0; r < r1; ++r, p += stride)
          out_j[r] = static_cast<double>(std::bit_cast<F>(load<U>(p, true)));
      } else {
        for (std::size_t r = r0; r < r1; ++r, p += stride)
          out_j[r] = static_cast<double>(std::bit_cast<F>(load<U>(p, false)));
      }
    }
  }
}

// Bytes each converting thread reads at a time: small enough to stay in the
// second-level cache between the read and the conversion.
constexpr std::size_t kReadPieceBytes = std::size_t{256} << 10;

template <class U, class F>
void decode_fixed(const DataFetch& fetch, const DataRead* read, std::size_t rows, std::size_t cols, bool swap,
                  Columns& out) {
  const std::size_t stride = cols * sizeof(U);
  std::vector<double*> dst(cols);
  for (std::size_t j = 0; j < cols; ++j) dst[j] = out[j].data();
  if (read) {
    // Each thread reads the rows it converts: the reads run side by side
    // with each other and with the conversion.
    const std::size_t piece = std::max<std::size_t>(1, kReadPieceBytes / stride);
    parallel_for(rows, kChunk, [&](std::size_t b, std::size_t e) {
      thread_local std::vector<std::uint8_t> buf;
      for (std::size_t r0 = b; r0 < e; r0 += piece) {
        const std::size_t r1 = std::min(e, r0 + piece);
        if (buf.size() < (r1 - r0) * stride) buf.resize((r1 - r0) * stride);
        (*read)(r0 * stride, (r1 - r0) * stride, buf.data());
        transpose_rows<U, F>(buf.data(), r0, r1, cols, swap, dst);
      }
    });
    return;
  }
  const std::size_t step = rows_per_fetch(stride);
  for (std::size_t first = 0; first < rows; first += step) {
    const std::size_t n = std::min(step, rows - first);
    const std::uint8_t* base = fetch(first * stride, n * stride);
    parallel_for(n, kChunk, [&](std::size_t b, std::size_t e) {
      transpose_rows<U, F>(base + b * stride, first + b, first + e, cols, swap, dst);
    });
  }
}

// Integer values keep only the bits their range needs: instruments may use
// the bits above the range for flags, which are not part of the value. The
// mask is the smallest power of two at or above $PnR, minus 1; a range that
// is missing, unreadable, not above 1 or not below 2^$PnB gives none. A
// declared width below the stored word's width masks to that width too.
std::uint64_t value_mask(const KeywordMap& keywords, const FcsParameter& p, std::size_t n, unsigned stored_bits) {
  std::uint64_t mask = stored_bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << stored_bits) - 1;
  const unsigned declared = p.bit_width;
  if (declared > 0 && declared < stored_bits) mask &= (std::uint64_t{1} << declared) - 1;
  auto it = keywords.find("$P" + std::to_string(n) + "R");
  if (it == keywords.end()) return mask;
  auto r = ft::parse_float(it->second);
  if (!r || !std::isfinite(*r) || *r <= 1.0) return mask;
  const unsigned bits = std::min(declared > 0 ? declared : stored_bits, stored_bits);
  if (bits < 64 && *r >= std::ldexp(1.0, static_cast<int>(bits))) return mask;
  unsigned k = 0;
  while (k < 64 && std::ldexp(1.0, static_cast<int>(k)) < *r) ++k;
  const std::uint64_t range_mask = k >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1;
  return mask & range_mask;
}

[[noreturn]] void too_small(std::size_t have, std::uint64_t expected, std::uint64_t events, std::size_t params) {
  throw CoreError::fcs_parse("DATA segment too small: " + std::to_string(have) + " bytes (expected " +
                             std::to_string(expected) + " for " + std::to_string(events) + " events x " +
                             std::to_string(params) + " params)");
}

EventMatrix decode_integer(std::uint64_t segment_size, const DataFetch& fetch, const FcsTextResult& t,
                           std::vector<FcsWarning>* warnings) {
  const std::size_t cols = t.parameters.size();
  const std::uint64_t events = t.total_events;
  // Widths in bits as stored. Some instruments declare $PnB 10 but store
  // each value in a 16-bit word; such a width is read from whole bytes when
  // the segment holds exactly that layout's size or more (packed bits would
  // be smaller), and refused otherwise.
  std::vector<unsigned> bits(cols);
  bool rounded = false;
  for (std::size_t j = 0; j < cols; ++j) {
    bits[j] = t.parameters[j].bit_width;
    if (bits[j] % 8 != 0) {
      bits[j] = (bits[j] + 7) / 8 * 8;
      rounded = true;
    }
  }
  auto bytes_per_event = [&](bool* overflow) {
    std::uint64_t n = 0;
    for (unsigned b : bits)
      if (__builtin_add_overflow(n, static_cast<std::uint64_t>(b / 8), &n)) *overflow = true;
    return n;
  };
  bool overflow = false;
  if (rounded) {
    bool o = false;
    const std::uint64_t need = checked_mul(events, bytes_per_event(&o), &o);
    if (o || segment_size < need) {
      for (const auto& p : t.parameters)
        if (p.bit_width % 8 != 0)
          throw CoreError::fcs_parse("Unsupported $PnB bit width " + std::to_string(p.bit_width) +
                                     " for integer parameter '" + p.short_name +
                                     "': only multiples of 8 are supported");
    }
  }
  for (std::size_t j = 0; j < cols; ++j)
    if (bits[j] == 0)
      throw CoreError::fcs_parse("Unsupported $PnB bit width 0 for integer parameter '" + t.parameters[j].short_name +
                                 "': only multiples of 8 are supported");
  const std::uint64_t per_event = bytes_per_event(&overflow);
  const std::uint64_t expected = checked_mul(events, per_event, &overflow);
  if (overflow) throw CoreError::fcs_parse("$TOT " + std::to_string(events) + " is impossibly large");
  if (segment_size < expected) too_small(segment_size, expected, events, cols);
  for (unsigned b : bits) {
    const unsigned w = b / 8u;
    if (!(w == 1 || w == 2 || w == 3 || w == 4 || w == 8))
      throw CoreError::fcs_parse("Unsupported integer bit width: " + std::to_string(b));
  }

  // Log amplification: o * 10^(x * d / r); a stored 0 gives o. A range of 0
  // or below (or not finite) would give infinities, so such a parameter is
  // read as linear and the file gets a warning.
  struct Col {
    std::size_t offset;
    unsigned width;
    std::uint64_t mask;
    bool log;
    double scale, offs;
  };
  std::vector<Col> layout(cols);
  std::size_t off = 0;
  for (std::size_t j = 0; j < cols; ++j) {
    const auto& p = t.parameters[j];
    Col c{off, bits[j] / 8u, value_mask(t.keywords, p, j + 1, bits[j]), false, 0.0, 0.0};
    if (p.amplification) {
      if (!(p.range > 0.0) || !std::isfinite(p.range)) {
        if (warnings) {
          FcsWarning w;
          w.kind = FcsWarning::Kind::LogRangeInvalid;
          w.parameter = p.short_name;
          w.range = p.range;
          warnings->push_back(std::move(w));
        }
      } else {
        c.log = true;
        c.scale = p.amplification->decades / p.range;
        c.offs = p.amplification->offset;
      }
    }
    layout[j] = c;
    off += c.width;
  }
  auto out = make_columns(static_cast<std::size_t>(events), cols);
  const bool swap = (t.byte_order == FcsByteOrder::BigEndian) != (std::endian::native == std::endian::big);
  const bool big = t.byte_order == FcsByteOrder::BigEndian;
  const std::size_t stride = static_cast<std::size_t>(per_event);
  const std::size_t rows = static_cast<std::size_t>(events);
  const std::size_t step = rows_per_fetch(stride);
  for (std::size_t first = 0; first < rows; first += step) {
    const std::size_t count = std::min(step, rows - first);
    const std::uint8_t* chunk = fetch(first * stride, count * stride);
    parallel_for(count, kChunk, [&](std::size_t b, std::size_t e) {
      for (std::size_t j = 0; j < cols; ++j) {
        const Col c = layout[j];
        double* dst = out[j].data() + first;
        const std::uint8_t* base = chunk + c.offset;
        for (std::size_t r = b; r < e; ++r) {
          const std::uint8_t* p = base + r * stride;
          std::uint64_t x;
          switch (c.width) {
            case 1: x = p[0]; break;
            case 2: x = load<std::uint16_t>(p, swap); break;
            case 3:
              x = big ? (std::uint64_t{p[0]} << 16) | (std::uint64_t{p[1]} << 8) | p[2]
                      : (std::uint64_t{p[2]} << 16) | (std::uint64_t{p[1]} << 8) | p[0];
              break;
            case 4: x = load<std::uint32_t>(p, swap); break;
            default: x = load<std::uint64_t>(p, swap); break;
          }
          x &= c.mask;
          double v = static_cast<double>(x);
          if (c.log) v = x == 0 ? c.offs : c.offs * std::pow(10.0, v * c.scale);
          dst[r] = v;
        }
      }
    });
  }
  return EventMatrix(static_cast<std::size_t>(events), std::move(out));
}

bool ascii_sep(std::string_view s, std::size_t i, std::size_t* len);

EventMatrix decode_ascii(std::uint64_t segment_size, const DataFetch& fetch, const FcsTextResult& t) {
  const std::size_t size = static_cast<std::size_t>(segment_size);
  const std::string_view s(reinterpret_cast<const char*>(fetch(0, size)), size);
  if (!ft::valid_utf8(s)) throw CoreError::fcs_parse("Invalid ASCII encoding in DATA segment");
  const std::size_t cols = t.parameters.size();
  bool overflow = false;
  const std::uint64_t expected = checked_mul(t.total_events, cols, &overflow);
  // Tokens, without allocating: each is at least one byte.
  std::size_t i = 0;
  std::uint64_t found = 0;
  auto next = [&](std::string_view* tok) {
    std::size_t len = 0;
    while (i < s.size() && ascii_sep(s, i, &len)) i += len;
    if (i >= s.size()) return false;
    const std::size_t start = i;
    while (i < s.size() && !ascii_sep(s, i, &len)) ++i;
    *tok = s.substr(start, i - start);
    return true;
  };
  std::string_view tok;
  while (found < expected && next(&tok)) ++found;
  if (overflow || found < expected)
    throw CoreError::fcs_parse("Not enough values in ASCII DATA: " + std::to_string(found) + " (expected " +
                               std::to_string(expected) + ")");
  auto out = make_columns(t.total_events, cols);
  i = 0;
  for (std::uint64_t k = 0; k < expected; ++k) {
    next(&tok);
    // A token that is not a number cannot be skipped: every later value
    // would land in the wrong event or parameter.
    auto v = ft::parse_float(tok);
    if (!v)
      throw CoreError::fcs_parse("ASCII DATA value " + std::to_string(k + 1) + " ('" + std::string(tok) + "', event " +
                                 std::to_string(k / cols + 1) + ", parameter " + std::to_string(k % cols + 1) +
                                 ") is not a number");
    out[k % cols][k / cols] = *v;
  }
  return EventMatrix(t.total_events, std::move(out));
}

// Separators of ASCII data: commas and Unicode white space.
bool ascii_sep(std::string_view s, std::size_t i, std::size_t* len) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  *len = 1;
  if (c == ',' || c == ' ' || (c >= 0x09 && c <= 0x0D)) return true;
  if (c < 0x80) return false;
  // Multi-byte white space: U+0085, U+00A0, U+1680, U+2000-200A, U+2028/9, U+202F, U+205F, U+3000.
  std::string_view rest = s.substr(i, 3);
  if (rest.substr(0, 2) == "\xC2\x85" || rest.substr(0, 2) == "\xC2\xA0") {
    *len = 2;
    return true;
  }
  if (rest.size() == 3) {
    const unsigned char b1 = static_cast<unsigned char>(rest[1]), b2 = static_cast<unsigned char>(rest[2]);
    *len = 3;
    if (c == 0xE1 && b1 == 0x9A && b2 == 0x80) return true;
    if (c == 0xE2 && b1 == 0x80 && (b2 <= 0x8A || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) return true;
    if (c == 0xE2 && b1 == 0x81 && b2 == 0x9F) return true;
    if (c == 0xE3 && b1 == 0x80 && b2 == 0x80) return true;
  }
  *len = 1;
  return false;
}

}  // namespace

bool data_decode_checked(std::uint64_t segment_size, const FcsTextResult& t) {
  if (t.total_events == 0 || t.parameters.empty() || t.mode != FcsMode::List) return false;
  std::uint64_t width;
  if (t.data_type == FcsDataType::Float)
    width = 4;
  else if (t.data_type == FcsDataType::Double)
    width = 8;
  else
    return false;
  bool overflow = false;
  const std::uint64_t expected =
      checked_mul(checked_mul(t.total_events, t.parameters.size(), &overflow), width, &overflow);
  return !overflow && segment_size >= expected;
}

EventMatrix decode_data(std::uint64_t segment_size, const DataFetch& fetch, const FcsTextResult& t,
                        std::vector<FcsWarning>* warnings, const DataRead* read) {
  const std::size_t cols = t.parameters.size();
  const std::uint64_t events = t.total_events;
  if (events == 0 || cols == 0) return EventMatrix(0, cols);
  if (t.mode != FcsMode::List)
    throw CoreError::fcs_parse(std::string("Unsupported $MODE ") + fcs_mode_name(t.mode) +
                               ": only list mode (L) is supported");
  const bool swap = (t.byte_order == FcsByteOrder::BigEndian) != (std::endian::native == std::endian::big);
  bool overflow = false;
  switch (t.data_type) {
    case FcsDataType::Float: {
      const std::uint64_t expected = checked_mul(checked_mul(events, cols, &overflow), 4, &overflow);
      if (overflow || segment_size < expected) too_small(segment_size, expected, events, cols);
      auto out = make_columns(events, cols);
      decode_fixed<std::uint32_t, float>(fetch, read, events, cols, swap, out);
      return EventMatrix(events, std::move(out));
    }
    case FcsDataType::Double: {
      const std::uint64_t expected = checked_mul(checked_mul(events, cols, &overflow), 8, &overflow);
      if (overflow || segment_size < expected)
        throw CoreError::fcs_parse("DATA segment too small: " + std::to_string(segment_size) + " bytes (expected " +
                                   std::to_string(expected) + ")");
      auto out = make_columns(events, cols);
      decode_fixed<std::uint64_t, double>(fetch, read, events, cols, swap, out);
      return EventMatrix(events, std::move(out));
    }
    case FcsDataType::Integer: return decode_integer(segment_size, fetch, t, warnings);
    case FcsDataType::Ascii: return decode_ascii(segment_size, fetch, t);
  }
  throw CoreError::fcs_parse("Unknown data type");
}

EventMatrix decode_data_segment(std::span<const std::uint8_t> data, const FcsTextResult& t,
                                std::vector<FcsWarning>* warnings) {
  return decode_data(
      data.size(), [&](std::uint64_t offset, std::size_t) { return data.data() + offset; }, t, warnings);
}

}  // namespace qv
