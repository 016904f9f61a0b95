#include "Engine/Services/KeyStore.h"

#include <filesystem>

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using KeyStoreTest = WorldTest;

TEST_F(KeyStoreTest, TheNextProcessRevealsASecretWithAKeyThatOnlyItsUserCanRead) {
    const std::string sealed = Use<KeyStore>().Protect("open sesame");
    EXPECT_TRUE(KeyStore::IsProtected(sealed));
    EXPECT_NE(Use<KeyStore>().Protect("open sesame"), sealed);

    Restart();
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed), "open sesame");
    EXPECT_THAT(data.Files(), IsEmpty());
    EXPECT_EQ(fs::status(state.PathOf("secrets.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyStoreTest, AnAlteredOrShortenedTextRevealsNothing) {
    const std::string sealed = Use<KeyStore>().Protect("4821");
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string altered = sealed;
        altered[i] = altered[i] == 'A' ? 'B' : 'A';
        EXPECT_EQ(Use<KeyStore>().Reveal(altered), std::nullopt) << i;
        EXPECT_EQ(Use<KeyStore>().Reveal(sealed.substr(0, i)), std::nullopt) << i;
    }
}

TEST_F(KeyStoreTest, ADamagedKeyIsKeptAsideAndReplaced) {
    const std::string sealed = Use<KeyStore>().Protect("4821");
    state.Write("secrets.key", "short");
    Restart();
    EXPECT_EQ(Use<KeyStore>().Reveal(Use<KeyStore>().Protect("7305")), "7305");
    EXPECT_EQ(Use<KeyStore>().Reveal(sealed), std::nullopt);
    EXPECT_EQ(state.Read("secrets.key.unreadable"), "short");
}

} // namespace
} // namespace Tests
