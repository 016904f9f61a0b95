#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/TextDisplay.h"
#include "Runtime/Interaction/Activities/QuizQuestion.h"

/// Asks its questions in random order, with the correct answer on a random button. It starts by itself.
class QuizManager final : public Engine::Component {
public:
    Engine::Ref<Engine::TextDisplay> questionText;
    std::vector<Engine::Ref<Engine::Button>> answerButtons;
    Engine::Ref<Engine::TextDisplay> hint;
    std::vector<std::shared_ptr<QuizQuestion>> questions; ///< Those not asked yet.
    Engine::Event<> correctAnswerEvent;
    Engine::Event<> incorrectAnswerEvent;
    Engine::Event<> allQuestionsAnsweredEvent;
    int questionsToComplete = 0;
    bool allowIncorrect = false;
    float nextQuestionDelay = 2;

    /// Takes the place of an open question. Buttons for which it has no answer are hidden.
    void NextQuestion();

    /// Every call counts, except a wrong answer that is not to count, after which the buttons take clicks
    /// again. After a counted answer they take none until the next question. A quiz that has not started,
    /// or has ended, counts nothing.
    void CheckAnswer(int buttonIndex, bool countIfWrong = false);

    static void Describe(Engine::Type<QuizManager>& type);

private:
    void OnStart() override;

    void LayOutAnswers(const QuizQuestion& question);
    void Offer(int buttonIndex, const std::string& answer);
    void TakeClicks();
    void IgnoreClicks();

    std::shared_ptr<QuizQuestion> currentQuestion;
    std::vector<int> offered; ///< The buttons that show an answer to it.
    int correctAnswerIndex = 0;
    int correctAnswers = 0;
    bool running = false; ///< From its start until the last answer that it needs.
};
