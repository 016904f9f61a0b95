#pragma once

#include "Engine/UI/TextDisplay.h"
#include "Runtime/Interaction/Activities/ProgramContainer.h"

/// Lists a program, one coloured line per instruction.
class InstructionListTextHandler final : public Engine::Component {
public:
    Engine::Ref<ProgramContainer> programContainer;
    Engine::Ref<Engine::TextDisplay> instructionsText;

    /// Wire the container's `OnInstructionsChanged` to this.
    void UpdateInstructionListText();

    static void Describe(Engine::Type<InstructionListTextHandler>& type);

private:
    void OnStart() override { UpdateInstructionListText(); }
};
