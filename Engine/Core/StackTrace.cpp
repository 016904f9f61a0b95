/*
 * Walks the call stack and names each frame from the symbols the dynamic loader knows. Frames it
 * cannot name are left out, so neighbouring lines need not be direct calls.
 */
#include "Engine/Core/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Engine {

std::string CurrentStackTrace() {
    std::array<void*, 24> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    std::string trace;
    // Frame 0 is this function itself.
    for (int i = 1; i < depth; ++i) {
        Dl_info frame{};
        if (dladdr(frames[i], &frame) == 0 || frame.dli_sname == nullptr) continue;
        const std::string function = Demangle(frame.dli_sname);
        trace += (trace.empty() ? "  at " : "\n  at ") + function.substr(0, function.find('('));
    }
    return trace;
}

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, hence free. It returns null for a name that
    // is not mangled, such as main, which then passes through unchanged.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

} // namespace Engine
