/*
 * Turns an FcsSpec into the bytes of an FCS file. build() encodes the events, collects the
 * keywords, rewrites the TEXT segment until the offsets inside it match its own length, then joins
 * HEADER, TEXT, gap, data and trailer. The same pass fills the layout, so make_fcs and fcs_layout
 * each run build() in full and agree for equal specs. Offsets overridden in the spec are only
 * printed; the layout reports the real positions.
 */
#include "tests/support/fcs_writer.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "core/json.hpp"

namespace qv::test {

namespace {

// Gives 0 for ASCII and for unknown letters. encode_data still writes one byte per value for an
// unknown letter.
int default_bits(char datatype) {
  switch (datatype) {
    case 'F':
    case 'f': return 32;
    case 'D':
    case 'd': return 64;
    case 'I':
    case 'i': return 16;
    default: return 0;
  }
}

// With nbytes 2, 0x0102 becomes 01 02 in big-endian order (shifts 8, 0) and 02 01 in
// little-endian. nbytes must not exceed 8, since shifting a 64-bit value by 64 or more is
// undefined.
void put_bytes(std::string& out, std::uint64_t v, int nbytes, bool big) {
  for (int i = 0; i < nbytes; ++i) {
    int shift = big ? 8 * (nbytes - 1 - i) : 8 * i;
    out.push_back(static_cast<char>((v >> shift) & 0xff));
  }
}

std::string encode_data(const FcsSpec& s) {
  // Raw bytes bypass the encoder, yet $TOT and $PAR still count the events and params.
  if (s.raw_data) return *s.raw_data;
  std::string out;
  const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(s.datatype)));
  if (t == 'A') {
    bool first = true;
    for (const auto& ev : s.events)
      for (double v : ev) {
        // The flag outlives each event, so the separator also stands between the last value of one
        // event and the first of the next.
        if (!first) out += s.ascii_separator;
        first = false;
        out += format_double(v);
      }
    return out;
  }
  for (const auto& ev : s.events) {
    for (std::size_t p = 0; p < ev.size(); ++p) {
      const double v = ev[p];
      int bits = p < s.params.size() && s.params[p].bits ? s.params[p].bits : default_bits(t);
      if (t == 'F') {
        put_bytes(out, std::bit_cast<std::uint32_t>(static_cast<float>(v)), 4, s.big_endian);
      } else if (t == 'D') {
        put_bytes(out, std::bit_cast<std::uint64_t>(v), 8, s.big_endian);
      } else {
        // Rounds up to whole bytes: 12 bits take (12 + 7) / 8 = 2. Above 64 bits the value fills 8
        // bytes and zero bytes follow it, in either byte order.
        int nbytes = std::max(1, (bits + 7) / 8);
        put_bytes(out, static_cast<std::uint64_t>(v), std::min(nbytes, 8), s.big_endian);
        for (int i = 8; i < nbytes; ++i) out.push_back('\0');
      }
    }
  }
  return out;
}

std::string field8(const std::string& text) {
  if (text.size() >= 8) return text.substr(0, 8);
  return std::string(8 - text.size(), ' ') + text;
}

std::string header_offset(std::uint64_t v) {
  // The HEADER holds at most 8 digits; larger offsets are given as 0.
  return v > 99999999 ? field8("0") : field8(std::to_string(v));
}

bool omitted(const FcsSpec& s, const std::string& key) {
  return std::find(s.omit.begin(), s.omit.end(), key) != s.omit.end();
}

// A doubled delimiter stands for a literal one inside a key or value: with '/', a/b becomes a//b.
std::string escape(const std::string& v, char delim) {
  std::string out;
  for (char c : v) {
    out.push_back(c);
    if (c == delim) out.push_back(delim);
  }
  return out;
}

struct Built {
  std::string bytes;
  FcsLayout layout;
};

