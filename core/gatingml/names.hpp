// Channel names as the Gating-ML reader compares them: trimmed of Unicode
// white space, then fully lower-cased.
#pragma once

#include <string>
#include <string_view>

namespace qv::gatingml {

// trim_unicode, then full Unicode lower-casing (UTF-8 in and out).
std::string normalise_name(std::string_view s);

}  // namespace qv::gatingml
