#include "app/session/reply_cache.hpp"

#include <atomic>
#include <future>
#include <list>
#include <unordered_map>

#include "app/session/file_cache.hpp"
#include "core/sync.hpp"

namespace qv {

namespace {

struct Entry {
  std::string key, path;
  std::weak_ptr<const FcsFile> source;
  std::shared_ptr<const Json> reply;  // copied out of the lock
  std::size_t bytes = 0;
};

// An answer being computed: null when the computation failed.
using Pending = std::shared_future<std::shared_ptr<const Json>>;
struct InFlight {
  std::weak_ptr<const FcsFile> source;
  Pending answer;
};

struct ReplyTable {
  std::list<Entry> order;  // least recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index;
  std::unordered_multimap<std::string, InFlight> computing;
  std::size_t bytes = 0, limit = kReplyCacheLimit;

  void erase(std::list<Entry>::iterator it) {
    bytes -= it->bytes;
    index.erase(it->key);
    order.erase(it);
  }
  void trim() {
    while (bytes > limit && !order.empty()) erase(order.begin());
  }
  void remove_path(const std::string& path) {
    for (auto it = order.begin(); it != order.end();) {
      auto next = std::next(it);
      if (it->path == path) erase(it);
      it = next;
    }
  }
};

Guarded<ReplyTable>& table() {
  static Guarded<ReplyTable> t;
  return t;
}
std::atomic<std::size_t> g_hits{0}, g_computed{0};

const bool g_listening = [] {
  add_file_drop_listener([](const std::string& path) {
    try {
      table().with([&](ReplyTable& t) { t.remove_path(path); });
    } catch (const PoisonError&) {
    }
  });
  return true;
}();

// What a value takes in memory, about: its own slot, then what it owns.
std::size_t json_bytes(const Json& v) {
  std::size_t n = sizeof(Json);
  if (v.is_string()) return n + v.get_ref<const std::string&>().capacity();
  if (v.is_array()) {
    const auto& a = v.get_ref<const Json::array_t&>();
    n += (a.capacity() - a.size()) * sizeof(Json);
    for (const auto& e : a) n += e.is_primitive() && !e.is_string() ? sizeof(Json) : json_bytes(e);
    return n;
  }
  if (v.is_object())
    for (auto it = v.begin(); it != v.end(); ++it) n += 64 + it.key().size() + json_bytes(it.value());
  return n;
}

std::size_t entry_bytes(const ReplyKey& key, const Json& reply) {
  return 2 * key.str().size() + json_bytes(reply) + 128;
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
          key_ += boolean_operation_name(s.operation);
          key_ += '(';
          for (const auto& o : s.operands) write_gate(o);
        } else {
          cacheable_ = false;  // a label set's codes can change under its identifier
          key_ += "label(";
        }
      },
      g.value);
  key_ += ')';
}

ReplyKey& ReplyKey::gate(const GateSpec* g) {
  if (g)
    write_gate(*g);
  else
    key_ += "none";
  key_ += '\n';
  return *this;
}

ReplyKey& ReplyKey::spillover(const std::optional<SpilloverArgs>& s) {
  // The compensated cache's key names the matrix by its exact value bits.
  key_ += s ? compensated_cache_key("", *s) : std::string("|raw");
  key_ += '\n';
  return *this;
}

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

ReplyKey& ReplyKey::number(const std::optional<std::uint64_t>& v) {
  if (v) return number(*v);
  key_ += "none\n";
  return *this;
}

Json cached_reply(const ReplyKey& key, const std::shared_ptr<const FcsFile>& file,
                  const std::function<Json()>& compute) {
  auto run = [&] {
    ++g_computed;
    return compute();
  };
  if (!key.cacheable() || !file) return run();

  // A kept answer, one being computed, or the promise to compute it here.
  std::shared_ptr<const Json> kept;
  std::optional<Pending> wait;
  std::promise<std::shared_ptr<const Json>> mine;
  try {
    table().with([&](ReplyTable& t) {
      if (auto it = t.index.find(key.str()); it != t.index.end()) {
        if (same_file_load(it->second->source, file)) {
          t.order.splice(t.order.end(), t.order, it->second);
          kept = it->second->reply;
          return;
        }
        t.erase(it->second);  // another load of the path: never used again
      }
      auto [b, e] = t.computing.equal_range(key.str());
      for (auto it = b; it != e; ++it)
        if (same_file_load(it->second.source, file)) {
          wait = it->second.answer;
          return;
        }
      t.computing.emplace(key.str(), InFlight{file, mine.get_future().share()});
    });
  } catch (const PoisonError&) {
    return run();
  }
  if (kept) {
    ++g_hits;
    return *kept;
  }
  if (wait) {
    if (std::shared_ptr<const Json> answer = wait->get()) {
      ++g_hits;
      return *answer;
    }
    return run();
  }

  // Ours to compute; the in-flight mark goes whatever happens.
  auto finish = [&](std::shared_ptr<const Json> reply) {
    const std::size_t bytes = reply ? entry_bytes(key, *reply) : 0;
    try {
      table().with([&](ReplyTable& t) {
        auto [b, e] = t.computing.equal_range(key.str());
        for (auto it = b; it != e; ++it)
          if (same_file_load(it->second.source, file)) {
            t.computing.erase(it);
            break;
          }
        if (!reply || bytes > t.limit / 8) return;
        if (auto it = t.index.find(key.str()); it != t.index.end()) t.erase(it->second);
        t.order.push_back(Entry{key.str(), key.path(), file, reply, bytes});
        t.index.emplace(key.str(), std::prev(t.order.end()));
        t.bytes += bytes;
        t.trim();
      });
    } catch (const PoisonError&) {
    }
    mine.set_value(std::move(reply));
  };
  std::shared_ptr<const Json> reply;
  try {
    reply = std::make_shared<const Json>(run());
  } catch (...) {
    finish(nullptr);
    throw;
  }
  finish(reply);
  return *reply;
}

void set_reply_cache_limit(std::size_t bytes) {
  table().with([&](ReplyTable& t) {
    t.limit = bytes;
    t.trim();
  });
}

void clear_reply_cache() {
  table().with([](ReplyTable& t) {
    t.order.clear();
    t.index.clear();
    t.bytes = 0;
  });
}

std::size_t reply_cache_bytes() {
  return table().with([](ReplyTable& t) { return t.bytes; });
}

std::size_t reply_cache_size() {
  return table().with([](ReplyTable& t) { return t.order.size(); });
}

std::size_t reply_cache_hits() { return g_hits.load(); }

std::size_t reply_cache_computations() { return g_computed.load(); }

}  // namespace qv
