#include "Engine/Services/KeyStore.h"

#include <unistd.h>

#include <filesystem>

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using KeyStoreTest = WorldTest;

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
constexpr const char* kPlace = "map entry:Ana";

TEST_F(KeyStoreTest, TheNextProcessRevealsASecretWithAKeyThatOnlyItsUserCanRead) {
    const std::string sealed = Use<KeyStore>().Protect("open sesame", kPlace);
    EXPECT_TRUE(KeyStore::IsProtected(sealed));
    EXPECT_NE(Use<KeyStore>().Protect("open sesame", kPlace), sealed);

    Restart();
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), "open sesame");
    EXPECT_THAT(data.Files(), IsEmpty());
    EXPECT_EQ(fs::status(state.PathOf("secrets.key")).permissions(), kOwnerOnly);
}

TEST_F(KeyStoreTest, AnAlteredShortenedOrMovedTextRevealsNothing) {
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string altered = sealed;
        altered[i] = altered[i] == 'A' ? 'B' : 'A';
        EXPECT_EQ(Use<KeyStore>().Reveal(altered, kPlace), std::nullopt) << i;
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed.substr(0, i), kPlace), std::nullopt) << i;
    }
    for (const char* elsewhere : {"map entry:Ben", "map entry:Ana ", "preference:ORV_PIN_Ana", ""})
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed, elsewhere), std::nullopt) << elsewhere;
}

TEST_F(KeyStoreTest, ATextOfTheEarlierFormIsRevealedWhereverItLies) {
    // Sealed with this key by a version that bound a secret to no place.
    state.Write("secrets.key", std::string(32, 'k'));
    fs::permissions(state.PathOf("secrets.key"), kOwnerOnly);
    const std::string earlier = "enc:v1:NDtCSVBXXmVsc3qBiI+WnaSrsrnAx87VsvKAIzrrVTrIyc+ayJ7hDNwO5UI=";
    EXPECT_TRUE(KeyStore::IsProtected(earlier));
    EXPECT_FALSE(KeyStore::IsCurrent(earlier));
    EXPECT_EQ(Use<KeyStore>().Reveal(earlier, kPlace), "4821");
    EXPECT_EQ(Use<KeyStore>().Reveal(earlier, "anywhere"), "4821");
    EXPECT_TRUE(KeyStore::IsCurrent(Use<KeyStore>().Protect("4821", kPlace)));
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(KeyStoreTest, ADamagedKeyIsKeptAsideAndReplaced) {
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    state.Write("secrets.key", "short");
    Restart();
    EXPECT_EQ(Use<KeyStore>().Reveal(Use<KeyStore>().Protect("7305", kPlace), kPlace), "7305");
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), std::nullopt);
    EXPECT_EQ(state.Read("secrets.key.unreadable"), "short");
}

TEST_F(KeyStoreTest, AKeyThatIsALinkOrAnotherUsersIsNeverUsed) {
    const TempFolder elsewhere;
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    const std::string keyFile = state.PathOf("secrets.key");
    const std::string key = state.Read("secrets.key");
    const std::string outside = elsewhere.Write("planted.key", key);

    std::vector<std::function<void()>> plantings = {[&] { fs::create_symlink(outside, keyFile); }};
    if (geteuid() == 0) // Only the superuser can give a file to another account.
        plantings.emplace_back([&] {
            state.Write("secrets.key", key);
            fs::permissions(keyFile, kOwnerOnly);
            ASSERT_EQ(chown(keyFile.c_str(), 65534, 65534), 0);
        });
    for (const auto& plant : plantings) {
        fs::remove(keyFile);
        fs::remove(state.PathOf("secrets.key.unreadable"));
        plant();
        Restart();
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), std::nullopt);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("is not a file of this user's own")));

        EXPECT_EQ(Use<KeyStore>().Reveal(Use<KeyStore>().Protect("7305", kPlace), kPlace), "7305");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(keyFile)));
        EXPECT_NE(state.Read("secrets.key"), key);
        EXPECT_TRUE(fs::exists(fs::symlink_status(state.PathOf("secrets.key.unreadable"))));
        EXPECT_EQ(elsewhere.Read("planted.key"), key);
        ClearLog();
    }
}

TEST_F(KeyStoreTest, AKeyOpenToOtherAccountsIsClosedToThemWithAWarning) {
    const std::string sealed = Use<KeyStore>().Protect("4821", kPlace);
    fs::permissions(state.PathOf("secrets.key"), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    Restart();
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed, kPlace), "4821");
    EXPECT_EQ(fs::status(state.PathOf("secrets.key")).permissions(), kOwnerOnly);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("may have read it")));
}

} // namespace
} // namespace Tests
