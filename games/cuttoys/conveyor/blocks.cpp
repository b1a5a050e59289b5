/*
 * Builds the six kinds of block and makes their slices curl. A block is a section extruded along
 * z, then laid along x with its picture mapped across the section, and it gets a material whose
 * vertex code does the curling. That curl depends on three material values: the knife's x and y in
 * the slice's own space, and a radius. A new slice needs `prepare_to_curl` for enough edges to
 * bend, and `fit_collider_to_curl` reads the same values back to bend the collider alike, so it
 * belongs after the knife's last move.
 */
#include "games/cuttoys/conveyor/blocks.hpp"

#include "engine/physics/sliceable.hpp"
#include "games/cuttoys/conveyor/game_manager_cut.hpp"

namespace games::conveyor {
namespace {

/// The width and height of the section that a picture shows.
constexpr float picture_side = 1.1f;
/// What is left after the last slice.
constexpr float heel_length = 0.24f;
// The height between the edges added for curling. At the smallest curl radius, 0.38, one band
// bends by about 0.2 radians, or 11 degrees.
constexpr float curl_band = 0.075f;
/// Far above any block, so that nothing curls before the knife has been there.
constexpr float uncut_height = 100;
// Slices are as thick as one feed step, so lengths and toppings here follow the conveyor.
constexpr float pitch = GameManagercut::feed_step;

// What the knife has passed rolls away from it. `curled` below is the same bend.
constexpr std::string_view curl_code = R"(
uniform float _PointX;
uniform float _PointY;
uniform float u_curl_radius;
void displace(inout vec3 position, inout vec3 normal) {
    float angle = max(position.y - _PointY, 0.0) / u_curl_radius;
    mat2 roll = mat2(cos(angle), -sin(angle), sin(angle), cos(angle));
    vec2 pole = vec2(_PointX + u_curl_radius, min(position.y, _PointY));
    position.xy = pole + roll * vec2(position.x - pole.x, 0.0);
    normal.xy = roll * normal.xy;
})";

// Height above the knife becomes arc length around a pole one radius to the right. With a radius
// of 0.4, a point at the knife's x and 0.4 above it turns by 1 radian and lands 0.18 to the right
// and 0.34 up. Points below the knife stay put. Change this and the shader code together, or
// slices will collide in another shape than they show.
Vec3 curled(Vec3 point, Vec2 knife, float radius) {
    const float angle = std::max(point.y - knife.y, 0.0f) / radius;
    const Vec2 pole{knife.x + radius, std::min(point.y, knife.y)};
    return {pole + Vec2{std::cos(angle), -std::sin(angle)} * (point.x - pole.x), point.z};
}

MeshData loaf(const Outline& section, float length, std::vector<Outline> holes = {}) {
    return solids::extrude(section,
                           {.depth = length, .bevel = 0.03f, .bevel_steps = 2, .holes = std::move(holes)});
}

Outline slab(Vec2 size, float radius) {
    return transformed(rounded_outline(size, radius, 6), {1, 1}, {0, size.y / 2});
}

Outline disc(Vec2 centre, float radius, int points = 40) {
    return transformed(circle_outline(radius, points), {1, 1}, centre);
}

/// Repeats a decoration along the block, one to each slice.
MeshData topped(MeshData block, float length, const MeshData& topping) {
    // Counts from the front, in the middle of each slice. A block of 7 slices is 1.54 long and
    // gets 8 toppings: one to a slice, and one on the heel.
    for (float z = length / 2 - pitch / 2; z > pitch / 2 - length / 2; z -= pitch)
        block.append(MeshData(topping).move({0, 0, z}));
    return block;
}

MeshData jelly(float length) {
    return loaf(slab({0.96f, 0.9f}, 0.17f), length);
}

MeshData swiss_roll(float length) {
    // Half as deep as 0.088 along z, under half a pitch (0.093), so the cream stays within its own
    // slice.
    const MeshData cream = solids::sphere(0.1f, 12).scale({1.3f, 0.9f, 0.88f}).move({0, 0.86f, 0});
    return topped(loaf(transformed(disc({0, 0.43f}, 0.43f), {1.14f, 1}), length), length, cream);
}

MeshData melon(float length) {
    return loaf(disc({0, 0.47f}, 0.47f, 60), length);
}

MeshData cheese(float length) {
    // The holes run the whole length, so every slice has them in the same places, as one picture
    // for all sections requires.
    const Outline section = round_corners({{-0.5f, 0}, {0.5f, 0}, {0.5f, 0.95f}, {-0.5f, 0.72f}}, 0.13f);
    return loaf(
        section, length,
        {disc({-0.22f, 0.47f}, 0.1f, 18), disc({0.2f, 0.6f}, 0.12f, 18), disc({0.07f, 0.22f}, 0.075f, 14),
         disc({-0.29f, 0.18f}, 0.04f, 12), disc({0.34f, 0.28f}, 0.035f, 12)});
}

MeshData layer_cake(float length) {
    MeshData row = solids::sphere(0.082f, 12).move({0, 0.86f, 0});
    for (const float x : {-0.3f, 0.3f})
        row.append(solids::sphere(0.085f, 10).scale({1.2f, 0.8f, 1}).move({x, 0.82f, 0}));
    return topped(loaf(slab({0.98f, 0.8f}, 0.08f), length), length, row);
}

MeshData star_candy(float length) {
    const Outline star = round_corners(star_outline(5, 0.58f, 0.33f), 0.13f);
    // Lifted by its lowest point, so that the star stands on y = 0.
    return loaf(transformed(star, {1, 1}, {0, -area_of(star).min.y}), length);
}

// Leaves x out, so a cut anywhere along the block shows the same picture. The section's own x has
// become -z by now: 0.5 there is z = -0.5, giving u = 0.95.
void map_section(Vertex& vertex) {
    vertex.uv = {0.5f - vertex.position.z / picture_side, vertex.position.y / picture_side};
}

/// Along x, with its front at 0.
MeshData block_mesh(const BlockKind& kind, float length) {
    // The front moves to z = 0 before the turn takes z to x, so the block reaches back from x = 0
    // to `-length`.
    MeshData mesh = kind.shape(length).move({0, 0, -length / 2}).turn(Vec3{0, 90, 0});
    std::ranges::for_each(mesh.vertices, map_section);
    return mesh;
}

TexturePtr section_of(const BlockKind& kind) {
    return load_texture(fmt::format("conveyor/{}", kind.name));
}

}  // namespace

