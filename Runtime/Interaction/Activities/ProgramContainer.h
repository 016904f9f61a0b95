#pragma once

#include "Engine/Scene/Component.h"

/// The program that a student composes: a list of instructions, and a cursor for stepping through it.
class ProgramContainer final : public Engine::Component {
public:
    enum class InstructionType { MOVE, ROTATE, ACTION };

    struct Instruction {
        InstructionType type = InstructionType::MOVE;
        int value = 0; ///< Steps, degrees or an action's number.
        bool completed = false;

        static void Describe(Engine::Type<Instruction>& table);
    };

    Engine::Event<> OnInstructionsChanged;
    std::vector<Instruction> instructions;

    /// The first to have been created, for as long as it exists. Later ones work too.
    static ProgramContainer* Instance();

    void AddInstruction(InstructionType type, int value);
    void RemoveInstruction(int index);
    void ClearInstructionsList();

    /// Replaces the program and leaves the cursor.
    void LoadSampleInstructions();

    /// The cursor moves on even past the end.
    std::optional<Instruction> MoveToNextInstruction() { return InstructionAt(++currentIndex); }

    /// The cursor stays when there is no such instruction.
    std::optional<Instruction> MoveToInstruction(int index);

    static void Describe(Engine::Type<ProgramContainer>& type);

private:
    void OnCreate() override;

    std::optional<Instruction> InstructionAt(int index) const;

    int currentIndex = 0;
};
