/*
 * Keeps an editable list of instructions and a cursor into it. Edits made through its methods
 * raise `OnInstructionsChanged` after the list has changed, so listeners can read the new
 * contents. Moving the cursor raises nothing and returns the instruction reached, or nothing
 * outside the list.
 */
#include "Runtime/Interaction/Activities/ProgramContainer.h"

#include "Engine/Scene/Singleton.h"

using namespace Engine;

void ProgramContainer::Instruction::Describe(Type<Instruction>& table) {
    table.Field("type", &Instruction::type);
    table.Field("value", &Instruction::value);
    table.Field("completed", &Instruction::completed);
}

ProgramContainer* ProgramContainer::Instance() { return RegisteredInstance<ProgramContainer>::Get(); }

void ProgramContainer::AddInstruction(InstructionType type, int value) {
    instructions.push_back({type, value});
    OnInstructionsChanged.Raise();
}

void ProgramContainer::RemoveInstruction(int index) {
    if (!IsIndexOf(instructions, index)) return;
    instructions.erase(instructions.begin() + index);
    OnInstructionsChanged.Raise();
    // Keeps the cursor on its instruction when an earlier one goes: at 3, removing 1 makes it 2.
    // If the instruction at 3 itself goes, the cursor falls back to 2, and the next move reaches
    // the one that followed.
    if (currentIndex >= index && currentIndex > 0) --currentIndex;
}

void ProgramContainer::ClearInstructionsList() {
    // Reset before the event, so listeners find the cursor at the start.
    currentIndex = 0;
    instructions.clear();
    OnInstructionsChanged.Raise();
}

void ProgramContainer::LoadSampleInstructions() {
    using enum InstructionType;
    constexpr std::array<Instruction, 6> kLap{
        {{MOVE, 1}, {ROTATE, 90}, {MOVE, 1}, {ROTATE, -90}, {MOVE, 1}, {ACTION, 1}}};
    // Clearing directly raises no event of its own. The two laps then add 12 instructions, each
    // raising one, so listeners see the program grow.
    instructions.clear();
    for (int lap = 0; lap < 2; ++lap) {
        for (const Instruction& instruction : kLap) AddInstruction(instruction.type, instruction.value);
    }
}

std::optional<ProgramContainer::Instruction> ProgramContainer::MoveToInstruction(int index) {
    if (IsIndexOf(instructions, index)) currentIndex = index;
    return InstructionAt(index);
}

void ProgramContainer::Describe(Type<ProgramContainer>& type) {
    type.Field("OnInstructionsChanged", &ProgramContainer::OnInstructionsChanged);
    type.Field("instructions", &ProgramContainer::instructions);
    type.State("currentIndex", &ProgramContainer::currentIndex);

    type.Operation("AddInstruction", &ProgramContainer::AddInstruction);
    type.Operation("RemoveInstruction", &ProgramContainer::RemoveInstruction);
    type.Operation("ClearInstructionsList", &ProgramContainer::ClearInstructionsList);
    type.Operation("LoadSampleInstructions", &ProgramContainer::LoadSampleInstructions);
    type.Operation("MoveToNextInstruction", &ProgramContainer::MoveToNextInstruction);
    type.Operation("MoveToInstruction", &ProgramContainer::MoveToInstruction);
}

void ProgramContainer::OnCreate() {
    if (!RegisteredInstance<ProgramContainer>::Claim(*this))
        LogError("More than one instance of ProgramContainer found!");
}

// Returns a copy, so changing it leaves the list alone. Since `MoveToNextInstruction` advances
// before it looks, a cursor at 0 yields index 1; index 0 is read with `MoveToInstruction`.
std::optional<ProgramContainer::Instruction> ProgramContainer::InstructionAt(int index) const {
    if (!IsIndexOf(instructions, index)) return std::nullopt;
    return instructions[index];
}
