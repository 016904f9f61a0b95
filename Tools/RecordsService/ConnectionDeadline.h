#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Records {

/// Cuts each connection of an HTTPS server that has lasted longer than a limit, from the start of its
/// handshake, however slowly its client keeps it busy. A time-out between reads alone would let a client
/// that sends a line now and then hold a worker for ever.
///
/// It is made after the server's certificate is set, and must outlive every connection: destroy it once
/// the server has stopped listening.
class ConnectionDeadline {
public:
    ConnectionDeadline(httplib::SSLServer& server, std::chrono::milliseconds limit);
    ~ConnectionDeadline();
    ConnectionDeadline(const ConnectionDeadline&) = delete;
    ConnectionDeadline& operator=(const ConnectionDeadline&) = delete;

private:
    struct Watched;

    /// Where a connection keeps what is watched of it.
    static int WatchedIndex();
    static void OnStateChange(const SSL* connection, int where, int result);
    static void OnRelease(void* connection, void* watched, CRYPTO_EX_DATA* data, int index, long, void*);
    void Watch();

    std::chrono::milliseconds limit;
    std::mutex guard;
    std::condition_variable changed;
    bool stopping = false;
    /// By socket, until the connection is released, which comes before its socket is closed.
    std::map<int, std::chrono::steady_clock::time_point> started;
    std::thread watcher;
};

} // namespace Records
