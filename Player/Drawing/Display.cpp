/*
 * Opens SDL's video and an OpenGL ES 3 context, in a window or offscreen, and draws the world
 * through them. Both `Show` and `TakePicture` go through `Draw`, which renders into a `Target`;
 * the first then puts it on the window and the second encodes it as a PNG.
 */
#include "Player/Drawing/Display.h"

#include <SDL.h>

#include <stdexcept>

#include "Player/Drawing/ScenePainter.h"
#include "Player/Drawing/Target.h"

namespace Player {
namespace {

using namespace Engine;

// Takes SDL's reason first, before another SDL call can replace it.
[[noreturn]] void Fail(Display::Kind kind, std::string_view lack) {
    const std::string reason = SDL_GetError();
    if (kind == Display::Kind::Offscreen) throw std::runtime_error("no picture can be drawn: " + reason);
    throw std::runtime_error(
        Format("The window cannot open because {0} ({1}); --headless plays without one.", lack, reason));
}

} // namespace

// SDL reads the hints when video starts, so they are set before it. The plain hint for a window
// yields to a driver named in the environment, while the offscreen one overrides it.
Display::Video::Video(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Window ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL would settle for a window that nobody can see.
    if (kind == Kind::Window) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    else SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kind, "there is no display");
}

// `video` is the first member of `Display`, so this runs after the window, the context and all
// that was drawn with them are gone.
Display::Video::~Video() { SDL_Quit(); }

Display::Display(Kind kind, const std::string& title) : video(kind) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window needs no depth buffer, because the scene is drawn into the target.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, View::kUsualSize.x,
                                  View::kUsualSize.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 SDL_DestroyWindow);
    if (window) context.reset(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext);
    // Without a window no context is tried, so this one test covers both failures.
    if (!context) Fail(kind, "this display has no OpenGL ES 3");
    // Comes last, when the new context is current.
    painter = std::make_unique<ScenePainter>();
}

// Defined here because the header only declares `ScenePainter` and `Target`, and their owners need
// the full types to delete them.
Display::~Display() = default;

Vec2 Display::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // A size of at least 1 keeps divisions by it sound.
    return glm::max(size, 1);
}

void Display::Show(const Extras& extras) {
    glm::ivec2 size;
    // Counts real pixels, which on a dense display outnumber the units that `Size` gives.
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    Draw(glm::max(size, 1), extras);
    target->Show();
    SDL_GL_SwapWindow(window.get());
}

std::string Display::TakePicture(const Extras& extras) {
    Draw(View::kUsualSize, extras);
    return target->ToPng();
}

void Display::Draw(glm::ivec2 size, const Extras& extras) {
    // The target is kept until the size changes. A picture taken between frames of a window of
    // another size makes both remake it.
    if (!target || target->Size() != size) target = std::make_unique<Target>(size);
    target->Bind();
    painter->Draw(View::Current(size), extras);
}

} // namespace Player
