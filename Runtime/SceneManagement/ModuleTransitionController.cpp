/*
 * Drives a course through its modules. Starting a course resets the progress and either offers
 * modules or starts one; starting a module asks the transition manager for a scene change, whose
 * events record the scene being loaded. The sequence manager registered from that scene is bound
 * to the module, and its completion event leads to a completion record. Each record then either
 * ends the course or leads to the next module, started after a delay or offered to listeners. The
 * current module, its scene and the bound manager are dropped together.
 */
#include "Runtime/SceneManagement/ModuleTransitionController.h"

#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/Session/ORVManager.h"
#include "Runtime/Tasks/ORVSequenceManager.h"

namespace ORV {

using namespace Engine;

namespace {

constexpr std::string_view kNoTransitionManager = "ModuleTransitionController: No SceneTransitionManager found!";
// Used by Summarize when there is no current module: the start is then put 300 seconds before the
// completion.
constexpr double kMinutesWithoutEstimate = 5;

/// Logs why a start is refused, and is its result.
template <class... Args>
bool Refuse(LogLevel level, std::string_view pattern, const Args&... args) {
    WriteLog(level, LogLine(pattern, args...));
    return false;
}

} // namespace

bool ModuleTransitionController::StartCompositeExperience(CompositePtr composite, Mode mode, bool isNetworkHost) {
    // Both refusals come before any state changes, so a refused start leaves the running course
    // and its progress as they were.
    if (isTransitioning) return Refuse(LogLevel::Warning, "Cannot start composite experience: transition in progress");
    if (!composite) return Refuse(LogLevel::Error, "Cannot start null composite experience");

    // A module of the course before must not be counted for this one.
    autoProgress.Stop();
    DropModule();
    currentCompositeExperience = composite;
    currentProgressionMode = mode;
    completedModules.clear();
    if (reporter) {
        reporter->StartExperienceTracking(composite->compositeExperienceId, composite->experienceName);
        // Held here because later module records replace it as the reporter's open one, and
        // CloseCompositeRecord still needs it at the end.
        compositeRecord = reporter->GetOpenExperience();
        if (compositeRecord) compositeRecord->isCourse = true;
    }
    onCompositeExperienceStarted.Raise(composite);
    // The result is that of the first step. It can be false although the course is already current
    // and its start has been announced.
    return StartFirstModule(*composite, isNetworkHost);
}

bool ModuleTransitionController::StartCompositeExperience(std::string_view compositeExperienceId, Mode mode,
                                                          bool isNetworkHost) {
    const CompositePtr composite =
        EntryWith(availableCompositeExperiences, &CompositeExperience::compositeExperienceId, compositeExperienceId);
    if (!composite) return Refuse(LogLevel::Error, "Composite experience '{0}' not found", compositeExperienceId);
    return StartCompositeExperience(composite, mode, isNetworkHost);
}

bool ModuleTransitionController::StartModule(ModulePtr wanted, bool isNetworkHost) {
    if (isTransitioning) return Refuse(LogLevel::Warning, "Cannot start module: transition in progress");
    if (!wanted) return Refuse(LogLevel::Error, "Cannot start null module");
    // Failed modules are in this list too, so a failed prerequisite still opens the modules that
    // depend on it.
    if (!wanted->CanStart(CompletedIds()))
        return Refuse(LogLevel::Error, "Module '{0}' cannot start: prerequisites not met", wanted->moduleName);
    if (!transitionManager) return Refuse(LogLevel::Error, kNoTransitionManager);

    // Set before the transition is requested, because its events can arrive during the call:
    // OnTransitionProgress takes the scene only while this is true.
    isTransitioning = true;
    // The wanted module becomes current before the event, so listeners that ask for the current
    // module get the new one.
    const ModulePtr previous = std::exchange(currentModule, wanted);
    onModuleStarted.Raise(wanted);
    // On a failure during the call, OnTransitionFailed has already cleared isTransitioning and the
    // module, so nothing is restored. On a refusal the flag is still true, and the previous module
    // becomes current again.
    if (!transitionManager->StartTransition(wanted->moduleId, isNetworkHost)) {
        // A failure has been dealt with by now. After a mere refusal the student is still where they were.
        if (std::exchange(isTransitioning, false)) currentModule = previous;
        return false;
    }

    // Done only once the transition is accepted. After a refusal the previous module's sequence is
    // still bound and a pending automatic start still stands.
    autoProgress.Stop();
    Unbind();
    LogInfo("Starting module: {0}", wanted->moduleName);
    return true;
}

bool ModuleTransitionController::StartModule(std::string_view moduleId, bool isNetworkHost) {
    // An id can only be resolved within the current course. The overload that takes a module has
    // no such need.
    if (!currentCompositeExperience)
        return Refuse(LogLevel::Error, "Cannot start module: no composite experience active");
    const ModulePtr wanted = currentCompositeExperience->GetModuleById(moduleId);
    if (!wanted) return Refuse(LogLevel::Error, "Module '{0}' not found in current composite experience", moduleId);
    return StartModule(wanted, isNetworkHost);
}

void ModuleTransitionController::CompleteCurrentModule(bool wasSuccessful,
                                                       std::shared_ptr<SequenceCompletionData> completionData) {
    // A copy, because listeners of the events below may change the current module.
    const ModulePtr completed = currentModule;
    if (!completed) return LogWarning("CompleteCurrentModule called but no current module");

    // Holding a share of the record keeps it alive even if a listener starts another course and so
    // clears the list. It is stored before the events, so IsModuleCompleted is already true for
    // their listeners. A second call for the same module adds a second record.
    const auto record = completedModules.emplace_back(std::make_shared<ModuleCompletionData>());
    record->moduleId = completed->moduleId;
    record->moduleName = completed->moduleName;
    record->wasSuccessful = wasSuccessful;
    record->completionTime = DateTime::Now();
    record->sequenceData = std::move(completionData);
    onModuleCompleted.Raise(completed, wasSuccessful);
    onModuleDataSaved.Raise(record);
    LogInfo("Module completed: {0} (Success: {1})", completed->moduleName, wasSuccessful);

    // Reached by a module started without a course, or when a listener has ended the course; there
    // is nothing to advance.
    if (!currentCompositeExperience) return;
    if (currentCompositeExperience->IsComplete(CompletedIds())) CompleteComposite();
    else Progress();
}

void ModuleTransitionController::ReturnToLobby(bool isNetworkHost) {
    // A pending automatic start would otherwise pull the student out of the lobby again.
    autoProgress.Stop();
    DropModule();
    if (transitionManager) transitionManager->ReturnToLobby(isNetworkHost);
}

void ModuleTransitionController::RegisterSequenceManager(ORVSequenceManager* manager) {
    if (!currentModule) return LogWarning("Sequence manager registered but no current module");
    // Managers from other scenes are ignored without a message. Until a transition has supplied
    // moduleScene it is null and matches no manager.
    if (!manager || &manager->Object().GetScene() != moduleScene) return;

    // Removes the earlier subscription, so that two managers cannot both complete the module.
    Unbind();
    boundManager = manager;
    manager->experienceId = currentModule->moduleId;
    manager->experienceName = currentModule->moduleName;
    // Without a graph of its own the module leaves the manager's graph in place.
    if (currentModule->taskGraph) manager->taskGraph = currentModule->taskGraph;
    manager->onSequenceCompleted.Add(this, &ModuleTransitionController::OnSequenceCompleted);
    LogInfo("Registered sequence manager for module: {0}", currentModule->moduleName);
}

ModuleList ModuleTransitionController::GetAvailableModules() const {
    return currentCompositeExperience ? currentCompositeExperience->GetAvailableModules(CompletedIds()) : ModuleList();
}

float ModuleTransitionController::GetCompositeExperienceCompletion() const {
    return currentCompositeExperience ? currentCompositeExperience->GetCompletionPercentage(CompletedIds()) : 0;
}

bool ModuleTransitionController::IsModuleCompleted(std::string_view moduleId) const {
    // True for a failed module as well, since each record counts whatever its result.
    return Contains(CompletedIds(), moduleId);
}

std::vector<CompositePtr> ModuleTransitionController::GetCompatibleCompositeExperiences(int playerCount,
                                                                                        bool isVR) const {
    return EntriesWhere(availableCompositeExperiences, [&](const CompositeExperience& it) {
        // When the VR requirement differs from the given mode, RunsOnDesktop decides alone. A
        // desktop user is thus offered a course with requiresVR set only if it also runs on
        // desktop.
        return it.AdmitsPlayers(playerCount) && (it.requiresVR == isVR || it.RunsOnDesktop());
    });
}

void ModuleTransitionController::Describe(Type<ModuleTransitionController>& type) {
    using Self = ModuleTransitionController;
    type.Field("availableCompositeExperiences", &Self::availableCompositeExperiences)
        .Tooltip("The courses that can be started by id");
    type.Field("fallbackExperienceConfig", &Self::fallbackExperienceConfig).Tooltip("Has no effect");
    type.Field("autoProgressEnabled", &Self::autoProgressEnabled)
        .Tooltip("Start the next module by itself in Sequential mode");
    type.Field("autoProgressDelay", &Self::autoProgressDelay).Tooltip("Seconds before an automatic start");
    type.Field("instructorControlEnabled", &Self::instructorControlEnabled)
        .Tooltip("In InstructorControlled mode, offer the first modules instead of starting one");
    type.Field("currentProgressionMode", &Self::currentProgressionMode).Tooltip("Set by each start of a course");

    type.Field("onCompositeExperienceStarted", &Self::onCompositeExperienceStarted);
    type.Field("onModuleStarted", &Self::onModuleStarted);
    type.Field("onModuleCompleted", &Self::onModuleCompleted);
    type.Field("onCompositeExperienceCompleted", &Self::onCompositeExperienceCompleted);
    type.Field("onAvailableModulesChanged", &Self::onAvailableModulesChanged);
    type.Field("onProgressionOptionsChanged", &Self::onProgressionOptionsChanged);
    type.Field("onModuleDataSaved", &Self::onModuleDataSaved);

    using CourseById = bool (Self::*)(std::string_view, Mode, bool);
    using CourseByAsset = bool (Self::*)(CompositePtr, Mode, bool);
    using ModuleById = bool (Self::*)(std::string_view, bool);
    using ModuleByRecord = bool (Self::*)(ModulePtr, bool);
    // The explicit pointer type selects one of the two overloads, as the bare name would be
    // ambiguous. A member pointer carries no default arguments, so those in the header are
    // repeated here and must be kept in step.
    type.Operation<CourseById>("StartCompositeExperience", &Self::StartCompositeExperience)
        .Defaults(Mode::InstructorControlled, true);
    type.Operation<CourseByAsset>("StartCompositeExperience", &Self::StartCompositeExperience)
        .Defaults(Mode::InstructorControlled, true);
    type.Operation<ModuleById>("StartModule", &Self::StartModule).Defaults(true);
    type.Operation<ModuleByRecord>("StartModule", &Self::StartModule).Defaults(true);
    type.Operation("CompleteCurrentModule", &Self::CompleteCurrentModule).Defaults(nullptr);
    type.Operation("ReturnToLobby", &Self::ReturnToLobby).Defaults(true);
    type.Operation("RegisterSequenceManager", &Self::RegisterSequenceManager);
    type.Operation("GetCurrentCompositeExperience", &Self::GetCurrentCompositeExperience);
    type.Operation("GetCurrentModule", &Self::GetCurrentModule);
    type.Operation("GetAvailableModules", &Self::GetAvailableModules);
    type.Operation("GetCompositeExperienceCompletion", &Self::GetCompositeExperienceCompletion);
    type.Operation("GetCompletedModules", &Self::GetCompletedModules);
    type.Operation("IsModuleCompleted", &Self::IsModuleCompleted);
    type.Operation("IsTransitioning", &Self::IsTransitioning);
    type.Operation("GetCompatibleCompositeExperiences", &Self::GetCompatibleCompositeExperiences);
}

void ModuleTransitionController::OnStart() {
    transitionManager = Find<SceneTransitionManager>();
    reporter = &ORVReporter::Instance();
    hub = &ORVManager::Instance();
    // Without a transition manager no events are subscribed, and StartModule will refuse each
    // request.
    if (!transitionManager) return LogError(kNoTransitionManager);

    transitionManager->onTransitionProgress.Add(this, &ModuleTransitionController::OnTransitionProgress);
    transitionManager->onTransitionCompleted.Add(this, &ModuleTransitionController::OnTransitionCompleted);
    transitionManager->onTransitionFailed.Add(this, &ModuleTransitionController::OnTransitionFailed);
    transitionManager->onTransitionCancelled.Add(this, &ModuleTransitionController::OnTransitionCancelled);
    transitionManager->onExperienceChanged.Add(this, [](const ExperiencePtr& experience) {
        LogInfo("Experience changed to: {0}", NameOr(experience, "None"));
    });
    LogInfo("ModuleTransitionController initialized");
}

void ModuleTransitionController::OnTransitionProgress() {
    // Transitions that were not started for a module are skipped, so their scenes are not taken
    // for the module's.
    if (isTransitioning && transitionManager) moduleScene = transitionManager->GetIncomingScene();
}

void ModuleTransitionController::OnTransitionCompleted(const std::string& experienceId) {
    // The scene is kept, since RegisterSequenceManager compares against it.
    isTransitioning = false;
    LogInfo("Scene transition completed for: {0}", experienceId);
}

void ModuleTransitionController::OnTransitionFailed(const std::string& message) {
    // Cleared first, which also tells a StartModule call still in progress that the failure has
    // been handled. The module is dropped last because the log needs its name.
    isTransitioning = false;
    LogError("Scene transition failed: {0}", message);
    if (currentModule) LogError("Failed to load module: {0}", currentModule->moduleName);
    DropModule();
}

void ModuleTransitionController::OnTransitionCancelled() {
    // The cancelling of a transition not started here leaves the current module in place.
    if (std::exchange(isTransitioning, false)) DropModule();
}

void ModuleTransitionController::OnSequenceCompleted() {
    if (!boundManager) return; // An earlier listener of the same event has moved the course on.
    // Taken before Unbind, which clears the reference it reads. Unbinding before the completion
    // keeps a repeated event from recording the module twice.
    const auto summary = Summarize(*boundManager);
    Unbind();
    CompleteCurrentModule(summary->wasSuccessful, summary);
}

bool ModuleTransitionController::StartFirstModule(const CompositeExperience& composite, bool isNetworkHost) {
    // The empty list stands for no progress, so these are the modules that can open the course.
    const ModuleList available = composite.GetAvailableModules({});
    if (available.empty())
        return Refuse(LogLevel::Error, "No available modules to start in experience: {0}", composite.experienceName);

    // Counts as a successful start although no scene is loading; the instructor picks a module
    // later through StartModule. With instructorControlEnabled off, this mode goes on to start a
    // module like the others.
    if (currentProgressionMode == Mode::InstructorControlled && instructorControlEnabled) {
        onProgressionOptionsChanged.Raise(available);
        LogInfo("Started composite experience '{0}' in instructor-controlled mode", composite.experienceName);
        return true;
    }
    const ModulePtr first = composite.GetNextModule({}, currentProgressionMode);
    if (!first) return Refuse(LogLevel::Error, "Could not determine first module to start");
    return StartModule(first, isNetworkHost);
}

void ModuleTransitionController::Progress() {
    const Mode mode = currentProgressionMode;
    if (const ModulePtr next = currentCompositeExperience->GetNextModule(CompletedIds(), mode)) {
        // Adaptive mode goes on by itself regardless of autoProgressEnabled, which matters only in
        // Sequential mode. Otherwise the choice is announced: the one next module in Sequential
        // mode, or the whole available list in the remaining modes.
        if (mode == Mode::Adaptive || (mode == Mode::Sequential && autoProgressEnabled)) {
            autoProgress.Stop();
            // The handle is kept so that another start, a return to the lobby or the end of the
            // course can stop the wait.
            autoProgress = StartRoutine(AutoProgress(next));
        } else {
            onProgressionOptionsChanged.Raise(mode == Mode::Sequential ? ModuleList{next} : GetAvailableModules());
        }
    }
    // Raised even if there is no next module, so listeners can refresh their list after each step.
    onAvailableModulesChanged.Raise(GetAvailableModules());
}

// The module is taken by value because the routine outlives the caller's local variable.
// StartModule repeats its checks after the wait, as the state may have changed, and runs with its
// default of true for the network host.
Routine ModuleTransitionController::AutoProgress(ModulePtr next) {
    LogInfo("Auto-progressing to module '{0}' in {1} seconds", next->moduleName, autoProgressDelay);
    co_await Seconds(autoProgressDelay);
    StartModule(next);
}

void ModuleTransitionController::CompleteComposite() {
    // Keeps the course for the final event after the member has been cleared.
    const CompositePtr composite = currentCompositeExperience;
    // The same completeness test, fed with successes only. If required modules a and b are
    // finished but b failed, the course is complete yet not successful. A later successful attempt
    // at b makes its id count.
    const bool succeeded = composite->IsComplete(SucceededIds());
    LogInfo("Composite experience completed: {0} (Success: {1})", composite->experienceName, succeeded);
    CloseCompositeRecord(succeeded);

    // Before the event, so that a listener can start another course.
    currentCompositeExperience = nullptr;
    autoProgress.Stop();
    DropModule();
    onCompositeExperienceCompleted.Raise(composite, succeeded);
}

void ModuleTransitionController::CloseCompositeRecord(bool succeeded) {
    // Taken out of the member, so that a course's record cannot be carried over into the next one.
    const auto record = std::exchange(compositeRecord, nullptr);
    if (!reporter) return;
    // Closes whichever record is open at this point, which may be a module's rather than the
    // course's.
    if (reporter->GetOpenExperience())
        reporter->CompleteExperienceTracking(succeeded, succeeded ? "All modules completed successfully"
                                                                  : "A required module failed");

    // The reporter keeps one record open, so the first module's has closed the course's as not completed.
    if (succeeded && record && !record->wasCompleted) reporter->MarkClosedExperienceCompleted(record);
}

void ModuleTransitionController::Unbind() {
    // The member is cleared before the listener is removed. Calling this with nothing bound has no
    // effect.
    if (const Ref<ORVSequenceManager> manager = std::exchange(boundManager, nullptr))
        manager->onSequenceCompleted.Remove(this);
}

// Leaves isTransitioning, the course and the completion records alone. Afterwards a registering
// manager is turned away until another module is current.
void ModuleTransitionController::DropModule() {
    Unbind();
    currentModule = nullptr;
    moduleScene = nullptr;
}

std::shared_ptr<SequenceCompletionData> ModuleTransitionController::Summarize(const ORVSequenceManager& manager) const {
    // The start time is derived from the estimate, not measured: with 10 minutes it lies 600
    // seconds before the completion time. It must not be read as the real time spent.
    const double minutes = currentModule ? currentModule->estimatedDurationMinutes : kMinutesWithoutEstimate;
    auto summary = std::make_shared<SequenceCompletionData>();
    summary->experienceId = manager.experienceId;
    summary->experienceName = manager.experienceName;
    summary->username = hub ? hub->GetUsername() : "Unknown User";
    summary->sessionId = hub ? hub->GetSessionId() : "Unknown Session";
    summary->completionTime = DateTime::Now();
    summary->startTime = summary->completionTime.AddSeconds(-60 * minutes);
    summary->wasSuccessful = !manager.HasCriticalFailure();
    summary->completedTasks = manager.CompletedTasks();
    return summary;
}

// One id for each record in order of completion, so a repeated module appears more than once.
CompositeExperience::Ids ModuleTransitionController::CompletedIds() const {
    CompositeExperience::Ids ids;
    for (const auto& record : completedModules) ids.push_back(record->moduleId);
    return ids;
}

CompositeExperience::Ids ModuleTransitionController::SucceededIds() const {
    CompositeExperience::Ids ids;
    for (const auto& record : completedModules) {
        // An earlier failure does not cancel a later success, because each attempt has its own
        // record.
        if (record->wasSuccessful) ids.push_back(record->moduleId);
    }
    return ids;
}

} // namespace ORV
