/*
 * Seals secrets into prefixed Base64 text and opens them again, with a key that is loaded from the
 * state folder on first use. `Protect` and `Reveal` both start with `LoadKey`, which has `ReadKey`
 * judge the folder and the file and then derives a second key. Only `Protect` goes on to
 * `MakeKey`, which acts on the `keyFile` state that the failed load left behind. New texts are
 * sealed with the derived key, while the key from the file directly opens only the earlier form.
 */
#include "Engine/Services/KeyStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

using Bytes = std::vector<unsigned char>;

// A protected text is the prefix, then in Base64 the nonce and the sealed secret. The first form seals
// the secret alone; the second also binds it to its context, which is not written.
constexpr std::string_view kAnyVersion = "enc:v";
constexpr std::string_view kUnbound = "enc:v1:";
constexpr std::string_view kBound = "enc:v2:";
// `Reveal` cuts off either prefix by the length of `kBound`, so both must be equally long.
static_assert(kUnbound.size() == kBound.size());
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t kUnboundNonce = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kUnboundOverhead = kUnboundNonce + crypto_secretbox_MACBYTES;
constexpr std::size_t kBoundNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// The nonce takes 24 bytes and the tag 16, so a secret of 10 bytes makes a box of 50, which is 68
// characters of Base64.
constexpr std::size_t kBoundOverhead = kBoundNonce + crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The key derivation takes a context of exactly 8 bytes; the array has one more for the
// terminator. With any other text here a different key is derived, and existing bound texts no
// longer open.
constexpr const char kBoundKeyUse[crypto_kdf_CONTEXTBYTES + 1] = "boundpin";

const auto* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Closes the file on every way out of `ReadKey`, exceptions included. A negative number means that
// `open` failed and there is nothing to close.
struct Descriptor {
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

// Throws on an empty setting, as `KeyPath` would otherwise name a file in the root folder.
const std::string& KeyFolder() {
    const std::string& folder = World::Current().settings.stateFolder;
    if (folder.empty()) throw FileError("the key store has no folder");
    return folder;
}

std::string KeyPath() { return KeyFolder() + "/secrets.key"; }

std::string ToBase64(const Bytes& bytes) {
    // The length that libsodium gives counts a terminator: 3 bytes need 4 characters, but 5 are
    // reserved until the last is dropped.
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64);
    text.pop_back(); // The terminator.
    return text;
}

/// Empty when `text` is not Base64.
Bytes FromBase64(std::string_view text) {
    Bytes bytes(text.size() + 1);
    std::size_t size = 0;
    // Without a pointer for the end of the parsed part, libsodium fails on trailing characters
    // that are not Base64 instead of stopping before them.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kBase64) != 0)
        return {};
    bytes.resize(size);
    return bytes;
}

} // namespace

KeyStore::~KeyStore() {
    // Unlike a plain `memset` just before the memory goes away, this wipe is not optimized out.
    sodium_memzero(key.data(), key.size());
    sodium_memzero(boundKey.data(), boundKey.size());
}

bool KeyStore::IsProtected(std::string_view text) { return text.starts_with(kAnyVersion); }

bool KeyStore::IsCurrent(std::string_view text) { return text.starts_with(kBound); }

std::string KeyStore::Protect(std::string_view secret, std::string_view context) {
    // A `FileError` from `LoadKey` leaves before `MakeKey` is reached, so a key of this user's
    // that merely could not be opened is not replaced.
    if (!LoadKey()) MakeKey();
    Bytes box(kBoundOverhead + secret.size());
    // The nonce must be new for each text under the same key. It is stored in front of the sealed
    // bytes, because opening needs it again.
    randombytes_buf(box.data(), kBoundNonce);
    // The context is authenticated as additional data but not stored, so `Reveal` must be given
    // exactly the same bytes.
    crypto_aead_xchacha20poly1305_ietf_encrypt(box.data() + kBoundNonce, nullptr, BytesOf(secret), secret.size(),
                                               BytesOf(context), context.size(), nullptr, box.data(), boundKey.data());
    return std::string(kBound) + ToBase64(box);
}

std::optional<std::string> KeyStore::Reveal(std::string_view text, std::string_view context) {
    const bool bound = text.starts_with(kBound);
    if (!bound && !text.starts_with(kUnbound)) return std::nullopt;
    try {
        // No key is made here, since a new one could not open an existing text.
        if (!LoadKey()) return std::nullopt;
    } catch (const FileError& error) {
        LogError("Could not read the key store: {0}", error.what());
        return std::nullopt;
    }

    const Bytes box = FromBase64(text.substr(kBound.size()));
    const std::size_t overhead = bound ? kBoundOverhead : kUnboundOverhead;
    // Keeps the subtraction below from wrapping around. A box of exactly 40 bytes is valid and
    // holds an empty secret.
    if (box.size() < overhead) return std::nullopt;
    std::string secret(box.size() - overhead, '\0');
    auto* opened = reinterpret_cast<unsigned char*>(secret.data());
    const int failed = bound ? crypto_aead_xchacha20poly1305_ietf_decrypt(
                                   opened, nullptr, nullptr, box.data() + kBoundNonce, box.size() - kBoundNonce,
                                   BytesOf(context), context.size(), box.data(), boundKey.data())
                             : crypto_secretbox_open_easy(opened, box.data() + kUnboundNonce,
                                                          box.size() - kUnboundNonce, box.data(), key.data());
    if (failed != 0) return std::nullopt;
    return secret;
}

