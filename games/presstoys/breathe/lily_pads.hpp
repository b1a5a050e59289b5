#pragma once

#include "games/common/game.hpp"

namespace games::breathe {

/// Where a lily pad floats, given as a place on the screen so that every shape of screen is
/// filled alike: the pad then moves only as far as it must to lie whole on the water.
struct PadSpot {
    /// Across the screen from its left, and up from its bottom towards the painted horizon, in
    /// fractions of each.
    Vec2 on_screen;
    float radius, turn;
    /// Far ones take on the colour of the evening air, and near ones lie in the dusk below the view.
    Colour tint;
    bool has_bud;
};

/// What the pads must keep to on the screen, in pixels from its bottom left.
struct PondRoom {
    /// The height of the painted horizon: the water lies below it.
    float horizon;
    /// The cues: a pad beside them may come down past their top, one in line with them may not.
    Rect words;
};

/// The place on the water, y = 0, where a pad of the spot lies whole on the screen, on the water and
/// clear of the words.
Vec3 pad_place(const Camera& camera, const PadSpot& spot, const PondRoom& room);

/// Moves each of its pads, whose animation plays in its own space, to its spot once the camera is
/// fitted to the screen.
class PadLayout : public Behaviour {
public:
    explicit PadLayout(const PondRoom& room) : room_(room) {}

    void add(Object& pad, const PadSpot& spot) { pads_.emplace_back(pad, spot); }
    void on_start() override;

private:
    PondRoom room_;
    std::vector<std::pair<Ref<Object>, PadSpot>> pads_;
};

}  // namespace games::breathe
