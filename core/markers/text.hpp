// Text helpers of channel-name matching: the squashed key every lookup
// compares, the digits of a name, Unicode white-space trimming, and the
// placeholder and blank tests.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// ASCII letters lower-cased, ASCII digits kept, every other byte dropped.
std::string squash_key(std::string_view text);

// The ASCII digits of a text, in order.
std::string digit_sequence(std::string_view text);

// Trims Unicode White_Space from both ends of UTF-8 text.
std::string_view trim_unicode(std::string_view text);

// More than two non-white-space characters, all the same one ("-----", "xxX").
bool is_placeholder(std::string_view text);

// Nothing but Unicode white space.
bool is_blank(std::string_view text);

}  // namespace qv
