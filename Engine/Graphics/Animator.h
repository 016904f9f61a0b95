#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The named switches of an animation.
class Animator final : public Component {
public:
    OrderedMap<bool> parameters;

    void SetBool(std::string_view parameter, bool value) { parameters[parameter] = value; }
    bool GetBool(std::string_view parameter) const;

    static void Describe(Type<Animator>& type);
};

} // namespace Engine
