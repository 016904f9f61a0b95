/*
 * Writes small projects of JSON files into a content folder, then checks what loading makes of
 * them and which problems are reported. Check runs the whole project check with a single scene;
 * BuildScene is called directly where one load matters; LoadScene plays the scene, and throws
 * after logging the problems where there are any. Files stay in the folder between calls within a
 * test, so later cases overwrite or remove what earlier ones wrote. The second half is about
 * bounds: loops between files, the number of objects, and the depth of copies.
 */
#include <filesystem>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Tests/Engine/Scene/Probe.h"

namespace Tests {
namespace {

/// Needs a renderer beside it, a mesh renderer where none is given, and so does a type that includes its table.
class Shown : public Component {
public:
    static void Describe(Type<Shown>& type) { type.Requires<Renderer, MeshRenderer>(); }
};

// Names no requirement of its own, so a renderer that appears beside it proves that the included
// table was followed.
class Lit final : public Shown {
public:
    static void Describe(Type<Lit>& type) { type.Include<Shown>(); }
};

class ContentTest : public ProbeTest {
protected:
    ContentTest() {
        types.Add<Lit>();
        // The template refers to its own child in two ways, by a path from its root and by a bare
        // name, so a copy can be tested for pointing into itself. It lies in the folder of every
        // test here and must stay free of problems, or each Check would report it too.
        content.Write("Pen.template.json", R"({"name": "Pen", "position": [0, 1, 0], "components": [
            {"type": "Probe", "other": "Pen/Tip", "onNumber": [{"target": "Tip", "call": "Probe.Count"}]}],
            "children": [{"name": "Tip", "components": [{"type": "Probe"}]}]})");
    }

    /// What `orv check` says of a project whose one scene is `scene`.
    Problems Check(const std::string& scene) {
        content.Write("project.json", R"({"scenes": ["S.scene.json"]})");
        content.Write("S.scene.json", scene);
        // A new Content reads the files as they stand now, so one test can check several contents
        // of the same file.
        return Content(types, content.Path()).Check();
    }

    Problems CheckComponent(const std::string& component) {
        // The text goes into the list as it is, so a caller may pass two components with a comma
        // between them.
        return Check(R"({"objects": [{"name": "Bench", "components": [)" + component + "]}]}");
    }

    /// Writes L0 to L4, each level ten placed copies of the one below, and gives ten copies of L4 as children:
    /// 111,110 objects.
    std::string TenOfTenfoldLevels() {
        content.Write("L0.template.json", "{}");
        // L0 is 1 object, L1 is 1 + 10 * 1 = 11, then 111, 1,111 and 11,111 for L4. Ten of these
        // make 111,110, and the object that a caller puts around them makes 111,111.
        for (int level = 1; level <= 4; ++level) {
            // Format leaves a brace alone unless a numbered place follows it, so the JSON needs no
            // doubled braces.
            std::vector<std::string> copies(10, Format(R"({"from": "L{0}.template.json"})", level - 1));
            content.Write(Format("L{0}.template.json", level), R"({"children": [)" + Join(copies, ", ") + "]}");
        }
        return Join(std::vector<std::string>(10, R"({"from": "L4.template.json"})"), ", ");
    }
};

TEST_F(ContentTest, AuthoredListenersRunFirstAndTakeTheEventsValueOrTheirOwn) {
    // B is inactive and holds an EarlyProbe, yet both calls written for Probe must reach it. The
    // first has no argument and takes the raised 7, the second always passes its own 1.
    LoadScene(R"([{"name": "A", "components": [{"type": "Probe", "onNumber": [
                      {"target": "B", "call": "Probe.Count"},
                      {"target": "B", "call": "Probe.Count", "argument": 1}]}]},
                  {"name": "B", "active": false, "components": [{"type": "EarlyProbe"}]}])");
    Probe& probe = At<Probe>("A");
    probe.onNumber.Add(this, [&] { probe.Say("code"); });
    // Loading has already logged how the probes were created and enabled; only the lines of the
    // raise should be compared.
    ClearLog();
    probe.onNumber.Raise(7);
    EXPECT_THAT(Story(), ElementsAre("B 7x", "B 1x", "A code"));
    EXPECT_EQ(probe.onNumber.AuthoredCount(), 2);
}

