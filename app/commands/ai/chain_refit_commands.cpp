// ai_refit_chain: the chain proposals of the file the model last read,
// refitted with the analyst's percentiles on the blocking pool.
#include <map>
#include <string>

#include "app/model/chain_refit.hpp"
#include "app/dispatch/blocking_call.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {

namespace {

Json refit_chain_body(Args& a) {
  const std::string path = a.req<std::string>("filePath");
  const ChainOverrides overrides = a.req<std::map<std::string, double>>("overrides");
  return run_on_blocking_pool("the chain refit task failed to complete",
                              [path, overrides] { return chain_proposals_json(refit_chain(path, overrides)); });
}

const CommandRegistration reg{"ai_refit_chain", Completion::Task, refit_chain_body};

}  // namespace

}  // namespace qv::ai
