#pragma once

#include <memory>
#include <string>

#include "Engine/Types/Reader.h"

namespace Engine {

/// A sound. Only its length matters to the engine; the player decodes the file.
class AudioClip final : public Asset {
public:
    AudioClip(std::string file, float length) : file(std::move(file)), length(length) {}

    /// A WAV or Ogg Vorbis file of the content folder.
    static std::shared_ptr<AudioClip> Open(const std::string& path, Reader& reader);

    const std::string& File() const { return file; }

    /// In seconds.
    float Length() const { return length; }

private:
    std::string file;
    float length;
};

} // namespace Engine
