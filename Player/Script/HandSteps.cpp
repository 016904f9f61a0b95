/*
 * Plays a student's hands and stylus by writing poses, grips, pressure and buttons into the
 * XRDevice, then running frames so that the application sees them. What a step sets stays for the
 * steps after it, until another step changes it or withdraw resets the tool. A tool therefore has
 * to be moved before it can grip, press or bear down. Places are worked out when a step runs, so a
 * script can name objects that do not exist when it is read. The pixel step only looks, and runs
 * no frame.
 */
#include <iostream>

#include "Engine/Input/XRDevice.h"
#include "Player/Drawing/View.h"
#include "Player/Script/Steps.h"

namespace Player {
namespace {

using namespace Engine;

enum class Tool { LeftHand, RightHand, Stylus };

/// A point in the world, or relative to an object as it stands when the step begins.
struct Place {
    std::string path;
    Vec3 offset{};

    // The offset is added without being turned with the object: Bench [0,0.1,0] is 0.1 along the
    // world's second axis from Bench, however Bench is rotated.
    Vec3 Locate() const { return path.empty() ? offset : ObjectAt(path).Position() + offset; }
};

Tool ReadTool(Words& words) {
    const std::string word = words.Text("left, right or stylus");
    if (word == "left") return Tool::LeftHand;
    if (word == "right") return Tool::RightHand;
    if (word == "stylus") return Tool::Stylus;
    throw StepError(Format("expected left, right or stylus, not '{0}'", word));
}

Tool ReadHand(Words& words) {
    const Tool tool = ReadTool(words);
    // Thrown while the line is read, so a script file with such a step is refused before anything
    // runs.
    if (tool == Tool::Stylus) throw StepError("only the left or the right hand can do this");
    return tool;
}

// Takes a copy, so that looking at the next word does not use it up.
bool IsAtVector(Words words) { return !words.AtEnd() && words.Text("").starts_with('['); }

// Reads [0,1,0] as an offset alone, Bench as a path alone, and Bench [0,1,0] as both. In Bench 2
// the 2 is left for the caller, as it does not start with a bracket. With no words left, the
// path's read throws that PLACE is missing.
Place ReadPlace(Words& words) {
    Place place;
    if (!IsAtVector(words)) place.path = words.Text("PLACE");
    if (IsAtVector(words)) place.offset = words.Read<Vec3>("PLACE");
    return place;
}

// Anything but LeftHand gives the right hand, so callers must deal with the stylus first.
HandInput& HandOf(Tool tool) { return Use<XRDevice>().Hand(tool == Tool::LeftHand ? HandSide::Left : HandSide::Right); }

StylusInput& Stylus() { return Use<XRDevice>().stylus; }

/// Nothing until the tool is first moved.
std::optional<Vec3> PositionOf(Tool tool) {
    if (tool == Tool::Stylus) return Stylus().connected ? std::optional(Stylus().pose.position) : std::nullopt;
    return HandOf(tool).tracked ? std::optional(HandOf(tool).pose.position) : std::nullopt;
}

void Put(Tool tool, Vec3 position) {
    // A hand keeps its rotation, so what aim has set lasts through later moves.
    if (tool != Tool::Stylus) return HandOf(tool).Place({position, HandOf(tool).pose.rotation});
    Stylus().connected = true;
    Stylus().pose.position = position;
}

/// Takes the tool through `path(t)`, with `t` rising to 1, in one frame or more.
template <class Path>
void Sweep(Stage& stage, Tool tool, float seconds, Path path) {
    const int frames = std::max(1, RoundToInt(seconds / Stage::kFrame));
    // Counting from 1 leaves out the starting point and ends exactly on the target: 4 frames give
    // 0.25, 0.5, 0.75 and 1.
    for (int frame = 1; frame <= frames; ++frame) {
        Put(tool, path(static_cast<float>(frame) / static_cast<float>(frames)));
        stage.RunFrame();
    }
}

void Move(Stage& stage, Tool tool, Vec3 to, float seconds) {
    // The start is captured once, before the first Put changes it. A tool that has no position yet
    // starts at its target, so it appears there instead of sweeping in from elsewhere.
    Sweep(stage, tool, seconds, [&, from = PositionOf(tool).value_or(to)](float t) { return Lerp(from, to, t); });
}

Action ReadMove(Words& words) {
    const Tool tool = ReadTool(words);
    const Place place = ReadPlace(words);
    const float seconds = words.AtEnd() ? 0 : words.Seconds();
    return [=](Stage& stage) { Move(stage, tool, place.Locate(), seconds); };
}

/// Comes down on the circle from above and lifts off again, so that a pen draws nothing else.
Action ReadCircle(Words& words) {
    const Tool tool = ReadTool(words);
    const Place place = ReadPlace(words);
    const float radius = words.Number("RADIUS");
    const float seconds = words.Seconds();
    return [=](Stage& stage) {
        constexpr float kLift = 0.03f;
        constexpr float kApproachSeconds = 0.1f;
        // The centre is fixed before the tool moves. With radius 0.1, t = 0 is 0.1 to the right of
        // it, t = 0.5 is 0.1 to the left, and t = 1 is back at the start, which closes the circle.
        const auto round = [&, center = place.Locate()](float t) {
            return center + AngleAxis(-360 * t, kUp) * kRight * radius;
        };
        // SECONDS covers the circle alone. The approach takes its own time, and coming down and
        // lifting off take one frame each.
        Move(stage, tool, round(0) + kUp * kLift, kApproachSeconds);
        Move(stage, tool, round(0), 0);
        Sweep(stage, tool, seconds, round);
        Move(stage, tool, round(0) + kUp * kLift, 0);
    };
}

Action ReadAim(Words& words) {
    const Tool tool = ReadHand(words);
    return [tool, place = ReadPlace(words)](Stage& stage) {
        const Vec3 position = HandOf(tool).pose.position;
        HandOf(tool).Place({position, LookRotation(place.Locate() - position)});
        stage.RunFrame();
    };
}

// A template argument and not a captured value, because StepKind::read is a plain function pointer
// and can carry no state.
template <bool Closed>
Action ReadGrip(Words& words) {
    return [tool = ReadHand(words)](Stage& stage) {
        if (!HandOf(tool).tracked) throw StepError("the hand is nowhere yet: move it first");
        HandOf(tool).grip = Closed;
        stage.RunFrame();
    };
}

StylusInput& HeldStylus() {
    // Can only be checked when the step runs, since an earlier step may be the one that brings the
    // stylus in.
    if (!Stylus().connected) throw StepError("the stylus is not in hand: move it first");
    return Stylus();
}

Action ReadPressure(Words& words) {
    const float pressure = words.Number("VALUE");
    if (pressure < 0 || pressure > 1) throw StepError("VALUE must be from 0 to 1");
    return [pressure](Stage& stage) {
        HeldStylus().tipPressure = pressure;
        stage.RunFrame();
    };
}

Action ReadPress(Words& words) {
    const std::string word = words.Text("front or back");
    if (word != "front" && word != "back") throw StepError("the stylus's buttons are front and back");
    return [button = word == "front" ? &StylusInput::frontButton : &StylusInput::backButton](Stage& stage) {
        // Each state gets a frame of its own; without one between them, the application would
        // never see the button down.
        for (const bool down : {true, false}) {
            HeldStylus().*button = down;
            stage.RunFrame();
        }
    };
}

Action ReadWithdraw(Words& words) {
    return [tool = ReadTool(words)](Stage& stage) {
        // Replaces the whole state, so grip, rotation, pressure and buttons return to their
        // defaults along with the position.
        if (tool == Tool::Stylus) Stylus() = {};
        else HandOf(tool) = {};
        stage.RunFrame();
    };
}

Action ReadPixel(Words& words) {
    return [place = ReadPlace(words)](Stage& stage) {
        const View view = View::Current(stage.ViewSize());
        // Tested before the conversion, so that no pixel is printed for a point the view does not
        // show.
        if (!view.Sees(place.Locate())) throw StepError("PLACE is out of view");
        const glm::ivec2 pixel = view.PixelOf(place.Locate());
        std::cout << Format("= [{0},{1}]", pixel.x, pixel.y) << std::endl;
    };
}

} // namespace

std::vector<StepKind> HandSteps() {
    return {
        {"move", "left|right|stylus PLACE [SECONDS]", "PLACE is [x,y,z], OBJECT, or OBJECT [x,y,z] off it", ReadMove},
        {"circle", "left|right|stylus PLACE RADIUS SECONDS", "trace a level circle and lift off", ReadCircle},
        {"aim", "left|right PLACE", "point a hand's ray", ReadAim},
        {"grab", "left|right", "close a hand", ReadGrip<true>},
        {"release", "left|right", "open a hand", ReadGrip<false>},
        {"pressure", "VALUE", "bear on the stylus's tip, from 0 to 1", ReadPressure},
        {"press", "front|back", "tap a button of the stylus", ReadPress},
        {"withdraw", "left|right|stylus", "take a hand out of view, or put the stylus down", ReadWithdraw},
        {"pixel", "PLACE", "where the mouse would point at it, as `= [x,y]`", ReadPixel},
    };
}

} // namespace Player
