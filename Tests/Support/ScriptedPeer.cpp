/*
 * Answers HTTP clients with scripted bytes from within the frame loop. At the end of each frame it
 * accepts the waiting connections and gives each a turn to receive, to match a whole request with
 * the next answer and to send. The sockets do not block, so what is unfinished waits for a later
 * frame. All connections draw on one queue of answers.
 */
#include "Tests/Support/ScriptedPeer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "Engine/Core/Format.h"

namespace Tests {

bool IsWholeRequest(const std::string& text) {
    const std::string lengthHeader = "Content-Length: ";
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == text.npos) return false;
    const std::size_t length = text.find(lengthHeader);
    // A missing header gives npos, which exceeds any position and so means no body. With the
    // head's end at 50 and a length of 10, the text needs 50 + 4 + 10 = 64 bytes.
    return length > headEnd || text.size() >= headEnd + 4 + std::stoul(text.substr(length + lengthHeader.size()));
}

std::string ScriptedPeer::Answer(int status, const std::string& body) {
    return Engine::Format("HTTP/1.1 {0} Scripted\r\nConnection: close\r\nContent-Length: {1}\r\n\r\n{2}", status,
                          body.size(), body);
}

ScriptedPeer::ScriptedPeer() : listener("the scripted peer") {}

ScriptedPeer::~ScriptedPeer() {
    for (const Connection& connection : connections) close(connection.socket);
}

void ScriptedPeer::OnFrameEnd() {
    for (int socket = 0; (socket = listener.Accept(SOCK_NONBLOCK)) >= 0;) connections.push_back({socket});
    for (Connection& connection : connections) Serve(connection);
}

void ScriptedPeer::Serve(Connection& connection) {
    std::array<char, 4096> block{};
    for (ssize_t count = 0; (count = recv(connection.socket, block.data(), block.size(), 0)) > 0;)
        connection.received.append(block.data(), count);

    if (!connection.heard && IsWholeRequest(connection.received)) {
        connection.heard = true;
        requests.push_back(connection.received);
        if (answers.empty()) return;
        if (answers.front() != kStall) connection.unsent = answers.front();
        answers.pop_front();
    }

    if (connection.unsent.empty()) return;
    const ssize_t sent = send(connection.socket, connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
    if (sent > 0) connection.unsent.erase(0, sent);
    // Ends only the sending half, which tells the client that the answer is complete. The
    // descriptor stays open until the destructor.
    if (connection.unsent.empty()) shutdown(connection.socket, SHUT_WR);
}

} // namespace Tests
