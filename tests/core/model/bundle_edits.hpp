// The built-in model's bundle loaded again with its manifest edited, and the
// model error a step throws, for tests of what a damaged bundle is refused
// with.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/error.hpp"
#include "core/json.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/bundle.hpp"

namespace qv::test {

inline Px9BundleLoad load_edited(const std::function<void(Json&)>& edit) {
  Json m = parse_json(embedded_px9_manifest_text());
  edit(m);
  return load_px9_bundle_from(m.dump(), embedded_px9_weights(), embedded_marker_vocabulary_text());
}

// The display text of the model error `f` throws, or "(no error)".
inline std::string model_error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const CoreError& e) {
    EXPECT_EQ(e.kind(), CoreError::Kind::Model);
    return e.display();
  }
  return "(no error)";
}

}  // namespace qv::test
