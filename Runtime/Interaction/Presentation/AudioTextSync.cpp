/*
 * Plays one narration per request and types its caption alongside, going round the list.
 * PlayClipWithText picks the entry, Narrate starts the sound and the TypeCaption routine, and that
 * routine schedules the clearing once the typing is done. The handles `typing` and `clearing`
 * cover these two stages, so a new narration can cancel whichever the last one has reached.
 */
#include "Runtime/Interaction/Presentation/AudioTextSync.h"

#include "Engine/Core/Text.h"
#include "Engine/UI/Reveal.h"

using namespace Engine;

namespace {

constexpr float kSecondsBeforeClearing = 4;

/// One per UTF-16 code unit. A character that takes two appears with the second.
std::vector<std::string> Keystrokes(std::string_view text) {
    std::vector<std::string> strokes;
    for (std::string& character : Characters(text)) {
        // The empty stroke keeps the pace even per code unit: an "a" followed by a two-unit emoji
        // gives three strokes, the second of them blank.
        if (Utf16Length(character) > 1) strokes.emplace_back();
        strokes.push_back(std::move(character));
    }
    return strokes;
}

} // namespace

void AudioTextSync::PlayClipWithText() {
    if (audioSource && audioSource->IsPlaying()) return;
    const std::shared_ptr<AudioClip> clip = EntryAt(audioClips, index);
    if (clip && IsIndexOf(textForClips, index)) Narrate(clip, textForClips[index]);
    else LogWarning("Invalid index: {0}. No audio clip and text displayed.", index);
    // Moves on even after an invalid entry, so one gap does not block the rest. The captions set
    // the length of the round: with two of them the index runs 0, 1, 0.
    if (++index >= CountOf(textForClips)) index = 0;
}

void AudioTextSync::Describe(Type<AudioTextSync>& type) {
    type.Field("audioClips", &AudioTextSync::audioClips);
    type.Field("textForClips", &AudioTextSync::textForClips).Tooltip("One caption per clip");
    type.Field("audioSource", &AudioTextSync::audioSource);
    type.Field("textDisplay", &AudioTextSync::textDisplay);
    type.Operation("PlayClipWithText", &AudioTextSync::PlayClipWithText);
    type.Operation("ClearText", &AudioTextSync::ClearText);
}

void AudioTextSync::Narrate(const std::shared_ptr<AudioClip>& clip, const std::string& caption) {
    // Both must stop before the new caption starts, or a clearing still pending from the last one
    // would wipe it halfway.
    typing.Stop();
    clearing.Stop();
    if (audioSource) audioSource->PlayClip(clip);
    typing = StartRoutine(TypeCaption(caption, clip->Length()));
}

// The caption is taken by value because the routine goes on after Narrate has returned, when the
// entry in `textForClips` may have changed.
Routine AudioTextSync::TypeCaption(std::string caption, float seconds) {
    co_await Reveal(textDisplay, Keystrokes(caption), seconds);
    clearing = CallAfter(kSecondsBeforeClearing, [this] { ClearText(); });
}
