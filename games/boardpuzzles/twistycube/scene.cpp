/*
 * Builds the whole scene: camera, light, desk, cube, controller and screens. The cube is put
 * together from 26 pieces around an empty middle, each with a plastic body and one sticker for
 * every outer face. The pieces share the meshes and materials held in Parts. Each piece records
 * which of its own axes face the yellow, red and green sides, and is filed in the cube's list of
 * centres, edges or corners. The controller is given the cube before the screens are given the
 * controller.
 */
#include "games/boardpuzzles/twistycube/scene.hpp"

#include "games/boardpuzzles/twistycube/desk.hpp"
#include "games/boardpuzzles/twistycube/main_controller.hpp"
#include "games/boardpuzzles/twistycube/rotate_by_finger.hpp"
#include "games/boardpuzzles/twistycube/screens.hpp"
#include "games/boardpuzzles/twistycube/sounds.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::twistycube {
namespace {

// Pieces stand one unit apart, so a side of 0.97 leaves a gap of 0.03 between neighbours.
constexpr float body_side = 0.97f, body_radius = 0.16f;
// The tile is smaller than the body, so that the dark plastic frames each sticker.
constexpr float tile_side = 0.8f, tile_radius = 0.15f, tile_depth = 0.05f;
/// A sticker's centre lies on its piece's outer face.
constexpr float face_offset = 0.5f;
const Vec3 cube_centre{0, 0.15f, 0};

// One side of the solved cube. The array below must keep the order of PelmoColor's values: the
// sticker materials are made by position in it but picked by colour value.
struct Face {
    Vec3 out;
    PelmoColor colour;
    Colour paint;
};

/// Yellow up, red towards the camera, green to the right, each opposite its partner.
const std::array faces{
    Face{axis::up, PelmoColor::Yellow, palette::sun},
    Face{-axis::up, PelmoColor::White, rgb(0xF7F5FF)},
    Face{-axis::forward, PelmoColor::Red, palette::coral},
    Face{axis::forward, PelmoColor::Orange, palette::orange},
    Face{axis::right, PelmoColor::Green, palette::mint},
    Face{-axis::right, PelmoColor::Blue, palette::sky},
};

// The meshes and materials that the pieces have in common, made once for the whole cube.
struct Parts {
    // The tiles hide all but the body's edges, so two steps of rounding read as well as more, and the
    // fewer, larger triangles cost the renderer less.
    MeshPtr body = make_mesh(solids::rounded_box(Vec3{body_side}, body_radius, 2));
    MeshPtr tile = make_mesh(solids::extrude(rounded_outline(Vec2{tile_side}, tile_radius),
                                             {.depth = tile_depth, .bevel = 0.022f, .bevel_steps = 3}));
    MaterialPtr plastic = make_material({.colour = rgb(0x33355E), .roughness = 0.2f, .softness = 0.15f});
    std::array<MaterialPtr, 6> stickers;
    MaterialPtr hidden = make_material({.colour = rgb(0x8A8CA8), .roughness = 0.4f});

