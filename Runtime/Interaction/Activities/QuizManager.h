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

    /// Ignored unless a question is open, so that none counts twice.
    void CheckAnswer(int buttonIndex, bool countIfWrong = false);

    static void Describe(Engine::Type<QuizManager>& type);

private:
    void OnStart() override;

    void LayOutAnswers(const QuizQuestion& question);
    void Offer(int buttonIndex, const std::string& answer);
    void CloseQuestion();

    std::shared_ptr<QuizQuestion> currentQuestion; ///< Null while none is open.
    int correctAnswerIndex = 0;
    int correctAnswers = 0;
};
