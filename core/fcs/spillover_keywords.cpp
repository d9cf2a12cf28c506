// The file's own spillover matrix from $SPILLOVER / $SPILL / SPILL, and the
// judgement of the legacy $COMP keyword.
#include <cmath>
#include <variant>

#include "core/fcs/parameter_index.hpp"
#include "core/fcs/reader.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

namespace ft = fcs_text;

namespace {

// Nothing (the keyword means no matrix), a matrix, or a problem.
using Reading = std::variant<std::monostate, FileSpillover, SpilloverProblem>;

SpilloverProblem problem(SpilloverProblem::Kind k) {
  SpilloverProblem p;
  p.kind = k;
  return p;
}

// A value is a count n, then n channel names, then n * n numbers, so "2,A,B,1,0.1,0,1" has 1 + 2 +
// 4 = 7 entries. Count, length, numbers and names are checked in that order, and the first failure
// is the problem reported.
Reading read_one(const std::string& value, const std::vector<FcsParameter>& params, const ParameterIndex& names) {
  std::vector<std::string_view> parts;
  for (auto p : ft::split(value, ',')) parts.push_back(ft::trim(p));
  // split returns at least one part, so parts[0] exists even for an empty value.
  if (parts.size() == 1 && (parts[0].empty() || parts[0] == "0")) return std::monostate{};
  auto n = ft::parse_whole(parts[0]);
  if (!n) {
    auto p = problem(SpilloverProblem::Kind::BadChannelCount);
    p.value = std::string(parts[0]);
    return p;
  }
  // 1 + n + n^2, saturating.
  std::uint64_t expected = UINT64_MAX;
  // Below this bound the square fits in 64 bits. A larger n leaves expected at UINT64_MAX, which
  // the number of parts cannot reach, so it ends as WrongEntryCount.
  if (*n < (1ull << 32) - 1) {
    const std::uint64_t sq = *n * *n;
    if (sq <= UINT64_MAX - 1 - *n) expected = 1 + *n + sq;
  }
  if (parts.size() != expected) {
    auto p = problem(SpilloverProblem::Kind::WrongEntryCount);
    p.n = *n;
    p.expected = expected;
    p.actual = parts.size();
    return p;
  }
  // From here k * k is less than the number of entries really present, so a huge count in a short
  // value never reaches reserve.
  const std::size_t k = static_cast<std::size_t>(*n);
  FileSpillover s;
  s.values.reserve(k * k);
  for (std::size_t i = 1 + k; i < parts.size(); ++i) {
    auto v = ft::parse_float(parts[i]);
    // parse_float accepts the words for infinity and not-a-number, hence the separate finite test.
    if (!v || !std::isfinite(*v)) {
      auto p = problem(SpilloverProblem::Kind::NonNumeric);
      p.value = std::string(parts[i]);
      return p;
    }
    s.values.push_back(*v);
  }
  std::vector<bool> used(params.size(), false);
  for (std::size_t i = 1; i <= k; ++i) {
    const std::string name(parts[i]);
    const FcsParameter* hit = names.find(name);
    if (!hit) {
      auto p = problem(SpilloverProblem::Kind::UnknownChannel);
      p.channel = name;
      return p;
    }
    // Marked by parameter, not by text: a short name and a long name that find the same parameter
    // count as a duplicate. The index must be below params.size().
    if (used[hit->index]) {
      auto p = problem(SpilloverProblem::Kind::DuplicateChannel);
      p.channel = name;
      return p;
    }
    used[hit->index] = true;
    s.channels.push_back(name);
  }
  return s;
}

// A $COMP that changes nothing (absent, 0, or a table with zero off-diagonal).
bool comp_harmless(const std::string& value) {
  // Whatever cannot be read as a table counts as not harmless, so it leads to a warning.
  std::vector<std::string_view> parts;
  for (auto p : ft::split(value, ',')) parts.push_back(ft::trim(p));
  if (parts.size() == 1 && (parts[0].empty() || parts[0] == "0")) return true;
  auto n = ft::parse_whole(parts[0]);
  if (!n || *n >= (1ull << 31)) return false;
  const std::uint64_t sq = *n * *n;
  // The table may come with or without channel names: for n = 2, 7 or 5 entries. Counting back
  // from the end finds the first number in both, at 3 or 1.
  if (parts.size() != 1 + sq && parts.size() != 1 + *n + sq) return false;
  const std::size_t k = static_cast<std::size_t>(*n);
  const std::size_t first = parts.size() - k * k;
  for (std::size_t i = 0; i < k * k; ++i) {
    // Diagonal cells, such as 0 and 3 when k is 2, may hold anything.
    if (i / k == i % k) continue;
    auto v = ft::parse_float(parts[first + i]);
    if (!v || *v != 0.0) return false;
  }
  return true;
}

}  // namespace

SpilloverReading read_spillover_keywords(const KeywordMap& keywords, const std::vector<FcsParameter>& params) {
  SpilloverReading out;
  std::vector<std::pair<std::string, SpilloverProblem>> problems;
  std::optional<std::string> used;
  const ParameterIndex names(params);
  // Listed by preference: the first keyword that yields a matrix ends the search, and those after
  // it are not looked at.
  for (const char* key : {"$SPILLOVER", "$SPILL", "SPILL"}) {
    auto it = keywords.find(key);
    if (it == keywords.end()) continue;
    Reading r = read_one(it->second, params, names);
    if (auto* p = std::get_if<SpilloverProblem>(&r)) {
      problems.emplace_back(key, std::move(*p));
    } else if (auto* s = std::get_if<FileSpillover>(&r)) {
      out.spillover = std::move(*s);
      used = key;
      break;
    }
  }
  // Built after the search because used_instead is known only then: a bad $SPILLOVER followed by a
  // good $SPILL gives one warning naming $SPILL.
  for (auto& [key, p] : problems) {
    FcsWarning w;
    w.kind = FcsWarning::Kind::SpilloverUnreadable;
    w.keyword = key;
    w.problem = std::move(p);
    w.used_instead = used;
    out.warnings.push_back(std::move(w));
  }
  if (!out.spillover) {
    auto it = keywords.find("$COMP");
    if (it != keywords.end() && !comp_harmless(it->second)) {
      FcsWarning w;
      w.kind = FcsWarning::Kind::LegacyCompUnsupported;
      out.warnings.push_back(std::move(w));
    }
  }
  return out;
}

}  // namespace qv
