// The proposers' fits on real files, read in place: each gives a finding or
// one of its refusals, and never a number that is not finite.
#include <gtest/gtest.h>

#include <cmath>

#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "core/proposer/scatter_fit.hpp"
#include "core/proposer/singlet_fit.hpp"
#include "core/proposer/threshold_search.hpp"
#include "tests/support/test_env.hpp"

namespace qv::proposer {
namespace {

enum class Fit { Threshold, Cells, Lymphocytes, Band, Width };

struct Case {
  const char* file;
  Fit fit;
  std::uint64_t x, y;  // y unused for thresholds
  bool spill;          // compensate with the file's own matrix
};

bool starts_with_any(const std::string& text, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes)
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

template <class Points>
void expect_finite(const Points& points, const std::string& what) {
  for (const auto& [x, y] : points) EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << what;
}

TEST(ProposerRealFiles, FindingOrRefusalNeverNaN) {
  QV_REQUIRE_SHARED_DATA(data);
  const char* accuri = "fcs/instruments/Accuri - C6.fcs";
  const char* comp = "fcs/compensation/test_comp_example.fcs";
  const char* macs = "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs";
  const char* saeys = "fcs/instruments/Saeys_11.fcs";
  const Case cases[] = {
      {accuri, Fit::Cells, 0, 1, false},     {accuri, Fit::Lymphocytes, 0, 1, false},
      {accuri, Fit::Band, 0, 6, false},      {accuri, Fit::Threshold, 2, 0, false},
      {comp, Fit::Width, 0, 1, true},        {comp, Fit::Threshold, 7, 0, true},    // CD3
      {comp, Fit::Threshold, 11, 0, true},   {comp, Fit::Lymphocytes, 0, 2, true},  // CD4
      {macs, Fit::Threshold, 8, 0, false},   {macs, Fit::Threshold, 4, 0, false},   // cd4, cd8
      {macs, Fit::Lymphocytes, 1, 2, false}, {saeys, Fit::Lymphocytes, 8, 16, false},
      {saeys, Fit::Band, 8, 9, false},       {saeys, Fit::Width, 8, 10, false},
      {saeys, Fit::Threshold, 11, 0, false},
  };
  for (const Case& c : cases) {
    const std::string path = (data / c.file).string();
    const std::string what = std::string(c.file) + " " + std::to_string(c.x) + "/" + std::to_string(c.y);
    std::optional<SpilloverArgs> spill;
    if (c.spill) {
      const auto file = get_or_load_fcs_file(path);
      ASSERT_TRUE(file->spillover) << what;
      spill = SpilloverArgs{file->spillover->channels, file->spillover->values};
    }
    std::vector<std::uint64_t> indices = {c.x};
    if (c.fit != Fit::Threshold) indices.push_back(c.y);
    const PopulationColumns cols = load_population_columns(path, indices, std::nullopt, spill);
    const double top = get_or_load_fcs_file(path)->parameters[c.x].range;
    switch (c.fit) {
      case Fit::Threshold: {
        const auto r = threshold_search(cols.columns[0], 150, top);
        if (const auto* f = std::get_if<ThresholdFinding>(&r)) {
          EXPECT_TRUE(std::isfinite(f->cut)) << what;
          for (double m : f->modes) EXPECT_TRUE(std::isfinite(m)) << what;
          EXPECT_LE(f->above, f->analyzed) << what;
        } else {
          EXPECT_TRUE(starts_with_any(std::get<std::string>(r),
                                      {"only ", "the channel has no spread", "no reliable threshold: "}))
              << what << ": " << std::get<std::string>(r);
        }
        break;
      }
      case Fit::Cells:
      case Fit::Lymphocytes: {
        const auto r = fit_scatter_gate(cols.columns[0], cols.columns[1],
                                        c.fit == Fit::Cells ? ScatterTarget::Cells : ScatterTarget::Lymphocytes);
        if (const auto* f = std::get_if<ScatterFit>(&r)) {
          expect_finite(f->polygon, what);
          EXPECT_TRUE(std::isfinite(f->fsc_cut)) << what;
          EXPECT_GT(f->inside, 0u) << what;
        } else {
          EXPECT_FALSE(std::get<std::string>(r).empty()) << what;
        }
        break;
      }
      case Fit::Band: {
        const auto r = fit_singlet_band(cols.columns[0], cols.columns[1], +1);
        if (const auto* f = std::get_if<SingletBandFit>(&r)) {
          expect_finite(f->vertices, what);
          EXPECT_GT(f->slope, 0) << what;
        } else {
          EXPECT_FALSE(std::get<std::string>(r).empty()) << what;
        }
        break;
      }
      case Fit::Width: {
        const auto r = fit_width_cut(cols.columns[0], cols.columns[1]);
        if (const auto* f = std::get_if<WidthCutFit>(&r)) {
          expect_finite(f->vertices, what);
        } else {
          EXPECT_EQ(std::get<std::string>(r), "the width channel has no spread") << what;
        }
        break;
      }
    }
  }
}

}  // namespace
}  // namespace qv::proposer