TEST_F(ContentTest, ACopyOfATemplatePointsIntoItselfAndTheTemplateStaysInert) {
    Scene& scene =
        LoadScene(R"([{"name": "Spawner", "components": [{"type": "Probe", "other": "Pen.template.json"}]}])");
    Probe& spawner = At<Probe>("Spawner");
    // A listener added in code belongs to the template's own event and must not be carried into a
    // copy.
    spawner.other->GetComponent<Probe>()->onNumber.Add(this, [] { LogInfo("the template's own"); });
    // Even a search that includes inactive objects has to miss the template's probes, since the
    // template is not part of the scene.
    EXPECT_THAT(FindAll<Probe>(Include::Inactive), ElementsAre(&spawner));
    ClearLog();

    SceneObject& pen = *spawner.Instantiate(*spawner.other, Pose{{5, 0, 0}, {}});
    // Renamed before the raise, so "Nib 2x" shows that the copied listener holds the object itself
    // and does not look it up by name.
    pen.FindChild("Tip")->name = "Nib";
    pen.GetComponent<Probe>()->onNumber.Raise(2);
    EXPECT_THAT(Story(), ElementsAre("Pen create", "Pen enable", "Tip create", "Tip enable", "Nib 2x"));
    EXPECT_EQ(pen.GetComponent<Probe>()->other, pen.FindChild("Nib"));
    // The given pose replaces the template's position at height 1, and the child sits at its
    // parent's origin.
    EXPECT_THAT(pen.FindChild("Nib")->Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_EQ(&pen.GetScene(), &scene);
}

TEST_F(ContentTest, APlacedTemplateCanBeRenamedAmendedAndReferredInto) {
    // Holder names an object inside a template that is placed further down, so references can only
    // be resolved once the objects exist. The template's own "Pen/Tip" has to survive its root
    // being renamed to Marker.
    LoadScene(R"([{"name": "Holder", "components": [{"type": "Probe", "other": "Marker/Tip"}]},
                  {"name": "Marker", "from": "Pen.template.json",
                   "components": [{"type": "Probe", "onNumber": [{"target": "Holder", "call": "Probe.Count"}]}],
                   "children": [{"name": "Tip", "position": [0, 0, 2]}, {"name": "Cap"}]}])");
    ClearLog();
    At<Probe>("Marker").onNumber.Raise(3);
    // The template's listener comes first and the scene's is appended; the amendment does not
    // replace the list.
    EXPECT_THAT(Story(), ElementsAre("Tip 3x", "Holder 3x"));
    // The child named Tip amends the template's Tip instead of adding a second one, while Cap
    // matches nothing and becomes a new child.
    EXPECT_THAT(At("Marker").Children(), ElementsAre(At<Probe>("Holder").other.Get(), &At("Marker/Cap")));
    // The height of 1 comes from the template's root and the depth of 2 from the scene's amendment
    // of the child.
    EXPECT_THAT(At<Probe>("Marker").other->Position(), IsNear(Vec3(0, 1, 2)));
}

TEST_F(ContentTest, WhatAComponentRequiresIsAddedOnceTheSceneHasAmendedItsObject) {
    content.Write("Box.template.json", R"({"name": "Box", "components": [{"type": "Lit"}]})");
    // Only Bare lacks a renderer and gets the default one. Were the requirement met while the
    // template is built, Line would end up with a mesh renderer besides its line renderer.
    LoadScene(R"([{"name": "Bare", "components": [{"type": "Lit"}]},
                  {"name": "Cube", "from": "Box.template.json", "components": [{"type": "MeshRenderer", "mesh": "Cube"}]},
                  {"name": "Line", "from": "Box.template.json", "components": [{"type": "LineRenderer"}]}])");
    EXPECT_THAT(At("Bare").GetComponents<Renderer>(), ElementsAre(&At<MeshRenderer>("Bare")));
    EXPECT_THAT(At("Cube").GetComponents<Renderer>(), ElementsAre(&At<MeshRenderer>("Cube")));
    EXPECT_EQ(At<MeshRenderer>("Cube").mesh, Mesh::Of(Mesh::Shape::Cube));
    EXPECT_THAT(At("Line").GetComponents<Renderer>(), ElementsAre(&At<LineRenderer>("Line")));
}

