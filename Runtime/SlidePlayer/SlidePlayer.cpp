#include "Runtime/SlidePlayer/SlidePlayer.h"

#include "Engine/Core/Text.h"
#include "Engine/UI/Reveal.h"

namespace ORV {

using namespace Engine;

namespace {

constexpr float kSilentSeconds = 5;

} // namespace

void SlidePlayer::PlayFromBeginning() {
    currentSlideIndex = -1;
    PlayNextSlide();
}

void SlidePlayer::PlaySlide(int index) {
    const std::shared_ptr<Slide> slide = EntryAt(slides, index);
    if (!slide) return;
    currentSlideIndex = index;
    StopPlayback();

    const float seconds = slide->audioClip ? slide->audioClip->Length() : kSilentSeconds;
    const bool narrated = audioSource && slide->audioClip;
    if (slide->image) ShowImage(slide->image);
    if (dialogText && !slide->dialogText.empty()) reveal = StartRoutine(RevealWords(slide->dialogText, seconds));
    narration = StartRoutine(narrated ? MonitorAudio() : EndSilenceAfter(kSilentSeconds));
    if (slide->autoContinue) autoContinue = StartRoutine(ContinueAfter(seconds));
    if (!narrated) return;

    audioSource->PlayClip(slide->audioClip);
    onAudioStart.Raise(); // Last, so that a listener can stop this slide or show another.
}

void SlidePlayer::PlaySlideByName(const std::string& slideName) {
    for (int index = 0; index < GetSlideCount(); ++index) {
        if (slides[index] && slides[index]->assetName == slideName) return PlaySlide(index);
    }
    LogWarning("Slide with name '{0}' not found.", slideName);
}

void SlidePlayer::StopPlayback() {
    reveal.Stop();
    narration.Stop();
    autoContinue.Stop();
    if (audioSource) audioSource->Stop();
    ShowText(dialogText, "");
}

void SlidePlayer::Describe(Type<SlidePlayer>& type) {
    type.Group("References");
    type.Field("displayMeshRenderers", &SlidePlayer::displayMeshRenderers).Tooltip("The surfaces that show the image");
    type.Field("dialogText", &SlidePlayer::dialogText);
    type.Field("audioSource", &SlidePlayer::audioSource);
    type.Group("Slides");
    type.Field("slides", &SlidePlayer::slides);
    type.Group("Settings");
    type.Field("materialIndex", &SlidePlayer::materialIndex).Tooltip("The material slot that receives the image");
    type.Field("playOnAwake", &SlidePlayer::playOnAwake);
    type.Field("loop", &SlidePlayer::loop);
    type.Group("Events");
    type.Field("onAudioStart", &SlidePlayer::onAudioStart);
    type.Field("onAudioEnd", &SlidePlayer::onAudioEnd);

    type.Operation("PlayFromBeginning", &SlidePlayer::PlayFromBeginning);
    type.Operation("PlayNextSlide", &SlidePlayer::PlayNextSlide);
    type.Operation("PlayPreviousSlide", &SlidePlayer::PlayPreviousSlide);
    type.Operation("PlaySlide", &SlidePlayer::PlaySlide);
    type.Operation("PlaySlideByName", &SlidePlayer::PlaySlideByName);
    type.Operation("StopPlayback", &SlidePlayer::StopPlayback);
    type.Operation("GetCurrentSlideIndex", &SlidePlayer::GetCurrentSlideIndex);
    type.Operation("GetSlideCount", &SlidePlayer::GetSlideCount);
}

void SlidePlayer::OnStart() {
    if (playOnAwake) PlayFromBeginning();
}

void SlidePlayer::MoveBy(int step) {
    const int last = GetSlideCount() - 1;
    int index = currentSlideIndex;
    for (int tried = 0; tried <= last; ++tried) {
        index += step;
        if (!IsIndexOf(slides, index)) {
            if (!loop) break;
            index = step > 0 ? 0 : last;
        }
        if (slides[index]) return PlaySlide(index);
    }
    if (last >= 0) currentSlideIndex = Clamp(currentSlideIndex, 0, last);
}

void SlidePlayer::ShowImage(const std::shared_ptr<Texture>& image) const {
    for (MeshRenderer* surface : displayMeshRenderers) {
        // A surface without that slot is left alone, rather than given a material of its own.
        if (!surface || !IsIndexOf(surface->materials, materialIndex)) continue;
        Material* material = surface->OwnMaterial(materialIndex);
        material->textures[Material::kMainTexture] = image;
        if (!material->textures.Find(Material::kEmissionMap)) continue;
        material->textures[Material::kEmissionMap] = image;
        material->EnableKeyword(Material::kEmissionKeyword);
    }
}

Routine SlidePlayer::RevealWords(std::string text, float seconds) {
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words) word += ' ';
    co_await Reveal(dialogText, std::move(words), seconds);
    ShowText(dialogText, std::move(text));
}

Routine SlidePlayer::MonitorAudio() {
    co_await EndOfFrame();
    while (audioSource && audioSource->IsPlaying()) co_await NextFrame();
    onAudioEnd.Raise();
}

Routine SlidePlayer::EndSilenceAfter(float seconds) {
    co_await Seconds(seconds);
    onAudioEnd.Raise();
}

Routine SlidePlayer::ContinueAfter(float seconds) {
    co_await Seconds(seconds);
    // Rounding can end the clip a frame after this wait, and its end must not go unannounced.
    if (narration.IsRunning()) co_await NextFrame();
    PlayNextSlide();
}

} // namespace ORV
