/*
 * Hooks into OpenSSL to note when a connection's first handshake starts, and to drop the note when
 * the connection is released. Between the two, a thread compares the noted times with the limit
 * and shuts down the sockets that are past it. The callbacks and the thread share the notes under
 * one lock.
 */
#include "Tools/RecordsService/ConnectionDeadline.h"

#include <sys/socket.h>

#include <stdexcept>
#include <vector>

namespace Records {

struct ConnectionDeadline::Watched {
    ConnectionDeadline* deadline;
    int socket;
};

namespace {

// A connection can outlast its limit by about this much: one of 10 seconds is cut by about 10.1.
constexpr std::chrono::milliseconds kLook{100};

} // namespace

int ConnectionDeadline::WatchedIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &ConnectionDeadline::OnRelease);
    return index;
}

ConnectionDeadline::ConnectionDeadline(httplib::SSLServer& server, std::chrono::milliseconds limit) : limit(limit) {
    SSL_CTX* context = server.ssl_context();
    if (!context || WatchedIndex() < 0) throw std::runtime_error("cannot watch the connections");
    SSL_CTX_set_app_data(context, this);
    SSL_CTX_set_info_callback(context, &ConnectionDeadline::OnStateChange);
    // Started last, since a throw after it would destroy a joinable thread, which ends the
    // program.
    watcher = std::thread(&ConnectionDeadline::Watch, this);
}

ConnectionDeadline::~ConnectionDeadline() {
    {
        const std::scoped_lock lock(guard);
        stopping = true;
    }
    changed.notify_all();
    watcher.join();
}

void ConnectionDeadline::OnStateChange(const SSL* connection, int where, int) {
    // A later handshake on the same connection finds its data set, so it does not restart the
    // clock.
    if ((where & SSL_CB_HANDSHAKE_START) == 0 || SSL_get_ex_data(connection, WatchedIndex())) return;
    auto* deadline = static_cast<ConnectionDeadline*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
    const int socket = SSL_get_fd(connection);
    if (!deadline || socket < 0) return;
    auto* watched = new Watched{deadline, socket};
    // Once stored, `watched` belongs to the connection, and OnRelease deletes it.
    if (!SSL_set_ex_data(const_cast<SSL*>(connection), WatchedIndex(), watched)) {
        delete watched;
        return;
    }
    const std::scoped_lock lock(deadline->guard);
    deadline->started[socket] = std::chrono::steady_clock::now();
}

void ConnectionDeadline::OnRelease(void*, void* pointer, CRYPTO_EX_DATA*, int, long, void*) {
    auto* watched = static_cast<Watched*>(pointer);
    if (!watched) return;
    {
        // The watcher holds this lock while it cuts, so after the erasure it cannot shut down a
        // reused socket number.
        const std::scoped_lock lock(watched->deadline->guard);
        watched->deadline->started.erase(watched->socket);
    }
    delete watched;
}

void ConnectionDeadline::Watch() {
    std::unique_lock lock(guard);
    while (!changed.wait_for(lock, kLook, [&] { return stopping; })) {
        const auto now = std::chrono::steady_clock::now();
        for (auto& [socket, start] : started) {
            // Reads and writes on it fail from now on, so its worker ends it and is free again.
            if (now - start > limit) shutdown(socket, SHUT_RDWR);
        }
    }
}

} // namespace Records
