#include "Runtime/Session/StudentNameInput.h"

#include "Engine/Core/Text.h"
#include "Engine/Input/Keys.h"
#include "Runtime/Session/ORVUsernameManager.h"

namespace ORV {

using namespace Engine;

void StudentNameInput::SetStudentName(const std::string& name) {
    Fill(name);
    Submit();
}

void StudentNameInput::ClearStudent() {
    ORVUsernameManager::Instance().ClearCurrentStudent();
    Fill("");
    Redraw();
}

std::string StudentNameInput::GetCurrentStudentName() const { return ORVUsernameManager::Instance().GetStudentName(); }

std::string StudentNameInput::GetCurrentPIN() const { return ORVUsernameManager::Instance().GetOrCreatePIN(); }

void StudentNameInput::Describe(Type<StudentNameInput>& type) {
    using Self = StudentNameInput;
    type.Field("nameInputField", &Self::nameInputField).Tooltip("Where the name is typed");
    type.Field("submitButton", &Self::submitButton).Tooltip("Submits the typed name");
    type.Field("skipButton", &Self::skipButton).Tooltip("Uses the default name");
    type.Field("currentStudentDisplay", &Self::currentStudentDisplay).Tooltip("Shows the current student");
    type.Field("defaultName", &Self::defaultName).Tooltip("Used on skip and for bad input");
    type.Field("minNameLength", &Self::minNameLength).Tooltip("Shorter names are replaced by the default");
    type.Field("maxNameLength", &Self::maxNameLength).Tooltip("The input field's character limit");
    type.Field("onStudentNameSubmitted", &Self::onStudentNameSubmitted);
    type.Field("onInputSkipped", &Self::onInputSkipped).Tooltip("Carries the default name");

    type.Operation("SetStudentName", &Self::SetStudentName);
    type.Operation("ClearStudent", &Self::ClearStudent);
    type.Operation("GetCurrentStudentName", &Self::GetCurrentStudentName);
    type.Operation("GetCurrentPIN", &Self::GetCurrentPIN);
}

void StudentNameInput::OnStart() {
    if (submitButton) submitButton->onClick.Add(this, &StudentNameInput::Submit);
    if (skipButton) skipButton->onClick.Add(this, &StudentNameInput::Skip);
    if (nameInputField) {
        nameInputField->characterLimit = maxNameLength;
        nameInputField->onEndEdit.Add(this, &StudentNameInput::OnEndEdit);
    }
    if (const std::string name = GetCurrentStudentName(); name != defaultName) Fill(name);
    Redraw();
}

void StudentNameInput::OnEndEdit() {
    if (Use<Keys>().WentDown(KeyCode::Return) || Use<Keys>().WentDown(KeyCode::KeypadEnter)) Submit();
}

void StudentNameInput::Submit() {
    const std::string name = AcceptedName(nameInputField ? nameInputField->GetText() : "");
    ORVUsernameManager::Instance().SetStudentName(name);
    Redraw();
    Log().Info("Student name submitted: {0}", name);
    onStudentNameSubmitted.Raise(name);
    Fill("");
}

void StudentNameInput::Skip() {
    ORVUsernameManager::Instance().SetStudentName(defaultName);
    Redraw();
    Log().Info("Skipped - using default: {0}", defaultName);
    onInputSkipped.Raise(defaultName);
}

std::string StudentNameInput::AcceptedName(const std::string& typed) const {
    if (IsBlank(typed)) Log().Warning("Empty name entered, using default");
    else if (Utf16Length(typed) < minNameLength)
        Log().Warning("Name too short (min {0}), using default", minNameLength);
    else return typed;
    return defaultName;
}

void StudentNameInput::Fill(const std::string& text) {
    if (nameInputField) nameInputField->SetText(text);
}

void StudentNameInput::Redraw() { ShowText(currentStudentDisplay, "Current Student: " + GetCurrentStudentName()); }

} // namespace ORV
