/*
 * Checks the store of label sets through its functions and its drop and clear commands. A set
 * holds one code per event and a list of names, and is stored under an id together with its source
 * file. Sets are shared as const, so replacing one leaves earlier readers with what they found.
 * The store is common to the process, so tests that use it directly reset it first, while commands
 * run through invoke start in a process of their own.
 */
#include "app/session/label_store.hpp"

#include <gtest/gtest.h>

#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

std::shared_ptr<const LabelSet> labels(std::vector<std::uint32_t> codes, std::vector<std::string> names) {
  return std::make_shared<const LabelSet>(LabelSet{std::move(codes), std::move(names), "clusters of FSC-A"});
}

TEST(LabelStore, ReplaceDropAndClear) {
  // Other tests may have left sets behind, and the counts below need an empty store.
  testing::reset_label_store();
  SourceFile src{"/d/a.fcs", std::string(64, 'a')};
  insert_label_set("clusters-1", src, labels({0, 1}, {"A", "B"}));
  auto before = find_label_set("clusters-1");
  // The same id puts a new set in place of the old one. The codes 0, 1 held in before stay as they
  // were.
  insert_label_set("clusters-1", src, labels({1, 1}, {"A", "B"}));
  EXPECT_EQ(find_label_set("clusters-1")->labels->codes, (std::vector<std::uint32_t>{1, 1}));
  EXPECT_EQ(before->labels->codes, (std::vector<std::uint32_t>{0, 1}));  // an earlier reader keeps its view
  EXPECT_EQ(before->source_file, src);

  insert_label_set("labels-2", src, labels({0}, {"A"}));
  // Dropping an unknown id is no error. It answers null like a successful drop, so the size is
  // checked to show that nothing was removed.
  EXPECT_EQ(test::call_command("drop_label_set", Json{{"setId", "labels-none"}}).value, nullptr);
  EXPECT_EQ(list_label_sets().size(), 2u);
  auto r = test::call_command("drop_label_set", Json{{"setId", "labels-2"}});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.value, nullptr);
  EXPECT_FALSE(find_label_set("labels-2"));
  EXPECT_EQ(test::call_error("drop_label_set", Json{{"setId", 3}}),
            "invalid args `setId` for command `drop_label_set`: invalid type: integer `3`, expected a string");

  EXPECT_EQ(test::call_command("clear_label_sets", Json::object()).value, nullptr);
  EXPECT_TRUE(list_label_sets().empty());
  EXPECT_TRUE(test::call_command("clear_label_sets", Json::object()).ok);  // empty store: still null
}

TEST(LabelStore, PoisonedLock) {
  testing::reset_label_store();
  insert_label_set("x", {}, labels({0}, {"A"}));
  testing::poison_label_store();
  const std::string poisoned = "Label store lock error: poisoned lock: another task failed inside";
  EXPECT_EQ(test::call_error("drop_label_set", Json{{"setId", "x"}}), poisoned);
  // Clearing words the failure differently from dropping and inserting, which pass on the lock's
  // own text.
  EXPECT_EQ(test::call_error("clear_label_sets", Json::object()), "label sets are unavailable");
  try {
    insert_label_set("y", {}, labels({0}, {"A"}));
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), poisoned);
  }
  // Listing does not fail on a poisoned lock. It returns an empty list although x was stored.
  EXPECT_TRUE(list_label_sets().empty());
  testing::reset_label_store();
}

TEST(LabelStore, InfoCountsEveryNameAndTheUnlabelled) {
  // Six codes: 0 and 1 occur twice each and 2 not at all. Code 5 has no name among the three, so
  // it counts as unlabelled together with kUnlabelledCode, which makes 2.
  auto set = labels({0, 1, 1, 5, kUnlabelledCode, 0}, {"B cells", "T cells", "NK"});
  EXPECT_EQ(dump_json(label_set_info("clusters-00", *set)),
            R"({"setId":"clusters-00","source":"clusters of FSC-A","populations":[)"
            R"({"code":0,"name":"B cells","count":2},{"code":1,"name":"T cells","count":2},)"
            R"({"code":2,"name":"NK","count":0}],"unlabelled":2})");
}

TEST(LabelStore, CommandsAnswerThroughInvoke) {
  test::TempDir tmp;
  auto r = test::run_invoke("clear_label_sets", "{}", tmp.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "null\n");
  r = test::run_invoke("drop_label_set", R"({"setId":"labels-0011223344556677"})", tmp.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "null\n");
  r = test::run_invoke("drop_label_set", "{}", tmp.path());
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "invalid args `setId` for command `drop_label_set`: command drop_label_set missing required key setId\n");
}

}  // namespace
}  // namespace qv
