#pragma once

#include "Runtime/Interaction/Activities/ProgramContainer.h"

/// Marks an object as standing for an instruction.
class InstructionBlock final : public Engine::Component {
public:
    ProgramContainer::Instruction instruction;
    int prefabIndex = 0;

    static void Describe(Engine::Type<InstructionBlock>& type);
};
