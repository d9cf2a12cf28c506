/*
 * Packs a JSON envelope into a header, JSON text and raw double blocks, and reads that form back.
 * On the way out, replace_arrays walks the envelope once, moving long float arrays into one shared
 * block vector and leaving placeholders in a copy, and pack_reply then writes the pieces in order.
 * On the way in, unpack_reply checks the header, parses the text and lets restore_arrays swap each
 * placeholder for its numbers. Both directions must agree on the padding rule and on the
 * placeholder's shape.
 */
#include "app/dispatch/packed_reply.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace qv {

namespace {

// The length and the doubles are copied as they lie in memory, with no byte swapping, so a
// big-endian build must stop here.
static_assert(std::endian::native == std::endian::little, "packed replies are written little-endian");

constexpr std::string_view kMagic = "QVPK";
constexpr const char* kKey = "__packed__";

// Arrays of doubles only: integer arrays (counts, bins) are short as text,
// and their float64 form would not read back as the same integer type.
bool packable(const Json::array_t& a, std::size_t min_length) {
  if (a.size() < min_length) return false;
  for (const Json& v : a)
    if (!v.is_number_float() || !std::isfinite(v.get<double>())) return false;
  return true;
}

// A copy of `v` with the packable arrays replaced by placeholders, their
// numbers appended to `blocks`. False when `v` holds the placeholder's key.
bool replace_arrays(const Json& v, Json& out, std::vector<double>& blocks, std::size_t min_length) {
  if (v.is_object()) {
    out = Json::object();
    for (auto it = v.begin(); it != v.end(); ++it) {
      // One such key at any depth gives up the whole packing, since restore_arrays would take that
      // object for a placeholder.
      if (it.key() == kKey) return false;
      Json child;
      if (!replace_arrays(it.value(), child, blocks, min_length)) return false;
      out[it.key()] = std::move(child);
    }
    return true;
  }
  if (v.is_array()) {
    const auto& a = v.get_ref<const Json::array_t&>();
    if (packable(a, min_length)) {
      // The offset counts bytes but the second number counts elements: after a first block of 1024
      // doubles, the next placeholder starts with 8192.
      const std::size_t offset = blocks.size() * sizeof(double);
      const std::size_t start = blocks.size();
      blocks.resize(start + a.size());
      for (std::size_t i = 0; i < a.size(); ++i) blocks[start + i] = a[i].get<double>();
      out = Json::object();
      out[kKey] = Json::array({offset, a.size()});
      return true;
    }
    // An array of arrays is not packable itself, but its long inner arrays still are, each with
    // its own placeholder.
    out = Json::array();
    auto& dst = out.get_ref<Json::array_t&>();
    dst.reserve(a.size());
    for (const Json& e : a) {
      Json child;
      if (!replace_arrays(e, child, blocks, min_length)) return false;
      dst.push_back(std::move(child));
    }
    return true;
  }
  out = v;
  return true;
}

[[noreturn]] void malformed(const std::string& why) { throw std::runtime_error("Malformed packed reply: " + why); }

void restore_arrays(Json& v, std::string_view blocks) {
  if (v.is_object()) {
    auto it = v.find(kKey);
    if (it != v.end()) {
      const Json& ref = *it;
      if (v.size() != 1 || !ref.is_array() || ref.size() != 2 || !ref[0].is_number_unsigned() ||
          !ref[1].is_number_unsigned()) {
        malformed("bad placeholder");
      }
      const std::uint64_t offset = ref[0].get<std::uint64_t>();
      const std::uint64_t count = ref[1].get<std::uint64_t>();
      // Checking the offset first keeps the subtraction from wrapping, and dividing the remainder
      // avoids an overflow in count times 8. With 8192 bytes of blocks, offset 8184 allows a count
      // of 1 at most.
      if (offset % sizeof(double) != 0 || offset > blocks.size() || count > (blocks.size() - offset) / sizeof(double)) {
        malformed("block outside the data");
      }
      Json a = Json::array();
      auto& arr = a.get_ref<Json::array_t&>();
      arr.reserve(count);
      for (std::uint64_t i = 0; i < count; ++i) {
        double d;
        // Copied bytewise because the view may start at an address not aligned for a double.
        std::memcpy(&d, blocks.data() + offset + i * sizeof(double), sizeof d);
        arr.emplace_back(d);
      }
      v = std::move(a);
      return;
    }
    for (auto it = v.begin(); it != v.end(); ++it) restore_arrays(*it, blocks);
  } else if (v.is_array()) {
    for (Json& e : v) restore_arrays(e, blocks);
  }
}

}  // namespace

std::optional<std::string> pack_reply(const Json& envelope, std::size_t min_length) {
  std::vector<double> blocks;
  Json text_form;
  if (!replace_arrays(envelope, text_form, blocks, min_length) || blocks.empty()) return std::nullopt;
  const std::string text = dump_json(text_form);
  if (text.size() > UINT32_MAX) return std::nullopt;
  const std::size_t head = kMagic.size() + 4 + text.size();
  // A text of 10 bytes makes head 18, so 6 zero bytes follow and the blocks start at 24.
  const std::size_t pad = (8 - head % 8) % 8;
  std::string out;
  out.reserve(head + pad + blocks.size() * sizeof(double));
  out.append(kMagic);
  const auto n = static_cast<std::uint32_t>(text.size());
  out.append(reinterpret_cast<const char*>(&n), 4);
  out.append(text);
  out.append(pad, '\0');
  out.append(reinterpret_cast<const char*>(blocks.data()), blocks.size() * sizeof(double));
  return out;
}

Json unpack_reply(std::string_view bytes) {
  if (bytes.size() < 8 || bytes.substr(0, 4) != kMagic) malformed("no header");
  std::uint32_t n;
  std::memcpy(&n, bytes.data() + 4, 4);
  if (n > bytes.size() - 8) malformed("text longer than the reply");
  Json v = parse_json(bytes.substr(8, n));
  const std::size_t head = 8 + n;
  const std::size_t start = head + (8 - head % 8) % 8;
  // A text ending at byte 18 needs a reply of at least 24 bytes; without this check substr would
  // throw its own out_of_range.
  if (start > bytes.size()) malformed("padding outside the reply");
  restore_arrays(v, bytes.substr(start));
  return v;
}

}  // namespace qv
