/*
 * Writes a program into a text display as rich text, rebuilding all of it on each update. It runs
 * once at the start and again whenever the operation is called.
 */
#include "Runtime/Interaction/Activities/InstructionListTextHandler.h"

using namespace Engine;

namespace {

std::string_view ColorOf(ProgramContainer::InstructionType type) {
    using enum ProgramContainer::InstructionType;
    if (type == ACTION) return "#FFFF00";
    // `MOVE` is what remains, and is white.
    return type == ROTATE ? "#00FFFF" : "#FFFFFF";
}

} // namespace

void InstructionListTextHandler::UpdateInstructionListText() {
    if (!instructionsText) return;
    // Cleared before the container is checked, so without a container the display is empty instead
    // of stale.
    instructionsText->text.clear();
    if (!programContainer) return;
    for (const ProgramContainer::Instruction& line : programContainer->instructions)
        instructionsText->text += Format("<color={0}>{1}: {2}</color>\n", ColorOf(line.type), line.type, line.value);
}

void InstructionListTextHandler::Describe(Type<InstructionListTextHandler>& type) {
    type.Field("programContainer", &InstructionListTextHandler::programContainer);
    type.Field("instructionsText", &InstructionListTextHandler::instructionsText);
    type.Operation("UpdateInstructionListText", &InstructionListTextHandler::UpdateInstructionListText);
}
