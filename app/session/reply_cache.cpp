/*
 * Builds exact text keys for data commands and keeps their JSON replies in one table under a byte
 * limit. A command creates a ReplyKey, appends its gates, matrix, texts and numbers in a fixed
 * order, then passes the key to cached_reply with the function that computes the answer. A label
 * gate anywhere in the key turns caching off for the whole request.
 */
#include "app/session/reply_cache.hpp"

#include <atomic>

#include "app/session/load_keyed_table.hpp"

namespace qv {

namespace {

LoadKeyedTable<Json>& table() {
  static LoadKeyedTable<Json>& t = LoadKeyedTable<Json>::make(kReplyCacheLimit);
  return t;
}
std::atomic<std::size_t> g_hits{0}, g_computed{0};

// What a value takes in memory, about: its own slot, then what it owns.
std::size_t json_bytes(const Json& v) {
  // An array of three numbers with room for four counts as five slots: its own, one spare and
  // three elements. Strings and nested values add what they own through the recursion.
  std::size_t n = sizeof(Json);
  if (v.is_string()) return n + v.get_ref<const std::string&>().capacity();
  if (v.is_array()) {
    const auto& a = v.get_ref<const Json::array_t&>();
    n += (a.capacity() - a.size()) * sizeof(Json);
    for (const auto& e : a) n += e.is_primitive() && !e.is_string() ? sizeof(Json) : json_bytes(e);
    return n;
  }
  // The 64 stands for the bookkeeping of one object entry, on top of its key text and value.
  if (v.is_object())
    for (auto it = v.begin(); it != v.end(); ++it) n += 64 + it.key().size() + json_bytes(it.value());
  return n;
}

}  // namespace

ReplyKey::ReplyKey(const std::string& command, const std::string& path) : path_(path) {
  key_ = command;
  key_ += '\n';
  key_ += path;
  key_ += '\n';
}

// Every coordinate in shortest round-trip form, which tells -0 from 0 and
// the non-finite values apart, so equal keys mean equal gates bit for bit.
void ReplyKey::write_gate(const GateSpec& g) {
  auto d = [&](double v) {
    key_ += format_double(v);
    key_ += ',';
  };
  auto u = [&](std::uint64_t v) {
    key_ += std::to_string(v);
    key_ += ',';
  };
  std::visit(
      [&](const auto& s) {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, GateSpec::Rectangle>) {
          key_ += "rect(";
          u(s.x_param_index);
          u(s.y_param_index);
          for (double v : {s.x_min, s.x_max, s.y_min, s.y_max}) d(v);
        } else if constexpr (std::is_same_v<T, GateSpec::Polygon>) {
          key_ += "poly(";
          u(s.x_param_index);
          u(s.y_param_index);
          for (const auto& [x, y] : s.vertices) {
            d(x);
            d(y);
          }
        } else if constexpr (std::is_same_v<T, GateSpec::Ellipse>) {
          key_ += "ellipse(";
          u(s.x_param_index);
          u(s.y_param_index);
          for (double v : {s.center_x, s.center_y, s.radius_x, s.radius_y, s.rotation}) d(v);
        } else if constexpr (std::is_same_v<T, GateSpec::Range>) {
          key_ += "range(";
          u(s.param_index);
          d(s.min);
          d(s.max);
        } else if constexpr (std::is_same_v<T, GateSpec::Quadrant>) {
          key_ += "quadrant(";
          u(s.x_param_index);
          u(s.y_param_index);
          d(s.center_x);
          d(s.center_y);
          u(s.quadrant_index);
        } else if constexpr (std::is_same_v<T, GateSpec::Boolean>) {
          // Each operand closes its own parenthesis, so nested booleans with different grouping
          // give different text.
          key_ += boolean_operation_name(s.operation);
          key_ += '(';
          for (const auto& o : s.operands) write_gate(o);
        } else {
          cacheable_ = false;  // a label set's codes can change under its identifier
          // The identifier is left out, so two label gates write the same text; this is sound only
          // because cached_reply never looks up a key whose `cacheable_` is false.
          key_ += "label(";
        }
      },
      g.value);
  key_ += ')';
}

// The parts carry no names, only their place, so a command must append them in the same order each
// time and write "none" for an absent gate rather than skip it.
ReplyKey& ReplyKey::gate(const GateSpec* g) {
  if (g)
    write_gate(*g);
  else
    key_ += "none";
  key_ += '\n';
  return *this;
}

// A matrix that is present but empty still goes through compensated_cache_key; "|raw" is written
// only when no matrix was given.
ReplyKey& ReplyKey::spillover(const std::optional<SpilloverArgs>& s) {
  // The compensated cache's key names the matrix by its exact value bits.
  key_ += s ? compensated_cache_key("", *s) : std::string("|raw");
  key_ += '\n';
  return *this;
}

// The length goes first because the text may itself hold newlines: "a\nb" is written as "3:a\nb"
// and cannot be taken for two parts.
ReplyKey& ReplyKey::text(const std::string& s) {
  key_ += std::to_string(s.size());
  key_ += ':';
  key_ += s;
  key_ += '\n';
  return *this;
}

ReplyKey& ReplyKey::number(std::uint64_t v) {
  key_ += std::to_string(v);
  key_ += '\n';
  return *this;
}

// An absent number writes "none", which keeps it apart from a given 0.
ReplyKey& ReplyKey::number(const std::optional<std::uint64_t>& v) {
  if (v) return number(*v);
  key_ += "none\n";
  return *this;
}

Json cached_reply(const ReplyKey& key, const std::shared_ptr<const FcsFile>& file,
                  const std::function<Json()>& compute) {
  // Counts each real computation, including those that bypass the table.
  auto run = [&] {
    ++g_computed;
    return compute();
  };
  if (!key.cacheable() || !file) return run();
  auto answer = table().get(
      key.str(), key.path(), file, [&] { return std::make_shared<const Json>(run()); }, json_bytes);
  // `computed` is false when the table supplied the answer; requests that bypass the table return
  // earlier and are never hits.
  if (!answer.computed) ++g_hits;
  return *answer.value;
}

void set_reply_cache_limit(std::size_t bytes) { table().set_limit(bytes); }

void clear_reply_cache() { table().clear(); }

std::size_t reply_cache_bytes() { return table().bytes(); }

std::size_t reply_cache_size() { return table().size(); }

std::size_t reply_cache_hits() { return g_hits.load(); }

std::size_t reply_cache_computations() { return g_computed.load(); }

}  // namespace qv
