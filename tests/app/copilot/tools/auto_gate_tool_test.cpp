/*
 * Sends run_auto_gate calls through the general tool entry point and checks the replies word for
 * word where they are fixed. ClusterFile writes a small file with three well-separated groups, and
 * run() makes it the active file and issues the call. One test follows the three clustering
 * methods and their texts, and the other the refusals, including which one wins when several
 * apply. The generator has a fixed seed, so cluster sizes can be stated as exact numbers.
 */
#include "app/copilot/tools/auto_gate_tool.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/copilot/tools/tool_executor.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Three tight groups on channels 0 and 3.
struct ClusterFile {
  test::TempDir dir;
  std::string path;
  ClusterFile() {
    test::FcsSpec s;
    s.params = {{"X"}, {"B"}, {"C"}, {"Y"}};
    std::mt19937_64 rng(3);
    std::normal_distribution<double> n(0, 1);
    // The centres lie more than 50 units apart while the spread is 1, so the groups cannot run
    // into each other. Channels 1 and 2 are constant and hold no structure.
    const double centres[3][2] = {{10, 10}, {60, 20}, {30, 70}};
    for (int i = 0; i < 900; ++i) {
      // Taking the centres in turn gives each group exactly 300 of the 900 events, which is where
      // the expected "300" and "33.3%" come from.
      const auto& c = centres[i % 3];
      s.events.push_back({c[0] + n(rng), 1, 2, c[1] + n(rng)});
    }
    path = test::write_fcs(dir / "clusters.fcs", s).string();
  }
  // The destructor body runs before the members are destroyed, so the cached file is dropped while
  // its temporary directory still exists.
  ~ClusterFile() { evict_fcs_file(path); }
};

ToolResult run(const std::string& path, const std::string& args) {
  WorkspaceContext c;
  c.active_file_path = path;
  return execute_tool(ToolCall{"c1", "run_auto_gate", parse_json(args)}, c);
}

const std::string kNote =
    "\n\nCoordinates are raw (no compensation applied) values, the same space as the plot and the gate counts.\n\n"
    "Counts above are within the clustered sample, not the file. The percentages are the useful figure: they are "
    "each cluster's share of the sample, which is drawn evenly across the whole file. Use create_gate with ellipse "
    "type to create gates for these clusters \u2014 a created gate is evaluated against every event and reports the "
    "real count.";

TEST(RunAutoGateTool, MethodsAndTheirTexts) {
  const ClusterFile f;
  // The -1 is not a valid index and is skipped, which leaves the two indices the tool needs; the
  // heading shows them as [0, 3]. No cluster count is given, so the default of 3 applies.
  ToolResult r = run(f.path, R"({"method": "kmeans", "parameter_indices": [0, -1, 3]})");
  ASSERT_FALSE(r.is_error) << r.text;
  EXPECT_EQ(r.text.rfind("K-means clustering found 3 clusters on parameters [0, 3]:\n\n  Cluster 1 Pop ", 0), 0u)
      << r.text;
  EXPECT_NE(r.text.find("\n    Share of sample: 33.3% (300 of the events clustered)"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("\n\n  Cluster 3 Pop "), std::string::npos);
  // Compares the end of the reply, so the note has to come last with nothing after it.
  EXPECT_EQ(r.text.substr(r.text.size() - kNote.size()), kNote);
  EXPECT_TRUE(r.actions.empty());

  // The prefix replaces the word "Cluster" in front of each number, hence "T 1".
  r = run(f.path, R"({"method": "gmm", "parameter_indices": [0, 3], "num_clusters": 3, "gate_name_prefix": "T"})");
  ASSERT_FALSE(r.is_error) << r.text;
  EXPECT_EQ(r.text.rfind("GMM clustering found 3 components on parameters [0, 3]:\n\n  T 1 Pop ", 0), 0u) << r.text;
  EXPECT_NE(r.text.find("\u00b0\n    Events: 300 (33.3%)"), std::string::npos) << r.text;

  // DBSCAN reads no cluster count, however large.
  r = run(f.path, R"({"method": "dbscan", "parameter_indices": [0, 3], "num_clusters": 5000})");
  ASSERT_FALSE(r.is_error) << r.text;
  EXPECT_EQ(r.text.rfind("DBSCAN clustering found ", 0), 0u) << r.text;
  EXPECT_NE(r.text.find(" noise events, "), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("\n\n  Cluster 1 Cluster "), std::string::npos) << r.text;

  // A count that is not a non-negative integer is the default 3.
  r = run(f.path, R"({"method": "kmeans", "parameter_indices": [0, 3], "num_clusters": "7"})");
  EXPECT_EQ(r.text.rfind("K-means clustering found 3 clusters", 0), 0u) << r.text;
  // 20 is the largest count accepted; the refusals below begin at 21.
  r = run(f.path, R"({"method": "kmeans", "parameter_indices": [0, 3], "num_clusters": 20})");
  EXPECT_FALSE(r.is_error) << r.text;
}

TEST(RunAutoGateTool, RefusalsInOrderAndTheClusterLimit) {
  const ClusterFile f;
  struct Case {
    const char* args;
    const char* text;
  };
  // The rows fix the order of the checks. "KMeans" without indices is refused for the indices, and
  // the unknown name is reported only once those are valid. The text "3" does not count as an
  // index, so that list is one short and gets the wrong-count message.
  for (const Case& k : {
           Case{R"({"parameter_indices": [0, 3]})", "Error: method is required"},
           Case{R"({"method": 1, "parameter_indices": [0, 3]})", "Error: method is required"},
           Case{R"({"method": "KMeans"})", "Error: parameter_indices is required"},
           Case{R"({"method": "kmeans", "parameter_indices": [0, 1, 2]})",
                "Error: parameter_indices must contain exactly 2 indices [x_param, y_param]"},
           Case{R"({"method": "kmeans", "parameter_indices": [0, "3"]})",
                "Error: parameter_indices must contain exactly 2 indices [x_param, y_param]"},
           Case{R"({"method": "KMeans", "parameter_indices": [0, 3]})",
                "Error: Unknown method: KMeans. Use kmeans, dbscan, or gmm."},
           Case{R"({"method": "kmeans", "parameter_indices": [0, 3], "num_clusters": 21})",
                "Error: num_clusters must be at most 20"},
           Case{R"({"method": "gmm", "parameter_indices": [0, 3], "num_clusters": 19999})",
                "Error: num_clusters must be at most 20"},
           Case{R"({"method": "kmeans", "parameter_indices": [0, 9]})", "Error: Parameter index 9 out of range"},
       }) {
    SCOPED_TRACE(k.args);
    const ToolResult r = run(f.path, k.args);
    EXPECT_TRUE(r.is_error);
    // Compares only the opening of the reply, so a message may continue after the expected text.
    EXPECT_EQ(r.text.substr(0, std::string(k.text).size()), k.text);
  }
  // With no active file this error comes first, even though the call also lacks its indices.
  WorkspaceContext none;
  EXPECT_EQ(execute_tool(ToolCall{"c1", "run_auto_gate", parse_json(R"({"method": "kmeans"})")}, none).text,
            "Error: No FCS file is currently loaded. Please open a file first.");
}

}  // namespace
}  // namespace qv::ai
