/*
 * Checks that secrets are sealed with a key kept in the state folder, and that they open again
 * only with that key and the same place. Protect seals a text for a place and Reveal opens it,
 * giving nullopt when the text, place or key does not fit. Restart makes the store read its key
 * file again, so most tests seal a secret, change the file or its folder, restart and try to
 * reveal. They also check what is logged, what is set aside and that files elsewhere stay
 * untouched. Some cases need the superuser and are skipped or left out otherwise.
 */
#include "Engine/Services/KeyStore.h"

#include <unistd.h>

#include <filesystem>

#include "Engine/Core/Text.h"
#include "Tests/Support/AtOnce.h"
#include "Tests/Support/Umask.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using KeyStoreTest = WorldTest;

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
// The place a secret is bound to when it is sealed. Reveal has to be given the same text.
constexpr const char* kPlace = "map entry:Ana";

TEST_F(KeyStoreTest, TheNextProcessRevealsASecretWithAKeyThatOnlyItsUserCanRead) {
    const NoUmask umask;
    const std::string sealed = Use<KeyStore>().Protect("open sesame", kPlace);
    EXPECT_TRUE(KeyStore::IsProtected(sealed));
    // Sealing the same secret for the same place twice gives different texts, so equal secrets
    // cannot be spotted by comparing them.
    EXPECT_NE(Use<KeyStore>().Protect("open sesame", kPlace), sealed);

    Restart();
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), "open sesame");
    // The key belongs in the state folder, so nothing may appear in the data folder next to the
    // user's files.
    EXPECT_THAT(data.Files(), IsEmpty());
    EXPECT_EQ(fs::status(state.PathOf("secrets.key")).permissions(), kOwnerOnly);
    EXPECT_THAT(Logged(), IsEmpty()); // Such as that the key had to be closed to others.
}

TEST_F(KeyStoreTest, AnAlteredShortenedOrMovedTextRevealsNothing) {
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string altered = sealed;
        // Always changes the character: 'A' becomes 'B' and anything else becomes 'A'. The loop
        // covers each position, the leading marker included, and each shorter prefix down to none.
        altered[i] = altered[i] == 'A' ? 'B' : 'A';
        EXPECT_EQ(Use<KeyStore>().Reveal(altered, kPlace), std::nullopt) << i;
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed.substr(0, i), kPlace), std::nullopt) << i;
    }
    // The places differ in name, by a single trailing space or in kind, and the comparison must be
    // exact for each.
    for (const char* elsewhere : {"map entry:Ben", "map entry:Ana ", "preference:ORV_PIN_Ana", ""})
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed, elsewhere), std::nullopt) << elsewhere;
}

TEST_F(KeyStoreTest, ATextOfTheEarlierFormIsRevealedWhereverItLies) {
    // Sealed with this key by a version that bound a secret to no place.
    state.Write("secrets.key", std::string(32, 'k'));
    // A key readable by others would be closed with a warning, and the check for an empty log at
    // the end would fail.
    fs::permissions(state.PathOf("secrets.key"), kOwnerOnly);
    const std::string earlier = "enc:v1:NDtCSVBXXmVsc3qBiI+WnaSrsrnAx87VsvKAIzrrVTrIyc+ayJ7hDNwO5UI=";
    EXPECT_TRUE(KeyStore::IsProtected(earlier));
    EXPECT_FALSE(KeyStore::IsCurrent(earlier));
    EXPECT_EQ(Use<KeyStore>().Reveal(earlier, kPlace), "4821");
    // The earlier form carries no place, so any place given is accepted. Protect writes only the
    // current form, as the check after this shows.
    EXPECT_EQ(Use<KeyStore>().Reveal(earlier, "anywhere"), "4821");
    EXPECT_TRUE(KeyStore::IsCurrent(Use<KeyStore>().Protect("4821", kPlace)));
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(KeyStoreTest, EachDamagedKeyIsKeptAsideUnderANameOfItsOwnForTheUserAloneAndReplaced) {
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    // The number goes before the ending, because in the second round the first name is already
    // taken.
    const std::vector<std::string> asides = {"secrets.key.unreadable", "secrets.key_2.unreadable"};
    for (const std::string& aside : asides) {
        // Each damaged key has its own text, so the loop at the end can tell that neither was
        // overwritten by the other.
        fs::permissions(state.Write("secrets.key", "cut short: " + aside), fs::perms::others_read,
                        fs::perm_options::add);
        Restart();
        EXPECT_EQ(Use<KeyStore>().Reveal(Use<KeyStore>().Protect("7305", kPlace), kPlace), "7305");
        // The first key was overwritten by the damaged one, so what it sealed is lost for good,
        // while the new key works at once.
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), std::nullopt);
        EXPECT_THAT(Warnings(), ElementsAre("The key that could not be used is set aside as " + state.PathOf(aside)));
        ClearLog();
    }
    for (const std::string& aside : asides) {
        EXPECT_EQ(state.Read(aside), "cut short: " + aside);
        EXPECT_EQ(fs::status(state.PathOf(aside)).permissions(), kOwnerOnly) << aside;
    }
}

