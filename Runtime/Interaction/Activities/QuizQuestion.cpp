/*
 * Gives the question asset its menu entry and makes its four texts editable fields, so a quiz can
 * be written without code.
 */
#include "Runtime/Interaction/Activities/QuizQuestion.h"

using namespace Engine;

void QuizQuestion::Describe(Type<QuizQuestion>& type) {
    type.Menu("QuizQuestion", "New QuizQuestion");
    type.Field("question", &QuizQuestion::question);
    type.Field("wrongAnswers", &QuizQuestion::wrongAnswers).Tooltip("Shown in this order, as far as there are buttons");
    type.Field("correctAnswer", &QuizQuestion::correctAnswer);
    type.Field("hint", &QuizQuestion::hint);
}