Built build(const FcsSpec& s) {
  const std::string data = encode_data(s);
  const bool v2 = s.version.find("2.0") != std::string::npos;
  const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(s.datatype)));
  std::vector<std::pair<std::string, std::string>> kw;
  auto add = [&](const std::string& k, const std::string& v) {
    if (!omitted(s, k)) kw.emplace_back(k, v);
  };
  add("$BYTEORD", s.big_endian ? "4,3,2,1" : "1,2,3,4");
  add("$DATATYPE", std::string(1, s.datatype));
  add("$MODE", "L");
  add("$NEXTDATA", "0");
  add("$PAR", std::to_string(s.params.size()));
  add("$TOT", std::to_string(s.events.size()));
  for (std::size_t i = 0; i < s.params.size(); ++i) {
    const auto& p = s.params[i];
    const std::string n = std::to_string(i + 1);
    if (!p.name.empty()) add("$P" + n + "N", p.name);
    if (p.long_name) add("$P" + n + "S", *p.long_name);
    int bits = p.bits ? p.bits : default_bits(t);
    add("$P" + n + "B", t == 'A' && !p.bits ? "*" : std::to_string(bits));
    add("$P" + n + "E", p.amp.value_or("0,0"));
    add("$P" + n + "R", p.range.value_or("262144"));
  }
  // Extra keywords replace standard ones of the same name.
  for (const auto& extra : s.keywords) {
    const std::string& k = extra.first;
    // The search also covers extras already added, so a repeated key keeps its last value. It does
    // not consult omit, so an omitted standard keyword can come back here.
    auto it = std::find_if(kw.begin(), kw.end(), [&](const auto& e) { return e.first == k; });
    if (it != kw.end())
      it->second = extra.second;
    else
      kw.emplace_back(k, extra.second);
  }
  // Version 2.0 gets these keywords only when a text is given for at least one of them, and then
  // the other is written too.
  const bool write_data_kw = s.text_data_offsets && (!v2 || s.text_begindata || s.text_enddata);

  // $BEGINDATA/$ENDDATA change the TEXT length, which moves DATA: settle it.
  std::uint64_t data_start = 0;
  std::string text;
  // Example with 16 data bytes and no gap: offsets 0 and 15 give, say, a 200-byte TEXT, so DATA
  // moves to 258. Writing 258 and 273 adds 3 digits and moves it to 261; 261 and 276 keep the
  // length, so the loop stops.
  for (int round = 0; round < 8; ++round) {
    // Without the empty case, 0 + 0 - 1 would wrap to a 20-digit number in the first round.
    const std::uint64_t data_end = data.empty() ? data_start : data_start + data.size() - 1;
    std::string body;
    body.push_back(s.delimiter);
    auto emit = [&](const std::string& k, const std::string& v) {
      body += escape(k, s.delimiter);
      body.push_back(s.delimiter);
      body += escape(v, s.delimiter);
      body.push_back(s.delimiter);
    };
    if (write_data_kw) {
      if (!omitted(s, "$BEGINDATA")) emit("$BEGINDATA", s.text_begindata.value_or(std::to_string(data_start)));
      if (!omitted(s, "$ENDDATA")) emit("$ENDDATA", s.text_enddata.value_or(std::to_string(data_end)));
      if (!v2) {
        if (!omitted(s, "$BEGINANALYSIS")) emit("$BEGINANALYSIS", "0");
        if (!omitted(s, "$ENDANALYSIS")) emit("$ENDANALYSIS", "0");
        if (!omitted(s, "$BEGINSTEXT")) emit("$BEGINSTEXT", "0");
        if (!omitted(s, "$ENDSTEXT")) emit("$ENDSTEXT", "0");
      }
    }
    for (const auto& [k, v] : kw) emit(k, v);
    body += s.text_padding;
    const std::uint64_t next = 58 + body.size() + s.gap.size();
    text = std::move(body);
    if (next == data_start) break;
    data_start = next;
  }
  FcsLayout L;
  // 58 is the HEADER size: 6 version bytes, 4 spaces and six 8-byte fields.
  L.text_start = 58;
  L.text_end = 58 + text.size() - 1;
  L.data_start = data_start;
  L.data_end = data.empty() ? data_start : data_start + data.size() - 1;

  std::string out;
  std::string ver = s.version;
  ver.resize(6, ' ');
  out += ver;
  out += "    ";
  out += s.header_text_start ? field8(*s.header_text_start) : header_offset(L.text_start);
  out += s.header_text_end ? field8(*s.header_text_end) : header_offset(L.text_end);
  out += s.header_data_start ? field8(*s.header_data_start) : header_offset(L.data_start);
  out += s.header_data_end ? field8(*s.header_data_end) : header_offset(L.data_end);
  out += field8("0") + field8("0");
  out += text;
  out += s.gap;
  out += data;
  out += s.trailer;
  if (s.truncate_to && *s.truncate_to < out.size()) out.resize(*s.truncate_to);
  // Measured after the cut and before out is moved away; the segment offsets still describe the
  // uncut file.
  L.file_size = out.size();
  return {std::move(out), L};
}

}  // namespace

std::string make_fcs(const FcsSpec& spec) { return build(spec).bytes; }

FcsLayout fcs_layout(const FcsSpec& spec) { return build(spec).layout; }

std::filesystem::path write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path.string());
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path.string());
  return path;
}

std::filesystem::path write_fcs(const std::filesystem::path& path, const FcsSpec& spec) {
  return write_bytes(path, make_fcs(spec));
}

}  // namespace qv::test
