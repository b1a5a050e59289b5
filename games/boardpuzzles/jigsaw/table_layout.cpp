#include "games/boardpuzzles/jigsaw/table_layout.hpp"

namespace games::jigsaw {
namespace {

constexpr float width_step = 0.02f, narrowest_aspect = 0.1f;

/// The middles of `count` equal cells from `from` to `to`.
std::vector<float> spread(float from, float to, int count) {
    std::vector<float> at;
    const float pitch = (to - from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) at.push_back(from + pitch * (static_cast<float>(i) + 0.5f));
    return at;
}

int cells_in(float length, float cell) {
    return std::max(0, static_cast<int>(std::floor(length / cell)));
}

struct Room {
    /// Beside the tray, on each side, from the top of the screen down to its bottom.
    int side_columns = 0, side_rows = 0;
    /// Below the tray, between the side strips.
    int middle_columns = 0, middle_rows = 0;
    int total() const { return 2 * side_columns * side_rows + middle_columns * middle_rows; }
};

}  // namespace

TableLayout lay_out_table(const TableLayoutDef& def) {
    const int pieces = def.columns * def.rows;
    const Vec2 tray = Vec2(def.columns, def.rows) * def.square + Vec2{2 * def.rim};
    // With pieces beside the tray, those strips run down the whole screen and the middle is the
    // tray's width.
    const auto middle_width = [&](Vec2 view, const Room& room) {
        return room.side_columns > 0 ? tray.x : view.x - 2 * def.edge;
    };
    const auto room_in = [&](Vec2 view) {
        Room room;
        const float beside = (view.x - tray.x) / 2 - def.edge - def.gap;
        room.side_columns = cells_in(beside, def.cell);
        room.side_rows = cells_in(view.y - 2 * def.edge, def.cell);
        room.middle_columns = cells_in(middle_width(view, room), def.cell);
        room.middle_rows = cells_in(view.y - 2 * def.edge - tray.y - def.gap, def.cell);
        return room;
    };

    Vec2 view{tray.x + 2 * def.edge, 0};
    Room room;
    for (;; view.x += width_step) {
        view.y = view.x / std::max(def.aspect, narrowest_aspect);
        room = room_in(view);
        if (room.total() >= pieces) break;
    }

    TableLayout layout{
        .view = view, .tray_centre = {0, view.y / 2 - def.edge - tray.y / 2}, .scatter_places = {}};
    const float top = view.y / 2 - def.edge, bottom = -view.y / 2 + def.edge;
    // Neighbours sit a little off line, so that two tabs that face each other miss: every other row
    // moves sideways and every other column up, which keeps each row and column as far apart as before.
    const auto lay = [&](float x, float y, int column, int row) {
        const float across = row % 2 == 0 ? -def.stagger : def.stagger;
        const float along = column % 2 == 0 ? -def.stagger : def.stagger;
        layout.scatter_places.push_back({x + across, y + along});
    };
    // Below the tray first, in rows as even as they can be, then the rest beside it, as many on each
    // side, spread over the strips' whole height.
    int middle_count = std::min(pieces, room.middle_columns * room.middle_rows);
    if ((pieces - middle_count) % 2 != 0) --middle_count;
    const int side_count = pieces - middle_count;
    if (side_count > 0) {
        const int per_side = side_count / 2;
        const int rows = (per_side + room.side_columns - 1) / room.side_columns;
        for (const float side : {-1.0f, 1.0f}) {
            const float inner = side * (tray.x / 2 + def.gap), outer = side * (view.x / 2 - def.edge);
            const std::vector<float> xs =
                spread(std::min(inner, outer), std::max(inner, outer), room.side_columns);
            const std::vector<float> ys = spread(bottom, top, rows);
            for (int i = 0; i < per_side; ++i) {
                const int row = i / room.side_columns, column = i % room.side_columns;
                lay(xs[static_cast<std::size_t>(column)], ys[static_cast<std::size_t>(rows - 1 - row)],
                    column, row);
            }
        }
    }
    if (middle_count > 0) {
        const int rows = (middle_count + room.middle_columns - 1) / room.middle_columns;
        const float pitch = middle_width(view, room) / static_cast<float>(room.middle_columns);
        const float tray_bottom = layout.tray_centre.y - tray.y / 2 - def.gap;
        const std::vector<float> ys = spread(bottom, tray_bottom, rows);
        int left = middle_count;
        for (int row = 0; row < rows; ++row) {
            const int in_row = left / (rows - row);
            left -= in_row;
            const float half = pitch * static_cast<float>(in_row) / 2;
            const std::vector<float> xs = spread(-half, half, in_row);
            for (int column = 0; column < in_row; ++column)
                lay(xs[static_cast<std::size_t>(column)], ys[static_cast<std::size_t>(rows - 1 - row)],
                    column, row);
        }
    }
    return layout;
}

}  // namespace games::jigsaw
