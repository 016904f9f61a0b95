#pragma once

#include "Engine/Scene/Component.h"

namespace ORV {

class ORVReporter;
class ORVSequenceManager;
class SceneTransitionManager;

/// Ends an experience from inside its scene: closes its record, stops its run and returns to the lobby.
class LobbyReturnTrigger final : public Engine::Component {
public:
    bool finalize_reporting = true;
    std::string early_exit_reason = "User exited via chemical shower";
    float return_delay = 0.5f;
    bool log_events = true;

    Engine::Event<> on_return_initiated;
    Engine::Event<> on_reporting_finalized;
    Engine::Event<std::string> on_return_failed;

    /// Acts once, unless the transition manager refuses the return.
    void ReturnToLobby();
    void MarkExperienceCompleted();

    /// A run that ended in a critical failure does not count.
    bool IsExperienceCompleted() const { return _experience_completed; }

    static void Describe(Engine::Type<LobbyReturnTrigger>& type);

private:
    void OnStart() override;

    void OnSequenceCompleted();
    void FinalizeReporting();
    void ExecuteReturn();
    Engine::Logger Log() const { return {log_events, "[LobbyReturnTrigger] "}; }

    Engine::Ref<SceneTransitionManager> _transition_manager;
    Engine::Ref<ORVReporter> _reporter;
    Engine::Ref<ORVSequenceManager> _sequence_manager;
    bool _is_returning = false;
    bool _experience_completed = false;
};

} // namespace ORV
