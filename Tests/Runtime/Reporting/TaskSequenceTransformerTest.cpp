/*
 * Builds a session report in memory, transforms it into the upload record and checks the resulting
 * fields or the whole JSON text. Every test starts from the same 90.5 s session and adds
 * experiences with one task each. The derived values are the point here: mode, task type,
 * completion status, and a list of attempts made up from nothing more than a count.
 * TransformSessionReport is called again after each change, since its result is a separate record.
 */
#include "Runtime/Reporting/TaskSequenceTransformer.h"

#include <climits>

#include "Engine/Types/Records.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using namespace ORV::TaskSequenceTransformer;

class TaskSequenceTransformerTest : public WorldTest {
protected:
    // Takes a copy of the task, so one literal can serve several experiences without sharing
    // state.
    void AddExperience(const char* name, bool completed, const TaskPerformanceData& task) {
        report.experiencePerformances.push_back(std::make_shared<ExperiencePerformanceData>(
            ExperiencePerformanceData{.experienceName = name,
                                      .wasCompleted = completed,
                                      .taskPerformances = {std::make_shared<TaskPerformanceData>(task)}}));
    }

    // The session length comes from these two times, so totalDuration is 90.5 whatever the tasks
    // say.
    SessionReport report{"Ada", "s1", DateTime::Now(), DateTime::Now().AddSeconds(90.5)};
};

TEST_F(TaskSequenceTransformerTest, TheBodyHasEveryKeyInItsOrder) {
    // The task claims 9 s although its times lie 90.5 s apart. Its duration follows the stored 9,
    // and two attempts get 9 / 2 = 4.5 s each while both repeat the task's start and end.
    AddExperience(
        "Ply Assessment", false,
        {.taskId = "t1",
         .taskName = "Sand",
         .taskStartTime = report.sessionStartTime,
         .taskEndTime = report.sessionEndTime,
         .durationSeconds = 9,
         .attemptCount = 2,
         .failureReason = "Too deep",
         .metrics = {
             {"accuracy", 0.4f}, {"completionPercentage", 30}, {"totalErrors", 2.9f}, {"assistanceRequired", 1}}});
    // The failure reason belongs to the last attempt only. Among the metrics, 2.9 errors are cut
    // to 2 and an assistance value of 1 becomes true.
    const std::string expected = Format(R"({"sessionId": "s1", "userId": "Ada",
        "sequenceInfo": {"name": "Ply Assessment",
            "description": "VR training session with 1 experience(s) and 1 task(s). Started: {2:g}",
            "timestamp": {0}, "mode": "Evaluation"},
        "sequenceMetrics": {"totalDuration": 90.5, "startTime": {0}, "endTime": {1},
            "completionStatus": "Abandoned", "totalAttempts": 2},
        "environmentInfo": {"platform": "Linux", "deviceType": "Mobile", "version": "1.2.3"},
        "tasks": [{"taskId": "t1", "taskName": "Sand", "taskType": "Assessment", "startTime": {0},
            "completionTime": {1}, "duration": 9.0, "status": "Failed",
            "metrics": {"accuracy": 0.4, "completionPercentage": 30.0, "totalErrors": 2,
                "assistanceRequired": true, "hints": []},
            "attempts": [
                {"attemptNumber": 1, "startTime": {0}, "endTime": {1}, "duration": 4.5, "result": "Failure",
                 "failureReason": ""},
                {"attemptNumber": 2, "startTime": {0}, "endTime": {1}, "duration": 4.5, "result": "Failure",
                 "failureReason": "Too deep"}],
            "partPlacements": []}]})",
                                        R"("2025-03-04T10:11:12.0000000+01:00")",
                                        R"("2025-03-04T10:12:42.5000000+01:00")", report.sessionStartTime);
    // Compares text, not parsed values, so the order of the keys counts.
    EXPECT_EQ(ToJson(TransformSessionReport(report)), Json::Parse(expected).Dump(JsonStyle::Pretty));
}

TEST_F(TaskSequenceTransformerTest, TheModeFollowsTheFirstNameInAnyCaseAndATaskTypeItsOwnExactly) {
    // Evaluation outranks Guided in both columns, but "Explore Guided" gives mode Explore and type
    // Guided. "final assessment" shows the difference in case: the mode accepts lower case, the
    // task type does not and falls back to Training.
    for (const auto& [name, mode, taskType] : {std::tuple{"Guided Evaluation", "Evaluation", "Assessment"},
                                               {"final assessment", "Evaluation", "Training"},
                                               {"Explore Guided", "Explore", "Guided"},
                                               {"Sandbox", "Explore", "Exploration"},
                                               {"", "Guided", "Training"}}) {
        report.experiencePerformances.clear();
        AddExperience(name, true, {});
        // This second experience would ask for Evaluation if it had a say, so the Explore and
        // Guided rows prove that only the first name sets the mode.
        AddExperience("Assessment", true, {});
        const TaskSequenceData record = TransformSessionReport(report);
        EXPECT_EQ(record.sequenceInfo.name, name + std::string(" + Assessment"));
        EXPECT_EQ(record.sequenceInfo.mode, mode) << name;
        EXPECT_THAT(record.tasks,
                    ElementsAre(Field(&TaskData::taskType, taskType), Field(&TaskData::taskType, "Assessment")));
    }
}

TEST_F(TaskSequenceTransformerTest, OneUnfinishedExperienceKeepsTheSessionFromReadingCompleted) {
    const auto status = [&] { return TransformSessionReport(report).sequenceMetrics.completionStatus; };
    // With no experiences there are no names to join, so the session id supplies the title.
    EXPECT_EQ(TransformSessionReport(report).sequenceInfo.name, "Session s1");
    AddExperience("A", true, {.wasSuccessful = true});
    EXPECT_EQ(status(), "Completed");
    AddExperience("B", false, {});
    // One finished and one unfinished experience read Failed, whereas the single unfinished
    // experience in the first test reads Abandoned.
    EXPECT_EQ(status(), "Failed");
}

TEST_F(TaskSequenceTransformerTest, AnyAttemptCountGivesABoundedListThatEndsWithTheOutcome) {
    // The three counts are none, an ordinary number and the largest int. Their sum would overflow,
    // so the total has to stop at INT_MAX.
    for (const int count : {0, 3, INT_MAX}) AddExperience("A", true, {.wasSuccessful = true, .attemptCount = count});
    const TaskSequenceData record = TransformSessionReport(report);
    EXPECT_EQ(record.sequenceMetrics.totalAttempts, INT_MAX);
    // A count of 0 still lists one attempt so that the outcome has a place. The start time was not
    // set, hence year 1 and no zone offset.
    EXPECT_THAT(record.tasks[0].attempts,
                ElementsAre(FieldsAre(1, "0001-01-01T00:00:00.0000000", _, _, "Success", "")));
    // Three attempts that ended well mean that the earlier ones failed; only the last one carries
    // the task's result.
    EXPECT_THAT(record.tasks[1].attempts,
                ElementsAre(_, Field(&TaskAttempt::result, "Failure"), Field(&TaskAttempt::result, "Success")));
    // No metric was supplied, so a successful task counts as fully complete.
    EXPECT_EQ(record.tasks[1].metrics.completionPercentage, 100);
    // The cap keeps an absurd count from allocating a list of that size.
    EXPECT_THAT(record.tasks[2].attempts, SizeIs(kMostListedAttempts));
}

} // namespace
} // namespace Tests
