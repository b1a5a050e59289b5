#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// A maze drawn in text. Lines alternate between wall lines and cell lines: in a wall line `-` is a
/// wall between two cells, in a cell line `|` is one. Posts (`+`) stand where walls may meet and
/// are drawn only where a wall touches them. A cell holds `S` (a start), `F` (a place for the
/// finish), `O` (a hole), `G` (part of the goal pen) or a space.
struct BoardPlan {
    std::vector<std::string_view> lines;
    /// World units from one cell's centre to the next.
    float cell = 2.4f;

    int columns() const { return static_cast<int>(lines.front().size()) / 2; }
    int rows() const { return static_cast<int>(lines.size()) / 2; }
    /// The centre of a cell on the floor, row 0 being the far side.
    Vec3 centre(int row, int column) const;
    /// Of every cell that holds `mark`, row by row.
    std::vector<Vec3> places(char mark) const;
    char at(int line, int position) const { return lines.at(line).at(position); }
    /// Inside the frame, in world units.
    Vec2 floor_size() const { return Vec2{columns(), rows()} * cell; }
};

struct BoardDef {
    float ball_radius = 0.75f;
    float hole_radius = 1.0f;
    float wall_thickness = 0.5f;
    float wall_height = 1.3f;
};

namespace board {
inline constexpr float frame_width = 1.0f;
inline constexpr float frame_height = 1.35f;
inline constexpr float floor_thickness = 1.2f;
inline constexpr float plate_thickness = 0.35f;
/// Towards the lamp over the table.
inline constexpr Vec3 towards_light{-0.35f, 0.85f, 0.25f};
/// From the board's top down to the table.
inline constexpr float underside_depth = floor_thickness + plate_thickness + 0.02f;
}  // namespace board

/// Builds the wooden board under `parent`, its top at y = 0: the floor with its holes, the frame
/// and the walls, each with its colliders. Holes carry a trigger tagged "fail" down in them.
Object& add_board(Object& parent, const BoardPlan& plan, const BoardDef& def);

/// Seamless wood grain, `size` pixels square, near white with its figure towards `darkest`, to
/// multiply a colour by. Its grain runs along x.
TexturePtr grain(const std::string& name, Colour darkest, int size = 256);

MaterialPtr polished_steel();
/// A steel ball on the board's floor, with its rolling and knocking sounds left to the caller.
Object& add_steel_ball(Object& parent, std::string name, float radius, const MaterialPtr& steel);

}  // namespace games::labyrinth
