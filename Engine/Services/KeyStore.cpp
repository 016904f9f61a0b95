#include "Engine/Services/KeyStore.h"

#include <sodium.h>

#include <algorithm>
#include <vector>

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

using Bytes = std::vector<unsigned char>;

// A protected text is the prefix, then in Base64 the nonce and the sealed secret.
constexpr std::string_view kAnyVersion = "enc:v";
constexpr std::string_view kPrefix = "enc:v1:";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

std::string KeyPath() {
    const std::string& folder = World::Current().settings.stateFolder;
    if (folder.empty()) throw FileError("the key store has no folder");
    return folder + "/secrets.key";
}

std::string ToBase64(const Bytes& bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64);
    text.pop_back(); // The terminator.
    return text;
}

/// Empty when `text` is not Base64.
Bytes FromBase64(std::string_view text) {
    Bytes bytes(text.size() + 1);
    std::size_t size = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kBase64) != 0)
        return {};
    bytes.resize(size);
    return bytes;
}

} // namespace

KeyStore::~KeyStore() { sodium_memzero(key.data(), key.size()); }

bool KeyStore::IsProtected(std::string_view text) { return text.starts_with(kAnyVersion); }

std::string KeyStore::Protect(std::string_view secret) {
    if (!LoadKey()) MakeKey();
    Bytes box(kOverhead + secret.size());
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          box.data(), key.data());
    return std::string(kPrefix) + ToBase64(box);
}

std::optional<std::string> KeyStore::Reveal(std::string_view text) {
    if (!text.starts_with(kPrefix)) return std::nullopt;
    try {
        if (!LoadKey()) return std::nullopt;
    } catch (const FileError& error) {
        LogError("Could not read the key store: {0}", error.what());
        return std::nullopt;
    }

    const Bytes box = FromBase64(text.substr(kPrefix.size()));
    if (box.size() < kOverhead) return std::nullopt;
    std::string secret(box.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), box.data() + kNonceSize,
                                   box.size() - kNonceSize, box.data(), key.data()) != 0)
        return std::nullopt;
    return secret;
}

bool KeyStore::LoadKey() {
    static_assert(sizeof key == crypto_secretbox_KEYBYTES);
    if (hasKey) return true;
    if (sodium_init() < 0) throw FileError("the key store has no source of random numbers");
    if (!Disk::IsFile(KeyPath())) return false;

    std::string stored = Disk::Read(KeyPath());
    hasKey = stored.size() == key.size();
    if (hasKey) std::ranges::copy(stored, key.begin());
    sodium_memzero(stored.data(), stored.size());
    return hasKey;
}

void KeyStore::MakeKey() {
    const std::string path = KeyPath();
    if (Disk::IsFile(path)) {
        LogError("The key in {0} is damaged; a new one takes its place", path);
        Disk::Rename(path, path + ".unreadable");
    }
    crypto_secretbox_keygen(key.data());
    Disk::Write(path, {reinterpret_cast<const char*>(key.data()), key.size()}, Disk::Access::OwnerOnly);
    hasKey = true;
}

} // namespace Engine
