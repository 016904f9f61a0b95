#pragma once

#include <string>

namespace Engine {

/// The calls that led here, innermost first, one a line.
std::string CurrentStackTrace();

/// A linker symbol as the source spells it.
std::string Demangle(const char* symbol);

} // namespace Engine
