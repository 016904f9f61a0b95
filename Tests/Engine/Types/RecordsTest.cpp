/*
 * Checks how records described by a field table turn into compact JSON and back. Entry nests
 * itself through `parts`, so one value covers both the outer record and the records in its list.
 */
#include "Engine/Types/Records.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

struct Entry {
    std::string name;
    float score = 0;
    DateTime when;
    OrderedMap<float> metrics;
    std::vector<Entry> parts;

    // The order of these calls is the order in which the keys are expected in the written text.
    static void Describe(Type<Entry>& type) {
        type.Field("name", &Entry::name);
        type.Field("score", &Entry::score);
        type.Field("when", &Entry::when);
        type.Field("metrics", &Entry::metrics);
        type.Field("parts", &Entry::parts);
    }
};

TEST(Records, AreWrittenInTableOrderWithoutDatesMapsOrNaN) {
    // The inner NaN score is expected as 0.0, while `when` and the filled `metrics` leave no key
    // behind.
    const Entry entry{.name = "José \"J\"", .score = 0.1f, .metrics = {{"a", 1}}, .parts = {{.score = NAN}}};
    EXPECT_EQ(ToJson(entry, JsonStyle::Compact),
              R"({"name":"José \"J\"","score":0.1,"parts":[{"name":"","score":0.0,"parts":[]}]})");
}

TEST(Records, AreReadTolerantlyAndErrorsNeverQuoteTheText) {
    const auto entry = FromJson<Entry>(R"({"extra": 1, "name": null, "parts": [{"score": 2}]})");
    EXPECT_THAT(entry.parts, ElementsAre(Field(&Entry::score, 2)));
    // 4821 stands in for a private value: a parse error may reach a log, so its message must not
    // repeat the input.
    for (const char* text : {"", R"({"name": "4821)", R"({"name": 4821})", "[4821]", R"({"name": "a" 4821})"})
        EXPECT_THAT([&] { FromJson<Entry>(text); }, ThrowsMessage<JsonError>(Not(HasSubstr("4821")))) << text;
}

} // namespace
} // namespace Tests
