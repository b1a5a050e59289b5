#pragma once

#include "games/presstoys/popit/designs.hpp"

namespace games::popit {

/// A design worked out: where its bubbles go, and its picture. Boards lie in the xy plane.
class Board {
public:
    /// `added_length` lengthens it for a tall screen, as far as the design allows: by whole rows, then by
    /// standing taller or growing a stem. The bubbles it gains come last, so the others keep their
    /// numbers, and a taller board gives each number to the bubble nearest to where it was.
    explicit Board(Design design, float added_length = 0);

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
    void fill_row(float y, std::vector<Vec2>& places) const;
    std::vector<Vec2> lay_bubbles() const;
    void stretch(float share);
    void grow_stem(float length);
    void paint(Bitmap& bitmap, bool keeps_alpha) const;
    void lengthen(int rows);

    Design design_;
    Rect canvas_{{-5, -5}, {5, 5}};
    std::vector<Vec2> bubbles_;
    /// The stripes colour the board above its stem; the stem keeps its own colours.
    float stem_length_ = 0;
};

/// A bubble of radius 1, standing out towards the camera or pushed in.
MeshData bubble_mesh(bool is_popped);

}  // namespace games::popit
