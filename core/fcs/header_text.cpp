// HEADER and TEXT segment: offsets, the two readings of the keyword list and
// their scoring, required keywords and parameter records.
#include <atomic>
#include <algorithm>
#include <string>
#include <string_view>

#include "core/fcs/reader.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

namespace ft = fcs_text;

namespace {

// A view of the same bytes, not a copy: it is valid as long as they are, and positions in it equal
// byte offsets.
std::string_view as_text(std::span<const std::uint8_t> b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// One 8-byte HEADER offset field; nothing when it does not read.
std::optional<std::uint64_t> offset_field(std::string_view f, std::string* error) {
  if (!ft::valid_utf8(f)) {
    if (error) *error = "Invalid offset encoding";
    return std::nullopt;
  }
  std::string_view t = ft::trim(f);
  // A blank field counts as 0, since all_of holds for an empty range; so does a field of zeros.
  if (std::all_of(t.begin(), t.end(), [](char c) { return c == ' ' || c == '0'; })) return 0;
  if (auto v = ft::parse_whole(t)) return v;
  if (error) *error = "Invalid offset value: '" + std::string(t) + "'";
  return std::nullopt;
}

}  // namespace

// The version takes bytes 0 to 5, and six offset fields of 8 bytes follow from byte 10, ending at
// byte 58. The size check at the top is what lets the substr calls below cut full fields.
FcsHeader parse_header(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFcsHeaderSize)
    throw CoreError::fcs_parse("File is " + std::to_string(bytes.size()) +
                               " bytes, shorter than the 58-byte FCS HEADER: not an FCS file, or truncated");
  const std::string_view all = as_text(bytes);
  const std::string_view ver = all.substr(0, 6);
  if (!ft::valid_utf8(ver)) throw CoreError::fcs_parse("Invalid version string encoding");
  FcsHeader h;
  const std::string_view tv = ft::trim(ver);
  if (tv == "FCS2.0")
    h.version = FcsVersion::Fcs2_0;
  else if (tv == "FCS3.0")
    h.version = FcsVersion::Fcs3_0;
  else if (tv == "FCS3.1")
    h.version = FcsVersion::Fcs3_1;
  else
    throw CoreError::unsupported_version(std::string(ver));
  // The order of the pointers is the order of the fields: index 0 reads at byte 10, index 3 at
  // byte 34.
  std::uint64_t* required[] = {&h.text_start, &h.text_end, &h.data_start, &h.data_end};
  for (int i = 0; i < 4; ++i) {
    std::string err;
    auto v = offset_field(all.substr(10 + 8 * i, 8), &err);
    if (!v) throw CoreError::fcs_parse(err);
    *required[i] = *v;
  }
  // The ANALYSIS offsets are optional. A field that is zero or unreadable leaves its member absent
  // instead of stopping the parse, and each of the two is judged alone.
  for (int i = 0; i < 2; ++i) {
    auto v = offset_field(all.substr(42 + 8 * i, 8), nullptr);
    if (v && *v != 0) (i == 0 ? h.analysis_start : h.analysis_end) = v;
  }
  return h;
}

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Moves the strings out of the tokens. A last token without a partner is dropped, which also
// removes the empty one left after a closing delimiter.
Pairs pair_up(std::vector<std::string>& tokens) {
  Pairs out;
  for (std::size_t i = 0; i + 1 < tokens.size(); i += 2)
    out.emplace_back(std::move(tokens[i]), std::move(tokens[i + 1]));
  return out;
}

