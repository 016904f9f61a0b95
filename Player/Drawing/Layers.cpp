/*
 * Puts see-through layers in an order that blends correctly and calls each one's draw function.
 * Layers are first sorted by distance, then every flat layer is tested against the others to learn
 * which lies in front, and that finding overrides the distance wherever it exists.
 */
#include "Player/Drawing/Layers.h"

#include <algorithm>

namespace Player {
namespace {

using namespace Engine;

/// For each layer, the layers that it is seen to cover.
std::vector<std::vector<std::size_t>> FindCovered(const std::vector<Layer>& layers, Vec3 eye) {
    // Each ray ends on the other layer's centre, so 1 means exactly there. A flat layer hit at 0.6
    // covers the other; one hit at 1.4 is covered by it. A miss counts as 1, as does touching, and
    // leaves the pair to distance.
    constexpr float kTouching = 1e-5f;
    std::vector<std::vector<std::size_t>> covered(layers.size());
    for (std::size_t flat = 0; flat < layers.size(); ++flat) {
        if (!layers[flat].plate) continue;
        for (std::size_t other = 0; other < layers.size(); ++other) {
            const float reach = layers[flat].plate->Hit({eye, layers[other].center - eye}).value_or(1);
            if (reach < 1 - kTouching) covered[flat].push_back(other);
            if (reach > 1 + kTouching) covered[other].push_back(flat);
        }
    }
    return covered;
}

} // namespace

void DrawBackToFront(std::vector<Layer> layers, Vec3 eye) {
    // A centre that is not a number would compare inconsistently and break the sort.
    std::erase_if(layers, [](const Layer& layer) { return !IsFinite(layer.center); });
    std::ranges::stable_sort(layers, std::greater(), [&](const Layer& it) { return SquaredLength(it.center - eye); });

    const auto covered = FindCovered(layers, eye);
    std::vector<bool> begun(layers.size());
    const std::function<void(std::size_t)> draw = [&](std::size_t index) {
        if (begun[index]) return;
        // Marked before the recursion, so layers that cover each other in a ring cannot recurse
        // for ever; the one reached first is then drawn last.
        begun[index] = true;
        std::ranges::for_each(covered[index], std::cref(draw));
        layers[index].draw();
    };
    for (std::size_t index = 0; index < layers.size(); ++index) draw(index);
}

} // namespace Player
