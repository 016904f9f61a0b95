#pragma once

#include <string>

namespace Tests {

/// A listening socket on a free port of the loopback address, that never blocks. It keeps no connection:
/// what it accepts belongs to the caller.
class LoopbackListener {
public:
    /// `who` names the peer in the error when it cannot listen.
    explicit LoopbackListener(const std::string& who);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    int Port() const { return port; }

    /// For `poll`, to wait for a connection.
    int Descriptor() const { return listener; }

    /// A connection that has come, without blocking; -1 when none is waiting.
    int Accept(int flags = 0) const;

private:
    int listener;
    int port = 0;
};

} // namespace Tests
