#pragma once

#include "Engine/UI/TextDisplay.h"
#include "Runtime/Interaction/Activities/ProgramContainer.h"

/// Composes one instruction from button presses, and appends it to a program.
class InstructionBuilder final : public Engine::Component {
public:
    Engine::Ref<ProgramContainer> programContainer;
    Engine::Ref<Engine::TextDisplay> typeText;
    Engine::Ref<Engine::TextDisplay> valueText;

    void CreateNewInstruction();

    /// 0 is `ROTATE`, 1 `MOVE` and 2 `ACTION`: not the enumeration's order. Other codes keep the type.
    void SetInstructionType(int buttonCode);
    void SetInstructionValue(int value);

    /// Keeps the instruction, so that pressing again appends a copy.
    void AddInstructionToList();

    static void Describe(Engine::Type<InstructionBuilder>& type);

private:
    void OnStart() override;

    ProgramContainer::Instruction currentInstruction;
};
