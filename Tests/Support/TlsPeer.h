#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Tests/Support/LoopbackListener.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {

/// An HTTPS peer on a loopback port that speaks no TLS newer than it is told, with a certificate of its own
/// for localhost and 127.0.0.1. A thread of its own serves it, so that another program can reach it too. It
/// answers every request with 200 and a sign-in's answer, `{"token": "peer"}`.
class TlsPeer {
public:
    /// `newest` is OpenSSL's number for a version, such as `TLS1_1_VERSION`. It offers the older ones too,
    /// down to TLS 1.0, whatever this machine's settings allow.
    explicit TlsPeer(int newest);
    ~TlsPeer();
    TlsPeer(const TlsPeer&) = delete;
    TlsPeer& operator=(const TlsPeer&) = delete;

    std::string Url() const { return "https://localhost:" + std::to_string(listener.Port()); }

    /// For `--ca-file` or `WorldSettings::caFile`.
    std::string CaFile() const { return folder.PathOf("certificate.pem"); }

    /// The first line of each request that came over a finished handshake, as in "GET / HTTP/1.1".
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Answer(int socket);

    TempFolder folder;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    LoopbackListener listener{"the TLS peer"};
    int stop[2] = {-1, -1}; ///< A pipe; writing to it ends the thread.
    mutable std::mutex guard;
    std::vector<std::string> requests;
    std::thread server;
};

} // namespace Tests
