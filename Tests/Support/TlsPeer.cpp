/*
 * Runs a small blocking HTTPS server on a thread of its own, one connection at a time. The
 * constructor writes the certificate and key, sets up the context and makes the stop pipe before
 * it starts the thread, which then waits on the listener and the pipe together. An accepted socket
 * gets one handshake, one request and one fixed answer, and the request's first line goes into a
 * list that the test's thread reads under the same lock.
 */
#include "Tests/Support/TlsPeer.h"

#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

#include "Tests/Support/ScriptedPeer.h"
#include "Tools/RecordsService/Crypto.h"

namespace Tests {

TlsPeer::TlsPeer(int newest) {
    const std::string key = folder.PathOf("key.pem");
    Records::MakeCertificate(CaFile(), key);
    SSL_CTX* settings = context.get();
    // A machine's own settings may refuse the old versions at its usual security level; this peer offers them.
    const bool ready = settings && SSL_CTX_set_cipher_list(settings, "DEFAULT:@SECLEVEL=0") == 1 &&
                       SSL_CTX_set_min_proto_version(settings, TLS1_VERSION) == 1 &&
                       SSL_CTX_set_max_proto_version(settings, newest) == 1 &&
                       SSL_CTX_use_certificate_chain_file(settings, CaFile().c_str()) == 1 &&
                       SSL_CTX_use_PrivateKey_file(settings, key.c_str(), SSL_FILETYPE_PEM) == 1 && pipe(stop) == 0;
    if (!ready) throw std::runtime_error("the TLS peer cannot be set up");
    // Last, because the thread uses the context, the listener and the pipe at once, and a throw
    // above then leaves no thread to join.
    server = std::thread([this] { Serve(); });
}

TlsPeer::~TlsPeer() {
    [[maybe_unused]] const ssize_t written = write(stop[1], "", 1);
    // Joined before the pipe is closed, since the thread polls it. Serve looks at the pipe only
    // between clients, so this waits for one that is being answered.
    server.join();
    close(stop[0]);
    close(stop[1]);
}

std::vector<std::string> TlsPeer::Requests() const {
    const std::scoped_lock lock(guard);
    return requests;
}

void TlsPeer::Serve() {
    // A client that hangs up early makes a write fail here, rather than end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    for (;;) {
        std::array<pollfd, 2> waiting{
            {{.fd = listener.Descriptor(), .events = POLLIN}, {.fd = stop[0], .events = POLLIN}}};
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR) return;
        // The pipe is looked at before the listener, so a stop wins over a client that waits at
        // the same moment.
        if (waiting[1].revents != 0) return;
        if (const int socket = listener.Accept(); socket >= 0) {
            Answer(socket);
            close(socket);
        }
    }
}

void TlsPeer::Answer(int socket) {
    const timeval limit{.tv_sec = 10}; // A client that goes silent cannot hold the peer for ever.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    if (!tls || SSL_set_fd(tls.get(), socket) != 1 || SSL_accept(tls.get()) != 1) return;

    std::string received;
    std::array<char, 4096> block{};
    // A read may bring only part of a request. A close, an error or the time limit before it is
    // whole drops the client unrecorded.
    while (!IsWholeRequest(received)) {
        const int count = SSL_read(tls.get(), block.data(), static_cast<int>(block.size()));
        if (count <= 0) return;
        received.append(block.data(), count);
    }
    {
        const std::scoped_lock lock(guard);
        // Recorded before the answer goes out, so a client that has its answer finds its request
        // in Requests.
        requests.push_back(received.substr(0, received.find("\r\n")));
    }
    const std::string answer = ScriptedPeer::Answer(200, R"({"token": "peer"})");
    SSL_write(tls.get(), answer.data(), static_cast<int>(answer.size()));
    SSL_shutdown(tls.get());
}

} // namespace Tests