TEST_F(ContentTest, AnAssetIsSharedUntilARendererAsksForItsOwn) {
    content.Write("Red.asset.json", R"({"type": "Material", "colors": {"_Color": [1, 0, 0]}})");
    // The two paths are spelled differently but mean the same file, and so must lead to the same
    // material.
    LoadScene(R"([{"name": "A", "components": [{"type": "MeshRenderer", "materials": ["Red.asset.json"]}]},
                  {"name": "B", "components": [{"type": "MeshRenderer", "materials": ["./Red.asset.json"]}]}])");
    auto& a = At<MeshRenderer>("A");
    auto& b = At<MeshRenderer>("B");
    EXPECT_EQ(a.materials, b.materials);
    // From here on A has a copy to itself. Asking again has to return that copy, or changes made
    // through an earlier pointer would be lost.
    Material* own = a.OwnMaterial();
    own->colors["_Color"] = {0, 1, 0, 1};
    EXPECT_EQ(a.OwnMaterial(), own);
    EXPECT_EQ(b.GetMaterial()->GetColor("_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(ContentTest, AClipPlaysForTheLengthOfItsFile) {
    using namespace std::string_literals;
    // The suffix s keeps the zero bytes of the header; as a plain C string the text would end at
    // the first of them.
    content.Write("Half.wav", "RIFF\0\0\0\0WAVEfmt \20\0\0\0\1\0\1\0\144\0\0\0\144\0\0\0\1\0\10\0data\62\0\0\0"s +
                                  std::string(50, 'x'));
    LoadScene(R"([{"name": "A", "components": [{"type": "AudioSource", "clip": "Half.wav", "playOnAwake": true}]}])");
    // Still playing at 0.48 s and over at 0.52 s, so the length has to come from the file and not
    // from a guess.
    Advance(0.48f);
    EXPECT_TRUE(At<AudioSource>("A").IsPlaying());
    Advance(0.04f);
    EXPECT_FALSE(At<AudioSource>("A").IsPlaying());
}

TEST_F(ContentTest, APictureOrClipThatDoesNotDecodeIsRefusedAndOneWithAFlawThatThePlayerSkipsPasses) {
    // Takes the bytes by value, so the original stays whole for the next case. A count of 0 for
    // the replaced bytes inserts without overwriting.
    const auto changed = [](std::string bytes, std::size_t at, std::string_view with, std::size_t replaced = 1) {
        return bytes.replace(at, replaced, with);
    };
    // The samples are real assets, read by paths relative to the project, and each case damages a
    // copy in one spot.
    const std::string png = Disk::Read("Assets/_Module1/Data/Pictures/Fold.png");
    const std::string jpeg = Disk::Read("Assets/Lobby/Previews/Guided.jpg");
    const std::string ogg = Disk::Read("Assets/Shared/Sounds/Done.ogg");
    const std::string wav = Disk::Read("Assets/Shared/Sounds/Click.wav");
    const std::string badNote("\0\0\0\1tEXtx\0\0\0\0", 13); // A note whose check sum is wrong.
    // The tag and the size of the chunk take four bytes each, so the encoding follows 8 bytes
    // after the start of the tag.
    const std::size_t wavEncoding = wav.find("fmt ") + 8;
    // An empty problem means that the file must pass. A PNG begins with 8 bytes of signature and a
    // header chunk of 25, hence the 33, and its end chunk is the last 12: the first 33 bytes
    // joined to the last 12 make a well-formed picture without image data. Losing the last 6 bytes
    // hurts only the end chunk and is let through.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"F.png", png.substr(0, png.size() / 2), "cannot be shown: the PNG file ends early"},
        {"F.png", changed(png, png.find("IDAT") + 50, "?"), "cannot be shown: its PNG chunk 'IDAT' is damaged"},
        {"F.png", png.substr(0, 8) + png.substr(png.size() - 12), "cannot be shown: its PNG header is missing"},
        {"F.png", png.substr(0, 33) + png.substr(png.size() - 12), "cannot be shown: it holds no image data"},
        {"F.png", changed(png, 33, badNote, 0), ""},
        {"F.png", png.substr(0, png.size() - 6), ""},
        {"F.jpg", jpeg.substr(0, jpeg.find("\xFF\xDA") + 3), "cannot be shown: the JPEG file ends early"},
        {"F.jpg", changed(jpeg, 4, std::string("\0\2", 2), 2), "cannot be shown: a JPEG segment is damaged"},
        {"F.jpg", jpeg.substr(0, 2) + "\xFF\xD9", "cannot be shown: it holds no image data"},
        {"F.jpg", jpeg.substr(0, jpeg.size() - 2) + "trailing bytes", ""},
        {"F.ogg", ogg.substr(0, ogg.size() / 2), "cannot be played: the Ogg file ends early"},
        {"F.ogg", changed(ogg, ogg.size() / 2, "?"), "cannot be played: its Ogg page 2 is damaged"},
        {"F.ogg", changed(ogg.substr(0, ogg.size() - 1), ogg.size() - 100, "?"), ""},
        {"F.wav", changed(wav, wavEncoding, "\x55"), "cannot be played: its WAV encoding 85 is not one that plays"},
        {"F.wav", changed(wav, wavEncoding + 2, std::string(2, '\0'), 2),
         "cannot be played: its WAV format is damaged"},
        {"F.wav", wav.substr(0, wav.size() - 10), ""},
    };
    for (const auto& [file, bytes, problem] : cases) {
        content.Write(file, bytes);
        const bool isPicture = file.ends_with(".png") || file.ends_with(".jpg");
        // One text serves twice: split at the dot it gives the component's type and field for the
        // JSON, and whole it is the place named in the expected problem.
        const std::string place = isPicture ? "Image.picture" : "AudioSource.clip";
        const Problems problems = CheckComponent(
            Format(R"({"type": "{0}", "{1}": "{2}"})", Split(place, '.')[0], Split(place, '.')[1], file));
        if (problem.empty()) EXPECT_THAT(problems, IsEmpty()) << file;
        else EXPECT_THAT(problems, ElementsAre(Format("S.scene.json: Bench.{0}: '{1}' {2}", place, file, problem)));
    }
}