// The order matters: the tests expect kind 0 to be jelly and kind 4 cake. The list lasts as long
// as the program, so references to a kind stay valid.
const std::vector<BlockKind>& block_kinds() {
    static const std::vector<BlockKind> kinds{
        {"jelly", 7, jelly, 0.16f, 0.4f, 0, rgb(0xFFB4D2)},
        {"roll", 8, swiss_roll, 0.5f, 0.46f, 0.35f, rgb(0xFFE3AC)},
        {"melon", 7, melon, 0.22f, 0.6f, 0.7f, rgb(0xFF6478)},
        {"cheese", 8, cheese, 0.38f, 0.38f, 0.15f, rgb(0xFFD85A)},
        {"cake", 7, layer_cake, 0.34f, 0.55f, 0.5f, rgb(0x9A5A38)},
        {"star", 9, star_candy, 0.14f, 0.42f, 1, rgb(0xC9A6FF)},
    };
    return kinds;
}

Object& add_block(Object& parent, const BlockKind& kind, float front) {
    // Made anew for each block, since the knife's position is written into it.
    const MaterialPtr material = make_material({.roughness = kind.roughness,
                                                .softness = 0.9f,
                                                .texture = section_of(kind),
                                                .vertex_code = curl_code});
    material->set("_PointX", 0);
    material->set("_PointY", uncut_height);
    material->set("u_curl_radius", kind.curl_radius);

    const MeshData mesh = block_mesh(kind, static_cast<float>(kind.slices) * pitch + heel_length);
    Object& block = add_model(parent, "Rest", mesh, material, {front, 0, 0});
    // Kinematic, so that it hangs on the conveyor until the game lets a piece fall.
    block.add<Body>({.mass = 8, .is_kinematic = true, .angular_drag = 1.5f});
    block.add<Collider>({.shape = shape::Hull::of(mesh), .friction = 0.4f, .bounce = 0.15f});
    // The same mapping as on the block itself, for the faces that a cut opens.
    block.add<Sliceable>(map_section);
    return block;
}

Sprite block_picture(const BlockKind& kind) {
    return portrait(
        [&kind] {
            // Three slices' length is enough for a picture. The section is mapped inside
            // `block_mesh`, before this turn, which would otherwise upset it.
            return block_mesh(kind, 3 * pitch).turn(Vec3{0, 66, 0});
        },
        {.turn = {-18, 0, 0}, .texture = section_of(kind)});
}

// The vertex code can bend a slice only at its vertices, and a plain extrusion has none between
// top and bottom on a straight side. A top at 0.8 gets ten edges, from 0.075 to 0.75.
void prepare_to_curl(Object& slice) {
    MeshData& mesh = slice.get<MeshRenderer>().mesh->edit();
    const float top = mesh.bounds().max.y;
    for (float y = curl_band; y < top; y += curl_band) mesh = scored(mesh, {axis::up, {0, y, 0}});
}

// The mesh itself stays flat, as the curl exists only in drawing, so the hull's points are bent
// here. All three values must be set on the material, as `add_block` does.
void fit_collider_to_curl(Object& slice) {
    const auto& look = slice.get<MeshRenderer>();
    const auto& properties = look.material->properties;
    const Vec2 knife{properties.at("_PointX").x, properties.at("_PointY").x};
    const float radius = properties.at("u_curl_radius").x;
    shape::Hull hull = shape::Hull::of(look.mesh->data());
    for (Vec3& point : hull.points) point = curled(point, knife, radius);
    slice.get<Collider>().set_shape(std::move(hull));
}

}  // namespace games::conveyor
