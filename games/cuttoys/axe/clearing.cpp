/*
 * Models the forest floor and what stands on it out of simple solids. Each plant function builds
 * one mesh round its own origin, with its colours in the vertices; add_clearing() places copies
 * and merges them into a single model with one material. The woodpile stays a model of its own
 * because it takes the timber material from the caller. Within the plant functions the order of
 * painting, moving and appending matters, as each step acts on the whole mesh built so far.
 */
#include "games/cuttoys/axe/clearing.hpp"

#include "games/common/scatter.hpp"
#include "games/cuttoys/axe/timber.hpp"

namespace games::axe {
namespace {

/// The part of the ground that `art/ground.svg` covers; plain grass runs on beyond it.
constexpr Vec2 pictured_ground{12, 18};

MeshData fir() {
    MeshData tree = solids::lathe({{0.22f, 0}, {0.16f, 0.7f}}, 10).paint(rgb(0xA8683C));
    // Three tiers of one shape, scaled by 1, 0.78 and 0.56 and set at heights 0.45, 1.05 and 1.65,
    // so each sits over the tip of the one below.
    for (int i = 0; i < 3; ++i) {
        const auto tier = static_cast<float>(i);
        tree.append(solids::lathe({{0, 0.05f},
                                   {0.85f, 0},
                                   {0.97f, 0.05f},
                                   {0.98f, 0.16f},
                                   {0.5f, 0.7f},
                                   {0.09f, 1.22f},
                                   {0, 1.26f}},
                                  20)
                        .paint([](const Vertex& vertex) {
                            // Painted before scaling and moving, so the colours run from hem to
                            // tip afresh on each tier.
                            return blend(rgb(0x4CCB78), rgb(0x1E9660), vertex.position.y * 1.2f);
                        })
                        .scale(1 - 0.22f * tier)
                        .move({0, 0.45f + 0.6f * tier, 0}));
    }
    return tree;
}

MeshData bush() {
    MeshData leaves;
    // The first three numbers are a ball's centre, the fourth its radius.
    for (const Vec4 ball :
         {Vec4{0, 0.3f, 0, 0.46f}, Vec4{0.45f, 0.18f, 0.1f, 0.34f}, Vec4{-0.42f, 0.16f, -0.1f, 0.32f}})
        leaves.append(solids::sphere(ball.w, 16).move(Vec3(ball)));
    // Comes before the berries are appended, which would otherwise turn green.
    leaves.paint(
        [](const Vertex& vertex) { return blend(rgb(0x36AE58), rgb(0x7CDC5C), vertex.position.y * 1.4f); });
    for (int i = 0; i < 7; ++i) {
        const auto turn = static_cast<float>(i);
        // Puts a berry on top of a ball of radius 0.46, tilts it by 18 to 60 degrees and then
        // lifts it to the height of the bush's largest ball, so it sits half sunk in the leaves.
        // Turning by 137 degrees, close to the golden angle, keeps the berries from lining up.
        leaves.append(solids::sphere(0.055f, 8)
                          .move({0, 0.46f, 0})
                          .turn(Vec3{18 + 7 * turn, 137 * turn, 0})
                          .move({0, 0.3f, 0})
                          .paint(palette::coral));
    }
    return leaves;
}

MeshData toadstool() {
    constexpr float cap = 0.26f;
    MeshData head = solids::sphere(cap, 16).paint(rgb(0xFF4A50));
    for (int i = 0; i < 8; ++i) {
        const auto turn = static_cast<float>(i);
        // Each spot is flattened first, then moved out to the cap's surface and turned with it, so
        // that it lies flat there.
        head.append(solids::sphere(0.05f, 8)
                        .scale({1, 0.35f, 1})
                        .move({0, cap, 0})
                        .turn(Vec3{14 + 8 * turn, 137 * turn, 0}));
    }
    // Squashes cap and spots together; the stem is appended afterwards and keeps its shape.
    return head.scale({1, 0.62f, 1})
        .move({0, 0.32f, 0})
        .append(solids::capsule(0.09f, 0.5f, 10).move({0, 0.1f, 0}).paint(rgb(0xFFF2DC)));
}

MeshData tuft() {
    MeshData blades;
    // Five blades 72 degrees apart make a full circle. Each reaches from 0.05 below its base to
    // 0.35 above before it leans, so no gap shows at the ground.
    for (int i = 0; i < 5; ++i)
        blades.append(
            solids::sphere(1, 6).scale({0.04f, 0.2f, 0.025f}).move({0, 0.15f, 0}).turn(Vec3{26, 72 * i, 0}));
    return blades.paint(rgb(0x62CC4C));
}

MeshData woodpile() {
    // Centres the log on its middle before laying it along z, so the pile is even about its
    // origin.
    const MeshData lying =
        log_mesh(20).move({0, -log_height / 2, 0}).turn(Vec3{-90, 0, 0}).scale({0.6f, 0.6f, 0.9f});
    // The logs are scaled to 0.6 across, so 1.2 radii is exactly one scaled diameter and
    // neighbours touch.
    constexpr float pitch = log_radius * 1.2f;
    MeshData pile;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            // Rows of 4, 3 and 2 logs, each starting half a log further in: x begins at -1.5, -1
            // and -0.5. A row rises by 0.86, about half the root of 3, so that round logs rest in
            // the gaps; the added 0.5 lifts the lowest row by its radius.
            const Vec2 place =
                Vec2{i, row} * Vec2{1, 0.86f} + Vec2{0.5f * static_cast<float>(row) - 1.5f, 0.5f};
            // Moves a copy, as the same log is used again. The hash gives each one a small offset
            // in depth that is the same on every run.
            pile.append(MeshData(lying).move({place * pitch, 0.12f * hash01(i, row)}));
        }
    }
    return pile.occlude_base(0.3f);
}

}  // namespace

