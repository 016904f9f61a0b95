/*
 * Plays through training activities by clicks and direct calls, and checks the events they raise
 * and the text they show. The quiz tests share a quiz with four labelled buttons; a test that
 * changes the rules does so before Start, because the step inside Start opens the first question.
 * The other tests cover a checklist, a progress marker and an instruction program whose change
 * event redraws its listing.
 */
#include "Engine/Graphics/MeshRenderer.h"
#include "Runtime/Interaction/Activities/ActionHandler.h"
#include "Runtime/Interaction/Activities/InstructionBuilder.h"
#include "Runtime/Interaction/Activities/ProgressMarker.h"
#include "Runtime/Interaction/Activities/QuizManager.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class QuizTest : public WorldTest {
protected:
    QuizTest() {
        quiz.questionText = &Add<TextDisplay>();
        for (int i = 0; i < 4; ++i)
            quiz.answerButtons.emplace_back(&Add<Button>())->Object().NewChild("Label").AddComponent<TextDisplay>();
    }

    void Start(int count, const std::vector<std::string>& wrongAnswers = {"A", "B", "C"}) {
        for (int i = 0; i < count; ++i) {
            QuizQuestion& question = *quiz.questions.emplace_back(std::make_shared<QuizQuestion>());
            question.question = std::to_string(i);
            question.wrongAnswers = wrongAnswers;
            question.correctAnswer = "Right";
        }
        Step();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> labels;
        for (Button* button : quiz.answerButtons) {
            // A hidden button yields no label, so these indexes match answerButtons as long as the
            // hidden buttons come last.
            if (auto* label = button->Object().GetComponentInChildren<TextDisplay>()) labels.push_back(label->text);
        }
        return labels;
    }

    int ButtonOf(const std::string& answer) const {
        const std::vector<std::string> labels = Shown();
        // An answer that is not shown gives the number of labels. With four shown that is 4, and
        // at() in Choose throws.
        return static_cast<int>(std::ranges::find(labels, answer) - labels.begin());
    }

    void Choose(const std::string& answer) { quiz.answerButtons.at(ButtonOf(answer))->Click(); }

    // The quiz must be declared before the two recordings, which bind to its events when they are
    // initialised.
    QuizManager& quiz = Add<QuizManager>();
    Recording<> finished{quiz.allQuestionsAnsweredEvent};
    Recording<> wrong{quiz.incorrectAnswerEvent};
};

TEST_F(QuizTest, EachQuestionIsAskedOnceAndCountsOnceWhenAnsweredCorrectly) {
    quiz.questionsToComplete = 3;
    Start(3);
    std::vector<std::string> asked;
    for (int i = 0; i < 3; ++i) {
        asked.push_back(quiz.questionText->text);
        std::vector<std::string> layout = Shown();
        Choose("B");
        // A wrong answer leaves the question open with its buttons in the same order. Without
        // "Right" the remaining labels keep the order in which they were given, whatever place the
        // correct answer took.
        EXPECT_EQ(Shown(), layout);
        std::erase(layout, "Right");
        EXPECT_THAT(layout, ElementsAre("A", "B", "C"));

        EXPECT_EQ(finished.Count(), 0);
        Choose("Right");
        // This click falls in the pause before the next question and must not count, or the quiz
        // would finish before its third question. The 2.1 seconds outlast that pause.
        Choose("Right");
        Advance(2.1f);
    }
    EXPECT_THAT(asked, UnorderedElementsAre("0", "1", "2"));
    EXPECT_EQ(wrong.Count(), 3);
    EXPECT_EQ(finished.Count(), 1);
}