// Reads a doubled delimiter as one literal delimiter. With '/' the body "$A/x//y/$B/z/" gives $A =
// "x/y" and $B = "z".
Pairs escape_reading(std::string_view body, char d) {
  std::vector<std::string> tokens;
  std::string cur;
  for (std::size_t i = 0; i < body.size();) {
    if (body[i] != d) {
      cur.push_back(body[i++]);
      continue;
    }
    std::size_t k = 0;
    while (i < body.size() && body[i] == d) ++k, ++i;
    // An even run is all literals, so the token goes on: four delimiters add two. An odd run holds
    // one real boundary, and the rest are pairs.
    if (k % 2 == 0) {
      cur.append(k / 2, d);
    } else {
      // For a run of three, lit is 1. An odd token count means that a keyword is already stored
      // and a value is being read, so "x///" ends that value as "x/".
      const std::size_t lit = (k - 1) / 2;
      if (tokens.size() % 2 == 1) {  // a value ends
        cur.append(lit, d);
        tokens.push_back(std::move(cur));
        cur.clear();
      } else {  // a keyword ends; the literal delimiters begin its value
        tokens.push_back(std::move(cur));
        cur.assign(lit, d);
      }
    }
  }
  // The last token has no delimiter after it to push it, so it is stored here.
  tokens.push_back(std::move(cur));
  return pair_up(tokens);
}

// Takes each delimiter as a boundary and none as a literal, the rival reading for writers that
// leave values empty without escaping.
Pairs split_reading(std::string_view body, char d) {
  std::vector<std::string> tokens;
  for (auto t : ft::split(body, d)) tokens.emplace_back(t);
  return pair_up(tokens);
}

// Keys are trimmed before they are upper-cased, and pairs with an empty key are skipped. When a
// keyword occurs twice, the later value wins.
KeywordMap to_map(const Pairs& pairs) {
  KeywordMap m;
  m.reserve(pairs.size());
  for (const auto& [k, v] : pairs) {
    std::string key(ft::trim(ft::lossy_utf8(k)));
    if (key.empty()) continue;
    std::string val(ft::trim(ft::lossy_utf8(v)));
    m.insert_or_assign(fcs_upper(key), std::move(val));
  }
  return m;
}

// Serves the scoring alone, so a missing or unreadable $PAR counts as 0 here; parse_text_segment
// raises the error later.
std::uint64_t par_of(const KeywordMap& m) {
  auto it = m.find("$PAR");
  if (it == m.end()) return 0;
  return ft::parse_whole(it->second).value_or(0);
}

// Counts how many well-known keywords a reading produced. For n_max = 2 the highest score is 8
// fixed ones plus 2 * 5 parameter ones, 18.
std::size_t score(const KeywordMap& m, std::uint64_t n_max) {
  static const char* fixed[] = {"$PAR",  "$TOT",       "$DATATYPE", "$BYTEORD",
                                "$MODE", "$BEGINDATA", "$ENDDATA",  "$NEXTDATA"};
  std::size_t s = 0;
  for (const char* k : fixed) s += m.count(k);
  std::string key;
  for (std::uint64_t n = 1; n <= n_max; ++n) {
    const std::string p = "$P" + std::to_string(n);
    for (char c : {'N', 'S', 'B', 'E', 'R'}) {
      key = p;
      key.push_back(c);
      s += m.count(key);
    }
  }
  return s;
}

