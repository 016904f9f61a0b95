/*
 * Makes the service's key and certificate, its random digits and its signatures with OpenSSL.
 * Failures become exceptions through one check, and handles are owned from the moment they are
 * made, so a throw halfway releases them. The certificate is built and signed in memory before
 * either file is written.
 */
#include "Tools/RecordsService/Crypto.h"

#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "Engine/Core/Disk.h"

namespace Records {

using namespace Engine;

namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a cryptographic operation failed");
}

template <class T, class Release>
auto Own(T* handle, Release release) {
    Require(handle != nullptr);
    return std::unique_ptr<T, Release>(handle, release);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::uint64_t RandomNumber() {
    std::uint64_t number = 0;
    // Compared with 1 because a failure may also be -1, which would count as true.
    Require(RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) == 1);
    return number;
}

/// The text that `write` puts into the stream it is given.
template <class Write>
std::string Pem(Write write) {
    const auto stream = Own(BIO_new(BIO_s_mem()), BIO_free);
    Require(write(stream.get()) == 1);
    char* text = nullptr;
    // `text` points into the stream's own memory, so the return copies it before the stream is
    // released.
    const long length = BIO_get_mem_data(stream.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

void MakeCertificate(const std::string& certificateFile, const std::string& keyFile) {
    constexpr long kDay = 24L * 60 * 60;
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owned = Own(X509_new(), X509_free);
    // Clients match the host they connect to against these names, and an address needs an IP entry
    // of its own.
    const auto hosts = Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"),
                           X509_EXTENSION_free);

    X509* certificate = owned.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    // Stops at the first step that fails. Signing comes last because the signature covers all the
    // fields set before it. The start lies a day back, so a client whose clock is somewhat slow
    // still accepts the certificate.
    Require(X509_set_version(certificate, X509_VERSION_3) &&
            ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), RandomNumber()) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * kDay) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Bytes("orv-records"), -1, -1, 0) &&
            X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()) &&
            X509_add_ext(certificate, hosts.get(), -1) && X509_sign(certificate, key.get(), EVP_sha256()));

    // No cipher is given, so the key can be loaded without a passphrase; the file's access mode is
    // what keeps other accounts from it.
    const auto writeKey = [&](BIO* to) { return PEM_write_bio_PrivateKey(to, key.get(), {}, {}, 0, {}, {}); };
    Disk::Write(keyFile, Pem(writeKey), Disk::Access::OwnerOnly);
    Disk::Write(certificateFile, Pem([&](BIO* to) { return PEM_write_bio_X509(to, certificate); }));
}

std::string RandomDigits(int count) {
    std::string digits;
    // Takes a fresh number for each digit: 1234 leaves 4 and adds '4'. A count of zero or less
    // gives an empty string.
    for (; count > 0; --count) digits += static_cast<char>('0' + RandomNumber() % 10);
    return digits;
}

std::string Sign(std::string_view key, std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> code{};
    Require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), code.data(), {}));
    // The 32 bytes of the code become 64 digits, and one more place holds the closing null that
    // ends the returned string.
    std::array<char, 2 * code.size() + 1> hexadecimal{};
    Require(OPENSSL_buf2hexstr_ex(hexadecimal.data(), hexadecimal.size(), {}, code.data(), code.size(), '\0'));
    return hexadecimal.data();
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes go first, since CRYPTO_memcmp reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Records
