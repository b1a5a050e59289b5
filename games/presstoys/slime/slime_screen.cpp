/*
 * Builds the sheet as a grid of points, ties them with springs and draws them as one mesh. A point
 * and its vertex share an index, row + column * rows, which the copying and the decorations rely
 * on. A frame runs the springs if they may act, moves the points, copies them into the mesh and
 * then places the decorations from it. Springs hold plain pointers into the vector of points, so
 * the points are all made before the first spring.
 */
#include "games/presstoys/slime/slime_screen.hpp"

#include "games/presstoys/slime/main_controller.hpp"

namespace games::slime {
namespace {

/// A fresh sheet fades from this to its own colours.
constexpr Colour first_colour{1, 0, 0, 1};

}  // namespace

void slimeScreen::on_start() {
    instance = this;
    isslimereward = false;
    locks.are_active() ? afterreward() : norewardedvideos();
    slimeRenderer().mesh = meshToChange;
    InitializeScreen();
}

void slimeScreen::on_frame() {
    startingPos = object().local_position();
    // Rebuilds when the settings ask for another size. InitializeScreen works the columns out anew
    // from the rows, whatever screenWidth was.
    if (built_size_ != IVec2{screenWidth, screenHeight}) InitializeScreen();
    UpdateScreen();
    UpdateSlime();
}

// Centres the grid on the object: of 66 columns at a spacing of 0.1, the first lies at -3.3 and
// the last at 3.2. It reads built_size_, so that has to be set before the points are made.
Vec3 slimeScreen::rest_position(int column, int row) const {
    return Vec3(screenScaling * (Vec2{column, row} - Vec2(built_size_) * 0.5f), 0);
}

void slimeScreen::InitializeScreen() {
    wideLineHorSpace = std::max(wideLineHorSpace, 1);
    wideLineVerSpace = std::max(wideLineVerSpace, 1);
    screenWidth = screenHeight * round_to_int(screen().width()) / round_to_int(screen().height());
    built_size_ = {screenWidth, screenHeight};

    screenPointsInstance.clear();
    screenPointsInstance.reserve(static_cast<std::size_t>(screenWidth * screenHeight));
    for (int column = 0; column < screenWidth; ++column) {
        for (int row = 0; row < screenHeight; ++row) {
            const bool is_wide = column % wideLineHorSpace == 0 || row % wideLineVerSpace == 0;
            screenPointsInstance.emplace_back(rest_position(column, row), screenPointsWeight, speedDamping,
                                              is_wide ? wideLineColor : narrowLineColor);
            screenPointsInstance.back().Color = first_colour;
        }
    }
    InitializeSprings();
    changemeshofslime();
}

// Each spring between neighbours is kept by the left or lower of its two points, so it acts once
// in a pass. Going up through columns and rows, a point's slots are cleared before its right and
// upper neighbours fill them; in the reverse order the clearing would wipe springs already made.
void slimeScreen::InitializeSprings() {
    for (int column = 0; column < built_size_.x; ++column) {
        for (int row = 0; row < built_size_.y; ++row) {
            screenPoints& here = point(column, row);
            const auto tie = [&](screenPoints& neighbour, screenSpring::screenSpringType type) {
                neighbour.ConnectTo(here, type, springHardness, springDamping, ScalerQuatityforDistance);
            };
            for (screenSpring& spring : here.m_GridSpring) spring.Reset();
            anchor(column, row);
            if (column > 0) tie(point(column - 1, row), screenSpring::Right);
            if (row > 0) tie(point(column, row - 1), screenSpring::Up);
        }
    }
}

// Clamped border points get no anchor, as they do not move. Inside, one remainder of 0 is enough:
// with a weakSpringDuration of 3, the point at column 4, row 6 is tied down and the one at column
// 4, row 5 is not; with 1, every inner point is.
void slimeScreen::anchor(int column, int row) {
    screenPoints& here = point(column, row);
    const auto tie_down = [&](float hardness, float damping) {
        here.ConnectTo(here, screenSpring::OriginalPosition, hardness, damping, ScalerQuatityforDistance);
    };
    const bool is_border = column == 0 || row == 0 || column == built_size_.x - 1 || row == built_size_.y - 1;
    here.Clamped = is_border && limitCorners;
    if (is_border) {
        if (!limitCorners) tie_down(springCornerHardness, springCornerDamping);
    } else if (column % weakSpringDuration == 0 || row % weakSpringDuration == 0) {
        tie_down(weakSpringHardness, weakSpringDamping);
    }
}

void slimeScreen::changemeshofslime() {
    // Emptied first, so in Grid mode the mesh stays without vertices, which is how UpdateSlime
    // knows to leave early.
    MeshData& mesh = meshToChange->edit() = {};
    if (screenRenderMode != ScreenMode::Plane) return;
    for (int column = 0; column < built_size_.x; ++column) {
        for (int row = 0; row < built_size_.y; ++row) {
            const screenPoints& here = point(column, row);
            const std::uint32_t corner = mesh.add_vertex({.position = here.Position,
                                                          .uv = Vec2{column, row} / Vec2(built_size_ - 1),
                                                          .colour = here.Color});
            if (column == 0 || row == 0) continue;
            // Both triangles of a cell run the same way round, so their normals agree.
            const std::uint32_t opposite = vertex_index(column - 1, row - 1);
            mesh.add_triangle(opposite, vertex_index(column - 1, row), corner);
            mesh.add_triangle(corner, vertex_index(column, row - 1), opposite);
        }
    }
    mesh.recompute_normals();
}

void slimeScreen::Reset(Colour color) {
    if (followingCam) object().set_local_position(startingPos);
    for (int column = 0; column < built_size_.x; ++column) {
        for (int row = 0; row < built_size_.y; ++row)
            point(column, row)
                .Initialization(rest_position(column, row), screenPointsWeight, speedDamping, color);
    }
}

void slimeScreen::UpdateScreen() {
    // At other times the points only coast, so the slime keeps the dents that it still has.
    if (mainController::touchCheck || mainController::releaseTime > 0) {
        for (screenPoints& each : screenPointsInstance) each.UpdateSprings();
    }
    for (screenPoints& each : screenPointsInstance)
        each.UpdatePositionAndColor(backToPreviousColor, backToPreviousColorDelay, backToPreviousColorSpeed);
}

void slimeScreen::UpdateSlime() {
    if (meshToChange->data().vertices.empty()) return;
    const auto is_shown_by = [](const screenPoints& each, const Vertex& vertex) {
        return each.Position == vertex.position && each.Color == vertex.colour;
    };
    // An untouched mesh lets the engine skip the drawing.
    if (!std::ranges::equal(screenPointsInstance, meshToChange->data().vertices, is_shown_by)) {
        MeshData& mesh = meshToChange->edit();
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            mesh.vertices[i].position = screenPointsInstance[i].Position;
            mesh.vertices[i].colour = screenPointsInstance[i].Color;
        }
        if (normalCalculation) mesh.recompute_normals();
    }
    // Outside the test above, because new decorations need a place even when the sheet lies still.
    place_effects();
}

}  // namespace games::slime
