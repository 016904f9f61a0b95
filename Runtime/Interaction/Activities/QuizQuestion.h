/*
 * Holds the texts of a single question as plain data, with no behaviour beyond describing its
 * fields.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Types/Type.h"

/// One multiple-choice question for a `QuizManager`.
class QuizQuestion final : public Engine::Asset {
public:
    std::string question;
    std::vector<std::string> wrongAnswers;
    std::string correctAnswer;
    std::string hint;

    static void Describe(Engine::Type<QuizQuestion>& type);
};