TEST_F(ContentTest, EachMistakeIsNamedWithItsFilePlaceAndNearestName) {
    // The file lies there for every case but is reported only in the one that refers to it, so an
    // unused clip does not disturb the other rows.
    content.Write("Words.wav", "not a sound");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Prob"})", "Bench.components[0]: unknown type 'Prob' (did you mean 'Probe'?)"},
        {R"({"type": "Material"})", "Bench.components[0]: Material is not a component"},
        {R"({"type": "Probe", "othr": 1})", "Bench.Probe: unknown field 'othr' (did you mean 'other'?)"},
        {R"({"type": "Probe", "enabled": 1})", "Bench.Probe.enabled: expected true or false, found a whole number"},
        {R"({"type": "Probe", "other": "Bnch"})",
         "Bench.Probe.other: there is no object 'Bnch' (did you mean 'Bench'?)"},
        {R"({"type": "MeshRenderer", "mesh": "Quod"})",
         "Bench.MeshRenderer.mesh: unknown member 'Quod' (did you mean 'Quad'?)"},
        {R"({"type": "AudioSource", "volume": 1e99})", "Bench.AudioSource.volume: the number is too large"},
        {R"({"type": "AudioSource", "clip": "../x.wav"})",
         "Bench.AudioSource.clip: '../x.wav' leads out of the content folder"},
        {R"({"type": "AudioSource", "clip": "Words.wav"})",
         "Bench.AudioSource.clip: 'Words.wav' is not a WAV or Ogg Vorbis clip"},
        {R"({"type": "Probe", "onCreate": [{"target": "Bench", "call": "Probe.Sai"}]})",
         "Bench.Probe.onCreate[0]: Probe has no operation 'Sai' (did you mean 'Say'?)"},
        {R"({"type": "Probe", "onNumber": [{"target": "Bench", "call": "Probe.Say"}]})",
         "Bench.Probe.onNumber[0]: Probe.Say takes (text)"},
        {R"({"type": "Probe", "onCreate": [{"target": "Bench", "call": "Button.Click"}]})",
         "Bench.Probe.onCreate[0]: 'Bench' has no Button"},
    };
    for (const auto& [component, problem] : cases)
        EXPECT_THAT(CheckComponent(component), ElementsAre("S.scene.json: " + problem));
    // Two mistakes in one object give two problems: the check carries on after the first one.
    EXPECT_THAT(CheckComponent(cases[0].first + "," + cases[2].first), SizeIs(2));
}

TEST_F(ContentTest, ControlCharactersInAMistakeAreShownEscapedOnceInTheLog) {
    // The JSON escapes become real control characters when the file is read, and the name ends in
    // one real backslash. It is shown doubled; if both the problem and the log escaped it, there
    // would be four.
    EXPECT_THROW(LoadScene(R"([{"name": "Bench", "components": [{"type": "Probe", "o\nther\u001b[2J": 1}]},
                               {"name": "B\r\u009bnch\\", "components": [{"type": "Prob\t"}]}])",
                           "S"),
                 std::runtime_error);
    EXPECT_THAT(Errors(), UnorderedElementsAre(
                              StartsWith(R"(S.scene.json: Bench.Probe: unknown field 'o\nther\x1b[2J')"),
                              StartsWith(R"(S.scene.json: B\r\u009bnch\\.components[0]: unknown type 'Prob\t')")));
}

