/*
 * Keeps two framebuffers: drawing goes into one with several samples a pixel, and a blit averages
 * it into a second, plain one, from which the window or a PNG is filled. Bind must come before
 * drawing, and again after Show or ToPng, since both leave other framebuffers bound.
 */
#include "Player/Drawing/Target.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace Player {
namespace {

constexpr int kSamples = 4;

// Works on whatever framebuffer is bound to GL_FRAMEBUFFER, so the caller binds first. Zero
// samples gives ordinary storage.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

Target::Target(glm::ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    Attach(GL_COLOR_ATTACHMENT0, colorSamples, GL_RGBA8, kSamples, size);
    Attach(GL_DEPTH_ATTACHMENT, depthSamples, GL_DEPTH_COMPONENT24, kSamples, size);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    // No depth here, because only colour is ever copied.
    Attach(GL_COLOR_ATTACHMENT0, colors, GL_RGBA8, 0, size);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    glViewport(0, 0, size.x, size.y);
}

void Target::Show() const {
    Resolve();
    CopyTo(0);
}

std::string Target::ToPng() const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    // SDL returns null on failure and keeps the reason for SDL_GetError.
    if (!image) throw std::runtime_error(SDL_GetError());

    // OpenGL counts rows from the bottom.
    Resolve();
    for (int y = 0; y < size.y; ++y) {
        // With a height of 3, row 0 from OpenGL goes to row 2 of the image. The pitch is used
        // because SDL may pad its rows.
        char* row = static_cast<char*>(image->pixels) + std::ptrdiff_t{size.y - 1 - y} * image->pitch;
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
    }

    // Twice the raw pixels is more than even noise takes.
    std::string png(std::size_t{2} * image->pitch * size.y, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    // The 0 tells SDL_image not to close the stream: its position is needed below, and its owner
    // closes it.
    if (IMG_SavePNG_RW(image.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

void Target::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    CopyTo(resolved);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
}

void Target::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Averaging samples requires source and destination rectangles of equal size, so nothing is
    // scaled here.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Player
