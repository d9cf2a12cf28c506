/*
 * Trims first, then lower-cases, giving the key for name comparison.
 */
#include "core/gatingml/names.hpp"

#include "core/markers/text.hpp"

namespace qv::gatingml {

std::string normalise_name(std::string_view s) { return full_lower(trim_unicode(s)); }

}  // namespace qv::gatingml