// Looks for keywords that seem to be glued together from several tokens. Before FCS 3.1 any
// delimiter inside a keyword is enough. For 3.1 the keyword must also start with '$' or have '$'
// right after the delimiter: "A/B" passes there, "A/$B" does not.
bool suspicious(const Pairs& pairs, char d, FcsVersion v) {
  const std::string d_dollar{d, '$'};
  for (const auto& [raw, _] : pairs) {
    std::string_view k = ft::trim(raw);
    if (v == FcsVersion::Fcs3_1) {
      if ((!k.empty() && k[0] == '$' && k.find(d) != std::string_view::npos) ||
          k.find(d_dollar) != std::string_view::npos)
        return true;
    } else if (k.find(d) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

bool padding_byte(std::uint8_t c) { return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

}  // namespace

// The first byte of the segment defines the delimiter. The text is read both ways when that
// matters, and the reading that yields more known keywords is returned.
KeywordMap split_text_keywords(std::span<const std::uint8_t> text, FcsVersion version) {
  if (text.empty()) throw CoreError::fcs_parse("Empty TEXT segment");
  const char d = static_cast<char>(text[0]);
  std::size_t end = text.size();
  while (end > 1 && text[end - 1] != text[0] && padding_byte(text[end - 1])) --end;
  // Counts the delimiters that close the segment; the loop stops before index 0, so the opening
  // one is not counted.
  std::size_t run = 0;
  for (std::size_t i = end; i > 1 && text[i - 1] == text[0]; --i) ++run;
  // An even closing run would be taken as literals and spoil the last value: "/$A/x//" would give
  // "x/". With one delimiter dropped the run is odd and the value is "x".
  if (run >= 2 && run % 2 == 0) --end;
  const std::string_view body = as_text(text).substr(1, end - 1);

  Pairs esc = escape_reading(body, d);
  const std::string dd{d, d};
  // Without a doubled delimiter every run has length one and both readings agree, so there is
  // nothing to score.
  if (body.find(dd) == std::string_view::npos) return to_map(esc);
  Pairs spl = split_reading(body, d);
  KeywordMap em = to_map(esc), sm = to_map(spl);
  // Both readings are scored over the same parameter count, so the scores compare. The cap keeps a
  // corrupt $PAR from driving the loop in score.
  const std::uint64_t n = std::min<std::uint64_t>(std::max(par_of(em), par_of(sm)), 10000);
  const std::size_t es = score(em, n), ss = score(sm, n);
  // For "$P1S//$P1N/FL1/" the escape reading makes one keyword "$P1S/$P1N", while the split one
  // finds $P1S and $P1N and scores higher. A tie goes to the escape reading unless its keywords
  // look glued.
  if (ss > es || (ss == es && suspicious(esc, d, version))) return sm;
  return em;
}

namespace {

// A missing keyword and an unusable value raise different errors. The max bound is what lets the
// caller narrow $TOT to 32 bits without loss.
std::uint64_t required_whole(const KeywordMap& m, const char* key, std::uint64_t max) {
  auto it = m.find(key);
  if (it == m.end()) throw CoreError::missing_keyword(key);
  auto v = ft::parse_whole(it->second);
  if (!v || *v > max) throw CoreError::invalid_keyword(key, it->second);
  return *v;
}

// Missing, unreadable and zero all come back as nullopt: no offset given in TEXT.
std::optional<std::uint64_t> data_offset(const KeywordMap& m, const char* key) {
  auto it = m.find(key);
  if (it == m.end()) return std::nullopt;
  auto v = ft::parse_whole(it->second);
  if (!v || *v == 0) return std::nullopt;
  return v;
}

FcsByteOrder byte_order(const KeywordMap& m) {
  auto it = m.find("$BYTEORD");
  if (it == m.end()) return FcsByteOrder::LittleEndian;
  const std::string& val = it->second;
  // Throws on each call; the declared return type lets it stand in return statements.
  auto fail = [&]() -> FcsByteOrder {
    throw CoreError::fcs_parse(
        "Unsupported $BYTEORD '" + val +
        "': only little-endian (1,2,\u2026) and big-endian (\u2026,2,1) byte orders are supported");
  };
  std::vector<std::uint64_t> nums;
  for (auto part : ft::split(val, ',')) {
    auto v = ft::parse_whole(ft::trim(part));
    if (!v || *v > UINT32_MAX) return fail();
    nums.push_back(*v);
  }
  const std::size_t n = nums.size();
  // Both orders are tested at once for any width: "1,2,3,4" is little-endian, "4,3,2,1"
  // big-endian, and "3,4,1,2" fails both and throws. A single "1" fits both and is taken as
  // little-endian.
  bool le = true, be = true;
  for (std::size_t i = 0; i < n; ++i) {
    if (nums[i] != i + 1) le = false;
    if (nums[i] != n - i) be = false;
  }
  if (le) return FcsByteOrder::LittleEndian;
  if (be) return FcsByteOrder::BigEndian;
  return fail();
}

FcsMode mode(const KeywordMap& m) {
  auto it = m.find("$MODE");
  if (it == m.end()) return FcsMode::List;
  std::string v(ft::trim(it->second));
  std::string up = v;
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (up == "L") return FcsMode::List;
  if (up == "H") return FcsMode::Histogram;
  if (up == "U") return FcsMode::Uncorrelated;
  throw CoreError::fcs_parse("Unsupported $MODE '" + v + "'");
}

// The first character alone decides, in either case. The empty value is refused first because
// there would be no character to switch on.
FcsDataType data_type(const KeywordMap& m) {
  auto it = m.find("$DATATYPE");
  if (it == m.end()) throw CoreError::missing_keyword("$DATATYPE");
  if (it->second.empty()) throw CoreError::invalid_keyword("$DATATYPE", "");
  const char c = it->second[0];
  switch (c) {
    case 'I':
    case 'i': return FcsDataType::Integer;
    case 'F':
    case 'f': return FcsDataType::Float;
    case 'D':
    case 'd': return FcsDataType::Double;
    case 'A':
    case 'a': return FcsDataType::Ascii;
    default: throw CoreError::unsupported_data_type(c);
  }
}

// Null when the keyword is missing; otherwise a pointer into the map, valid while the entry stays
// there.
const std::string* find(const KeywordMap& m, const std::string& key) {
  auto it = m.find(key);
  return it == m.end() ? nullptr : &it->second;
}

std::optional<std::pair<double, double>> two_numbers(const std::string& v) {
  auto parts = ft::split(v, ',');
  if (parts.size() != 2) return std::nullopt;
  auto a = ft::parse_float(ft::trim(parts[0]));
  auto b = ft::parse_float(ft::trim(parts[1]));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// The required parameter keywords that build_parameters had to replace by
// their defaults, so the analyst learns that a channel's name, width, range
// or scale is not the file's own. $PnN and $PnE became required with FCS
// 3.0: an FCS 2.0 file may leave them out without a word.
std::optional<FcsWarning> defaulted_parameter_keywords(const KeywordMap& m, const std::vector<FcsParameter>& params,
                                                       FcsVersion version) {
  // True for 3.0 and 3.1. The tests below must mirror those in build_parameters, or the warning
  // would name defaults that were not used.
  const bool v3 = version != FcsVersion::Fcs2_0;
  FcsWarning w;
  w.kind = FcsWarning::Kind::ParameterKeywordsDefaulted;
  for (const auto& p : params) {
    const std::size_t n = p.index + 1;
    const std::string pre = "$P" + std::to_string(n);
    auto add = [&](const char* letter, const std::string* value, std::string used) {
      w.defaulted.push_back(DefaultedKeyword{
          n, p.short_name, pre + letter, value ? std::optional<std::string>(*value) : std::nullopt, std::move(used)});
    };
    const std::string* name = find(m, pre + "N");
    if (!name && v3) add("N", nullptr, p.short_name);
    const std::string* b = find(m, pre + "B");
    if (!b) {
      add("B", nullptr, "16");
    } else if (auto v = ft::parse_whole(*b); (!v || *v > 65535) && ft::trim(*b) != "*") {  // "*": delimited ASCII
      add("B", b, "16");
    }
    // A single number such as "4" is no pair, so it is reported and the parameter stays linear.
    const std::string* e = find(m, pre + "E");
    if (!e) {
      if (v3) add("E", nullptr, "0,0");
    } else if (!two_numbers(*e)) {
      add("E", e, "0,0");
    }
    const std::string* r = find(m, pre + "R");
    // A null r makes add record the keyword as missing, a non-null one as unreadable.
    if (!r || !ft::parse_float(*r)) add("R", r, "262144");
  }
  if (w.defaulted.empty()) return std::nullopt;
  return w;
}

}  // namespace

namespace {
// One limit for the whole process. It is atomic because it can be set while other threads parse;
// relaxed order is enough, as no other data depends on it.
std::atomic<std::size_t> g_max_parameters{kDefaultMaxFcsParameters};
}  // namespace

std::size_t max_fcs_parameters() { return g_max_parameters.load(std::memory_order_relaxed); }
void set_max_fcs_parameters(std::size_t n) { g_max_parameters.store(n, std::memory_order_relaxed); }

// Never rejects a bad keyword: the field keeps its default or stays absent. The count must be
// bounded by the caller, since memory for it is reserved at once.
std::vector<FcsParameter> build_parameters(const KeywordMap& m, std::size_t count) {
  std::vector<FcsParameter> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string pre = "$P" + n;
    FcsParameter p;
    p.index = i;
    if (auto s = find(m, pre + "N"))
      p.short_name = *s;
    else
      p.short_name = "P" + n;
    if (auto s = find(m, pre + "S")) p.long_name = *s;
    if (auto s = find(m, pre + "B")) {
      auto v = ft::parse_whole(*s);
      p.bit_width = v && *v <= 65535 ? static_cast<std::uint16_t>(*v) : 16;
    }
    if (auto s = find(m, pre + "R")) {
      if (auto v = ft::parse_float(*s)) p.range = *v;
    }
    if (auto s = find(m, pre + "E")) {
      // Zero decades means linear, so "0,0" sets no amplification. An offset of 0 becomes 1,
      // because as a factor it would turn every value into 0: "4,0" gives 4 decades from 1.
      if (auto pr = two_numbers(*s); pr && pr->first != 0.0)
        p.amplification = Amplification{pr->first, pr->second == 0.0 ? 1.0 : pr->second};
    }
    if (auto s = find(m, pre + "G")) p.gain = ft::parse_float(*s);
    if (auto s = find(m, pre + "V")) p.voltage = ft::parse_float(*s);
    if (auto s = find(m, pre + "D")) p.display = two_numbers(*s);
    out.push_back(std::move(p));
  }
  return out;
}

FcsTextResult parse_text_segment(std::span<const std::uint8_t> text, FcsVersion version) {
  FcsTextResult r;
  r.keywords = split_text_keywords(text, version);
  // Refers to the map inside r, so r.keywords must not be moved or replaced before the last use of
  // m.
  const KeywordMap& m = r.keywords;
  const std::uint64_t par = required_whole(m, "$PAR", UINT64_MAX);
  r.total_events = static_cast<std::uint32_t>(required_whole(m, "$TOT", UINT32_MAX));
  r.data_type = data_type(m);
  r.byte_order = byte_order(m);
  r.mode = mode(m);
  r.begin_data = data_offset(m, "$BEGINDATA");
  r.end_data = data_offset(m, "$ENDDATA");
  // A parameter is described by keywords of several bytes each, so a $PAR
  // beyond the TEXT segment's size is corrupt, not a reason to allocate.
  if (par > text.size())
    throw CoreError::fcs_parse("$PAR " + std::to_string(par) + " is more parameters than a " +
                               std::to_string(text.size()) + "-byte TEXT segment can describe: the file is corrupt");
  // Must come before build_parameters, which reserves room for the full count.
  if (par > max_fcs_parameters())
    throw CoreError::fcs_parse("$PAR " + std::to_string(par) + " is more parameters than a file may have (" +
                               std::to_string(max_fcs_parameters()) + " at most): the file is corrupt");
  r.parameters = build_parameters(m, static_cast<std::size_t>(par));
  // Takes the finished parameter list, so it has to follow build_parameters.
  auto spill = read_spillover_keywords(m, r.parameters);
  r.spillover = std::move(spill.spillover);
  // This assignment replaces the whole list, so the defaults warning can be added only after it.
  r.warnings = std::move(spill.warnings);
  if (auto w = defaulted_parameter_keywords(m, r.parameters, version)) r.warnings.push_back(std::move(*w));
  return r;
}

}  // namespace qv
