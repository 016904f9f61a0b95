/*
 * Registers the block's instruction and prefab index as described fields of the component.
 */
#include "Runtime/Interaction/Activities/InstructionBlock.h"

using namespace Engine;

void InstructionBlock::Describe(Type<InstructionBlock>& type) {
    type.Field("instruction", &InstructionBlock::instruction);
    type.Field("prefabIndex", &InstructionBlock::prefabIndex);
}
