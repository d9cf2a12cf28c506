// ai_predict_populations: one PX-9 prediction over an open file on the
// blocking pool, answered as the report's JSON or the run's own failure text.
#include <optional>
#include <string>
#include <vector>

#include "app/model/gating_model.hpp"
#include "app/model/px9_report_json.hpp"
#include "app/dispatch/blocking_call.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {

namespace {

Json predict_populations_body(Args& a) {
  const std::string path = a.req<std::string>("filePath");
  const std::optional<std::vector<std::string>> populations = a.opt<std::vector<std::string>>("populations");
  return run_on_blocking_pool("the gating model task failed to complete",
                              [path, populations] { return px9_report_json(run_px9_prediction(path, populations)); });
}

const CommandRegistration reg{"ai_predict_populations", Completion::Task, predict_populations_body};

}  // namespace

}  // namespace qv::ai
