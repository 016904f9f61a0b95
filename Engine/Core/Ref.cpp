/*
 * Lends each Referable a slot and takes it back on expiry through a list of free slots. Raising
 * the slot's generation empties every Ref made before, even after the slot has a new owner.
 */
#include "Engine/Core/Ref.h"

#include <deque>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

Detail::RefSlot* firstFree = nullptr;

Detail::RefSlot* TakeSlot() {
    // A deque that grows at its end leaves its elements where they are, so slot pointers stay
    // good.
    static std::deque<Detail::RefSlot> slots;
    return firstFree ? std::exchange(firstFree, firstFree->nextFree) : &slots.emplace_back();
}

} // namespace

void Detail::ThrowEmptyRef() { throw std::logic_error("Used a reference that is not set, or whose target is gone"); }

Referable::Referable() : slot(TakeSlot()) { ++alive; }

void Referable::Expire() {
    // A derived class may expire early; the destructor's second call then ends here.
    if (!slot) return;
    --alive;
    ++slot->generation;
    slot->nextFree = firstFree;
    firstFree = std::exchange(slot, nullptr);
}

} // namespace Engine
