/*
 * Lights a row of renderers in order by swapping their materials, with `activatedCount` as both
 * the number lit and the next index.
 */
#include "Runtime/Interaction/Activities/ProgressMarker.h"

using namespace Engine;

void ProgressMarker::Increment() {
    if (activatedCount >= CountOf(meshRenderers)) return;
    ShowMaterial(meshRenderers[activatedCount++], onMaterial);
    // With three renderers the third call raises this; a fourth returns above. An empty list never
    // raises it.
    if (activatedCount == CountOf(meshRenderers)) OnCompleted.Raise();
}

void ProgressMarker::Describe(Type<ProgressMarker>& type) {
    type.Field("meshRenderers", &ProgressMarker::meshRenderers).Tooltip("In the order in which they light up");
    type.Field("onMaterial", &ProgressMarker::onMaterial);
    type.Field("offMaterial", &ProgressMarker::offMaterial);
    type.Field("OnCompleted", &ProgressMarker::OnCompleted);
    type.Operation("Increment", &ProgressMarker::Increment);
}

void ProgressMarker::OnStart() {
    // Skips those already lit by calls made before the start.
    for (int index = activatedCount; index < CountOf(meshRenderers); ++index)
        ShowMaterial(meshRenderers[index], offMaterial);
}
