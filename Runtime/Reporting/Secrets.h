#pragma once

#include <string>
#include <vector>

namespace ORV {

/// A service's answer, made fit for the log. Hides each of `secrets`, also as JSON or a URL would spell
/// it, and whatever stands under the keys "password", "token" and "pin".
std::string MaskSecrets(std::string answer, const std::vector<std::string>& secrets);

} // namespace ORV