TEST_F(QuizTest, ReplacingAnOpenQuestionLeavesOneListenerAndSpareButtonsHide) {
    Start(8, {"A"});
    for (int i = 1; i < 8; ++i) {
        // Each question is replaced unanswered. If old listeners stayed on the buttons, one click
        // on A would add more than one to the count.
        quiz.NextQuestion();
        EXPECT_THAT(Shown(), UnorderedElementsAre("A", "Right"));
        Choose("A");
        EXPECT_EQ(wrong.Count(), i);
    }
    // Start opened the first of the eight questions and the loop the other seven, so this call
    // finds none left.
    quiz.NextQuestion();
    EXPECT_EQ(Logged().back(), "All questions have been asked.");
}

TEST_F(QuizTest, AWrongAnswerCountsWhereThatIsAllowed) {
    quiz.questionsToComplete = 1;
    quiz.allowIncorrect = true;
    Start(1);
    Choose("A");
    EXPECT_EQ(wrong.Count(), 1);
    EXPECT_EQ(finished.Count(), 1);
}

TEST_F(QuizTest, AnAnswerGivenByCallCountsEvenWhileClicksWaitForTheNextQuestion) {
    quiz.questionsToComplete = 3;
    Start(3);
    Choose("Right");
    Choose("Right");
    // The first click counted and the second was dropped. This direct call counts as the second
    // correct answer although clicks are still blocked, so one more is needed.
    quiz.CheckAnswer(ButtonOf("Right"));
    EXPECT_EQ(finished.Count(), 0);

    // A wrong answer that does not count lets the same buttons take clicks again.
    quiz.CheckAnswer(ButtonOf("A"));
    Choose("Right");
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_EQ(wrong.Count(), 1);
    EXPECT_THAT(Logged(), Contains("Correct answer!").Times(3));
}

TEST_F(QuizTest, WithTooFewQuestionsItNeverStartsAndCountsNoAnswer) {
    quiz.questionsToComplete = 2;
    Start(1);
    quiz.answerButtons[0]->Click();
    for (int index = 0; index < 4; ++index) quiz.CheckAnswer(index, true);
    Advance(3);
    EXPECT_EQ(quiz.questionText->text, "");
    EXPECT_EQ(wrong.Count(), 0);
    EXPECT_THAT(Logged(), ElementsAre(StartsWith("Not enough questions")));
}

TEST_F(QuizTest, AnEndedQuizCountsNoFurtherAnswer) {
    quiz.questionsToComplete = 1;
    Start(3);
    const std::string asked = quiz.questionText->text;
    Choose("Right");
    quiz.CheckAnswer(ButtonOf("Right"));
    quiz.CheckAnswer(ButtonOf("A"), true);
    // Two questions are left and three seconds outlast the pause, so an unchanged text shows that
    // the quiz has stopped.
    Advance(3);
    EXPECT_EQ(quiz.questionText->text, asked);
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_EQ(wrong.Count(), 0);
    EXPECT_THAT(Logged(), Contains("Correct answer!").Times(1));
}

using ActivitiesTest = WorldTest;

TEST_F(ActivitiesTest, TheChecklistsLastActionCountsOnlyAfterTheOthers) {
    content.Write("Pin.template.json", R"({"name": "Pin", "tag": "Pin"})");
    LoadScene(R"([{"name": "A"}, {"name": "C", "position": [3, 0, 0]},
        {"name": "B", "components": [{"type": "MeshRenderer"},
            {"type": "MaterialTrigger", "meshRenderer": "B", "onMaterial": {"shader": "Unlit"}, "offMaterial": {}}]},
        {"name": "List", "components": [{"type": "ActionHandler", "transformList": ["A", "B", "C"],
            "prefabToInstantiate": "Pin.template.json", "materialTriggers": [null, "B"]}]}])");
    auto& list = At<ActionHandler>("List");
    auto completed = Record(list.OnAllActionsCompleted);
    Step();
    // Index 2 is the last action and is passed over silently while 0 or 1 is open. The repeated 1
    // logs a warning, 3 is out of range, and 0 closes the gap.
    for (int action : {2, 1, 1, 2, 3, 0}) list.MarkActionAsCompleted(action);
    EXPECT_EQ(completed.Count(), 0);
    // Both calls count, since the last action can be repeated without a warning: the event comes
    // twice and the total is 2 + 2 = 4.
    for (int action : {2, 2}) list.MarkActionAsCompleted(action);
    Step();
    EXPECT_EQ(completed.Count(), 2);
    EXPECT_EQ(list.CompletedActionsCount(), 4);
    EXPECT_THAT(FindObjectWithTag("Pin")->Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_EQ(At<Renderer>("B").GetMaterial()->shader, "Unlit");
    EXPECT_THAT(Warnings(), ElementsAre("Action 1 is already marked as completed."));
    EXPECT_THAT(Errors(), ElementsAre("Action index 3 is out of bounds."));
}

