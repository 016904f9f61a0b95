#pragma once

#include <vector>

#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"

namespace ORV::Module1::Drawing {

/// Lets a scene's events change the ink of pens.
class SharpieInkApplicator final : public Engine::Component {
public:
    std::vector<Engine::Ref<SharpiePen>> sharpiePens;

    void SetBlack() { SetInkOf(sharpiePens, InkColor::Black); }
    void SetSilver() { SetInkOf(sharpiePens, InkColor::Silver); }
    void SetPens(const std::vector<Engine::Ref<SharpiePen>>& pens) { sharpiePens = pens; }

    /// Every loaded pen, listed or not, active or not.
    void ApplyToAll(InkColor ink);
    void ApplyBlackToAll() { ApplyToAll(InkColor::Black); }

    static void Describe(Engine::Type<SharpieInkApplicator>& type);
};

} // namespace ORV::Module1::Drawing
