/*
 * Enters the module's types in the registry that the caller passes in, one call for each, grouped
 * by namespace: first those of the module itself, then the affordances, the drawing tools and the
 * layup. It keeps no state of its own and only forwards class types, so each class has to be
 * included in full above.
 */
#include "Assets/_Module1/Scripts/RegisterTypes.h"

#include "Assets/_Module1/Scripts/Affordances/AffordanceSegment.h"
#include "Assets/_Module1/Scripts/Affordances/CircleAffordance.h"
#include "Assets/_Module1/Scripts/Affordances/Module1ORVBridge.h"
#include "Assets/_Module1/Scripts/Affordances/Module1Step3Controller.h"
#include "Assets/_Module1/Scripts/Affordances/TemplateController.h"
#include "Assets/_Module1/Scripts/Affordances/TemplateSequence.h"
#include "Assets/_Module1/Scripts/DebugCatcher.h"
#include "Assets/_Module1/Scripts/Drawing/DrawableSurface.h"
#include "Assets/_Module1/Scripts/Drawing/FingerSharpie.h"
#include "Assets/_Module1/Scripts/Drawing/NearGrabOnlyFilter.h"
#include "Assets/_Module1/Scripts/Drawing/PlasticFilmFold.h"
#include "Assets/_Module1/Scripts/Drawing/ReturnToHome.h"
#include "Assets/_Module1/Scripts/Drawing/SharpieInkApplicator.h"
#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"
#include "Assets/_Module1/Scripts/Drawing/StylusBrushPressure.h"
#include "Assets/_Module1/Scripts/Drawing/StylusInkToggle.h"
#include "Assets/_Module1/Scripts/Drawing/StylusSharpieBinder.h"
#include "Assets/_Module1/Scripts/EnsureARCameraEnabled.h"
#include "Assets/_Module1/Scripts/Layup/FabricPlacementController.h"
#include "Assets/_Module1/Scripts/Module1SlidePlayer.h"
#include "Assets/_Module1/Scripts/SlideSequence.h"

namespace ORV::Module1 {

// A new component or asset needs two edits here, its include and its Add. Forgetting the second
// still compiles, so nothing at build time points to it.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<DebugCatcher>();
    // Its description holds no fields, only the execution order of -10000; that order comes from
    // the class, not from its place in this list.
    types.Add<EnsureARCameraEnabled>();
    types.Add<Module1SlidePlayer>();
    // An asset, unlike the slide player above it. Slide has a description too but is not added
    // here; it appears as the element type of the sequence's list.
    types.Add<SlideSequence>();
    types.Add<Affordances::AffordanceSegment>();
    types.Add<Affordances::CircleAffordance>();
    types.Add<Affordances::Module1ORVBridge>();
    types.Add<Affordances::Module1Step3Controller>();
    types.Add<Affordances::TemplateController>();
    types.Add<Affordances::TemplateSequence>();
    types.Add<Drawing::DrawableSurface>();
    types.Add<Drawing::FingerSharpie>();
    types.Add<Drawing::NearGrabOnlyFilter>();
    types.Add<Drawing::PlasticFilmFold>();
    types.Add<Drawing::ReturnToHome>();
    types.Add<Drawing::SharpieInkApplicator>();
    types.Add<Drawing::SharpiePen>();
    types.Add<Drawing::StylusBrushPressure>();
    types.Add<Drawing::StylusInkToggle>();
    types.Add<Drawing::StylusSharpieBinder>();
    types.Add<Layup::FabricPlacementController>();
}

} // namespace ORV::Module1
