#include "Runtime/Reporting/Secrets.h"

#include <algorithm>
#include <functional>

#include "Engine/Core/Regex.h"
#include "Engine/Core/Text.h"
#include "Engine/Services/Http.h"
#include "Engine/Types/Json.h"

namespace ORV {

using namespace Engine;

std::string MaskSecrets(std::string answer, const std::vector<std::string>& secrets) {
    std::vector<std::string> spellings;
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        const std::string quoted = Json(secret).Dump();
        spellings.insert(spellings.end(), {secret, PercentEncode(secret), quoted.substr(1, quoted.size() - 2)});
    }

    // The longest go first: a PIN that happens to occur in the token must not leave the rest of it in view.
    std::ranges::sort(spellings, std::greater(), &std::string::size);
    for (const std::string& spelling : spellings) answer = ReplaceAll(answer, spelling, "***");

    const Regex secretMember(R"re((?i)("(?:password|token|pin)"\s*:\s*)(?:"(?:[^"\\]++|\\.)*+"?|\d+))re");
    return secretMember.ReplaceAll(answer, R"($1"***")");
}

} // namespace ORV
