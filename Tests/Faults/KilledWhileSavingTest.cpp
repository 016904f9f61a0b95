#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Text.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/Session/ORVManager.h"
#include "Runtime/Session/ORVUsernameManager.h"
#include "Tests/Faults/Faults.h"
#include "Tests/Support/WorldTest.h"

// A process that is killed while it saves leaves each file as it was before the save or as the save meant
// it to be: never cut, never empty.
namespace Tests {
namespace {

using namespace Faults;
using namespace ORV;

constexpr const char* kVersionKey = "Fault.Version";

std::string StudentName(int version) { return "Student " + std::to_string(version); }
std::string PINOf(int version) { return std::to_string(1000 + version); }
std::string ExperienceId(int version) { return "experience-" + std::to_string(version); }

class KilledWhileSavingTest : public WorldTest {
protected:
    /// Saves version after version through the real code, and tells the parent after each save. Never returns.
    [[noreturn]] void SaveForever(int tell) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int status = 0;
        try {
            ORVUsernameManager& store = ORVUsernameManager::Instance();
            ORVReporter& reporter = ORVReporter::Instance();
            Step();
            for (int version = 0; version < 100000; ++version) {
                store.SetPINForStudent(StudentName(version), PINOf(version));
                Use<Preferences>().Set(kVersionKey, std::to_string(version));
                Use<Preferences>().Save();
                reporter.StartExperienceTracking(ExperienceId(version), "Experience");
                reporter.CompleteExperienceTracking(true);
                if (write(tell, "+", 1) != 1) break;
            }
        } catch (...) {
            status = 3;
        }
        _exit(status);
    }

    /// The newest version that the files show, which they must show whole. -1 when they show none.
    int CheckedVersion(const TempFolder& folder) {
        ClearLog();
        Restart();
        ORVUsernameManager& store = ORVUsernameManager::Instance();
        const std::vector<std::string> students = store.GetAllStudents();
        const int pins = CountOf(students);
        for (int version = 0; version < pins; ++version) {
            EXPECT_EQ(students[version], StudentName(version));
            EXPECT_EQ(store.GetOrCreatePINForStudent(StudentName(version)), PINOf(version));
        }

        // The preferences are saved twice a version: once with its PIN, once with its number.
        const Preferences& preferences = Use<Preferences>();
        int stored = 0;
        while (preferences.Has("ORV_PIN_" + StudentName(stored))) ++stored;
        const int number = preferences.Has(kVersionKey) ? ParseInt(preferences.Get(kVersionKey)).value_or(-9) : -1;
        EXPECT_THAT(number, AnyOf(stored - 1, stored - 2));
        EXPECT_THAT(pins, AnyOf(stored, stored - 1));

        const std::vector<std::string> reports = folder.Files("ORV_Reports/");
        std::vector<std::string> whole;
        std::ranges::copy_if(reports, std::back_inserter(whole), [](auto& file) { return file.ends_with(".json"); });
        EXPECT_THAT(whole, SizeIs(1));
        int closed = 0;
        if (whole.size() == 1) {
            try {
                const Json report = Json::Parse(folder.Read(whole[0]));
                const Json* records = report.Find("experiencePerformances");
                for (const Json& record :
                     records && records->As<Json::Array>() ? *records->As<Json::Array>() : Json::Array{}) {
                    const Json* id = record.Find("experienceId");
                    EXPECT_EQ(id ? id->Dump() : "none", Json(ExperienceId(closed++)).Dump());
                    EXPECT_NE(record.Find("taskPerformances"), nullptr);
                }
            } catch (const JsonError& error) {
                ADD_FAILURE() << whole[0] << ": " << error.what();
            }
        }
        EXPECT_THAT(closed, AnyOf(stored, stored - 1));
        EXPECT_THAT(Errors(), IsEmpty());
        return stored - 1;
    }
};

TEST_F(KilledWhileSavingTest, EveryReportPINMapAndPreferencesFileIsOldOrNewAfterAKill) {
    const std::uint64_t seed = Seed();
    Dice dice(seed);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(CaseName(seed, round));
        const TempFolder folder;
        settings.dataFolder = folder.Path();
        Restart();

        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe[0]);
            SaveForever(pipe[1]);
        }
        close(pipe[1]);

        // Some saves go by, then the child dies at a seeded moment inside or between the next ones.
        const std::size_t saves = dice.Below(8) + 1;
        char told = 0;
        std::size_t heard = 0;
        while (heard < saves && read(pipe[0], &told, 1) == 1) ++heard;
        for (std::size_t turns = dice.Below(20000); turns > 0; --turns) sched_yield();
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipe[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself after " << heard << " saves";

        EXPECT_GE(CheckedVersion(folder), static_cast<int>(heard) - 1);
        settings.dataFolder = data.Path();
        Restart();
    }
}

} // namespace
} // namespace Tests
