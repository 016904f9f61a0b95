#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {

/// A part of the engine that a world has one of, reached with `Use<S>()`. It outlives every component.
class Service : public Referable {
public:
    /// Before anything starts or updates: the time to take in input and finish operations.
    virtual void OnFrameStart() {}

    /// After the components' own `OnPhysicsStep`.
    virtual void OnPhysicsStep() {}

    /// After the end-of-frame routines, before what is doomed is destroyed.
    virtual void OnFrameEnd() {}

    /// After the components have had their notice.
    virtual void OnQuit() {}

    /// Whether it is waiting for something outside the process.
    virtual bool IsWaitingOnOutside() const { return false; }
};

} // namespace Engine
