// Objects of every size keep insertion order and find their keys, through
// the index once they are large; duplicates are refused at any size.
#include "core/json.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// Builds {"k0":0,"k1":1} for n = 2. The extra text goes before the closing brace and has to bring
// its own comma.
std::string object_text(int n, const std::string& extra = "") {
  std::string t = "{";
  for (int i = 0; i < n; ++i) t += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return t + extra + "}";
}

TEST(JsonObjectMap, OrderAndLookupAtEverySize) {
  for (int n : {0, 1, 16, 17, 1000}) {
    Json j = parse_json(object_text(n));
    ASSERT_EQ(j.size(), static_cast<std::size_t>(n));
    int i = 0;
    // Walking the object checks the insertion order; the lookups by key afterwards take the other
    // way in.
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
      EXPECT_EQ(it.key(), "k" + std::to_string(i));
      EXPECT_EQ(it.value(), i);
    }
    for (int k = 0; k < n; ++k) EXPECT_EQ(j.at("k" + std::to_string(k)), k) << n;
    EXPECT_FALSE(j.contains("absent"));
    EXPECT_EQ(dump_json(j), n == 0 ? "{}" : object_text(n));
  }
}

TEST(JsonObjectMap, DuplicatesAreRefusedAtEverySize) {
  for (int n : {1, 16, 17, 5000}) {
    // Repeats a key from the middle of the object: k0 for n = 1, k2500 for n = 5000. The message
    // has to name that key.
    std::string dup = ",\"k" + std::to_string(n / 2) + "\":0";
    try {
      parse_json(object_text(n, dup));
      ADD_FAILURE() << n << ": no error";
    } catch (const JsonError& e) {
      EXPECT_STREQ(e.what(), ("duplicate field `k" + std::to_string(n / 2) + "`").c_str()) << n;
    }
  }
  // Only keys of the same object count; nested objects have their own.
  EXPECT_NO_THROW(parse_json(R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})"));
  EXPECT_THROW(parse_json(R"({"b":[{"a":1,"a":2}]})"), JsonError);
}

TEST(JsonObjectMap, EditsKeepTheIndexRight) {
  Json j = parse_json(object_text(40));
  // Erasing k3 moves all later members one place forward, so a lookup that kept old positions
  // would miss k4 or return its neighbour. Erasing k39 covers the last member, where nothing
  // moves.
  j.erase("k3");
  j.erase("k39");
  EXPECT_FALSE(j.contains("k3"));
  EXPECT_EQ(j.at("k4"), 4);
  EXPECT_EQ(j.at("k38"), 38);
  EXPECT_EQ(j.size(), 38u);
  EXPECT_EQ(j.begin().key(), "k0");
  // An erased key that is set again goes to the end, not back to its old place.
  j["k3"] = "again";
  EXPECT_EQ(std::prev(j.end()).key(), "k3");
  EXPECT_EQ(j.at("k3"), "again");
  // Assigning to a present key replaces its value and adds nothing, so the size is 39: the 38 that
  // were left plus k3.
  j["k5"] = "replaced";
  EXPECT_EQ(j.size(), 39u);
  Json copy = j;
  // The copy must have its own lookup data; erasing here may not disturb j.
  copy.erase("k10");
  EXPECT_TRUE(j.contains("k10"));
  EXPECT_EQ(copy.at("k11"), 11);
  EXPECT_EQ(copy.at("k5"), "replaced");
  // Shrinking below the index size falls back to the scan.
  for (int i = 0; i < 39; ++i) {
    // k39 is already gone, so skipping k3 leaves exactly one member.
    if (i != 3) j.erase("k" + std::to_string(i));
  }
  EXPECT_EQ(j.size(), 1u);
  EXPECT_EQ(j.at("k3"), "again");
  j.clear();
  EXPECT_TRUE(j.empty());
  j["x"] = 1;
  EXPECT_EQ(j.at("x"), 1);
  // Built in code, as commands build their answers.
  Json built = Json::object();
  // Keys go in from n99 down to n0, so neither sorting by name nor by number would give this
  // order.
  for (int i = 0; i < 100; ++i) built["n" + std::to_string(99 - i)] = i;
  EXPECT_EQ(built.begin().key(), "n99");
  EXPECT_EQ(built.at("n0"), 99);
  Json init = {{"b", 1}, {"a", 2}};
  EXPECT_EQ(dump_json(init), R"({"b":1,"a":2})");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(JsonObjectMap, CraftedDocumentsReadOrAreRefused) {
  const Json keys = parse_json(test::read_file(test::fixture("hostile/json_many_keys.json")));
  EXPECT_EQ(keys.size(), 5000u);
  EXPECT_EQ(keys.at("k4999"), 4999);
  const Json objects = parse_json(test::read_file(test::fixture("hostile/json_many_objects.json")));
  EXPECT_EQ(objects.size(), 5000u);
  // The last of the 5000 objects is checked, with its member order.
  EXPECT_EQ(dump_json(objects[4999]), R"({"a":1,"b":[2]})");
  try {
    parse_json(test::read_file(test::fixture("hostile/json_duplicate_last.json")));
    ADD_FAILURE() << "read";
  } catch (const JsonError& e) {
    EXPECT_STREQ(e.what(), "duplicate field `k2500`");
  }
}

}  // namespace
}  // namespace qv
