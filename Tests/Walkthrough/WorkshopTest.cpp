#include "Tests/Walkthrough/WalkthroughTest.h"

namespace Tests {
namespace {

using WorkshopTest = WalkthroughTest;

TEST_F(WorkshopTest, EveryStationWorksAndTheVisitIsRecordedAsCompleted) {
    const Outcome run = Walk(SignIn() + Choose("Workshop") + Steps("Workshop/Tour.script") + "wait 2\n");
    ExpectClean(run);
    EXPECT_THAT(run.Lines("= "),
                ElementsAre(HasSubstr("weigh out resin."),                        // The guide's first caption.
                            HasSubstr("cured in place."),                         // The last slide.
                            "false", "\"Value: 61.00\"",                          // The scale refuses 45 grams.
                            "true",                                               // The patch is in place.
                            "2",                                                  // The offcut was replaced.
                            AllOf(HasSubstr("MOVE: 1"), HasSubstr("ROTATE: 90")), // The cutter's program.
                            "false", "true",                                      // The oven waits for its checks.
                            HasSubstr("✓")));                                     // The quiz is ticked off.

    const ORV::TaskSequenceData record = LastRecord();
    EXPECT_EQ(record.sequenceMetrics.completionStatus, "Completed");
    std::vector<std::string> completed;
    for (const auto& task : record.tasks) {
        if (task.status == "Completed") completed.push_back(task.taskName);
    }
    EXPECT_THAT(completed, ElementsAre("Meet the Guide", "Watch the Slides", "Weigh Resin", "Fit Patch", "Clear Waste",
                                       "Program Cutter", "Start Cure", "Take Quiz"));
}

} // namespace
} // namespace Tests