TEST_F(ContentTest, TextThatIsNotSaneJsonIsRefused) {
    // The cut-off text is reported at its end, column 20 of the second line. The run of 100,000
    // brackets would exhaust the stack of a parser that descends without a bound.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"objects\": [{\"name\"", "S.scene.json: line 2, column 20: "},
        {"{\"objects\": [{\"name\": \"\xFF\"}]}", "ill-formed UTF-8"},
        {std::string(100'000, '['), "nested more than 200 deep"},
        {"[]", "S.scene.json: top level: expected an object, found a list"},
    };
    for (const auto& [scene, problem] : cases) EXPECT_THAT(Check(scene), ElementsAre(HasSubstr(problem)));
}

TEST_F(ContentTest, AKeyWrittenTwiceInOneObjectIsRefusedByLineAndKeyInEveryFile) {
    // The break of two characters counts as one line, and the column is where the repeated key's
    // opening quote stands: the 34th character of the second line.
    content.Write("Red.asset.json",
                  "{\"type\": \"Material\",\r\n \"colors\": {\"_Color\": [1, 0, 0], \"_Color\": [0, 1, 0]}}");
    content.Write("Box.template.json",
                  R"({"name": "Box", "children": [{"name": "Lid"}, {"name": "Lid", "name": "Top"}]})");
    // The byte order mark, the tabs and the two-byte letter are there to upset the counting. In
    // the last line the same key is spelled with two different escapes; keys are compared after
    // decoding, so the second and the third are each reported.
    const std::string scene = "\xEF\xBB\xBF{\"objects\": [\r\n"
                              "\t{\"name\": \"B\u00e4nk\", \"from\": \"Box.template.json\", \"components\": [\r\n"
                              "\t  {\"type\": \"Probe\", \"onCreate\": [{\"target\": \"Lid\", \"call\": \"Probe.Say\", "
                              "\"argument\": \"a\", \"argument\": \"b\"}]}]},\r\n"
                              "\t{\"name\": \"Bench\", \"na\\\"me\": 1, \"na\\\"me\": 2, \"na\\u0022me\": 3}]}";
    EXPECT_THAT(Check(scene),
                ElementsAre("Box.template.json: line 1, column 63: the key 'name' is written twice in one object",
                            "Red.asset.json: line 2, column 34: the key '_Color' is written twice in one object",
                            "S.scene.json: line 3, column 91: the key 'argument' is written twice in one object",
                            "S.scene.json: line 4, column 33: the key 'na\"me' is written twice in one object",
                            "S.scene.json: line 4, column 46: the key 'na\"me' is written twice in one object"));
    // The second "active" begins at character 36 of this list. Column 48 also counts the twelve
    // characters that open the scene's object before the list.
    EXPECT_THROW(LoadScene(R"([{"name": "Bench", "active": true, "active": false}])", "P"), std::runtime_error);
    EXPECT_THAT(Errors(),
                ElementsAre(StartsWith("P.scene.json: line 1, column 48: the key 'active' is written twice")));

    // The files with repeated keys from above are still in the folder, but once the project file
    // itself is refused only its own problem is reported.
    content.Write("project.json", R"({"scenes": ["S.scene.json"], "scenes": []})");
    EXPECT_THAT(Content(types, content.Path()).Check(),
                ElementsAre("project.json: line 1, column 30: the key 'scenes' is written twice in one object"));
}

TEST_F(ContentTest, ATemplateThatContainsItselfAndALinkOutOfTheFolderAreRefused) {
    content.Write("Egg.template.json", R"({"children": [{"name": "Hen", "from": "Hen.template.json"}]})");
    content.Write("Hen.template.json", R"({"from": "Egg.template.json"})");
    // The link lies inside the content folder while its target lies in another one, so checking
    // the spelling of the path would not be enough.
    std::filesystem::create_symlink(data.Write("Secret.asset.json", "{}"), content.PathOf("Link.asset.json"));
    // The scene is empty, so templates and assets are checked even when nothing refers to them.
    // Begun from Egg the circle closes in Hen, and begun from Hen it closes in Egg, which gives
    // one problem for each start.
    EXPECT_THAT(Check("{}"), ElementsAre("Hen.template.json: Hen.from: 'Egg.template.json' contains itself",
                                         "Egg.template.json: Egg/Hen.from: 'Hen.template.json' contains itself",
                                         HasSubstr("leads out of the content folder")));
}

TEST_F(ContentTest, TemplatesThatLeadBackToThemselvesAreRefusedByName) {
    const auto pool = [](const std::string& prefab) {
        return Format(R"({"components": [{"type": "ObjectPool", "prefab": "{0}.template.json"}]})", prefab);
    };
    // The circles run through one, two and three files. The last one mixes a placed child, a
    // pool's prefab and a spawner's, so all these links have to be followed as one chain. Each
    // circle is reported once, at the link that closes it.
    const std::pair<std::vector<std::pair<std::string, std::string>>, std::string> cases[] = {
        {{{"A", pool("A")}},
         "A.template.json: A.ObjectPool.prefab: 'A.template.json' leads back to itself: "
         "A.template.json > A.template.json"},
        {{{"A", pool("B")}, {"B", pool("A")}},
         "B.template.json: B.ObjectPool.prefab: 'A.template.json' leads back to itself: "
         "A.template.json > B.template.json > A.template.json"},
        {{{"A", R"({"children": [{"from": "B.template.json"}]})"},
          {"B", pool("C")},
          {"C", R"({"components": [{"type": "Spawner", "prefabInstance": "A.template.json"}]})"}},
         "C.template.json: C.Spawner.prefabInstance: 'A.template.json' leads back to itself: "
         "A.template.json > B.template.json > C.template.json > A.template.json"},
    };
    for (const auto& [templates, problem] : cases) {
        // A template left over from the row before would be checked as well and could add problems
        // of its own. Removing a file that does not exist is no error here.
        for (const char* name : {"A", "B", "C"})
            std::filesystem::remove(content.PathOf(Format("{0}.template.json", name)));
        for (const auto& [name, json] : templates) content.Write(name + ".template.json", json);
        EXPECT_THAT(Check("{}"), ElementsAre(problem));
    }
}

TEST_F(ContentTest, TemplatesThatReferToOneAnotherShareOneBudgetOfObjects) {
    // Each F holds 111,111 objects: under the bound, which each F passes once it is taken with the F that it
    // refers to.
    const std::string copies = TenOfTenfoldLevels();
    for (int i = 1; i <= 3; ++i)
        content.Write(Format("F{0}.template.json", i),
                      Format(R"({"children": [{0}], "components": [{"type": "Probe", "other": "F{1}.template.json"}]})",
                             copies, i + 1));
    // F3 refers to this one. It has to exist, or a missing file would be reported besides the
    // bound.
    content.Write("F4.template.json", "{}");
    content.Write("S.scene.json", R"({"objects": [{"components": [{"type": "Probe", "other": "F1.template.json"}]}]})");
    Problems problems;
    // F1 and F2 alone come to 222,222 objects. The load must give no scene at all, not one that is
    // cut short.
    EXPECT_EQ(Content(types, content.Path()).BuildScene("S.scene.json", -1, problems), nullptr);
    EXPECT_THAT(problems, Contains(HasSubstr("more than 200000 objects")));
}

TEST_F(ContentTest, ComponentsAndListenersCountAgainstTheBudget) {
    const std::vector<std::string> components(1000, R"({"type": "Probe"})");
    const std::vector<std::string> listeners(1000, R"({"target": "Cell", "call": "Probe.Say", "argument": "x"})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": [)" + Join(components, ", ") + "]}", "Cell.components[0]: more than 200000 components"},
        {R"({"components": [{"type": "Probe", "onNumber": [)" + Join(listeners, ", ") + "]}]}",
         "Cell.Probe: more than 200000 listeners"},
    };
    // The four first rows come to exactly 200,000, which is allowed, and the fifth crosses the
    // bound. There are only a few hundred objects, so their own bound plays no part.
    for (const auto& [cell, problem] : cases) { // 5 rows of 50 cells of 1,000 each
        content.Write("Cell.template.json", cell);
        const std::vector<std::string> cells(50, R"({"from": "Cell.template.json"})");
        content.Write("Row.template.json", R"({"children": [)" + Join(cells, ", ") + "]}");
        const std::vector<std::string> rows(5, R"({"from": "Row.template.json"})");
        content.Write("S.scene.json", R"({"objects": [)" + Join(rows, ", ") + "]}");
        Problems problems;
        EXPECT_EQ(Content(types, content.Path()).BuildScene("S.scene.json", -1, problems), nullptr);
        // Two problems are expected: one at the place where the count crosses the bound, and one
        // for the scene that reaches it all.
        EXPECT_THAT(problems, ElementsAre("Cell.template.json: " + problem,
                                          "S.scene.json: with the templates that it reaches, it would make " +
                                              problem.substr(problem.find("more than"))));
    }
}

