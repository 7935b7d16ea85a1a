// Checks that bytes are well-formed UTF-8 text. Names that reach JSON text (saved keys in the dump and recordings,
// script lines) must be, or writing them out would fail.
#pragma once

#include <string_view>

namespace sniper {

// No stray or missing continuation bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
bool isUtf8(std::string_view s);

}  // namespace sniper
