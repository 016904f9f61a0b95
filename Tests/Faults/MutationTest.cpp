/*
 * Each test takes good originals, lets a seeded Mutator damage one per round, feeds the result to
 * the code that reads it, and checks what comes out. The choice of file and other random decisions
 * are drawn from the mutator's own dice, so one stream of numbers fixes the whole run, and adding
 * or removing a draw changes the cases that follow it. A trace names the seed, the case and the
 * damage, and the loop stops at the first failure. Most rounds begin by putting back what the
 * round before them changed.
 */
#include <filesystem>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Engine/Types/Records.h"
#include "Player/Script/Script.h"
#include "Runtime/Reporting/ORVDatabaseClient.h"
#include "Runtime/Reporting/ServiceMessages.h"
#include "Runtime/Session/ORVRosterData.h"
#include "Runtime/Session/ORVUsernameManager.h"
#include "Tests/Faults/Mutator.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/ScriptedPeer.h"
#include "Tests/Support/WorldTest.h"

// Damaged copies of what the application reads, from the content folder, from the data folder and from the
// records service, are read whole or refused with a clear message: never a crash, a hang or half a scene.
// CI runs a few seconds' worth. `ORV_MUTATIONS=100000` runs that many of each kind that is read in this process,
// a hundredth as many answers on the wire and a thousandth as many runs of the real program. A failure names
// its seed and case; the same seed with at least as many mutations comes to the same case.
namespace Tests {
namespace {

using namespace Faults;
using namespace ORV;
namespace fs = std::filesystem;

// A relative path, so the tests must run from the directory that holds this folder.
constexpr const char* kShipped = "Assets";

/// `file: place: what is wrong`, as content and scripts report it. A place may hold any name of the file.
MATCHER(IsClearProblem, "reads as 'file: place: what is wrong'") {
    const std::size_t file = arg.find(": ");
    const std::size_t place = file == std::string::npos ? file : arg.find(": ", file + 2);
    const std::string path = arg.substr(0, file);
    const bool named = path.ends_with(".json") || path.ends_with(".script") || path.ends_with(".txt");
    return named && place != std::string::npos && place + 2 < arg.size();
}

/// The content files below the shipped folder, by their relative paths.
std::vector<std::string> ContentFiles(std::string_view ending) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kShipped)) {
        const std::string path = fs::relative(entry.path(), kShipped);
        if (entry.is_regular_file() && path.ends_with(ending)) files.push_back(path);
    }
    // Directory iteration has no fixed order. Sorting makes an index drawn from the dice mean the
    // same file on every run.
    std::ranges::sort(files);
    return files;
}

// Keeps the order of `files`, so that one index picks a file and its original text.
std::vector<std::string> TextsOf(const std::vector<std::string>& files) {
    std::vector<std::string> texts;
    for (const std::string& file : files) texts.push_back(Disk::Read(std::string(kShipped) + "/" + file));
    return texts;
}

class MutationTest : public WorldTest {
protected:
    MutationTest() {
        settings.caFile = state.Write("nobody.pem", ""); // What the shipped content sends reaches nobody.
        Restart();
    }

