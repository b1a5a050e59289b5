#include "games/boardpuzzles/jigsaw/cut.hpp"

namespace games::jigsaw {
namespace {

/// A tab along an edge from (0, 0) to (1, 0): the neck narrows, then the knob swells out.
const std::vector<Vec2> tab_profile{{0, 0},        {0.34f, 0.01f}, {0.4f, 0.05f},  {0.38f, 0.13f},
                                    {0.35f, 0.2f}, {0.42f, 0.26f}, {0.5f, 0.275f}, {0.58f, 0.26f},
                                    {0.65f, 0.2f}, {0.62f, 0.13f}, {0.6f, 0.05f},  {0.66f, 0.01f},
                                    {1, 0}};
constexpr int curve_steps = 4;

}  // namespace

Vec2 JigsawCut::centre_of(int piece) const {
    const int column = piece % columns, row = piece / columns;
    return (Vec2(static_cast<float>(column) + 0.5f, static_cast<float>(rows - row) - 0.5f) -
            Vec2(columns, rows) * 0.5f) *
           side_;
}

float JigsawCut::tab_below(int column, int row) {
    return (column + row) % 2 == 0 ? 1.0f : -1.0f;
}

float JigsawCut::tab_right(int column, int row) {
    return (column * 2 + row * 3) % 4 < 2 ? 1.0f : -1.0f;
}

std::vector<Vec2> JigsawCut::edge(Vec2 from, Vec2 to, float bulge, int seed) {
    if (bulge == 0) return {from, to};
    // Each knob sits a little off the middle and differs a little in size, as a die cuts them.
    const float shift = 0.05f * std::sin(static_cast<float>(seed) * 2.3f);
    const float swell = 1 + 0.08f * std::cos(static_cast<float>(seed) * 1.7f);
    const Vec2 along = to - from, left{-along.y, along.x};
    std::vector<Vec2> points;
    for (const Vec2 point : tab_profile) {
        const float t = point.x == 0 || point.x == 1 ? point.x : point.x + shift;
        points.push_back(from + along * t + left * (point.y * bulge * swell));
    }
    return smooth_path(points, curve_steps);
}

Outline JigsawCut::outline_of(int piece) const {
    const int column = piece % columns, row = piece / columns;
    const float h = side_ / 2;
    // Edges are made once in one direction, left to right or bottom to top, so that two neighbours
    // share every point. Going round, the top and left edges are run backwards.
    const auto horizontal = [&](int below_row, float y) {
        return below_row >= rows || below_row < 1
                   ? edge({-h, y}, {h, y}, 0, 0)
                   : edge({-h, y}, {h, y}, -tab_below(column, below_row - 1), below_row * 7 + column);
    };
    const auto vertical = [&](int right_column, float x) {
        return right_column >= columns || right_column < 1
                   ? edge({x, -h}, {x, h}, 0, 0)
                   : edge({x, -h}, {x, h}, -tab_right(right_column - 1, row), 100 + row * 7 + right_column);
    };
    std::vector<Vec2> bottom = horizontal(row + 1, -h), right = vertical(column + 1, h),
                      top = horizontal(row, h), left = vertical(column, -h);
    std::ranges::reverse(top);
    std::ranges::reverse(left);
    Outline outline;
    for (const auto* side : {&bottom, &right, &top, &left})
        outline.insert(outline.end(), side->begin(), side->end() - 1);
    return outline;
}

Rect JigsawCut::picture_area_of(int piece) const {
    const Vec2 reach{side_ * (0.5f + tab_reach)};
    const Vec2 centre = centre_of(piece) + picture_size() * 0.5f;
    return {(centre - reach) / picture_size(), (centre + reach) / picture_size()};
}

}  // namespace games::jigsaw