TEST_F(ActivitiesTest, TheProgressMarkerFillsInOrderAndCompletesOnce) {
    auto& marker = Add<ProgressMarker>();
    marker.meshRenderers = {&Add<MeshRenderer>(), &Add<MeshRenderer>()};
    marker.onMaterial = std::make_shared<Material>();
    marker.offMaterial = std::make_shared<Material>();
    auto completed = Record(marker.OnCompleted);
    Step();
    marker.Increment();
    EXPECT_EQ(marker.meshRenderers[0]->GetMaterial(), marker.onMaterial);
    EXPECT_EQ(marker.meshRenderers[1]->GetMaterial(), marker.offMaterial);
    EXPECT_EQ(completed.Count(), 0);
    marker.Increment();
    // Going past the two renderers must neither fail nor complete the marker again.
    marker.Increment();
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(ActivitiesTest, BuiltInstructionsAreListedInTheirColours) {
    LoadScene(R"([{"name": "Desk", "components": [{"type": "TextDisplay"}, {"type": "InstructionBuilder"},
        {"type": "InstructionListTextHandler", "programContainer": "Desk", "instructionsText": "Desk"},
        {"type": "ProgramContainer", "instructions": [{"type": "ACTION", "value": 2}], "OnInstructionsChanged":
            [{"target": "Desk", "call": "InstructionListTextHandler.UpdateInstructionListText"}]}]}])");
    Step();
    auto& builder = At<InstructionBuilder>("Desk");
    builder.SetInstructionType(0);
    builder.SetInstructionType(7);
    builder.SetInstructionValue(-90);
    // Adding raises OnInstructionsChanged, which the scene wires to the text handler. The handler
    // lists the whole program, so the ACTION loaded with the scene appears as well.
    builder.AddInstructionToList();
    builder.CreateNewInstruction();
    builder.AddInstructionToList();
    EXPECT_EQ(At<TextDisplay>("Desk").text, "<color=#FFFF00>ACTION: 2</color>\n<color=#00FFFF>ROTATE: -90</color>\n"
                                            "<color=#FFFFFF>MOVE: 0</color>\n");
}

TEST_F(ActivitiesTest, TheFirstProgramIsTheInstanceAndItsCursorFollowsRemovals) {
    auto& program = Add<ProgramContainer>();
    Add<ProgramContainer>();
    EXPECT_EQ(ProgramContainer::Instance(), &program);
    EXPECT_THAT(Errors(), ElementsAre("More than one instance of ProgramContainer found!"));

    auto changed = Record(program.OnInstructionsChanged);
    program.LoadSampleInstructions();
    EXPECT_EQ(changed.Count(), 12);
    program.MoveToInstruction(2);
    EXPECT_FALSE(program.MoveToInstruction(12));
    // Removing 5 leaves the cursor at 2, removing 0 shifts it to 1, and -1 removes nothing. The
    // next instruction is then index 2, which was index 3 at first. Ten of the twelve remain, so 9
    // is the last index.
    for (int index : {5, 0, -1}) program.RemoveInstruction(index);
    EXPECT_EQ(program.MoveToNextInstruction().value().value, -90);
    program.MoveToInstruction(9);
    EXPECT_FALSE(program.MoveToNextInstruction());
}

} // namespace
} // namespace Tests
