#pragma once

#include "games/common/game.hpp"

namespace games::jigsaw {

/// The one cut that all the pictures share: a grid of pieces whose inner edges carry tabs.
class JigsawCut {
public:
    static constexpr int columns = 3, rows = 4, piece_count = columns * rows;
    /// How far a tab reaches beyond its piece's square, as a fraction of the square's side.
    static constexpr float tab_reach = 0.3f;

    explicit JigsawCut(float side) : side_(side) {}

    float side() const { return side_; }
    Vec2 picture_size() const { return Vec2(columns, rows) * side_; }
    /// Pieces count in reading order from the top left. Centred on the picture.
    Vec2 centre_of(int piece) const;
    /// Around the piece's own centre, anticlockwise.
    Outline outline_of(int piece) const;
    /// The part of the picture that the piece and its tabs may cover, in fractions from its bottom left.
    Rect picture_area_of(int piece) const;

private:
    /// An edge from `from` to `to`, both included, with its tab bulging to the left of that way by
    /// `bulge` (negative: to the right; 0: a straight border).
    static std::vector<Vec2> edge(Vec2 from, Vec2 to, float bulge, int seed);
    /// +1 when the edge below a cell (or right of it) has its tab sticking into the neighbour there.
    static float tab_below(int column, int row);
    static float tab_right(int column, int row);

    float side_;
};

}  // namespace games::jigsaw
