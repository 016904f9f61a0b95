#pragma once

#include <string>
#include <string_view>

// Each of these throws when OpenSSL fails it.
namespace Records {

/// Writes a new private key, for its owner only, and a self-signed certificate for 127.0.0.1 and localhost.
void MakeCertificate(const std::string& certificateFile, const std::string& keyFile);

/// Decimal digits that cannot be guessed.
std::string RandomDigits(int count);

/// A code for `text`, in hexadecimal, that only a holder of `key` can make.
std::string Sign(std::string_view key, std::string_view text);

/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

} // namespace Records
