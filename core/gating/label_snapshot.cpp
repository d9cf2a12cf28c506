/*
 * Packs label codes into compressed base64 text and unpacks such text again. Encoding throws when
 * compression fails, while decoding reports bad input through `problem`, returning at the first
 * check that fails. Codes are written to the result only after the last check, so a refused text
 * leaves them empty.
 */
#include "core/gating/label_snapshot.hpp"

#include <zlib.h>

#include <stdexcept>

#include "core/base64.hpp"

namespace qv {

std::string encode_label_codes(const std::vector<std::uint32_t>& codes) {
  std::string packed(codes.size() * 4, '\0');
  for (std::size_t i = 0; i < codes.size(); ++i) {
    std::uint32_t c = codes[i];
    // Shifting fixes the byte order whatever the host's: code 258 is stored as 2, 1, 0, 0.
    for (int b = 0; b < 4; ++b) packed[4 * i + b] = static_cast<char>((c >> (8 * b)) & 0xFF);
  }
  // compressBound gives the worst-case size, so the output fits; compress2 then overwrites len
  // with the size used, and z is cut to it.
  uLongf len = compressBound(static_cast<uLong>(packed.size()));
  std::string z(len, '\0');
  int rc = compress2(reinterpret_cast<Bytef*>(z.data()), &len, reinterpret_cast<const Bytef*>(packed.data()),
                     static_cast<uLong>(packed.size()), 6);
  if (rc != Z_OK) throw std::runtime_error(zError(rc));
  z.resize(len);
  return encode_base64(z);
}

DecodedLabelCodes decode_label_codes(std::string_view text, std::size_t max_bytes, std::uint64_t declared_events) {
  DecodedLabelCodes out;
  std::string z;
  try {
    z = decode_base64(text);
  } catch (const Base64Error& e) {
    out.problem = std::string("the stored labels are not readable (") + e.what() + ")";
    return out;
  }
  z_stream s{};
  if (inflateInit(&s) != Z_OK) {
    out.problem = "the stored labels could not be decompressed (out of memory)";
    return out;
  }
  std::string raw;
  s.next_in = reinterpret_cast<Bytef*>(z.data());
  s.avail_in = static_cast<uInt>(z.size());
  char buf[65536];
  int rc = Z_OK;
  bool too_long = false;
  while (rc == Z_OK) {
    s.next_out = reinterpret_cast<Bytef*>(buf);
    s.avail_out = sizeof buf;
    rc = inflate(&s, Z_NO_FLUSH);
    std::size_t got = sizeof buf - s.avail_out;
    // Tested before appending, so raw never grows past max_bytes; declared_events only words the
    // message.
    if (raw.size() + got > max_bytes) {
      too_long = true;
      break;
    }
    raw.append(buf, got);
    if (rc == Z_BUF_ERROR && s.avail_in == 0) break;  // input ended before the stream did
  }
  // Reached however the loop ends, so the returns below need not release the inflate state.
  inflateEnd(&s);
  if (too_long) {
    out.problem = "the stored labels could not be decompressed (more data than the " + std::to_string(declared_events) +
                  " events it declares)";
    return out;
  }
  // Success needs both the stream's own end marker and no input left over.
  if (rc != Z_STREAM_END || s.avail_in != 0) {
    const char* why = rc == Z_DATA_ERROR   ? "corrupt deflate stream"
                      : rc == Z_STREAM_END ? "trailing bytes after the stream"
                                           : "the stream ends early";
    out.problem = std::string("the stored labels could not be decompressed (") + why + ")";
    return out;
  }
  if (raw.size() % 4 != 0) {
    out.problem = "the stored labels are truncated";
    return out;
  }
  out.codes.resize(raw.size() / 4);
  for (std::size_t i = 0; i < out.codes.size(); ++i) {
    std::uint32_t c = 0;
    // Going through unsigned char stops a byte such as 0xFF from being sign-extended over the
    // higher bytes.
    for (int b = 0; b < 4; ++b) c |= static_cast<std::uint32_t>(static_cast<unsigned char>(raw[4 * i + b])) << (8 * b);
    out.codes[i] = c;
  }
  return out;
}

}  // namespace qv
