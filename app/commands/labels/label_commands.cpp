// Commands of the label-set store. The page clears the store before it loads
// a workspace.
#include "app/dispatch/dispatcher.hpp"
#include "app/session/label_store.hpp"

namespace qv {
namespace {

const CommandRegistration clear_reg{"clear_label_sets", Completion::Task, [](Args&) -> Json {
                                      clear_label_sets();
                                      return nullptr;
                                    }};

const CommandRegistration drop_reg{"drop_label_set", Completion::Task, [](Args& a) -> Json {
                                     drop_label_set(a.req<std::string>("setId"));
                                     return nullptr;
                                   }};

}  // namespace
}  // namespace qv
