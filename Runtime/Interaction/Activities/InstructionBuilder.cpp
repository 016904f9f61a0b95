/*
 * Holds one instruction being composed and shows its type and value as they are chosen. The
 * setters change only this draft; the program changes when `AddInstructionToList` hands the
 * draft's type and value to the container, which tells its listeners.
 */
#include "Runtime/Interaction/Activities/InstructionBuilder.h"

using namespace Engine;

void InstructionBuilder::CreateNewInstruction() {
    // Returns to the defaults, a `MOVE` of 0, although both texts go blank.
    currentInstruction = {};
    ShowText(typeText, "");
    ShowText(valueText, "");
}

void InstructionBuilder::SetInstructionType(int buttonCode) {
    using enum ProgramContainer::InstructionType;
    constexpr std::array kByButtonCode{ROTATE, MOVE, ACTION};
    if (IsIndexOf(kByButtonCode, buttonCode)) currentInstruction.type = kByButtonCode[buttonCode];
    // Also runs for an unknown code: 7 shows the type that was kept.
    ShowText(typeText, Format("Type: {0}", currentInstruction.type));
}

void InstructionBuilder::SetInstructionValue(int value) {
    currentInstruction.value = value;
    ShowText(valueText, Format("Value: {0}", value));
}

void InstructionBuilder::AddInstructionToList() {
    if (programContainer) programContainer->AddInstruction(currentInstruction.type, currentInstruction.value);
}

void InstructionBuilder::Describe(Type<InstructionBuilder>& type) {
    type.Field("programContainer", &InstructionBuilder::programContainer).Tooltip("By default, the one on this object");
    type.Field("typeText", &InstructionBuilder::typeText);
    type.Field("valueText", &InstructionBuilder::valueText);

    type.Operation("CreateNewInstruction", &InstructionBuilder::CreateNewInstruction);
    type.Operation("SetInstructionType", &InstructionBuilder::SetInstructionType);
    type.Operation("SetInstructionValue", &InstructionBuilder::SetInstructionValue);
    type.Operation("AddInstructionToList", &InstructionBuilder::AddInstructionToList);
}

// An assigned container takes precedence. If none is found either, adding does nothing.
void InstructionBuilder::OnStart() {
    if (!programContainer) programContainer = GetComponent<ProgramContainer>();
}
