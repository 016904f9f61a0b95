/*
 * Opens a listening TCP socket on the loopback address and hands out the connections that arrive.
 */
#include "Tests/Support/LoopbackListener.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Tests {

LoopbackListener::LoopbackListener(const std::string& who)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address holds port 0, which asks for a free one, so getsockname has to follow bind to
    // learn which it is.
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
        // The destructor does not run for a constructor that throws.
        close(listener);
        throw std::runtime_error(who + " cannot listen");
    }
    port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() { close(listener); }

int LoopbackListener::Accept(int flags) const { return accept4(listener, nullptr, nullptr, flags | SOCK_CLOEXEC); }

} // namespace Tests
