#pragma once

#include "Runtime/SceneManagement/CompositeExperience.h"
#include "Runtime/SceneManagement/ModuleCompletionData.h"
#include "Runtime/SceneManagement/SceneTransitionManager.h"

namespace ORV {

class ORVManager;
class ORVReporter;
class ORVSequenceManager;
struct ExperiencePerformanceData;

/// Runs a course module by module. Each module is a transition to the experience of the same id, whose
/// sequence manager then takes the module's id, name and graph.
class ModuleTransitionController final : public Engine::Component {
public:
    using Mode = ModuleProgressionMode;
    using Records = std::vector<std::shared_ptr<ModuleCompletionData>>;

    std::vector<CompositePtr> availableCompositeExperiences;
    std::shared_ptr<ExperienceConfiguration> fallbackExperienceConfig;
    bool autoProgressEnabled = false;
    float autoProgressDelay = 3;
    bool instructorControlEnabled = true;
    Mode currentProgressionMode = Mode::InstructorControlled;

    Engine::Event<CompositePtr> onCompositeExperienceStarted;
    Engine::Event<ModulePtr> onModuleStarted;
    Engine::Event<ModulePtr, bool> onModuleCompleted;
    Engine::Event<CompositePtr, bool> onCompositeExperienceCompleted; ///< True if every required module succeeded.
    Engine::Event<ModuleList> onAvailableModulesChanged;
    Engine::Event<ModuleList> onProgressionOptionsChanged;
    Engine::Event<std::shared_ptr<ModuleCompletionData>> onModuleDataSaved;

    /// Under instructor control this only offers the first modules; otherwise it starts one.
    bool StartCompositeExperience(CompositePtr composite, Mode mode = Mode::InstructorControlled,
                                  bool isNetworkHost = true);
    bool StartCompositeExperience(std::string_view compositeExperienceId, Mode mode = Mode::InstructorControlled,
                                  bool isNetworkHost = true);

    /// True when the module's transition is under way.
    bool StartModule(ModulePtr wanted, bool isNetworkHost = true);
    bool StartModule(std::string_view moduleId, bool isNetworkHost = true);

    /// A failed module counts as completed too, and stays current like any other.
    void CompleteCurrentModule(bool wasSuccessful, std::shared_ptr<SequenceCompletionData> completionData = nullptr);

    /// Keeps the course and its progress, so that `StartModule` can continue it.
    void ReturnToLobby(bool isNetworkHost = true);

    /// For the session hub. Only a manager in the scene that was loaded for the current module is bound.
    void RegisterSequenceManager(ORVSequenceManager* manager);

    CompositePtr GetCurrentCompositeExperience() const { return currentCompositeExperience; }
    ModulePtr GetCurrentModule() const { return currentModule; }
    ModuleList GetAvailableModules() const;

    /// From 0 to 1.
    float GetCompositeExperienceCompletion() const;
    Records GetCompletedModules() const { return completedModules; }
    bool IsModuleCompleted(std::string_view moduleId) const;
    bool IsTransitioning() const { return isTransitioning; }
    std::vector<CompositePtr> GetCompatibleCompositeExperiences(int playerCount, bool isVR) const;

    static void Describe(Engine::Type<ModuleTransitionController>& type);

private:
    void OnCreate() override { Object().KeepAcrossLoads(); }
    void OnStart() override;

    void OnTransitionProgress();
    void OnTransitionCompleted(const std::string& experienceId);
    void OnTransitionFailed(const std::string& message);
    void OnTransitionCancelled();
    void OnSequenceCompleted();

    bool StartFirstModule(const CompositeExperience& composite, bool isNetworkHost);
    void Progress();
    Engine::Routine AutoProgress(ModulePtr next);
    void CompleteComposite();
    void CloseCompositeRecord(bool succeeded);

    void Unbind();
    void DropModule();
    std::shared_ptr<SequenceCompletionData> Summarize(const ORVSequenceManager& manager) const;
    CompositeExperience::Ids CompletedIds() const;
    CompositeExperience::Ids SucceededIds() const;

    CompositePtr currentCompositeExperience;
    std::shared_ptr<ExperiencePerformanceData> compositeRecord; ///< The course's own, in the reporter.
    ModulePtr currentModule;
    Engine::Ref<Engine::Scene> moduleScene;
    Engine::Ref<ORVSequenceManager> boundManager;
    Records completedModules;
    bool isTransitioning = false;
    Engine::RoutineHandle autoProgress;

    Engine::Ref<SceneTransitionManager> transitionManager;
    Engine::Ref<ORVReporter> reporter;
    Engine::Ref<ORVManager> hub;
};

} // namespace ORV
