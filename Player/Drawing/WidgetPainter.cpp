/*
 * Paints each kind of widget as rounded boxes, pictures and text on a canvas. Begin stores the
 * highlight that InState reads for hovered and pressed controls, so it has to come before the Draw
 * calls it applies to. Draw sets the opacity that the painters share, then picks one of them by
 * the widget's dynamic type. DrawHint goes straight to the canvas and ignores that opacity.
 */
#include "Player/Drawing/WidgetPainter.h"

#include "Engine/Core/Disk.h"
#include "Engine/UI/Overlay.h"
#include "Player/Drawing/Look.h"

namespace Player {
namespace {

using namespace Engine;
using Alignment = TextDisplay::Alignment;

constexpr float kMillimetre = 0.001f;
constexpr float kRound = 1000; ///< A radius that makes a square a disc.

constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGrey{0.42f, 0.44f, 0.48f};
constexpr Color kInk{0.08f, 0.1f, 0.14f};
constexpr Color kFocus{0.25f, 0.6f, 1};

/// Keeps the alpha.
Color Towards(Color color, Color other, float amount) { return Lerp(color, Faded(other, color.a), amount); }

float ShorterSide(const Plate& plate) { return std::min(plate.size.x, plate.size.y); }
// The corner grows with the control until its shorter side is 0.1, and stays at 0.02 from there
// on.
float ControlRadius(const Plate& plate) { return std::min(ShorterSide(plate) * 0.2f, 0.02f); }

TextLayout Set(std::string_view text, const TextStyle& style, Vec2 size, Typeface& typeface) {
    return TextLayout::Of(text, style, size, [&](char32_t code) { return typeface.GlyphOf(code).advance; });
}

} // namespace

WidgetPainter::LoadedFont::LoadedFont(const Font& font) {
    try {
        typeface.emplace(font.File());
    } catch (const FileError& error) {
        // The error ends here, so the typeface stays empty and DrawText falls back on the
        // painter's own.
        LogWarning("{0}", std::string(error.what()));
    }
}

WidgetPainter::WidgetPainter(Canvas& canvas) : canvas(canvas), ownTypeface(ORV_FONT_FILE) {}

void WidgetPainter::Begin(const Highlight& nowHighlighted) {
    highlight = nowHighlighted;
    fonts.Sweep();
}

void WidgetPainter::Draw(const Widget& widget, const Plate& plate, float alpha) {
    // This is set before any painter runs, since Box and the text colours read it. A widget of
    // none of the kinds below draws nothing.
    opacity = alpha;
    if (const auto* display = dynamic_cast<const TextDisplay*>(&widget)) DrawText(*display, plate);
    else if (const auto* button = dynamic_cast<const Button*>(&widget)) DrawButton(*button, plate);
    else if (const auto* image = dynamic_cast<const Image*>(&widget)) DrawImage(*image, plate);
    else if (const auto* slider = dynamic_cast<const Slider*>(&widget)) DrawSlider(*slider, plate);
    else if (const auto* field = dynamic_cast<const InputField*>(&widget)) DrawField(*field, plate);
}

void WidgetPainter::DrawHint(std::string_view hint, const Plate& screen) {
    constexpr float kHeight = 0.028f;
    if (hint.empty()) return;
    // Offsets count from the middle of the plate, so the strip's centre lies 0.0224 above the
    // bottom edge and the strip spans 0.0084 to 0.0364.
    const Plate line = screen.Part({0, kHeight * 0.8f - screen.size.y / 2}, {screen.size.x - 2 * kHeight, kHeight});
    const TextLayout layout = Set(hint, {.em = 0.015f, .color = {0.88f, 0.9f, 0.94f}}, line.size, ownTypeface);
    // The pen's end is measured from the middle, so twice that is the width of the text, and
    // kHeight adds half a strip height of padding at each side.
    canvas.Box(line.Part({}, {2 * layout.end.x + kHeight, kHeight}), kRound, Faded(kInk, 0.8f));
    canvas.Text(line, layout, ownTypeface);
}

void WidgetPainter::DrawImage(const Image& image, const Plate& plate) {
    if (image.picture) return canvas.Picture(plate, image.picture, Faded(image.color, opacity));
    // An image that belongs directly to an overlay keeps square corners, which rounding would
    // leave uncovered.
    const bool fillsScreen = image.Object().GetComponentInParent<Overlay>() != nullptr;
    Box(plate, fillsScreen ? 0 : std::min(ShorterSide(plate) * 0.12f, 0.02f), image.color);
}

void WidgetPainter::DrawButton(const Button& button, const Plate& plate) {
    const Color color = InState(button, button.color);
    const bool isRaised = button.interactable && highlight.pressed != &button;
    if (isRaised) {
        // The shadow is drawn first so that the button covers all but its lower rim. A pressed or
        // disabled button loses both shadow and sheen, and looks flat.
        const Plate shadow = plate.Part({0, -ShorterSide(plate) * 0.04f}, plate.size);
        Box(shadow, ControlRadius(plate), Faded(kBlack, 0.3f * color.a));
    }
    Box(plate, ControlRadius(plate), color, isRaised ? 0.07f : 0);
}

void WidgetPainter::DrawSlider(const Slider& slider, const Plate& plate) {
    const Vec2 track(plate.size.x, plate.size.y * (slider.interactable ? 0.35f : 1));
    const float handle = (slider.Fraction() - 0.5f) * HandleTravel(slider);
    // The fill ends under the middle of the knob. With a track of 0.4, a travel of 0.36 and a
    // fraction of 0.25, the handle is at -0.09 and the fill is 0.11 long, from -0.2 to -0.09.
    // Without a knob the fraction applies to the whole track.
    const float filled = slider.interactable ? handle + track.x / 2 : slider.Fraction() * track.x;
    Box(plate.Part({}, track), kRound, Faded(kGrey, 0.55f));
    Box(plate.Part({(filled - track.x) / 2, 0}, {filled, track.y}), kRound, slider.color, 0.07f);
    if (!slider.interactable) return;

    const Plate knob = plate.Part({handle, 0}, Vec2(ShorterSide(plate)));
    Box(knob, kRound, InState(slider, slider.color));
    Box(knob.Part({}, knob.size * 0.7f), kRound, kWhite);
}

void WidgetPainter::DrawField(const InputField& field, const Plate& plate) {
    const float border = ShorterSide(plate) * 0.05f;
    Box(plate, ControlRadius(plate), field.IsFocused() ? kFocus : InState(field, kGrey));
    // Taking the border off the radius too keeps the inner corners concentric with the outer ones.
    Box(plate.Part({}, plate.size - 2 * border), ControlRadius(plate) - border,
        field.interactable ? Color{0.97f, 0.98f, 1} : Color{0.75f, 0.76f, 0.79f});

    const bool isEmpty = field.GetText().empty();
    const Plate inside = plate.Part({}, plate.size - Vec2(10, 2) * border);
    const TextStyle style{field.fontSize * kMillimetre, Faded(kInk, isEmpty ? 0.45f * opacity : opacity),
                          Alignment::Left, false};
    const TextLayout layout = Set(isEmpty ? field.placeholder : field.GetText(), style, inside.size, ownTypeface);
    canvas.Text(inside, layout, ownTypeface);

    // The caret shows for the first 0.6 of each second, on the unscaled clock.
    if (!field.IsFocused() || std::fmod(Time::Unscaled(), 1.0f) > 0.6f) return;
    // While the placeholder shows, the caret waits at the left edge, where typing will begin, and
    // not after the placeholder.
    const Vec2 pen = isEmpty ? Vec2(-inside.size.x / 2, layout.end.y) : layout.end;
    Box(inside.Part(pen + Vec2(0.05f, 0.33f) * layout.em, Vec2(0.08f, 1.1f) * layout.em), 0, kInk);
}

void WidgetPainter::DrawText(const TextDisplay& display, const Plate& plate) {
    LoadedFont* font = display.font ? &fonts.Of(display.font) : nullptr;
    Typeface& typeface = font && font->typeface ? *font->typeface : ownTypeface;
    // A label inside a disabled button fades to half along with it.
    const Button* labelled = display.Object().GetComponentInParent<Button>();
    const float alpha = labelled && !labelled->interactable ? 0.5f * opacity : opacity;
    const TextStyle style{display.fontSize * kMillimetre, Faded(display.color, alpha), display.alignment};
    canvas.Text(plate, Set(display.text, style, plate.size, typeface), typeface);
}

void WidgetPainter::Box(const Plate& plate, float radius, Color color, float sheen) {
    const Color shown = Faded(color, opacity);
    canvas.Box(plate, radius, Towards(shown, kWhite, sheen), Towards(shown, kBlack, sheen));
}

// Disabled wins over pressed, and pressed over hovered.
Color WidgetPainter::InState(const Control& control, Color color) const {
    if (!control.interactable) return Faded(Towards(color, kGrey, 0.7f), 0.6f);
    if (highlight.pressed == &control) return Towards(color, kBlack, 0.25f);
    if (highlight.hovered != &control) return color;
    // Whitening a pale colour would hardly show, so it turns towards blue: white becomes about
    // (0.84, 0.91, 1).
    const bool isPale = std::min({color.r, color.g, color.b}) > 0.75f;
    return Towards(color, isPale ? kFocus : kWhite, 0.22f);
}

} // namespace Player
