/*
 * Sets up a content folder from the shipped assets, points it at the test's own service, and gives
 * tests the pieces of script that they join, play and check against the stored record.
 */
#include "Tests/Walkthrough/WalkthroughTest.h"

#include <filesystem>

#include "Engine/Core/Regex.h"
#include "Engine/Types/Records.h"

namespace Tests {

using namespace Engine;

WalkthroughTest::WalkthroughTest() {
    std::filesystem::copy("Assets", content.Path(), std::filesystem::copy_options::recursive);
    // Comes after the copy, which has no overwrite option and so throws on a file that already
    // exists.
    content.Write("Service.asset.json", AssetText(*service.Config()));
}

std::string WalkthroughTest::Steps(const std::string& file, bool withPictures) const {
    return withPictures ? content.Read(file) : Regex("(?m)^picture .*$").ReplaceAll(content.Read(file), "");
}

std::string WalkthroughTest::Choose(const std::string& button) {
    return Format("click Selector/Panel/{0}\nclick Selector/Panel/Start\n", button);
}

Outcome WalkthroughTest::Walk(const std::string& steps) const {
    return Play(content.Path(), steps, {"--ca-file", service.CaFile()});
}

ORV::TaskSequenceData WalkthroughTest::LastRecord() const {
    const std::vector<std::string> uploads = service.Uploads(kPin);
    // With no uploads, `size() - 1` wraps round to the largest index, so `at` throws.
    return FromJson<ORV::TaskSequenceData>(uploads.at(uploads.size() - 1));
}

void ExpectClean(const Outcome& run) {
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.Lines("[error] "), IsEmpty());
}

} // namespace Tests
