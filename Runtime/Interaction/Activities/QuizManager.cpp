/*
 * Runs a quiz that draws random questions and spreads their answers over buttons. `NextQuestion`
 * lays out the answers and then listens for clicks; a click goes to `CheckAnswer`, which either
 * lets the student retry or counts the answer and, after a delay, draws again. The quiz ends when
 * the count reaches `questionsToComplete`.
 */
#include "Runtime/Interaction/Activities/QuizManager.h"

#include "Engine/Core/Random.h"

using namespace Engine;

void QuizManager::NextQuestion() {
    std::erase(questions, nullptr);
    if (questions.empty()) return LogInfo("All questions have been asked.");

    const auto drawn = questions.begin() + Random::Int(0, CountOf(questions));
    // Copied out before the erasure, which invalidates the iterator. Erasing it keeps a question
    // from being drawn twice.
    currentQuestion = *drawn;
    questions.erase(drawn);

    ShowText(questionText, currentQuestion->question);
    ShowText(hint, currentQuestion->hint);
    // Must come before `TakeClicks`, which listens only to the buttons that the layout has
    // offered.
    LayOutAnswers(*currentQuestion);
    TakeClicks();
}

void QuizManager::CheckAnswer(int buttonIndex, bool countIfWrong) {
    if (!running) return;
    // Stops listening first, so that more clicks during the delay before the next question do not
    // count.
    IgnoreClicks();
    const bool correct = buttonIndex == correctAnswerIndex;
    if (!correct && !countIfWrong) {
        TakeClicks();
        LogInfo("Wrong answer! Try again.");
        return incorrectAnswerEvent.Raise();
    }

    // Despite its name, the counter includes wrong answers when `countIfWrong` is set: with 3 to
    // complete, two right and one wrong finish the quiz.
    const bool finished = ++correctAnswers == questionsToComplete;
    if (correct) LogInfo("Correct answer!");
    (correct ? correctAnswerEvent : incorrectAnswerEvent).Raise();

    if (finished) {
        running = false;
        LogInfo("All questions correctly answered!");
        allQuestionsAnsweredEvent.Raise();
    } else {
        CallAfter(nextQuestionDelay, [this] { NextQuestion(); });
    }
}

void QuizManager::Describe(Type<QuizManager>& type) {
    type.Field("questionText", &QuizManager::questionText);
    type.Field("answerButtons", &QuizManager::answerButtons).Tooltip("Each shows its answer on its first text display");
    type.Field("hint", &QuizManager::hint);
    type.Field("questions", &QuizManager::questions);
    type.Field("correctAnswerEvent", &QuizManager::correctAnswerEvent);
    type.Field("incorrectAnswerEvent", &QuizManager::incorrectAnswerEvent);
    type.Field("allQuestionsAnsweredEvent", &QuizManager::allQuestionsAnsweredEvent);
    type.Field("questionsToComplete", &QuizManager::questionsToComplete).Tooltip("How many answers end the quiz");
    type.Field("allowIncorrect", &QuizManager::allowIncorrect).Tooltip("A wrong answer also counts and moves on");
    type.Field("nextQuestionDelay", &QuizManager::nextQuestionDelay);
    type.State("correctAnswerIndex", &QuizManager::correctAnswerIndex);
    type.State("correctAnswers", &QuizManager::correctAnswers);

    type.Operation("NextQuestion", &QuizManager::NextQuestion);
    type.Operation("CheckAnswer", &QuizManager::CheckAnswer).Defaults(false);
}

void QuizManager::OnStart() {
    // Empty entries are removed first, so that they do not count as available questions. If too
    // few remain, `running` stays false and answers are ignored.
    std::erase(questions, nullptr);
    if (CountOf(questions) < questionsToComplete)
        return LogWarning("Not enough questions to fulfil the required amount of questions to complete the quiz");
    correctAnswers = 0;
    running = true;
    NextQuestion();
}

void QuizManager::LayOutAnswers(const QuizQuestion& question) {
    std::vector<int> places; // Of the buttons that exist, so that the correct answer can always be chosen.
    for (int index = 0; index < CountOf(answerButtons); ++index) {
        if (answerButtons[index]) places.push_back(index);
    }

    std::vector<std::string> answers = question.wrongAnswers;
    // The correct answer must land on an existing button and leave no gap in the list. With 4
    // buttons and 2 wrong answers the limit is 3; with 2 buttons and 3 wrong answers it is 2, and
    // the surplus wrong answers are not shown.
    const int correctPlace = Random::Int(0, std::min(CountOf(places), CountOf(answers) + 1));
    answers.insert(answers.begin() + correctPlace, question.correctAnswer);
    // Turns a place into a button index: if button 1 of 3 is missing, the places are {0, 2}, and
    // place 1 means button 2.
    correctAnswerIndex = EntryAt(places, correctPlace);

    offered.clear();
    for (int place = 0; place < CountOf(places); ++place) {
        const bool needed = IsIndexOf(answers, place);
        if (needed) Offer(places[place], answers[place]);
        // Buttons without an answer are hidden, and return when a later question needs them.
        answerButtons[places[place]]->Object().SetActive(needed);
    }
}

void QuizManager::Offer(int buttonIndex, const std::string& answer) {
    const Button& button = *answerButtons[buttonIndex];
    // Inactive children are included because the button may still be hidden from the previous
    // question; it is activated only afterwards.
    ShowText(button.Object().GetComponentInChildren<TextDisplay>(Include::Inactive), answer);
    offered.push_back(buttonIndex);
}

void QuizManager::TakeClicks() {
    // Removes earlier listeners, so that one click is never handled twice.
    IgnoreClicks();
    for (const int buttonIndex : offered) {
        if (Button* button = EntryAt(answerButtons, buttonIndex))
            button->onClick.Add(this, [this, buttonIndex] { CheckAnswer(buttonIndex, allowIncorrect); });
    }
}

void QuizManager::IgnoreClicks() {
    // Goes through all buttons, not just `offered`, which by now may describe a new question.
    for (Button* button : answerButtons) {
        if (button) button->onClick.Remove(this);
    }
}
