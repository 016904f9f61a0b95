/*
 * Loads all values from one JSON file at construction, changes them in memory and writes the whole
 * set back in `Save` if anything changed.
 */
#include "Engine/Services/Preferences.h"

#include "Engine/Scene/World.h"
#include "Engine/Services/Files.h"

namespace Engine {
namespace {

using ValuesCodec = Codec<OrderedMap<std::string>>;

const std::string kFile = "preferences.json";

} // namespace

Preferences::Preferences() {
    if (!Use<Files>().Exists(kFile)) return;
    Problems problems;
    try {
        Reader reader(problems, kFile);
        ValuesCodec::Read(values, Json::Parse(Use<Files>().Read(kFile)), reader);
    } catch (const std::runtime_error& error) {
        // Joins what the reader reported, so that broken JSON and misfitting values both mark the
        // file as unreadable.
        problems.emplace_back(error.what());
    }
    fileUnreadable = !problems.empty();
    if (fileUnreadable) LogError("Could not read the preferences: {0}", problems.front());
}

std::string Preferences::Get(std::string_view key) const { return values.Get(key); }

void Preferences::Set(std::string_view key, std::string value) {
    values[key] = std::move(value);
    changed = true;
}

// `|=` keeps an earlier unsaved change marked when this call removes nothing.
void Preferences::Delete(std::string_view key) { changed |= values.Remove(key); }

void Preferences::Save() {
    if (!changed) return;
    try {
        // Moves the unreadable file away before the write would replace it. `changed` is cleared
        // only after the write, so a failed save is tried again next time.
        if (fileUnreadable && Use<Files>().Exists(kFile)) Use<Files>().KeepAside(kFile);
        fileUnreadable = false;
        Use<Files>().Write(kFile, ValuesCodec::Write(values, Audience::Storage).Dump(JsonStyle::Pretty));
        changed = false;
    } catch (const FileError& error) {
        LogError("Could not save the preferences: {0}", error.what());
    }
}

} // namespace Engine
