/*
 * Works the user interface by calling its controls directly, and the keyboard by setting key
 * states. Steps on controls share WorkControl, which finds the control when the step runs, refuses
 * one that a student could not use, and ends with a frame. Key steps skip those tests, as they
 * have no control to check.
 */
#include "Engine/Input/Keys.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Overlay.h"
#include "Engine/UI/Slider.h"
#include "Player/Script/Steps.h"

namespace Player {
namespace {

using namespace Engine;

/// The object's own, or else the only one below it, such as the face of a key.
template <class T>
T* ControlOf(const SceneObject& object) {
    // Inactive ones count, so that a hidden control is reported as hidden and not as missing. With
    // several candidates only the object's own will do: a panel with three buttons below it and
    // none of its own gives null.
    const std::vector<T*> controls = object.GetComponentsInChildren<T>(Include::Inactive);
    return controls.size() == 1 ? controls.front() : object.GetComponent<T>();
}

/// A step fails where a student could not have done it. Otherwise it takes one frame.
template <class T, class Work>
Action WorkControl(std::string path, Work work) {
    return [path = std::move(path), work](Stage& stage) {
        T* control = ControlOf<T>(ObjectAt(path));
        if (!control) throw StepError(Format("'{0}' has no {1}", path, TypeOf<T>().name));
        if (!control->IsUsable()) throw StepError(Format("'{0}' is hidden or not interactable", path));
        if (Overlay::IsInputBlocked()) throw StepError(Format("an overlay is in the way of '{0}'", path));
        work(*control);
        stage.RunFrame();
    };
}

Action ReadClick(Words& words) {
    return WorkControl<Button>(words.Text("OBJECT"), [](Button& button) { button.Click(); });
}

Action ReadSlide(Words& words) {
    const std::string path = words.Text("OBJECT");
    return WorkControl<Slider>(path, [value = words.Number("VALUE")](Slider& slider) { slider.SetValue(value); });
}

Action ReadType(Words& words) {
    const std::string path = words.Text("OBJECT");
    return WorkControl<InputField>(path, [text = words.Rest("TEXT")](InputField& field) {
        // Follows the order of a real edit, with EndEdit last so that the field is left with the
        // new text in it. A TEXT of "" empties the field.
        field.Focus();
        field.SetText(text);
        field.EndEdit();
    });
}

Action ReadKey(Words& words) {
    const auto key = words.Read<KeyCode>("KEY");
    const std::string motion = words.AtEnd() ? "" : words.Text("down or up");
    if (!motion.empty() && motion != "down" && motion != "up") throw StepError("a key goes either down or up");

    return [key, motion](Stage& stage) {
        for (const bool down : {true, false}) {
            // Without a motion both passes run, for one frame down and one up. With down the
            // second pass is skipped, so the key stays held until a later step releases it.
            if (motion == (down ? "up" : "down")) continue;
            Use<Keys>().Set(key, down);
            stage.RunFrame();
        }
    };
}

} // namespace

std::vector<StepKind> InterfaceSteps() {
    return {
        {"click", "OBJECT", "press a button", ReadClick},
        {"slide", "OBJECT VALUE", "drag a slider", ReadSlide},
        {"type", "OBJECT TEXT", "fill an input field and leave it", ReadType},
        {"key", "KEY [down|up]", "tap, hold or release a key of the keyboard", ReadKey},
    };
}

} // namespace Player
