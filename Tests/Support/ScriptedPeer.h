#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Engine/Scene/Service.h"
#include "Tests/Support/LoopbackListener.h"

namespace Tests {

/// Whether `text` holds the head of a request and as much of its body as the head announces.
bool IsWholeRequest(const std::string& text);

/// A plain HTTP peer on a loopback socket that says exactly what a test wants, however wrong. It is a
/// service, `Use<ScriptedPeer>()`, so that it takes its turn in every frame and needs no thread.
class ScriptedPeer final : public Engine::Service {
public:
    /// In place of an answer: the connection stays open and silent.
    static constexpr const char* kStall = "stall";

    static std::string Answer(int status, const std::string& body);

    ScriptedPeer();
    ~ScriptedPeer() override;

    std::string Url() const { return listener.Url(); }

    /// The raw bytes for each request in turn, after which it hangs up. With none left it stalls.
    std::deque<std::string> answers;

    /// Each as it came, with its headers.
    std::vector<std::string> requests;

private:
    struct Connection {
        int socket;
        std::string received;
        std::string unsent;
        bool heard = false;
    };

    void OnFrameEnd() override;
    void Serve(Connection& connection);

    LoopbackListener listener;
    std::vector<Connection> connections;
};

} // namespace Tests
