/*
 * Gives one ink to all the pens that a search finds, and offers this and the calls on the listed
 * pens as operations. The search is made anew at each call and does not use the list, so pens
 * created since are reached too.
 */
#include "Assets/_Module1/Scripts/Drawing/SharpieInkApplicator.h"

#include "Engine/Scene/World.h"

namespace ORV::Module1::Drawing {

using namespace Engine;

void SharpieInkApplicator::ApplyToAll(InkColor ink) {
    for (SharpiePen* pen : FindAll<SharpiePen>(Include::Inactive)) pen->SetInk(ink);
}

void SharpieInkApplicator::Describe(Type<SharpieInkApplicator>& type) {
    type.Field("sharpiePens", &SharpieInkApplicator::sharpiePens).Tooltip("The pens of SetBlack and SetSilver");

    type.Operation("SetBlack", &SharpieInkApplicator::SetBlack);
    type.Operation("SetSilver", &SharpieInkApplicator::SetSilver);
    type.Operation("SetPens", &SharpieInkApplicator::SetPens);
    type.Operation("ApplyToAll", &SharpieInkApplicator::ApplyToAll);
    type.Operation("ApplyBlackToAll", &SharpieInkApplicator::ApplyBlackToAll);
}

} // namespace ORV::Module1::Drawing
