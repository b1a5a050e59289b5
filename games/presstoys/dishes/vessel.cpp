#include "games/presstoys/dishes/vessel.hpp"

namespace games::dishes {
namespace {

constexpr float wall_thickness = 0.024f, handle_radius = 0.028f;

/// In fractions of a shard: how far its corners stray, and how much its edges zigzag.
constexpr float corner_jitter = 0.6f, jaggedness = 0.14f;
/// Keeps the texture's neighbouring glazes from bleeding in.
constexpr float glaze_margin = 0.012f;

/// A place on the wall is (turns round the axis, fraction of the way from base to lip).
class Wall {
public:
    explicit Wall(const VesselDef& def) : def_(def), line_(smooth_path(def.profile, 6)) {
        for (std::size_t i = 1; i < line_.size(); ++i)
            lengths_.push_back(lengths_.back() + glm::distance(line_[i - 1], line_[i]));
    }

    /// `side` is 1 on the outside and -1 on the inside.
    Vertex vertex(Vec2 place, float side) const {
        constexpr float nudge = 0.012f;
        const Vec2 near{place.x, std::clamp(place.y, nudge, 1 - nudge)};
        const Vec3 round = point(near + Vec2{nudge / 4, 0}) - point(near - Vec2{nudge / 4, 0});
        const Vec3 along = point(near + Vec2{0, nudge}) - point(near - Vec2{0, nudge});
        const Vec3 normal = glm::normalize(glm::cross(along, round)) * side;
        return {point(place) + normal * (wall_thickness / 2), normal, uv(place)};
    }

    Vec2 uv(Vec2 place) const {
        return def_.glaze.at(
            {place.x * static_cast<float>(def_.repeats), blend(glaze_margin, 1 - glaze_margin, place.y)});
    }

    /// The piece of wall that `place_of` maps the unit square to, with both its faces and its edges.
    MeshData patch(IVec2 cells, bool is_cut, const std::function<Vec2(Vec2)>& place_of) const {
        // The inside comes first, which is the order that glass is blended in.
        MeshData mesh;
        for (const float side : {-1.0f, 1.0f})
            add_grid(mesh, cells, side < 0, [&](Vec2 at) { return vertex(place_of(at), side); });
        const auto add_edge = [&](Vec2 from, Vec2 to, int steps) {
            add_grid(mesh, {steps, 2}, false, [&](Vec2 at) {
                const Vec2 on_edge = blend(from, to, at.x);
                Vertex edge = vertex(place_of(on_edge), at.y < 0.25f ? -1 : 1);
                if (at.y != 0.5f) return edge;
                // Midway through the wall the edge bulges, which rounds it.
                edge.position = point(place_of(on_edge));
                const Vec2 inwards{from.y - to.y, to.x - from.x};
                const Vec3 outwards = unit(edge.position - point(place_of(on_edge + inwards * 0.02f)));
                if (outwards != Vec3{}) edge.normal = outwards;  // on the axis it has no direction
                edge.position += outwards * (wall_thickness * 0.4f);
                return edge;
            });
        };
        add_edge({1, 1}, {0, 1}, cells.x);
        if (!is_cut) return mesh;
        add_edge({0, 1}, {0, 0}, cells.y);
        add_edge({0, 0}, {1, 0}, cells.x);
        add_edge({1, 0}, {1, 1}, cells.y);
        return mesh;
    }

private:
    static void add_grid(MeshData& mesh, IVec2 cells, bool is_flipped,
                         const std::function<Vertex(Vec2)>& vertex_at) {
        const auto stride = static_cast<std::uint32_t>(cells.x + 1);
        for (int y = 0; y <= cells.y; ++y) {
            for (int x = 0; x <= cells.x; ++x) {
                const std::uint32_t last = mesh.add_vertex(vertex_at(Vec2{x, y} / Vec2(cells)));
                if (x == 0 || y == 0) continue;
                const std::uint32_t left = last - 1, below = last - stride;
                mesh.add_quad(below - 1, is_flipped ? below : left, last, is_flipped ? left : below);
            }
        }
    }

    Vec3 point(Vec2 place) const {
        const float length = clamp01(place.y) * lengths_.back();
        const auto i = static_cast<std::size_t>(
            std::lower_bound(lengths_.begin() + 1, lengths_.end() - 1, length) - lengths_.begin());
        const Vec2 section =
            blend(line_[i - 1], line_[i], fraction_between(lengths_[i - 1], lengths_[i], length));
        const float flute =
            def_.fluting * place.y * place.y * std::cos(tau * place.x * static_cast<float>(def_.repeats));
        const Vec2 round = direction_at(360 * place.x) * section.x * (1 + flute);
        return {round.x, section.y, round.y};
    }

    const VesselDef& def_;
    std::vector<Vec2> line_;
    std::vector<float> lengths_{0};
};

/// Bends a regular grid of cuts into cracks. Neighbouring shards still share their edges.
Vec2 cracked(Vec2 on_grid, IVec2 cuts) {
    const auto corner = [cuts](int column, int row) {
        const bool is_inner = row > 0 && row < cuts.y;
        const int around = column % cuts.x;
        return Vec2{column, row} +
               Vec2{hash01(around, row) - 0.5f, is_inner ? hash01(row, around + 9) - 0.5f : 0} *
                   corner_jitter;
    };
    const IVec2 cell(glm::floor(on_grid));
    const Vec2 within = on_grid - Vec2(cell);
    Vec2 place = blend(blend(corner(cell.x, cell.y), corner(cell.x + 1, cell.y), within.x),
                       blend(corner(cell.x, cell.y + 1), corner(cell.x + 1, cell.y + 1), within.x), within.y);
    const Vec2 kink = 1.0f - glm::abs(2.0f * within - 1.0f);
    place += Vec2{kink.y, kink.x * std::sin(pi * on_grid.y / static_cast<float>(cuts.y))} * jaggedness *
             Vec2{cell.y % 2 == 0 ? 1 : -1, cell.x % 2 == 0 ? 1 : -1};
    return place / Vec2(cuts);
}

MeshData handle_mesh(const VesselDef& def, const Wall& wall) {
    MeshData handle = solids::tube(smooth_path(def.handle, 5), handle_radius, 10);
    for (Vertex& vertex : handle.vertices) vertex.uv = wall.uv({0, 1});
    return handle;
}

}  // namespace

Vessel make_vessel(const VesselDef& def) {
    const Wall wall(def);
    MeshData whole =
        wall.patch({def.fluting > 0 ? def.repeats * 5 : 32, 18}, false, [](Vec2 at) { return at; });
    const Vec3 middle = whole.bounds().centre();

    std::vector<MeshData> pieces;
    for (int i = 0; i < def.cuts.x * def.cuts.y; ++i) {
        const Vec2 cell{i % def.cuts.x, i / def.cuts.x};
        pieces.push_back(wall.patch({6, 6}, true, [&](Vec2 at) { return cracked(cell + at, def.cuts); }));
    }
    if (!def.handle.empty()) whole.append(pieces.emplace_back(handle_mesh(def, wall)));

    Vessel vessel{.whole = make_mesh(whole.move(-middle))};
    for (MeshData& piece : pieces) {
        const Vec3 centre = piece.bounds().centre();
        vessel.shards.push_back({make_mesh(piece.move(-centre)), centre - middle});
    }
    return vessel;
}

}  // namespace games::dishes
