#pragma once

#include "games/presstoys/popit/designs.hpp"

namespace games::popit {

/// A design worked out: where its bubbles go, and its picture. Boards lie in the xy plane.
class Board {
public:
    /// `added_rows` lengthens it for a tall screen, up to what the design allows; the bubbles of the
    /// added rows come last, so the others keep their numbers.
    explicit Board(Design design, int added_rows = 0);

    const Design& design() const { return design_; }
    const std::vector<Vec2>& bubbles() const { return bubbles_; }
    /// Where it is drawn: 10 units wide, and as tall as it has grown.
    const Rect& canvas() const { return canvas_; }
    float bubble_radius() const;

    /// The plate with its holes and its rim, mapped to `colours`.
    MeshData plate() const;
    MeshData ornaments() const;
    Bitmap colours(int pixels) const;
    Colour colour_at(const Bitmap& colours, Vec2 point) const;
    /// For its button.
    Bitmap thumbnail(int pixels) const;

private:
    float distance_outside(Vec2 point) const;
    bool has_room_at(Vec2 point) const;
    std::vector<Vec2> fill_rows(float first_row) const;
    void paint(Bitmap& bitmap, bool keeps_alpha) const;
    void lengthen(int rows);

    Design design_;
    Rect canvas_{{-5, -5}, {5, 5}};
    std::vector<Vec2> bubbles_;
};

/// A bubble of radius 1, standing out towards the camera or pushed in.
MeshData bubble_mesh(bool is_popped);

}  // namespace games::popit
