// The object type of qv::Json: keys in insertion order (records are written
// in declaration order) with hashed lookup once an object has more than a
// few keys, so building or reading an object of n keys costs O(n), not O(n²).
// Small objects keep the plain scan, which is faster for them.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>
#include <utility>

#include <nlohmann/ordered_map.hpp>

namespace qv {

// Keeps the members in the vector inherited from ordered_map and, above kIndexFrom keys, a hash
// table in slots_ that leads from a key to its position in that vector. Lookups go through
// position, which probes the table or scans; a new member is appended and then reported to added,
// and erasing rebuilds the table. The table must match the vector after a change, so members must
// not be appended, removed or reordered behind these methods. repeated_ stands apart: it lists
// keys noted as given twice and plays no part in lookup.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct JsonObjectMap : nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
  using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;
  using Container = typename Base::Container;
  using key_type = Key;
  using mapped_type = T;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = typename Container::size_type;
  using value_type = typename Container::value_type;
  using key_compare = typename Base::key_compare;

  // Objects with more keys than this are indexed.
  static constexpr std::size_t kIndexFrom = 16;

  JsonObjectMap() noexcept(noexcept(Base())) : Base() {}
  explicit JsonObjectMap(const Allocator& alloc) : Base(alloc) {}
  template <class It>
  JsonObjectMap(It first, It last, const Allocator& alloc = Allocator()) : Base(alloc) {
    // Going through insert keeps the first of equal keys and builds the index as the object grows.
    insert(first, last);
  }
  JsonObjectMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Base(alloc) {
    insert(init.begin(), init.end());
  }

  template <class K>
  iterator find(const K& key) {
    const std::size_t i = position(view(key));
    return i == npos ? Container::end() : Container::begin() + static_cast<std::ptrdiff_t>(i);
  }
  template <class K>
  const_iterator find(const K& key) const {
    const std::size_t i = position(view(key));
    return i == npos ? Container::end() : Container::begin() + static_cast<std::ptrdiff_t>(i);
  }
  template <class K>
  size_type count(const K& key) const {
    return position(view(key)) == npos ? 0 : 1;
  }

  template <class K>
  std::pair<iterator, bool> emplace(K&& key, T&& t) {
    // The key is looked up while it is still whole, since the forward below may move it.
    const std::size_t i = position(view(key));
    // t has not been moved from at this point, so after a false result the caller may still use
    // it. The fast parser's convert relies on this to store the later value of a repeated key.
    if (i != npos) return {Container::begin() + static_cast<std::ptrdiff_t>(i), false};
    // This may reallocate the vector, which invalidates iterators and references to the other
    // members.
    Container::emplace_back(std::forward<K>(key), std::forward<T>(t));
    added();
    return {std::prev(Container::end()), true};
  }

  template <class K>
  T& operator[](K&& key) {
    // A missing key is inserted with a default T; the const overload below throws
    // std::out_of_range instead.
    return emplace(std::forward<K>(key), T{}).first->second;
  }
  template <class K>
  const T& operator[](K&& key) const {
    return at(std::forward<K>(key));
  }

  template <class K>
  T& at(const K& key) {
    auto it = find(key);
    if (it == Container::end()) throw std::out_of_range("key not found");
    return it->second;
  }
  template <class K>
  const T& at(const K& key) const {
    auto it = find(key);
    if (it == Container::end()) throw std::out_of_range("key not found");
    return it->second;
  }

  // The constraint keeps an iterator from being taken for a key.
  template <class K, class = std::enable_if_t<!std::is_convertible_v<K, const_iterator>>>
  size_type erase(const K& key) {
    auto it = find(key);
    if (it == Container::end()) return 0;
    erase(it);
    return 1;
  }
  iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
  iterator erase(iterator first, iterator last) {
    // This runs first because it reads the keys from the members about to go. A key added again
    // later therefore starts unmarked.
    for (auto it = first; it != last; ++it) forget(it->first);
    iterator r = Base::erase(first, last);
    // Members behind the gap have moved down, so the stored positions are wrong until the table is
    // rebuilt. That makes an erase linear in the object's size. r points into the vector, which
    // reindex leaves alone.
    reindex();
    return r;
  }

