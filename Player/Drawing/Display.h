#pragma once

#include <memory>
#include <string>

#include "Player/Drawing/Extras.h"

struct SDL_Window;

namespace Player {

class ScenePainter;
class Target;

/// Where the current world is drawn: a window, or nowhere but into pictures. There is one at a time.
class Display {
public:
    enum class Kind { Window, Offscreen };

    /// Throws, with a sentence for the user, when there is no display or it has no OpenGL.
    explicit Display(Kind kind, const std::string& title = {});
    ~Display();

    /// In the units of the mouse's position.
    Engine::Vec2 Size() const;

    void Show(const Extras& extras);

    /// The view at its usual size, as the bytes of a PNG file.
    std::string TakePicture(const Extras& extras);

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    void Draw(glm::ivec2 size, const Extras& extras);

    Video video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
    std::unique_ptr<ScenePainter> painter;
    std::unique_ptr<Target> target;
};

} // namespace Player