TEST_F(ContentTest, ATemplateRefusedForALoadsBudgetIsBuiltWholeForTheNextLoad) {
    // Half holds 111,111 objects, which fit once.
    const std::string copies = TenOfTenfoldLevels();
    content.Write("Half.template.json", R"({"children": [)" + copies + "]}");
    // The second parameter goes in front of A, so the same scene can be written with Half placed
    // as well as referred to, or only referred to.
    const auto scene = [&](const std::string& file, const std::string& objects) {
        content.Write(file, R"({"objects": [)" + objects + R"(
            {"name": "A", "components": [{"type": "Probe", "other": "Half.template.json",
                "onNumber": [{"target": "Pen.template.json", "call": "Probe.Say", "argument": "x"}]}]}]})");
    };

    // Half crosses the bound, and then Pen begins past it.
    Content loads(types, content.Path());
    Problems problems;
    // Half is needed twice here, once placed and once as the template that A refers to, which
    // makes 222,222 objects.
    scene("S.scene.json", R"({"from": "Half.template.json"},)");
    EXPECT_EQ(loads.BuildScene("S.scene.json", -1, problems), nullptr);
    EXPECT_THAT(problems, UnorderedElementsAre(StartsWith("L1.template.json: "),
                                               "Pen.template.json: Pen: more than 200000 objects",
                                               "S.scene.json: A.Probe: more than 200000 objects"));

    // The list is only ever added to, so the problems of the first load would otherwise be mixed
    // with those of the second.
    problems.clear();
    scene("T.scene.json", "");
    // The same Content is used again on purpose. Anything that it kept half built from the refused
    // load would show up below as missing children, a missing listener or a missing probe.
    const std::unique_ptr<Scene> next = loads.BuildScene("T.scene.json", -1, problems);
    ASSERT_NE(next, nullptr) << Join(problems, "\n");
    auto& probe = *next->Top().FindChild("A")->GetComponent<Probe>();
    EXPECT_THAT(probe.other->Children(), SizeIs(10));
    EXPECT_THAT(probe.onNumber.Listeners(), SizeIs(1));
    EXPECT_NE(loads.GetTemplate("Pen.template.json", problems)->FindChild("Tip")->GetComponent<Probe>(), nullptr);
}