void add_clearing(Object& root, float ground_height, const MaterialPtr& timber) {
    MeshData ground = solids::ground({60, 60});
    // Maps the pictured part to 0 to 1: x from -6 to 6 and z from -9 to 9. The rest of the ground
    // falls outside that range.
    for (Vertex& vertex : ground.vertices)
        vertex.uv = Vec2{vertex.position.x, vertex.position.z} / pictured_ground + 0.5f;
    Object& clearing = add_model(root, "Clearing", std::move(ground),
                                 materials::matte({}, load_texture("axe/ground")), {0, ground_height, 0});
    // Two units thick and centred one unit down, so that its top is level with the ground.
    clearing.add<Collider>({.shape = shape::Box{{60, 2, 60}}, .centre = {0, -1, 0}, .friction = 0.8f});

    MeshData plants = scattered(fir(), {{-3, 5.6f, 1.25f},
                                        {-1.2f, 7.6f, 1.3f},
                                        {1.1f, 8.2f, 1.2f},
                                        {3.2f, 6.6f, 1.4f},
                                        {-4.7f, 2.8f, 1.2f},
                                        {4.9f, 3.4f, 1.1f},
                                        {-3.6f, 9.8f, 1.4f},
                                        {3.2f, 10.6f, 1.3f},
                                        {-0.2f, 11.4f, 1.4f},
                                        {-2.4f, 14, 1.6f},
                                        {2.1f, 14.6f, 1.6f}});
    plants.append(scattered(bush(), {{-1.3f, 5.4f, 1},
                                     {3.2f, 4.3f, 0.9f},
                                     {-2.5f, -5.3f, 1.1f},
                                     {2.5f, -5.8f, 1.2f},
                                     {-4, -1.6f, 1},
                                     {4, -1, 1}}));
    plants.append(scattered(toadstool(), {{-2.55f, 0.2f, 1.1f},
                                          {-2.3f, -0.25f, 0.7f},
                                          {1.5f, -4.5f, 1.3f},
                                          {1.05f, -4.75f, 0.8f},
                                          {-2.3f, 4.3f, 1}}));
    plants.append(scattered(tuft(), {{2.6f, 0.1f, 1.2f},
                                     {2.75f, -0.4f, 0.8f},
                                     {-1.2f, -4.4f, 1.2f},
                                     {-0.3f, -5.4f, 1},
                                     {-2.8f, -3.7f, 1},
                                     {2.7f, -3.9f, 1},
                                     {-0.3f, 4.7f, 1},
                                     {0.6f, -6.4f, 1.2f},
                                     {-1.4f, -6.8f, 1}}));
    add_model(clearing, "Plants", std::move(plants), materials::silicone());
    add_model(clearing, "Woodpile", woodpile(), timber, {1.2f, 0, 5.2f}).set_local_euler({0, 14, 0});
}

}  // namespace games::axe
