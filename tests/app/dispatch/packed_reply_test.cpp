#include "app/dispatch/packed_reply.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// The page reads every JSON number as a double: the values it gets from the
// JSON text, with numbers as their bit patterns so -0 and 0 differ.
Json page_values(const Json& v) {
  if (v.is_number()) {
    const double d = v.is_number_float()      ? v.get<double>()
                     : v.is_number_unsigned() ? static_cast<double>(v.get<std::uint64_t>())
                                              : static_cast<double>(v.get<std::int64_t>());
    return Json{{"bits", std::bit_cast<std::uint64_t>(d)}};
  }
  if (v.is_array()) {
    Json a = Json::array();
    for (const Json& e : v) a.push_back(page_values(e));
    return a;
  }
  if (v.is_object()) {
    Json o = Json::object();
    for (auto it = v.begin(); it != v.end(); ++it) o[it.key()] = page_values(it.value());
    return o;
  }
  return v;
}

// What the JSON transport gives for `envelope`, and what the packed one gives.
void expect_same_values(const Json& envelope, std::size_t min_length) {
  auto packed = pack_reply(envelope, min_length);
  ASSERT_TRUE(packed.has_value());
  EXPECT_EQ(page_values(unpack_reply(*packed)), page_values(parse_json(dump_json(envelope))));
}

Json numbers(const std::vector<double>& v) {
  Json a = Json::array();
  for (double d : v) a.push_back(d);
  return a;
}

TEST(PackedReply, DecodesToTheValuesOfTheJsonText) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double big = std::numeric_limits<double>::max();
  Json ok = Json::object();
  ok["x_values"] = numbers({0.1, -0.0, tiny, big, -2.2250738585072014e-308, 1.0 / 3, 262143.99999999997, 5});
  ok["y_values"] = numbers({1e21, 1e-7, 123456789.125, -1, 0, 42, 7.5, 8});
  ok["nested"] = Json::array({Json{{"values", numbers({-3, 2.5, 1, -7, 0, 9, 10, 11})}}, nullptr, "text"});
  ok["x_range"] = Json{{"min", -0.0}, {"max", 2.0}};
  ok["short"] = numbers({1.5, -0.0});
  ok["name"] = "FL1-A \"quoted\" é";
  Json envelope = Json{{"ok", ok}, {"sent", Json{{"3", 2}}}};
  expect_same_values(envelope, 8);

  // Texts of every length modulo 8 put the blocks behind every padding width.
  for (int pad = 0; pad < 8; ++pad) {
    Json e = Json{{"ok", Json{{"label", std::string(pad, 'x')}, {"v", numbers({1, 2, 3, 4})}}}};
    auto packed = pack_reply(e, 4);
    ASSERT_TRUE(packed);
    ASSERT_EQ(packed->substr(0, 4), "QVPK");
    std::uint32_t n;
    std::memcpy(&n, packed->data() + 4, 4);
    const std::size_t start = (8 + n + 7) / 8 * 8;
    EXPECT_EQ(packed->size(), start + 4 * sizeof(double)) << pad;
    expect_same_values(e, 4);
  }
}

TEST(PackedReply, LeavesAsTextWhatBlocksCouldNotCarryTheSame) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Non-finite numbers are null in the text; integers (counts past 2^53
  // among them) stay integers; nulls are not numbers: each keeps its array as text.
  Json ok = Json::object();
  ok["with_nan"] = numbers({1, nan, 3, 4});
  ok["with_inf"] = numbers({1, 2, -inf, 4});
  ok["counts"] = Json::array({1, 2, 3, std::uint64_t{9007199254740993ull}});
  ok["mixed"] = Json::array({1.5, 2, 3.5, 4.5});
  ok["with_null"] = Json::array({1.5, 2.5, nullptr, 4.5});
  ok["packed"] = numbers({1, 2, 3, 4});
  Json envelope = Json{{"ok", ok}};
  expect_same_values(envelope, 4);
  const Json back = unpack_reply(*pack_reply(envelope, 4));
  EXPECT_TRUE(back["ok"]["with_nan"][1].is_null());
  EXPECT_EQ(back["ok"]["counts"], ok["counts"]);
  EXPECT_TRUE(back["ok"]["counts"][3].is_number_unsigned());
  EXPECT_TRUE(back["ok"]["mixed"][1].is_number_integer());

  // Nothing long enough, or a reply that holds the placeholder's own key: plain JSON.
  EXPECT_FALSE(pack_reply(Json{{"ok", numbers({1, 2, 3})}}, 4));
  EXPECT_FALSE(pack_reply(Json{{"ok", Json{{"__packed__", 1}, {"v", numbers({1, 2, 3, 4})}}}}, 4));
  EXPECT_FALSE(pack_reply(Json{{"error", "Failed"}}));
}