TEST_F(KeyStoreTest, AKeyThatIsALinkOfEitherKindOrAnotherUsersIsNeverUsed) {
    const TempFolder elsewhere;
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    const std::string keyFile = state.PathOf("secrets.key");
    const std::string key = state.Read("secrets.key");
    // The planted file holds the right key. If the store used it, the secret would open, so a
    // nullopt shows that the file was refused for what it is and not for its contents.
    const std::string outside = elsewhere.Write("planted.key", key);

    std::vector<std::function<void()>> plantings = {[&] { fs::create_symlink(outside, keyFile); },
                                                    [&] { fs::create_hard_link(outside, keyFile); }};
    if (geteuid() == 0) // Only the superuser can give a file to another account.
        plantings.emplace_back([&] {
            state.Write("secrets.key", key);
            fs::permissions(keyFile, kOwnerOnly);
            // A failed ASSERT leaves only this lambda and not the test, and the round would go on
            // with a file that is still the user's.
            ASSERT_EQ(chown(keyFile.c_str(), 65534, 65534), 0);
        });
    for (const auto& plant : plantings) {
        fs::remove(keyFile);
        // Frees the name, so that each round sets its file aside under this same name and not a
        // numbered one. In the first round there is nothing to remove.
        fs::remove(state.PathOf("secrets.key.unreadable"));
        plant();
        Restart();
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), std::nullopt);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("is not a file of this user's own")));

        // The first use after the refusal makes a fresh key. It must be a regular file with new
        // contents, not something written through the planted link.
        EXPECT_EQ(Use<KeyStore>().Reveal(Use<KeyStore>().Protect("7305", kPlace), kPlace), "7305");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(keyFile)));
        EXPECT_NE(state.Read("secrets.key"), key);
        // Looks at the entry itself, since what was set aside may be a link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(state.PathOf("secrets.key.unreadable"))));
        // Replacing the key must not reach the file behind either kind of link.
        EXPECT_EQ(elsewhere.Read("planted.key"), key);
        ClearLog();
    }
}

TEST_F(KeyStoreTest, AKeyOpenToOtherAccountsIsClosedToThemWithAWarning) {
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    fs::permissions(state.PathOf("secrets.key"), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    Restart();
    // The key is still used after being closed, as otherwise the user would lose the secrets
    // sealed with it. The warning tells that others may know it.
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), "4821");
    EXPECT_EQ(fs::status(state.PathOf("secrets.key")).permissions(), kOwnerOnly);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("may have read it")));
}

