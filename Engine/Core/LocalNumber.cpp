/*
 * Formats a number the usual way, then swaps the point for the decimal sign of ICU's default
 * locale.
 */
#include "Engine/Core/LocalNumber.h"

#include <unicode/dcfmtsym.h>

#include "Engine/Core/Format.h"
#include "Engine/Core/Internal/Icu.h"
#include "Engine/Core/Text.h"

namespace Engine {
namespace {

std::string DecimalSign() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(status);
    return U_FAILURE(status) ? "." : FromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

} // namespace

std::string LocalNumber::ToText(std::string_view style) const {
    // Read once per process, so a later change of locale does not show.
    static const std::string sign = DecimalSign();
    return ReplaceAll(Engine::ToText(value, style), ".", sign);
}

} // namespace Engine