// The page's plot replies on real files, with and without their own
// spillover matrices: the packed form gives back every value of the JSON text.
TEST(PackedReply, PlotRepliesOfRealFilesComeBackWhole) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::filesystem::path fcs = data / "fcs";
  const char* files[] = {"instruments/Saeys_11.fcs", "instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs",
                         "instruments/Accuri - C6.fcs", "compensation/test_comp_example.fcs",
                         "compensation/Compensation Controls_Blue B Stained Control_005.fcs"};
  for (const char* name : files) {
    const std::string path = (fcs / name).string();
    CallResult info = test::call_command("get_fcs_info", Json{{"path", path}});
    ASSERT_TRUE(info.ok) << name << ": " << info.error;
    Json spill = Json::object();
    if (info.value["spillover"].is_object()) {
      spill["spilloverChannels"] = info.value["spillover"]["channels"];
      spill["spilloverValues"] = info.value["spillover"]["values"];
    }
    const Json base = Json{{"path", path}, {"xIndex", 0}, {"yIndex", 1}};
    std::vector<std::pair<std::string, Json>> calls = {
        {"get_gated_scatter_data", base},
        {"get_histogram_data", Json{{"path", path}, {"parameterIndex", 2}}},
        {"get_density_data", base},
    };
    if (!spill.empty()) {
      Json comp = base;
      comp.update(spill);
      calls.emplace_back("get_compensated_scatter_data", comp);
    }
    for (const auto& [command, args] : calls) {
      CallResult r = test::call_command(command, args);
      ASSERT_TRUE(r.ok) << name << " " << command << ": " << r.error;
      const Json envelope = Json{{"ok", r.value}};
      auto packed = pack_reply(envelope);
      const std::string text = dump_json(envelope);
      if (!packed) {
        // only replies without a long array of numbers stay text
        EXPECT_NE(command, "get_gated_scatter_data") << name;
        continue;
      }
      EXPECT_EQ(page_values(unpack_reply(*packed)), page_values(parse_json(text))) << name << " " << command;
    }
  }
}

TEST(PackedReply, RefusesMalformedBytes) {
  const std::string good = *pack_reply(Json{{"ok", numbers({1, 2, 3, 4})}}, 4);
  std::string long_text = good;
  const std::uint32_t huge = 1u << 30;
  std::memcpy(long_text.data() + 4, &huge, 4);
  const std::string fake_ref = std::string("QVPK") + std::string("\x1b\0\0\0", 4) + R"({"ok":{"__packed__":[8,4]}})";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"wrong magic", "QVPJ" + good.substr(4)},
      {"text longer than the reply", long_text},
      {"blocks cut short", good.substr(0, good.size() - 8)},
      // padding, then 32 bytes of blocks where the placeholder asks for bytes 8 to 40
      {"block outside the data", fake_ref + std::string(5 + 32, '\0')},
      {"not JSON", std::string("QVPK\x03\0\0\0{{{", 11)},
  };
  for (const auto& [label, bytes] : cases) EXPECT_ANY_THROW(unpack_reply(bytes)) << label;
}

}  // namespace
}  // namespace qv