    /// The shipped content, to be damaged one file at a time.
    void CopyShipped() {
        // Rounds overwrite files, so they work on a copy and leave the shipped folder as it is.
        fs::copy(kShipped, content.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    std::uint64_t seed = Seed();
};

/// Checks the copy as `orv check` does, and plays the damaged scene, or one that may use the damaged file,
/// for a while. What the check refuses is never loaded, not even in part.
void CheckAndPlay(const WorldSettings& settings, const std::string& mutated, Dice& dice) {
    World world(Player::AllTypes(), settings);
    Referable listener;
    std::vector<std::string> exceptions;
    // Attached before the check, so exceptions logged while checking, loading or stepping are all
    // gathered for the last expectation.
    world.log.onMessage.Add(&listener, [&](const LogMessage& message) {
        if (message.level == LogLevel::Exception) exceptions.push_back(message.text);
    });
    const Problems problems = world.content.Check();
    EXPECT_THAT(problems, Each(IsClearProblem()));
    const auto& scenes = world.content.GetProject().scenes;
    const auto own = std::ranges::find(scenes, mutated);
    // A damaged scene file is itself played. Any other damaged file, such as a template, has no
    // index of its own, so a scene is drawn. If the damage left the project without scenes,
    // Below(0) gives 0 and index 0 is asked for.
    const int index = static_cast<int>(own != scenes.end() ? own - scenes.begin() : dice.Below(scenes.size()));
    // Counted before the load, so that a refused load can be shown to have added nothing.
    const std::size_t before = world.scenes.All().size();
    Scene* scene = world.scenes.LoadNow(index, LoadMode::Additive);
    if (problems.empty()) {
        EXPECT_NE(scene, nullptr) << "the scene passed the check but was refused";
    }
    // Refusal is demanded only when the damaged file is the scene being loaded. A problem in
    // another file may not concern the drawn scene, so there both outcomes are accepted.
    if (own != scenes.end() && !problems.empty()) {
        EXPECT_EQ(scene, nullptr) << "a refused scene was loaded";
    }
    if (!scene) {
        EXPECT_EQ(world.scenes.All().size(), before) << "the scene was left half-loaded";
    }
    // Ten frames let the loaded components run; a refused scene skips the loop.
    for (int frame = 0; scene && frame < 10; ++frame) world.Step(kFrame);
    EXPECT_THAT(exceptions, IsEmpty());
}

TEST_F(MutationTest, DamagedScenesTemplatesAndAssetsAreRefusedWholeWithTheirPlace) {
    CopyShipped();
    const std::vector<std::string> files = ContentFiles(".json");
    const std::vector<std::string> originals = TextsOf(files);
    Mutator mutator(seed, originals);
    for (int index = 0; index < MutationCount(30); ++index) {
        const std::size_t chosen = mutator.dice.Below(files.size());
        std::string how;
        content.Write(files[chosen], mutator.Mutate(originals[chosen], how));
        {
            // Names the case, the file and the damage for any failure inside this block.
            SCOPED_TRACE(Format("{0}: {1}: {2}", CaseName(seed, index), files[chosen], how));
            WorldSettings copy = settings;
            copy.contentFolder = content.Path();
            CheckAndPlay(copy, files[chosen], mutator.dice);
        }
        // Restored before the next round, so a case never carries the damage of an earlier one.
        content.Write(files[chosen], originals[chosen]);
        if (HasFailure()) break;
    }
}

TEST_F(MutationTest, DamagedScriptsAreRefusedLineByLine) {
    const std::vector<std::string> files = ContentFiles(".script");
    const std::vector<std::string> originals = TextsOf(files);
    Mutator mutator(seed, originals);
    for (int index = 0; index < MutationCount(1000); ++index) {
        const std::size_t chosen = mutator.dice.Below(files.size());
        std::string how;
        // Each round overwrites the same file. The script is parsed here but not run.
        const std::string file = data.Write("steps.script", mutator.Mutate(originals[chosen], how));
        SCOPED_TRACE(Format("{0}: {1}: {2}", CaseName(seed, index), files[chosen], how));
        Problems problems;
        Player::Script::Load(file, problems);
        EXPECT_THAT(problems, Each(IsClearProblem()));
        if (HasFailure()) break;
    }
}

/// What the real program says of damaged content and scripts: 0, 1 for a failed step, or 2 for bad input.
class DamagedProgramTest : public ProgramTest {
protected:
    /// The real `orv`, killed if it runs for two minutes: a hang shows as status 137.
    Outcome Bounded(const std::vector<std::string>& arguments) const {
        // `timeout` sends SIGKILL after 120 seconds, and 137 is 128 plus signal 9. `env` sets the
        // state folder for the child alone, which keeps its state inside the test's temporary
        // home.
        std::vector<std::string> command{"timeout",         "-s", "KILL", "120", "env", "XDG_STATE_HOME=" + home.Path(),
                                         ProgramPath("orv")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return RunProgram(command);
    }

    std::uint64_t seed = Seed();
};

TEST_F(DamagedProgramTest, CheckAndPlayExitWithTwoForDamagedContentAndScripts) {
    fs::copy(kShipped, content.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::vector<std::string> files = ContentFiles(".json");
    const std::vector<std::string> originals = TextsOf(files);
    const std::vector<std::string> scripts = ContentFiles(".script");
    const std::vector<std::string> steps = TextsOf(scripts);
    Mutator mutator(seed, originals);
    // Starting a program is slow, so the count is divided: 3000 gives 3 rounds, 100000 gives 100,
    // and anything below 1000 still gives one.
    for (int index = 0; index < std::max(MutationCount(3000) / 1000, 1); ++index) {
        const std::size_t chosen = mutator.dice.Below(files.size());
        std::string how;
        content.Write(files[chosen], mutator.Mutate(originals[chosen], how));
        SCOPED_TRACE(Format("{0}: {1}: {2}", CaseName(seed, index), files[chosen], how));

        const Outcome check = Bounded({"check", "--content", content.Path()});
        EXPECT_THAT(check.status, AnyOf(0, 2)) << check.output;
        if (check.status == 2) {
            // Trim comes first because a trailing newline would make Split yield an empty last
            // line, which is no clear problem.
            EXPECT_THAT(Split(Trim(check.output), '\n'), Each(IsClearProblem()));
        }

        const std::string wait = home.Write("wait.script", "wait 0.5\n");
        const Outcome play =
            Bounded({"play", "--headless", "--content", content.Path(), "--data", data.Path(), "--script", wait});
        // Both commands must judge the same damaged content alike: content that passes the check
        // must also play to status 0, and refused content must give 2 from both.
        EXPECT_EQ(play.status, check.status) << play.output;

        // A damaged script plays the shipped content; only a script that reads well is run.
        const std::size_t which = mutator.dice.Below(scripts.size());
        // This replaces the text in `how`. The trace above has already formatted the content's
        // damage, so the script's damage is added to the message of the last expectation instead.
        const std::string script = home.Write("steps.script", mutator.Mutate(steps[which], how));
        Problems problems;
        {
            // The script is first read in this process to learn what the program should say of it.
            // The world lasts just for that reading.
            const World reading(Player::AllTypes(), {.contentFolder = kShipped});
            Player::Script::Load(script, problems);
        }
        const Outcome played = Bounded(
            {"play", "--headless", "--seed", "1", "--content", kShipped, "--data", data.Path(), "--script", script});
        // A script that still parses may contain steps that now fail, so 0 and 1 both pass. One
        // with problems must end in 2.
        const Matcher<int> expected = problems.empty() ? Matcher<int>(AnyOf(0, 1)) : Matcher<int>(2);
        EXPECT_THAT(played.status, expected) << scripts[which] << ": " << how << "\n" << played.output;
        content.Write(files[chosen], originals[chosen]);
        if (HasFailure()) break;
    }
}

TEST_F(MutationTest, ADamagedRosterIsImportedOrLeftAsItWas) {
    auto roster = std::make_shared<ORVRosterData>();
    roster->ImportFromJSON(R"({"className": "Period 3", "createdDate": "2025-03-04",
        "students": [{"name": "Ada", "pin": "2468"}, {"name": "Grace Hopper", "pin": "0042"}]})");
    // The baseline is an export, not the literal above, so that later exports can be compared with
    // it as exact strings.
    const std::string shipped = roster->ExportToJSON();
    Mutator mutator(seed, {shipped});
    for (int index = 0; index < MutationCount(1000); ++index) {
        std::string how;
        const std::string damaged = mutator.Mutate(shipped, how);
        SCOPED_TRACE(Format("{0}: {1}", CaseName(seed, index), how));
        // Starts from the known roster again, as the last round may have imported a changed one.
        // The log is cleared after this, so the errors below come from the damaged import.
        roster->ImportFromJSON(shipped);
        ClearLog();
        roster->ImportFromJSON(damaged);
        const std::string exported = roster->ExportToJSON();
        // A logged error means refusal, and then the roster must be unchanged. Without one the
        // damage may have been accepted, and any resulting roster is allowed as long as it
        // survives a round trip.
        if (!Errors().empty()) {
            EXPECT_THAT(Errors(), ElementsAre("[ORVRosterData] Failed to parse roster JSON"));
            EXPECT_EQ(exported, shipped);
        }
        roster->ImportFromJSON(exported);
        EXPECT_EQ(roster->ExportToJSON(), exported) << "an exported roster does not read back the same";
        // The results do not matter here; the calls show that lookups cope with whatever names and
        // PINs the damage let in.
        static_cast<void>(roster->FindDuplicatePINs());
        static_cast<void>(roster->GetStudentByPIN("2468"));
        if (HasFailure()) break;
    }
}

TEST_F(MutationTest, ADamagedPINMapOrPreferencesFileIsLoadedOrKeptAsideAndTheStoreGoesOn) {
    auto& store = ORVUsernameManager::Instance();
    store.SetStudentName("Ada");
    store.SetPINForStudent("Ada", "2468");
    store.SetPINForStudent("Grace Hopper", "0042");
    const std::vector<std::string> files{"orv_student_pins.json", "preferences.json"};
    // Taken from disk after the store has saved, so these originals have the form that the store
    // itself writes. `clear` holds plain-text versions of the same two files, under the same
    // indices.
    const std::vector<std::string> written{data.Read(files[0]), data.Read(files[1])};
    const std::vector<std::string> clear{
        R"({"entries": [{"studentName": "Old", "pin": "1357"}, {"studentName": "Ada", "pin": "2468"}]})",
        R"({"ORV_CurrentStudent": "Old", "ORV_PIN_Old": "1357"})"};
    Mutator mutator(seed, {written[0], written[1], clear[0], clear[1]});
    for (int index = 0; index < MutationCount(100); ++index) {
        const std::size_t file = mutator.dice.Below(files.size());
        std::string how;
        data.Write(files[file], mutator.Mutate(mutator.dice.Chance(50) ? written[file] : clear[file], how));
        // With two files, 1 - file is the other one. It is put back intact, so a case damages one
        // file at a time.
        data.Write(files[1 - file], written[1 - file]);
        SCOPED_TRACE(Format("{0}: {1}: {2}", CaseName(seed, index), files[file], how));
        Restart();
        // Fetched anew after the restart; the reference from before the loop is not used again.
        auto& loaded = ORVUsernameManager::Instance();
        for (const std::string& name : loaded.GetAllStudents())
            static_cast<void>(loaded.GetOrCreatePINForStudent(name));
        static_cast<void>(loaded.GetOrCreatePIN());
        // Saving on top of a damaged load is the point of the case: the second restart below must
        // find this PIN and log no error.
        loaded.SetPINForStudent("New", "9999");
        EXPECT_THAT(Errors(), Each(AnyOf(StartsWith("[UsernameManager] Failed to load PIN map: "),
                                         StartsWith("Could not read the preferences: "),
                                         HasSubstr("can no longer be decrypted"))));
        ClearLog();
        Restart();
        EXPECT_EQ(ORVUsernameManager::Instance().GetOrCreatePINForStudent("New"), "9999");
        EXPECT_THAT(Errors(), IsEmpty()) << "the store's own save was not readable";
        // Copies set aside by this round are removed, so they do not pile up or meet the next
        // round's.
        for (const std::string& kept : data.Files()) {
            if (kept.find(".unreadable") != std::string::npos) fs::remove(data.PathOf(kept));
        }
        ClearLog();
        if (HasFailure()) break;
    }
}

TEST_F(MutationTest, DamagedAnswersOfTheServiceAreReadOrRefusedAsJSONErrors) {
    const std::vector<std::string> answers{
        R"({"token": "eyJhbGciOi.J9.x", "user": {"id": "7", "name": "Headset", "email": "h@x"}})", R"({"pin": "2468"})",
        R"({"token": "", "pin": null, "user": null})"};
    Mutator mutator(seed, answers);
    for (int index = 0; index < MutationCount(3000); ++index) {
        std::string how;
        // Each damaged answer is read as both types whatever its original shape, so a login answer
        // also goes through the PIN reader. An exception other than JsonError escapes the handlers
        // and fails the test.
        const std::string answer = mutator.Mutate(answers[mutator.dice.Below(answers.size())], how);
        SCOPED_TRACE(Format("{0}: {1}: {2}", CaseName(seed, index), how, answer));
        try {
            static_cast<void>(FromJson<LoginResponse>(answer));
        } catch (const JsonError&) {
        }
        try {
            static_cast<void>(FromJson<PINResponse>(answer));
        } catch (const JsonError&) {
        }
        if (HasFailure()) break;
    }
}

TEST_F(MutationTest, DamagedAnswersOnTheWireEndInACallbackAndNeverInAnException) {
    ScriptedPeer& peer = Use<ScriptedPeer>();
    auto config = std::make_shared<ORVDatabaseConfig>();
    config->apiBaseUrl = peer.Url();
    config->requestTimeoutSeconds = 2;
    config->autoSubmitEnabled = false;
    auto& client = Add<ORVDatabaseClient>([&](ORVDatabaseClient& it) { it.config = config; });
    const std::vector<std::string> answers{
        ScriptedPeer::Answer(200, R"({"token": "eyJhbGciOi.J9.x", "user": {"id": "7", "name": "H", "email": "h@x"}})"),
        ScriptedPeer::Answer(200, R"({"pin": "2468"})"), ScriptedPeer::Answer(401, R"({"error": "no"})")};
    Mutator mutator(seed, answers);
    int heard = 0;
    const ORVDatabaseClient::AnswerCallback hear(this, [&](bool, const std::string&, const std::string&) { ++heard; });
    for (int index = 0; index < std::max(MutationCount(3000) / 100, 1); ++index) {
        std::string how;
        // The damage falls on the whole string that Answer builds, not just on the JSON passed to
        // it.
        peer.answers = {mutator.Mutate(answers[mutator.dice.Below(answers.size())], how)};
        SCOPED_TRACE(Format("{0}: {1}", CaseName(seed, index), how));
        const bool login = mutator.dice.Chance(50);
        client.ClearAuthentication();
        // Logging in starts unauthenticated, while a PIN request needs the flag set to get as far
        // as the peer.
        client.isAuthenticated = !login;
        const RoutineHandle running =
            client.StartRoutine(login ? client.Login("a@x", "b", hear) : client.GetOrCreatePIN("Ada", hear));
        EXPECT_TRUE(AdvanceUntil([&] { return !running.IsRunning(); }, 10)) << "the request never ended";
        if (HasFailure()) break;
    }
    // Counts over the whole run, and shows that answers did reach the callback.
    EXPECT_GT(heard, 0);
}

} // namespace
} // namespace Tests
