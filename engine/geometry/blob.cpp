/*
 * Builds a mesh around the region where a distance function is negative. The constructor samples
 * the function at each node of a grid; `weave` then walks the cells, puts a vertex in those that
 * the skin crosses and joins the vertices of four neighbouring cells around each crossed edge. It
 * moves the mesh out, so a net is woven once.
 */
#include "engine/geometry/solids.hpp"

namespace engine::solids {
namespace {

/// Surface nets: one vertex in each cell that the skin passes through, one quad across each edge
/// of the grid that it crosses.
class Net {
public:
    // The grid starts one cell before the box and ends more than one past it: a side of 1 with
    // cells of 0.25 gets 8 nodes, from -0.25 to 1.5.
    Net(const Bounds& bounds, float cell, const std::function<float(Vec3)>& distance)
        : distance_(distance),
          cell_(cell),
          origin_(bounds.min - cell),
          count_(IVec3(bounds.size() / cell) + 4) {
        // Samples are appended, so the order of the visits, x fastest, must match `index`.
        for_each_node(0, [&](IVec3 node) { samples_.push_back(distance_(place(node))); });
        vertex_of_cell_.resize(samples_.size());
    }

    MeshData weave() {
        // The margin keeps a cell's far corners on the grid. A quad joins this cell to ones
        // visited earlier, so its vertex must be added first.
        for_each_node(1, [&](IVec3 node) {
            add_vertex(node);
            for (int along = 0; along < 3; ++along) add_quad(node, along);
        });
        return std::move(mesh_);
    }

private:
    template <class Visit>
    void for_each_node(int margin, Visit visit) const {
        for (int z = 0; z < count_.z - margin; ++z) {
            for (int y = 0; y < count_.y - margin; ++y) {
                for (int x = 0; x < count_.x - margin; ++x) visit({x, y, z});
            }
        }
    }

    static IVec3 step(int along) { return {along % 3 == 0, along % 3 == 1, along % 3 == 2}; }
    std::size_t index(IVec3 node) const {
        return static_cast<std::size_t>((node.z * count_.y + node.y) * count_.x + node.x);
    }
    Vec3 place(IVec3 node) const { return origin_ + Vec3(node) * cell_; }
    bool is_inside(IVec3 node) const { return samples_[index(node)] < 0; }

    Vec3 normal_at(Vec3 point) const {
        // The four corners sum to zero, so the value common to all cancels and only the slope is
        // left.
        Vec3 slope{};
        for (const Vec3 corner : {Vec3{1, -1, -1}, Vec3{-1, -1, 1}, Vec3{-1, 1, -1}, Vec3{1, 1, 1}}) {
            slope += corner * distance_(point + corner * (cell_ * 0.2f));
        }
        return unit(slope / cell_);
    }

    void add_vertex(IVec3 node) {
        Vec3 sum{};
        float corners_inside = 0;
        // A cell's diagonal is about 1.73 cells, so a distance that changes no faster than length
        // cannot reach zero inside this one.
        if (std::abs(samples_[index(node)]) > 3 * cell_) return;
        for (int i = 0; i < 8; ++i) {
            const IVec3 corner = node + IVec3{i & 1, i >> 1 & 1, i >> 2};
            corners_inside += is_inside(corner);
            sum += place(corner) / 8.0f;
        }
        if (corners_inside == 0 || corners_inside == 8) return;

        Vec3 point = sum;
        // Slides the point from the middle of the cell onto the skin, by at most one cell in each
        // pass.
        for (int pass = 0; pass < 2; ++pass)
            point -= normal_at(point) * std::clamp(distance_(point), -cell_, cell_);
        const Vec3 normal = normal_at(point);
        const float reach = 3 * cell_;
        // In the open the distance three cells out is the full reach; in a crease it is less. An
        // openness of 0.5 gives 0.6 + 0.4 * 0.575 = 0.83.
        const float openness = clamp01(distance_(point + normal * reach) / reach);
        vertex_of_cell_[index(node)] = mesh_.add_vertex(
            {.position = point, .normal = normal, .occlusion = blend(0.6f, 1.0f, openness * 1.15f)});
    }

    void add_quad(IVec3 node, int along) {
        const IVec3 u = step(along + 1), v = step(along + 2);
        // The edge needs a quad only when its ends lie on different sides, and all four cells
        // around it must exist.
        if (is_inside(node) == is_inside(node + step(along)) ||
            glm::any(glm::lessThan(node - u - v, IVec3{0})))
            return;
        const auto vertex = [&](IVec3 cell) { return vertex_of_cell_[index(cell)]; };
        // Swapping u and v reverses the winding, so quads face the same way out of the solid
        // whichever end is inside.
        const bool faces_along = is_inside(node);
        mesh_.add_quad(vertex(node), vertex(node - (faces_along ? u : v)), vertex(node - u - v),
                       vertex(node - (faces_along ? v : u)));
    }

    // A reference, so the caller's function must outlive the net.
    const std::function<float(Vec3)>& distance_;
    float cell_;
    Vec3 origin_;
    IVec3 count_;
    std::vector<float> samples_;
    std::vector<std::uint32_t> vertex_of_cell_;
    MeshData mesh_;
};

}  // namespace

MeshData blob(const Bounds& bounds, float cell, const std::function<float(Vec3)>& distance) {
    return Net(bounds, cell, distance).weave();
}

}  // namespace engine::solids
