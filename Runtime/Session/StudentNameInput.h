#pragma once

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextDisplay.h"

namespace ORV {

/// A form that names the current student in the student store. Unlike a PIN, it signs nobody in.
class StudentNameInput final : public Engine::Component {
public:
    Engine::Ref<Engine::InputField> nameInputField;
    Engine::Ref<Engine::Button> submitButton;
    Engine::Ref<Engine::Button> skipButton;
    Engine::Ref<Engine::TextDisplay> currentStudentDisplay;

    std::string defaultName = "student";
    int minNameLength = 2;
    int maxNameLength = 50;

    Engine::Event<std::string> onStudentNameSubmitted;
    Engine::Event<std::string> onInputSkipped;

    /// As if the name were typed into the input field and submitted.
    void SetStudentName(const std::string& name);
    void ClearStudent();

    std::string GetCurrentStudentName() const;
    std::string GetCurrentPIN() const;

    static void Describe(Engine::Type<StudentNameInput>& type);

private:
    void OnStart() override;

    void OnEndEdit();
    void Submit();
    void Skip();

    /// The default name in place of one that is blank or too short.
    std::string AcceptedName(const std::string& typed) const;
    void Fill(const std::string& text);
    void Redraw();
    static Engine::Logger Log() { return {true, "[StudentNameInput] "}; }
};

} // namespace ORV