TEST_F(ContentTest, APlacedCopyAndWhatAmendsItCountOnce) {
    content.Write("Pair.template.json", R"({"children": [{"name": "Tip"}]})");
    // Each pair is a root and its Tip, so 100,000 of them make 200,000 objects, which is exactly
    // the bound. Counting the amended Tip a second time would give 300,000 and refuse the first
    // row.
    const std::vector<std::string> pairs(100'000, R"({"from": "Pair.template.json", "children": [{"name": "Tip",
        "tag": "T"}]})");
    const std::pair<std::string, Problems> cases[] = {
        {"", {}}, {R"(, {"name": "One more"})", {"S.scene.json: One more: more than 200000 objects"}}};
    for (const auto& [more, expected] : cases) {
        content.Write("S.scene.json", R"({"objects": [)" + Join(pairs, ", ") + more + "]}");
        Problems problems;
        // A scene comes back exactly when no problem is expected, so one object more has to turn
        // the result around.
        EXPECT_EQ(Content(types, content.Path()).BuildScene("S.scene.json", -1, problems) != nullptr, expected.empty());
        EXPECT_EQ(problems, expected);
    }
}

TEST_F(ContentTest, EachLoadIsChargedForEveryTemplateThatItReachesWhateverTheFilesAreCalled) {
    const std::string copies = TenOfTenfoldLevels();
    // Either template fits alone with 111,111 objects, and only both together pass the bound. A
    // load that was not charged for a template already built during the same check would slip
    // through.
    for (const char* half : {"Big", "Large"})
        content.Write(Format("{0}.template.json", half), R"({"children": [)" + copies + "]}");
    // Before and after the templates in the order of names.
    for (const std::string name : {"A", "Main"}) {
        content.Write("project.json", R"({"scenes": [")" + name + R"(.scene.json"]})");
        content.Write(name + ".scene.json", R"({"objects": [{"name": "Pool", "components": [
            {"type": "Probe", "other": "Big.template.json"}, {"type": "EarlyProbe", "other": "Large.template.json"}]}]})");
        // At least one problem must name the scene itself, and none may be about anything but the
        // bound.
        EXPECT_THAT(Content(types, content.Path()).Check(),
                    AllOf(Contains(StartsWith(name + ".scene.json: ")), Each(HasSubstr("more than 200000 objects"))))
            << name;
        // The next round has a scene of another name, and this one would stay in the folder beside
        // it.
        std::filesystem::remove(content.PathOf(name + ".scene.json"));
    }
}

