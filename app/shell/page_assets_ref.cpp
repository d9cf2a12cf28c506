/*
 * Wraps the linked-in page data in one process-wide table.
 */
#include "app/shell/assets.hpp"

extern const qv::shell::AssetTableData qv_page_assets;

namespace qv::shell {

const AssetTable& page_assets() {
  static const AssetTable t(qv_page_assets);
  return t;
}

}  // namespace qv::shell
