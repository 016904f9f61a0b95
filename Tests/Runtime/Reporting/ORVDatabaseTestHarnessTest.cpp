/*
 * Checks the made-up session reports of the test harness and how it gives up when it cannot sign
 * in or its upload stays queued. The first test inspects many generated reports, and the second
 * runs the harness's own checks and reads their verdicts from the error log.
 */
#include "Runtime/Reporting/ORVDatabaseTestHarness.h"

#include "Runtime/Reporting/ORVDatabaseClient.h"
#include "Runtime/Session/ORVUsernameManager.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using ORVDatabaseTestHarnessTest = WorldTest;

TEST_F(ORVDatabaseTestHarnessTest, OnlyTheAssessmentFailsAndOnlyOnRequestAndNeverAtItsFirstTask) {
    auto& harness = Add<ORVDatabaseTestHarness>();
    // Far more than the assessment takes: it stops at 8 tasks, between the 3 and 4 of the other
    // experiences.
    harness.testTaskCount = 100;
    for (const bool includeFailures : {true, false}) {
        harness.includeFailures = includeFailures;
        int failures = 0;
        // A single report may happen to have no failure, so 20 are made and the rounds with one
        // are counted.
        for (int round = 0; round < 20; ++round) {
            const SessionReport report = harness.CreateTestSessionReport();
            const auto& assessment = *report.experiencePerformances.at(1);
            ASSERT_THAT(report.AllTasks(), SizeIs(3 + 8 + 4));
            EXPECT_TRUE(assessment.taskPerformances.front()->wasSuccessful);
            EXPECT_TRUE(assessment.wasCompleted || includeFailures);
            // The other two experiences need exactly one attempt for each of their 3 + 4 tasks, so
            // the failures lie in the assessment.
            EXPECT_EQ(report.GetTotalAttempts() - assessment.GetTotalAttempts(), 3 + 4);
            failures += assessment.GetSuccessRate() < 1;
        }
        EXPECT_EQ(failures > 0, includeFailures);
    }
}

TEST_F(ORVDatabaseTestHarnessTest, ItGivesUpWithoutASignInAndOnAnUploadThatStaysQueued) {
    auto& harness = Add<ORVDatabaseTestHarness>();
    harness.FullIntegrationTest();
    harness.SubmitTestReport();
    Advance(2.1f);
    EXPECT_THAT(Errors(), IsSupersetOf({"❌ Integration test failed at authentication step",
                                        "❌ Still not authenticated. Test failed."}));

    auto& client = ORVDatabaseClient::Instance();
    client.config = std::make_shared<ORVDatabaseConfig>();
    // No request can reach this address, so the upload keeps failing and stays queued.
    client.config->apiBaseUrl = "nowhere";
    // Set by hand to get past the sign-in, which could not succeed with this address.
    client.isAuthenticated = true;
    ORVUsernameManager::Instance().SetPINForStudent("Test Student", "1111");
    harness.SubmitTestReport();
    Advance(11);
    // The reason after the colon is empty, because a queued upload has not called back with one by
    // the time the harness stops waiting.
    EXPECT_THAT(Errors(), Contains("❌ Database submission failed: "));
    EXPECT_TRUE(AdvanceUntil([&] { return client.GetQueuedSubmissionCount() == 1; }));
}

} // namespace
} // namespace Tests