  // value.first is const, so the key is copied while the value is moved, and the value stays
  // untouched if the key exists.
  std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
  std::pair<iterator, bool> insert(const value_type& value) {
    const std::size_t i = position(view(value.first));
    if (i != npos) return {Container::begin() + static_cast<std::ptrdiff_t>(i), false};
    Container::push_back(value);
    added();
    return {std::prev(Container::end()), true};
  }
  template <class InputIt, class = typename Base::template require_input_iter<InputIt>>
  void insert(InputIt first, InputIt last) {
    for (auto it = first; it != last; ++it) insert(*it);
  }

  void clear() noexcept {
    Container::clear();
    // Slots left behind would send position to members that are gone.
    slots_.clear();
    repeated_.clear();
  }

  // Keys the parsed text gave more than once (the object holds their last
  // value), so a record read from it can refuse them; empty for objects built
  // in code. Copies keep the list; equality ignores it.
  void note_repeated(std::string_view key) {
    // A key given three times is still listed once, which lets forget stop at its first hit.
    for (const auto& k : repeated_)
      if (k == key) return;
    repeated_.emplace_back(key);
  }
  bool repeated(std::string_view key) const {
    for (const auto& k : repeated_)
      if (k == key) return true;
    return false;
  }
  bool any_repeated() const noexcept { return !repeated_.empty(); }
  void forget_repeated() noexcept { repeated_.clear(); }

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  static std::string_view view(const Key& k) { return std::string_view(k); }
  static std::string_view view(std::string_view k) { return k; }
  static std::string_view view(const char* k) { return std::string_view(k); }
  template <std::size_t N>
  static std::string_view view(const char (&k)[N]) {
    return std::string_view(k);
  }

  // Open addressing over positions in the vector: a slot holds position + 1
  // (0: empty) and part of the key's hash, so the table is small and flat
  // and keys are never copied into it.
  struct Slot {
    std::uint32_t pos = 0;
    std::uint32_t tag = 0;
  };

  static std::size_t hash_of(std::string_view s) noexcept { return std::hash<std::string_view>{}(s); }
  static std::uint32_t tag_of(std::size_t h) noexcept { return static_cast<std::uint32_t>(h >> 32) | 1u; }

  std::size_t position(std::string_view key) const {
    if (!slots_.empty()) {
      const std::size_t h = hash_of(key);
      const std::uint32_t tag = tag_of(h);
      const std::size_t mask = slots_.size() - 1;
      // Linear probing: an empty slot proves the key absent, because erase rebuilds the table
      // rather than emptying single slots. The walk ends because at most half the slots are taken.
      for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.pos == 0) return npos;
        // The tag spares most string comparisons, but different keys can share one, so the key
        // itself decides.
        if (s.tag == tag && std::string_view(Container::operator[](s.pos - 1).first) == key) return s.pos - 1;
      }
    }
    // Reached when there is no table, that is, with at most kIndexFrom keys.
    for (std::size_t i = 0; i < Container::size(); ++i) {
      if (std::string_view(Container::operator[](i).first) == key) return i;
    }
    return npos;
  }

  void place(std::size_t pos) {
    // Expects a table with a free slot and a key that is not in it yet; equal keys are not looked
    // for here.
    const std::size_t h = hash_of(Container::operator[](pos).first);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    while (slots_[i].pos != 0) i = (i + 1) & mask;
    slots_[i] = Slot{static_cast<std::uint32_t>(pos + 1), tag_of(h)};
  }

  // The key just appended.
  void added() {
    // The size already counts the new key. The 17th key finds no table and reindex makes 128
    // slots, which serve up to 64 keys; the 65th needs 130, so the next table has 512.
    if (!slots_.empty() && Container::size() * 2 <= slots_.size()) {
      place(Container::size() - 1);
    } else if (Container::size() > kIndexFrom) {
      reindex();
    }
  }

  void reindex() {
    slots_.clear();
    // An object that shrinks to 16 keys is left without a table, which sends position back to the
    // scan.
    if (Container::size() <= kIndexFrom) return;
    std::size_t cap = 64;
    while (cap < Container::size() * 4) cap *= 2;
    slots_.assign(cap, Slot{});
    for (std::size_t i = 0; i < Container::size(); ++i) place(i);
  }

  void forget(std::string_view key) {
    for (std::size_t i = 0; i < repeated_.size(); ++i)
      if (repeated_[i] == key) {
        repeated_.erase(repeated_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }

  std::vector<Slot> slots_;
  std::vector<std::string> repeated_;
};

}  // namespace qv
