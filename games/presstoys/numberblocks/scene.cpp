/*
 * Builds a tall box holding a pyramid of fifteen numbered blocks that can be dragged about.
 * box_size sets the proportions that the camera, frame, mural, walls and block positions share.
 * Physics takes place in the plane z = 0, while the meshes are pushed back behind the labels.
 * add_blocks fills the NpManager that later deals the numbers, and the blocks sit on a layer of
 * their own, which the dragger picks from.
 */
#include "games/presstoys/numberblocks/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/numberblocks/blocks.hpp"
#include "games/presstoys/numberblocks/multi_drag.hpp"
#include "games/presstoys/numberblocks/sounds.hpp"

namespace games::numberblocks {
namespace {

constexpr int block_layer = 8, pyramid_base = 5;
// The side is used for both mesh and collider; the depth is only seen, as the physics is flat.
constexpr float block_side = 1.6f, block_depth = 1.4f;
/// Everything that is seen lies behind the labels.
constexpr float face_depth = BlockScript::label_depth + 0.04f;
constexpr float box_width = 8.7f, wall = 0.5f, box_depth = 2;
/// The sky painted inside the box is this tall for each unit of its width; a shorter box shows its foot.
constexpr float mural_shape = 700.0f / 300.0f;

/// The box is as tall as the screen allows.
Vec2 box_size() {
    // The view is 1.6 wider than the box, 10.3 in all. Where the space under the bar is twice as
    // tall as it is wide, the box gets 10.3 * 2 - 2 = 18.6; the limit of 21 takes over once that
    // ratio passes about 2.23.
    const float shape = (screen().height() - kit::hub_bar_height) / screen().width();
    return {box_width, std::min((box_width + 1.6f) * shape - 2, 21.0f)};
}

MeshData block_mesh() {
    // Moved back so that the front face is at z = 0.24, just behind the labels at 0.2, though the
    // block's origin stays in the physics plane.
    return solids::rounded_box({block_side, block_side, block_depth}, 0.2f, 6)
        .map_box(4.5f)
        .move({0, 0, face_depth + block_depth / 2});
}

/// A round plaque, so that the upright number sits well however the block has turned.
MeshData plaque_mesh() {
    return solids::cylinder(0.58f, 0.06f, 0.03f)
        .append(solids::torus(0.6f, 0.05f, 32, 8))
        .turn(Vec3{90, 0, 0})
        .move({0, 0, face_depth + 0.01f});
}

void add_blocks(Object& root, NpManager& numbers) {
    const MeshPtr body = make_mesh(block_mesh()), plaque = make_mesh(plaque_mesh());
    // Lacquered wood: the grain shows through a glossy coat of paint.
    const MaterialPtr stained_wood =
        make_material({.roughness = 0.15f, .softness = 0.35f, .texture = textures::wood()});
    const MaterialPtr ivory = make_material({.colour = rgb(0xFFF6E4),
                                             .roughness = 0.5f,
                                             .softness = 0.6f,
                                             .emission = rgb(0x4A443C),
                                             .casts_shadow = false});
    const Sound knock = knock_sound(), slide = slide_sound();

    for (int row = 0; row < pyramid_base; ++row) {
        for (int column = 0; column < pyramid_base - row; ++column) {
            // Numbers and labels are added in pairs, so the two lists keep the same length, as the
            // dealing needs. Block names keep this number whatever the label later shows.
            const int number = static_cast<int>(numbers.numeri.size()) + 1;
            // A step of one column is two half-blocks and a step of one row shifts by one, so
            // every block rests over the gap between two below. Row 0 runs from x = -3.36 to 3.36,
            // and row 4 has its one block at x = 0. The collider is slightly smaller than the
            // spacing, so the blocks start apart and settle.
            const Vec2 place = Vec2{2 * column + row - (pyramid_base - 1), 2 * row + 1} *
                               Vec2{block_side + 0.08f, block_side + 0.02f} / 2.0f;
            // A block's index differs by 1 from its neighbours in the row and by 1 or 2 from the
            // two it rests on, so touching blocks differ in colour when the palette has three or
            // more.
            const Colour colour = palette::rainbow[(column + 2 * row) % std::size(palette::rainbow)];
            Object& block =
                root.add_child(fmt::format("Block{}", number), {place.x, place.y - box_size().y / 2, 0});
            block.layer = block_layer;
            block.add<MeshRenderer>(body, stained_wood, colour.lighter(0.08f));
            block.add<MeshRenderer>(plaque, ivory);
            block.add<Collider2D>(
                {.shape = shape::Polygon{rounded_outline(Vec2{block_side - 0.02f}, 0.1f, 1)},
                 .friction = 0.5f,
                 .bounce = 0.12f});

            auto& script = block.add<BlockScript>();
            script.rigid =
                block.add<Body2D>({.mass = 2, .gravity_scale = 3.2f, .drag = 0.1f, .angular_drag = 0.3f});
            // A child of the root and not of the block, so that it does not turn with the block;
            // BlockScript moves it instead.
            script.trans = root.add_child("Label");
            script.BlockHit = knock;
            script.BlockSlide = slide;
            // Empty until NpManager deals the numbers.
            numbers.cubettiText.emplace_back(
                script.trans->add<Text>("", TextStyle{.size = 0.76f, .colour = colour.deeper(0.55f)}));
            numbers.numeri.push_back(number);
        }
    }
}

/// A varnished frame with a rounded rail, a painted lip where it meets the sky, and a coloured peg at each
/// corner.
void add_frame(Object& root, Vec2 size) {
    // The hole is the box itself and the outline is `wall` larger on every side, so the rail lies
    // wholly outside the space the blocks move in.
    MeshData frame = solids::extrude(
        rounded_outline(size + 2 * wall, 0.75f),
        {.depth = box_depth, .bevel = 0.2f, .bevel_steps = 5, .holes = {rounded_outline(size, 0.22f)}});
    frame.map_box(7).occlude([](const Vertex& vertex) { return blend(1.0f, 0.78f, vertex.position.z); });
    add_model(
        root, "Frame", std::move(frame),
        make_material(
            {.colour = rgb(0xFFCF96), .roughness = 0.22f, .softness = 0.2f, .texture = textures::wood()}),
        {0, 0, box_depth / 2});

    constexpr float lip = 0.18f;
    // The lip straddles the inner edge of the rail: 0.09 of it lies under the wood and 0.09 shows
    // inside the opening.
    add_model(
        root, "Lip",
        solids::extrude(
            rounded_outline(size + lip, 0.26f),
            {.depth = 0.3f, .bevel = 0.05f, .bevel_steps = 2, .holes = {rounded_outline(size - lip, 0.2f)}}),
        materials::gloss(palette::coral.lighter(0.15f)), {0, 0, box_depth - 0.25f});

    // The profile is turned about its axis standing up, then tipped over so that the peg's top
    // points at the viewer.
    const MeshPtr peg = make_mesh(
        solids::lathe(smooth_path<Vec2>({{0.3f, 0}, {0.3f, 0.08f}, {0.22f, 0.2f}, {0, 0.24f}}, 3), 24)
            .turn(Vec3{-90, 0, 0}));
    const MaterialPtr paint = materials::gloss();
    // On the middle of the rail where it rounds the corner.
    const Vec2 corner = size / 2.0f + 0.1f;
    // `i` walks through the colours in step with the corners, so the order of both lists matters.
    for (int i = 0; const Vec2 sign : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        root.add_child("Peg", Vec3(sign * corner, 0.02f))
            .add<MeshRenderer>(peg, paint,
                               std::array{palette::sky, palette::sun, palette::mint, palette::violet}[i++]);
    }
}

/// The sky painted on the back of the box, from its foot up as far as the box reaches.
void add_mural(Object& root, Vec2 size) {
    // Larger than the opening by 0.25 on each side, so that its edges are hidden behind the rail.
    const Vec2 panel = size + wall;
    // The panel is divided into a grid because the shading is worked out per vertex; with corners
    // alone there would be no soft dark border. It goes from 0.86 behind the rail to full
    // brightness 1.2 inside the edge.
    MeshData back = solids::wall(panel, {20, 30}).occlude([&](const Vertex& vertex) {
        const Vec2 from_edge = size / 2.0f - glm::abs(Vec2(vertex.position));
        return blend(0.86f, 1.0f, smooth_step(-0.2f, 1.2f, std::min(from_edge.x, from_edge.y)));
    });
    // One scale serves both axes, so the picture is cropped and not squashed. For a box 18.6 tall
    // the panel is 9.2 by 19.1 and the whole picture would be 21.5 tall, so the top edge falls at
    // v = 0.89. At the height limit of 21 it comes to about 1.
    for (Vertex& vertex : back.vertices)
        vertex.uv = {vertex.position.x / panel.x + 0.5f,
                     (vertex.position.y + panel.y / 2) / (panel.x * mural_shape)};
    add_model(root, "Back", std::move(back), materials::matte({}, load_texture("numberblocks/mural")),
              {0, 0, box_depth - 0.1f});
}

void add_box(Object& root) {
    constexpr float solid_thickness = 10;
    const Vec2 size = box_size();
    add_backdrop(root, load_sprite("numberblocks/nursery"));
    add_frame(root, size);
    add_mural(root, size);

    // The inner face of each wall lies on the edge of the box: the right one is centred at 4.35 +
    // 5 and is 10 thick. Along its length a wall runs 10 past the box at both ends, which closes
    // the corners.
    for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        root.add_child("Wall", Vec3(side * (size + solid_thickness) / 2.0f, 0))
            .add<Collider2D>({.shape = shape::Rectangle{glm::mix(size + 2 * solid_thickness,
                                                                 Vec2{solid_thickness}, glm::abs(side))},
                              .friction = 0.5f});
    }
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.pitch = 7,
                      .distance = 36,
                      .keeps_in_view = box_size() + 1.6f,
                      .backdrop_top = rgb(0xFFE9C9),
                      .backdrop_bottom = rgb(0xFFD3D0)});
    add_light(
        root,
        {.towards = {-0.42f, 0.55f, -0.72f}, .up = {0, 0.3f, -1}, .reach = 12, .shadow_softness = 0.04f});
    add_box(root);

    auto& sounds = root.add<SoundManager>();
    // In the order of the channels in SoundManager::Play: knocks first, then slides.
    sounds.Soundsources = {root.add<AudioSource>(), root.add<AudioSource>()};
    add_blocks(root, root.add<NpManager>());

    auto& drag = root.add<MultiDragRigidbody2D>();
    // The same layer number the blocks are given, so a touch does not pick the walls.
    drag.layerMask = block_layer;
    drag.frequency = 2.6f;
    drag.angularDrag = 2;
    // Played through audio() and not SoundManager, so picking up a block leaves both channels
    // alone. Whatever is put on the block layer needs a BlockScript for this.
    drag.grabbed.subscribe(
        [](Object& block) { audio().play(block.get<BlockScript>().BlockHit, 0.35f, 1.6f); });
    add_hint(add_hud(root), {.at = {0.5f, 0.42f}, .to = Vec2{0.72f, 0.68f}});
}

}  // namespace games::numberblocks
