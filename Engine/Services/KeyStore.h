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
///
/// The key file is used only when it is a plain file of this user's own, under that one name: a link, a
/// file with a second name or another account's file is set aside and replaced, as a damaged one is. One
/// that others could read is closed to them, with a warning, and kept in use. Its folder is treated alike:
/// in a folder of another account's, or one that another account could replace through a folder above it,
/// no key is read or made, and one that others could change is closed to them, with a warning.
class KeyStore final : public Service {
public:
    ~KeyStore() override;

    /// Whether `text` has a form that `Protect` gives or gave, even if it can no longer be revealed.
    static bool IsProtected(std::string_view text);

    /// Whether `text` has the form that `Protect` gives now. Any other is to be protected again.
    static bool IsCurrent(std::string_view text);

    /// Authenticated encryption, written as text that differs every time, and bound to `context`: the
    /// place where the text is kept, and whose secret it is. The first use makes the key; throws
    /// `FileError` when it can be neither read nor stored.
    std::string Protect(std::string_view secret, std::string_view context);

    /// Nothing when `text` was altered, was protected for another context, or its key is gone. A text of
    /// the earlier form was bound to no context and is revealed wherever it lies.
    std::optional<std::string> Reveal(std::string_view text, std::string_view context);

private:
    enum class KeyFile { Missing, Usable, Damaged, Untrusted, UntrustedFolder, ExposedFolder };

    /// False when there is no key file, or it is damaged or not to be trusted.
    bool LoadKey();
    KeyFile ReadKey(const std::string& path);
    /// Takes the place of what `LoadKey` found, unless another run has made a key meanwhile.
    void MakeKey();

    std::array<unsigned char, 32> key{};
    std::array<unsigned char, 32> boundKey{}; ///< Derived from `key`, for the bound form.
    bool hasKey = false;
    KeyFile keyFile = KeyFile::Missing; ///< What the last `LoadKey` found.
    bool untrusted = false;             ///< The key file or its folder is not to be trusted, and has been reported.
};

} // namespace Engine
