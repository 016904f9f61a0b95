#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Disk.h"
#include "Engine/Scene/Service.h"

namespace Engine {

/// Protects secrets with a random key that only this user can read. The key lies in the state folder,
/// so a copy of the data folder gives none of them away.
class KeyStore final : public Service {
public:
    ~KeyStore() override;

    /// Whether `text` has the form that `Protect` gives, even if it can no longer be revealed.
    static bool IsProtected(std::string_view text);

    /// Authenticated encryption, written as text that differs every time. The first use makes the key;
    /// throws `FileError` when it can be neither read nor stored.
    std::string Protect(std::string_view secret);

    /// Nothing when `text` was altered or its key is gone.
    std::optional<std::string> Reveal(std::string_view text);

private:
    /// False when there is no key file, or it is damaged.
    bool LoadKey();
    void MakeKey();

    std::array<unsigned char, 32> key{};
    bool hasKey = false;
};

} // namespace Engine
