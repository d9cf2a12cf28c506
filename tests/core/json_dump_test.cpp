/*
 * Builds arrays of 30000 numbers and compares the text from dump_json with the JSON library's own
 * dump, both for each array alone and for an object that nests them.
 */
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/json.hpp"

namespace qv {
namespace {

// Large number arrays are written on several threads; the text must be the
// very text of the plain writer.
TEST(JsonWrite, LargeNumberArraysMatchThePlainWriter) {
  std::mt19937_64 rng(3);
  std::lognormal_distribution<double> d(5, 3);
  Json floats = Json::array(), ints = Json::array(), mixed = Json::array();
  for (int i = 0; i < 30000; ++i) {
    double x = d(rng);
    // Remainders 0 to 5 spread awkward values through the whole array; 6 to 8 keep the random
    // draw.
    switch (i % 9) {
      case 0: x = std::numeric_limits<double>::quiet_NaN(); break;
      case 1: x = -std::numeric_limits<double>::infinity(); break;
      case 2: x = -0.0; break;
      case 3: x = 1e21; break;
      case 4: x = 1e-7; break;
      case 5: x = -x; break;
      default: break;
    }
    floats.push_back(x);
    // The shift leaves 24 bits, so the cast loses nothing.
    ints.push_back(static_cast<std::uint32_t>(rng() >> 40));
    if (i % 3 == 0)
      mixed.push_back(static_cast<std::int64_t>(-static_cast<std::int64_t>(i)));
    else
      mixed.push_back(x);
  }
  Json reply = Json::object();
  reply["x_name"] = "FSC-A \"quoted\" \xce\xbc";
  reply["x_values"] = floats;
  reply["counts"] = ints;
  reply["nested"] = Json{{"inner", mixed}, {"small", {1, 2.5, nullptr}}};
  reply["bad_utf8"] = std::string(
      "a\xff"
      "b");
  reply["empty"] = Json::array();

  for (const Json* v : {&reply, &floats, &ints, &mixed}) {
    // The replace handler is needed for bad_utf8, on which a strict dump would throw.
    EXPECT_EQ(dump_json(*v), v->dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  EXPECT_EQ(parse_json(dump_json(reply))["counts"], ints);
}

}  // namespace
}  // namespace qv