TEST_F(ContentTest, CopiesThatLeadBackThroughObjectsAreRefusedByNameAtCheckAndAtPlay) {
    const auto pool = [](const std::string& name, const std::string& prefab, const std::string& more = "") {
        // The pools here copy objects of the scene, found by name or path, where the tests above
        // go through template files. The third place takes further members of the object, such as
        // its children or its being inactive.
        return Format(R"({"name": "{0}", "components": [{"type": "PoolObject"}, {"type": "Rigidbody"},
            {"type": "TimedObjectPool", "prefab": "{1}"}]{2}})",
                      name, prefab, more);
    };
    const std::string hidden = R"(, "active": false)";
    // In the first row A copies B, and B, though hidden, copies A. In the second the circle runs
    // between a parent and its own child, and the path names the child in full.
    const std::pair<std::string, Problems> cases[] = {
        {pool("A", "B") + ", " + pool("B", "A", hidden),
         {"S.scene.json: B.TimedObjectPool.prefab: 'A' leads back to itself: A > B > A"}},
        {pool("R", "R/C", R"(, "children": [)" + pool("C", "R", hidden) + "]"),
         {"S.scene.json: R/C.TimedObjectPool.prefab: 'R' leads back to itself: R > R/C > R"}},
        // A pool of its own object is refused as it fills, and a pool of a hidden child that pools nothing is sound.
        {pool("P", "P", R"(, "children": [{"name": "Q", "active": false}])") + ", " + pool("S", "P/Q"), {}},
    };
    for (const auto& [objects, expected] : cases) {
        EXPECT_EQ(Check(R"({"objects": [)" + objects + "]}"), expected);
        if (!expected.empty()) {
            // What the check refuses, play must refuse too, or the pools would go on filling one
            // another.
            EXPECT_THROW(LoadScene("[" + objects + "]", "S"), std::runtime_error);
        }
    }
}

TEST_F(ContentTest, CopiesNestedDeeperThanPlayMakesThemAreRefused) {
    // Runs once at the limit and once a single level past it, so a shift of the bound by one in
    // either direction fails.
    for (const int levels : {SceneObject::kDeepestCopies, SceneObject::kDeepestCopies + 1}) {
        for (int level = 1; level <= levels; ++level) {
            // Each template pools the next one, and a pool size of 1 keeps it to a chain: with
            // more, the number of copies would multiply at every level.
            const std::string next =
                Format(R"(, {"type": "ObjectPool", "prefab": "T{0}.template.json", "poolSize": 1})", level + 1);
            // The second round rewrites the template that was the last in the first round, so that
            // it now leads one level further.
            content.Write(Format("T{0}.template.json", level),
                          Format(R"({"components": [{"type": "PoolObject"}, {"type": "Rigidbody"}{0}]})",
                                 level < levels ? next : ""));
        }
        const Problems problems =
            Check(R"({"objects": [{"name": "Dock", "components": [{"type": "ObjectPool", "prefab": "T1.template.json",
                "poolSize": 1}]}]})");
        if (levels > SceneObject::kDeepestCopies) {
            // The limit is 50: Dock's pool makes T1 at depth 1, and so T51 at depth 51.
            EXPECT_THAT(problems, Contains("S.scene.json: Dock.ObjectPool.prefab: copies within copies would nest 51 "
                                           "deep, and play makes them at most 50 deep"));
            continue;
        }
        EXPECT_THAT(problems, IsEmpty());
        // The same scene is now played, which shows that the check and the real filling of the
        // pools agree on the deepest level allowed.
        LoadScene(R"([{"name": "Dock", "components": [{"type": "ObjectPool", "prefab": "T1.template.json",
            "poolSize": 1}]}])");
        EXPECT_THAT(Errors(), IsEmpty());
        EXPECT_NE(FindObject(Format("T{0}", levels), Include::Inactive), nullptr); // The deepest pool is filled.
    }
}

} // namespace
} // namespace Tests
