#include "engine/render/draw_queue.hpp"

namespace engine {
namespace {

/// How many batches back an item may look for one that it can join.
constexpr int join_distance = 48;

bool draws_same_meshes(const MeshBatch& a, const MeshBatch& b) {
    return a.mesh == b.mesh && a.material == b.material && a.mirrored == b.mirrored;
}

/// Matte floors and walls are large and mostly hidden, so they go last and lose the depth test.
bool is_scenery(const MeshBatch& batch) {
    return batch.material->shading != Shading::Lit;
}

}  // namespace

Bounds DrawQueue::finish() {
    std::erase_if(items_, [](const Item& item) { return item.vertex_count == 0 && !item.meshes.mesh; });
    std::ranges::stable_sort(items_, [](const Item& a, const Item& b) {
        return std::tie(a.overlaid, a.outer, a.inner) < std::tie(b.overlaid, b.outer, b.inner);
    });
    const auto first_overlaid = std::ranges::find_if(items_, &Item::overlaid);
    list_.vertices.reserve(vertices_.size());
    batch(items_.begin(), first_overlaid, list_.blended);
    batch(first_overlaid, items_.end(), list_.overlay);
    std::ranges::stable_sort(list_.opaque, {}, is_scenery);
    return caster_bounds_;
}

// An item joins an earlier batch of its kind when it overlaps nothing that was drawn in between,
// so a board of mixed sprites takes one call a texture and still looks as its order says.
void DrawQueue::batch(std::vector<Item>::iterator first, std::vector<Item>::iterator end,
                      std::vector<BlendedBatch>& out) {
    std::vector<std::vector<const Item*>> groups;
    for (auto item = first; item != end; ++item) {
        const auto is_alike = [&](const Item* other) {
            return other->brush.texture == item->brush.texture &&
                   other->brush.stencil == item->brush.stencil &&
                   draws_same_meshes(other->meshes, item->meshes);
        };
        const auto overlaps = [&](const Item* other) { return other->area.overlaps(item->area); };

        auto home = groups.rbegin();
        for (int looked = 0; home != groups.rend() && !is_alike(home->front()); ++looked) {
            home = looked == join_distance || std::ranges::any_of(*home, overlaps) ? groups.rend() : home + 1;
        }
        (home == groups.rend() ? groups.emplace_back() : *home).push_back(&*item);
    }

    for (const auto& group : groups) {
        const Item& lead = *group.front();
        BlendedBatch batch{lead.brush.texture, lead.brush.stencil, static_cast<int>(list_.vertices.size())};
        batch.meshes = {lead.meshes.mesh, lead.meshes.material, lead.meshes.mirrored};
        for (const Item* item : group) {
            const FlatVertex* vertices = vertices_.data() + item->first_vertex;
            list_.vertices.insert(list_.vertices.end(), vertices, vertices + item->vertex_count);
            if (item->meshes.mesh) batch.meshes.instances.push_back(item->meshes.instances.front());
        }
        batch.vertex_count = static_cast<int>(list_.vertices.size()) - batch.first_vertex;
        out.push_back(std::move(batch));
    }
}

}  // namespace engine
