/*
 * Computes a mesh's vertices from its rest shape plus the weighted changes of its blend shapes.
 * The constructor checks the frames once, and `add_shape` relies on that. `set_weight` rebuilds
 * all vertices from the rest shape, so rounding errors do not pile up from call to call.
 */
#include "engine/render/blend_shapes.hpp"

#include <stdexcept>

namespace engine {
namespace {

/// A weight that only creeps towards its goal leaves the mesh, and so the picture, at rest.
constexpr float least_visible_change = 0.01f;

void add_change(Vertex& vertex, const Vertex& from, const Vertex& to, float amount) {
    vertex.position += (to.position - from.position) * amount;
    vertex.normal += (to.normal - from.normal) * amount;
    vertex.uv += (to.uv - from.uv) * amount;
    vertex.occlusion += (to.occlusion - from.occlusion) * amount;
}

}  // namespace

// `weights_` takes its size from `shapes_`, so `shapes_` must stay declared before it.
BlendShapeRenderer::BlendShapeRenderer(const MeshData& rest, std::vector<BlendShape> shapes,
                                       MaterialPtr shared_material)
    : MeshRenderer(make_mesh(rest), std::move(shared_material)),
      rest_(rest.vertices),
      shapes_(std::move(shapes)),
      weights_(shapes_.size()),
      shown_weights_(weights_) {
    for (const BlendShape& shape : shapes_) {
        if (shape.empty()) throw std::invalid_argument("a blend shape has no frames");
        for (float reached = 0; const BlendFrame& frame : shape) {
            if (frame.vertices.size() != rest_.size())
                throw std::invalid_argument("a blend frame does not fit its mesh");
            // Each weight is compared with the one before, and the first with 0. So the first must
            // be above 0, and the division in `add_shape` never has a zero divisor.
            if (frame.weight <= std::exchange(reached, frame.weight))
                throw std::invalid_argument("the weights of blend frames must rise");
        }
    }
}

void BlendShapeRenderer::set_weight(std::size_t shape, float weight) {
    weights_.at(shape) = weight;
    // Measured from the weight last shown, not last set, so small steps add up: from 0, steps of
    // 0.004 show at the third, 0.012. The new weight is kept even when nothing is redrawn.
    if (std::abs(weight - shown_weights_[shape]) < least_visible_change) return;
    shown_weights_ = weights_;

    std::vector<Vertex>& vertices = mesh->edit().vertices;
    vertices = rest_;
    for (std::size_t i = 0; i < shapes_.size(); ++i) add_shape(vertices, shapes_[i], weights_[i]);
}

void BlendShapeRenderer::add_shape(std::vector<Vertex>& vertices, const BlendShape& shape,
                                   float weight) const {
    // The search leaves out the last frame, so `next` is a real frame even for a weight beyond
    // them all.
    const auto next =
        std::ranges::lower_bound(shape.begin(), shape.end() - 1, weight, {}, &BlendFrame::weight);
    const bool is_first = next == shape.begin();
    const std::vector<Vertex>& before = is_first ? rest_ : std::prev(next)->vertices;
    const float weight_before = is_first ? 0 : std::prev(next)->weight;
    // With frames at 20 and 100, weight 40 gives (40 - 20) / 80 = 0.25. Past the last frame the
    // share exceeds 1, and below 0 it is negative, so the change runs on in a straight line.
    const float share = (weight - weight_before) / (next->weight - weight_before);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // First the whole way from rest to the earlier frame, then a share of the way to the next.
        // Both are added to what other shapes have already changed.
        add_change(vertices[i], rest_[i], before[i], 1);
        add_change(vertices[i], before[i], next->vertices[i], share);
    }
}

}  // namespace engine