TEST_F(KeyStoreTest, AKeyFolderOpenToOtherAccountsIsClosedToThemAndAnotherAccountsIsNotUsed) {
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    fs::permissions(state.Path(), fs::perms::group_write | fs::perms::others_all, fs::perm_options::add);
    Restart();
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), "4821");
    EXPECT_EQ(fs::status(state.Path()).permissions(), fs::perms::owner_all);
    EXPECT_THAT(Warnings(), ElementsAre("The key's folder " + state.Path() +
                                        " was open to changes by other accounts; it is now of mode 0700"));

    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another account";
    const std::string key = state.Read("secrets.key");
    // Only the folder changes hands. The key file inside still belongs to the user and is closed
    // to others, so the refusal rests on the folder alone.
    ASSERT_EQ(chown(state.Path().c_str(), 65534, 65534), 0);
    Restart();
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), std::nullopt);
    EXPECT_THROW(Use<KeyStore>().Protect("7305", kPlace), FileError);
    // Asks again after the failed Protect, to show that it left no usable key behind. The three
    // calls together give a single error.
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), std::nullopt);
    EXPECT_THAT(Errors(),
                ElementsAre("The key's folder " + state.Path() + " is another account's, and no key in it is used"));
    EXPECT_THAT(state.Files(), ElementsAre("secrets.key"));
    EXPECT_EQ(state.Read("secrets.key"), key);
}

TEST_F(KeyStoreTest, NoKeyIsReadOrMadeInAFolderThatAnotherAccountCouldReplaceThroughOneAboveIt) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another account";
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    const TempFolder above;
    fs::create_directory(above.PathOf("orv"));
    // A copy of the real key, so the secret would open if the store read it from here.
    fs::copy_file(state.PathOf("secrets.key"), above.PathOf("orv/secrets.key"));
    ASSERT_EQ(chown(above.Path().c_str(), 65534, 65534), 0);
    // The first folder exists and holds the key. The second has yet to be made, and the listing
    // below shows that the store did not make it.
    for (const char* folder : {"orv", "new/orv"}) {
        settings.stateFolder = above.PathOf(folder);
        Restart();
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), std::nullopt) << folder;
        EXPECT_THROW(Use<KeyStore>().Protect("7305", kPlace), FileError) << folder;
        EXPECT_THAT(Errors(),
                    ElementsAre("Another account could put a folder in place of the key's folder " +
                                settings.stateFolder + ", through " + above.Path() + ", and no key in it is used"))
            << folder;
        EXPECT_THAT(above.Files(), ElementsAre("orv/secrets.key")) << folder;
        ClearLog();
    }
}

TEST_F(KeyStoreTest, RunsThatStartTogetherWithoutAKeyAllUseTheFirstOneMade) {
    constexpr int kRounds = 5;
    constexpr int kRuns = 6;
    // Which run wins differs from time to time, so the race is repeated, each time without a key
    // or even its folder.
    for (int round = 0; round < kRounds; ++round) {
        fs::remove_all(state.PathOf("orv"));
        settings.stateFolder = state.PathOf("orv");
        Restart();
        // Each run protects its secret the moment the gate opens, in a world of its own on the same folders.
        const std::vector<std::string> texts =
            RunAtOnce(kRuns, [&](int run) { return Use<KeyStore>().Protect(ToText(run), kPlace); });
        Restart();
        ASSERT_THAT(texts, SizeIs(kRuns));
        std::vector<std::string> revealed;
        // One store with one key opens them all, which works only if every run sealed with the key
        // that was kept. A text that fails to open is listed as it is, so the mismatch shows in
        // the output.
        for (const std::string& text : texts) revealed.push_back(Use<KeyStore>().Reveal(text, kPlace).value_or(text));
        EXPECT_THAT(revealed, UnorderedElementsAre("0", "1", "2", "3", "4", "5")) << "round " << round;
        // Runs that lost the race must leave no draft or second key behind.
        EXPECT_THAT(state.Files("orv/"), ElementsAre("orv/secrets.key"));
    }
}

} // namespace
} // namespace Tests