bool KeyStore::LoadKey() {
    static_assert(sizeof key == crypto_secretbox_KEYBYTES && sizeof key == crypto_kdf_KEYBYTES);
    static_assert(sizeof boundKey == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
    if (hasKey) return true;
    // Gives 1 when the library is already initialized, so only a negative result is a failure. It
    // has to come before random bytes are drawn.
    if (sodium_init() < 0) throw FileError("the key store has no source of random numbers");

    const std::string path = KeyPath();
    keyFile = ReadKey(path);
    // Without a key, each `Protect` or `Reveal` comes through here again; `untrusted` keeps the
    // same error from being logged every time.
    if (keyFile == KeyFile::Untrusted && !untrusted) {
        LogError("The key in {0} is not a file of this user's own, and is not used", path);
        untrusted = true;
    }
    if (keyFile == KeyFile::UntrustedFolder && !untrusted) {
        LogError("The key's folder {0} is another account's, and no key in it is used", KeyFolder());
        untrusted = true;
    }
    if (keyFile == KeyFile::ExposedFolder && !untrusted) {
        LogError("Another account could put a folder in place of the key's folder {0}, through {1}, and no key in "
                 "it is used",
                 KeyFolder(), Disk::ExposingFolder(KeyFolder()));
        untrusted = true;
    }
    hasKey = keyFile == KeyFile::Usable;
    if (hasKey) crypto_kdf_derive_from_key(boundKey.data(), boundKey.size(), 1, kBoundKeyUse, key.data());
    return hasKey;
}

/// Reads the key without following a link, and only from a plain file of this user's own in a folder of
/// this user's own.
KeyStore::KeyFile KeyStore::ReadKey(const std::string& path) {
    const std::string& folder = KeyFolder();
    switch (Disk::CheckFolder(folder)) {
    case Disk::Folder::Missing:
        return KeyFile::Missing;
    case Disk::Folder::Foreign:
        return KeyFile::UntrustedFolder;
    case Disk::Folder::Exposed:
        return KeyFile::ExposedFolder;
    case Disk::Folder::Tightened:
        LogWarning("The key's folder {0} was open to changes by other accounts; it is now of mode 0700", folder);
        break;
    case Disk::Folder::Own:
        break;
    }

    // `O_NOFOLLOW` makes a link fail with `ELOOP`, and `O_NONBLOCK` keeps the call from hanging
    // when a named pipe lies at the path.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat found {};
    if (file.number < 0) {
        // Copied at once, because `lstat` below may overwrite `errno`.
        const int error = errno;
        if (error == ENOENT) return KeyFile::Missing;
        if (error == ELOOP || (lstat(path.c_str(), &found) == 0 && found.st_uid != geteuid()))
            return KeyFile::Untrusted;
        throw FileError(path, error);
    }
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the path is changed meanwhile.
    if (fstat(file.number, &found) != 0) throw FileError(path, errno);
    if (!S_ISREG(found.st_mode) || found.st_uid != geteuid() || found.st_nlink != 1) return KeyFile::Untrusted;
    if (found.st_size != static_cast<off_t>(key.size())) return KeyFile::Damaged;
    if ((found.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        LogWarning("The key in {0} was open to other accounts, who may have read it; it is now of mode 0600", path);
        if (fchmod(file.number, S_IRUSR | S_IWUSR) != 0) throw FileError(path, errno);
    }

    std::size_t got = 0;
    // `read` may give fewer bytes than asked for or be interrupted by a signal, so it is repeated.
    // A file that ends after 20 of the 32 bytes counts as damaged.
    while (got < key.size()) {
        const ssize_t count = read(file.number, key.data() + got, key.size() - got);
        if (count > 0) got += count;
        else if (count == 0 || errno != EINTR) break;
    }
    return got == key.size() ? KeyFile::Usable : KeyFile::Damaged;
}

// Must follow a `LoadKey` that gave false, as `keyFile` decides here whether to refuse, to set the
// old file aside or simply to create one.
void KeyStore::MakeKey() {
    const std::string path = KeyPath();
    if (keyFile == KeyFile::UntrustedFolder) throw FileError(KeyFolder() + ": another account's folder");
    if (keyFile == KeyFile::ExposedFolder) throw FileError(KeyFolder() + ": open to another account from above");
    if (keyFile != KeyFile::Missing) {
        if (!untrusted) LogError("The key in {0} is damaged; a new one takes its place", path);
        // Under a name of its own, so that secrets protected with it can still be opened with it one day.
        LogWarning("The key that could not be used is set aside as {0}", Disk::SetAside(path, path + ".unreadable"));
    }
    // `hasKey` stays false until the file has been created, so nothing is sealed with a key that
    // was never stored.
    crypto_secretbox_keygen(key.data());
    if (!Disk::Create(path, {reinterpret_cast<const char*>(key.data()), key.size()}, Disk::Access::OwnerOnly)) {
        // Another run made one first, and may have protected secrets with it already: that one is the key.
        sodium_memzero(key.data(), key.size());
        // Reads the other run's key into the wiped `key`, and also derives `boundKey` and sets
        // `hasKey`.
        if (!LoadKey()) throw FileError(path + ": another run's key cannot be used");
        return;
    }
    crypto_kdf_derive_from_key(boundKey.data(), boundKey.size(), 1, kBoundKeyUse, key.data());
    hasKey = true;
    untrusted = false;
}

} // namespace Engine
