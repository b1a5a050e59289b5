/*
 * Samples a distance function on a grid and follows the line where it changes sign. Links between
 * cell edges go into a map, which is then emptied loop by loop. Just the loop with the most points
 * is returned, so holes and smaller pieces are dropped.
 */
#include <map>

#include "engine/geometry/outline.hpp"

namespace engine {

// Marching squares: each cell links the edge where the line comes in to the edge where it leaves.
Outline trace_outline(const Rect& area, float cell, const std::function<float(Vec2)>& distance) {
    // Leaves a margin round the area: a width of 1 with cells of 0.25 gives 8 nodes, from -0.25 to
    // 1.5.
    const IVec2 count = IVec2(area.size() / cell) + 4;
    const auto place = [&](int node) {
        return area.min + Vec2{node % count.x - 1, node / count.x - 1} * cell;
    };
    std::vector<float> samples;
    for (int node = 0; node < count.x * count.y; ++node) samples.push_back(distance(place(node)));
    const auto sample = [&](int node) { return samples[static_cast<std::size_t>(node)]; };

    using Edge = std::pair<int, int>;  // the node inside, the node outside
    std::map<Edge, Edge> next_edge;
    for (int node = 0; node + count.x + 1 < count.x * count.y; ++node) {
        if (node % count.x == count.x - 1) continue;
        const int corners[] = {node, node + 1, node + count.x + 1, node + count.x};
        const auto is_inside = [&](int i) { return sample(corners[i % 4]) < 0; };
        for (int i = 0; i < 4; ++i) {
            if (!is_inside(i) || is_inside(i + 1)) continue;
            // With only corner 0 inside, the link goes from edge (0, 1) to edge (0, 3). Two
            // opposite inside corners give two links, which keep them joined.
            int back_in = i + 2;
            while (!is_inside(back_in)) ++back_in;
            next_edge[{corners[i], corners[(i + 1) % 4]}] = {corners[back_in % 4],
                                                             corners[(back_in - 1) % 4]};
        }
    }

    Outline longest;
    while (!next_edge.empty()) {
        Outline loop;
        // Taking each link out ends the walk when it gets back to its start.
        for (auto link = next_edge.extract(next_edge.begin()); link;
             link = next_edge.extract(link.mapped())) {
            const auto [inside, outside] = link.key();
            loop.push_back(
                blend(place(inside), place(outside), fraction_between(sample(inside), sample(outside), 0)));
        }
        if (loop.size() > longest.size()) longest = std::move(loop);
    }
    return resample(longest, cell);
}

}  // namespace engine