    Parts() {
        for (std::size_t i = 0; i < faces.size(); ++i)
            stickers[i] = make_material({.colour = faces[i].paint, .roughness = 0.13f, .softness = 0.25f});
    }
};

/// The piece's own axis that its rotation carries onto a direction of the cube.
AxisName axis_towards(Quat rotation, Vec3 direction) {
    // The index found here is used in all_axes, so both must list the directions in the same
    // order.
    const std::array<Vec3, 6> own{axis::right,  axis::up,  axis::forward,
                                  -axis::right, -axis::up, -axis::forward};
    // With quarter turns the dot product is close to -1, 0 or 1, so 0.99 picks the one matching
    // axis and still allows for rounding. For the right-hand centre, whose rotation carries
    // forward onto right, the answer for right is its own forward axis.
    for (std::size_t i = 0; i < own.size(); ++i)
        if (glm::dot(rotation * own[i], direction) > 0.99f) return all_axes[i];
    return AxisName::Z;
}

// The order of the list must match PelmoColor's values, which index it.
Ref<MeshRenderer>& quad_of(PelmoCubeItem& item, PelmoColor colour) {
    Ref<MeshRenderer>* quads[] = {&item.yellowQuad, &item.whiteQuad, &item.redQuad,
                                  &item.orangeQuad, &item.greenQuad, &item.blueQuad};
    return *quads[static_cast<int>(colour)];
}

// Places are -1, 0 or 1 along each axis. The place (1, 1, 0) gives a dot product of 1 with up and
// right and at most 0 with the other faces, so that piece gets a yellow and a green sticker.
PelmoCubeItem& add_piece(Object& cube, const Parts& parts, IVec3 place, std::string name) {
    const Vec3 position(place);
    std::vector<const Face*> outer;
    for (const Face& face : faces)
        if (glm::dot(face.out, position) > 0.5f) outer.push_back(&face);
    // A centre looks out through its face.
    const Quat turn = outer.size() == 1 ? rotation_between(axis::forward, outer.front()->out) : no_rotation;

    Object& piece = cube.add_child(std::move(name), position).set_local_rotation(turn);
    add_model(piece, "Body", parts.body, parts.plastic);
    auto& item = piece.add<PelmoCubeItem>();
    // Recorded in the piece's own axes, so they stay true however the piece is turned later. The
    // other three sides lie opposite these.
    item.yellowFace = axis_towards(turn, axis::up);
    item.redFace = axis_towards(turn, -axis::forward);
    item.greenFace = axis_towards(turn, axis::right);
    for (const Face* face : outer) {
        // The facing is worked out in the cube's space and then brought into the piece's own. For
        // a centre the two rotations cancel, and its sticker sits 0.5 along the piece's own
        // forward axis.
        const Quat facing = glm::inverse(turn) * rotation_between(axis::forward, face->out);
        const auto colour = static_cast<std::size_t>(face->colour);
        Object& sticker = add_model(
            piece, fmt::format("{}", std::array{"Yellow", "White", "Red", "Orange", "Green", "Blue"}[colour]),
            parts.tile, parts.stickers[colour], glm::inverse(turn) * face->out * face_offset);
        sticker.set_local_rotation(facing);
        // The collider is wider than the 0.8 tile, so a finger on the dark edge between two tiles
        // still finds a sticker.
        sticker.add<Collider>({.shape = shape::Box{{1, 1, 0.1f}}});
        // The renderer is stored under its colour, so that it can be reached without searching the
        // piece's children.
        quad_of(item, face->colour) = sticker.get<MeshRenderer>();
        item.colorFace.push_back(face->colour);
    }
    return item;
}

/// Named by where it sits on the solved cube: "LUF" is the left, upper, front corner.
std::string name_of_place(IVec3 place) {
    std::string name;
    for (const auto [coordinate, low, high] :
         {std::tuple{place.x, 'L', 'R'}, {place.y, 'D', 'U'}, {place.z, 'F', 'B'}})
        if (coordinate != 0) name += coordinate < 0 ? low : high;
    return name;
}

PelmoCube& add_cube(Object& root, const Parts& parts) {
    Object& object = root.add_child("Cube", cube_centre).set_local_euler({0, 36, 0});
    auto& cube = object.add<PelmoCube>();
    cube.hideCubeQuadMaterial = parts.hidden;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                // The number of coordinates that are not zero: 1 for a centre, 2 for an edge, 3
                // for a corner. The middle, with 0, has no outer face and gets no piece.
                const int outer_faces = std::abs(x) + std::abs(y) + std::abs(z);
                if (outer_faces == 0) continue;
                PelmoCubeItem& item = add_piece(object, parts, {x, y, z}, name_of_place({x, y, z}));
                const std::array lists{&cube.centerCubeItems, &cube.edgeCubeItems, &cube.cornerCubeItems};
                // The list for one outer face is at index 0, hence the minus one.
                lists[outer_faces - 1]->emplace_back(item);
            }
    auto& orbit = object.add<RotateByFinger>();
    // A drag that starts on a sticker is left for turning layers; only one that starts off the
    // cube turns the whole of it.
    orbit.touchArea = RotateByFinger::TouchArea::OutObject;
    // The sound is made once here and captured, not synthesised again for each drag.
    orbit.dragStarted.subscribe(object, [whoosh = orbit_sound()] { audio().play(whoosh); });
    cube.RotateCube = object.add<AudioSource>({.sound = turn_sound()});
    return cube;
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {0, -0.1f, 0},
                      .pitch = 27,
                      .distance = 28,
                      .keeps_in_view = {6.4f, 6.4f},
                      .top_margin = 420,
                      .bottom_margin = 330,
                      .backdrop_top = rgb(0xD9E4FF),
                      .backdrop_bottom = rgb(0xFFE3EC)});
    add_light(root, {.towards = {-0.45f, 0.85f, -0.35f}, .reach = 10.5f});
    add_desk(root);

    const Parts parts;
    PelmoCube& cube = add_cube(root, parts);
    auto& controller = root.add<MainController>();
    controller.pelmoCube = cube;

    Object& hud = add_hud(root);
    add_screens(hud, controller);
}

}  // namespace games::twistycube
