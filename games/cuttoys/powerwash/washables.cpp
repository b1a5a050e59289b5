/*
 * Builds the washable models and the material that shows dirt on them. Each model is a list of
 * separately coloured solids; for washing, these are cut into small triangles, stripped of what
 * water cannot reach and welded into one mesh, made once and kept. Pictures use the raw solids
 * instead and skip that work. A part's own colour lies in its texture coordinates, which point
 * into a strip of swatches, because the vertex colours are needed for dirt. The shader reads both
 * and lays mud over the swatch where red is high.
 */
#include "games/cuttoys/powerwash/washables.hpp"

#include <unordered_map>

namespace games::powerwash {
namespace {

// The values index swatch_colours and pick cells of the texture strip, so both lists must keep the
// same order.
enum Swatch {
    coral,
    orange,
    sun,
    mint,
    sky,
    violet,
    ink,
    white,
    wood,
    pale_wood,
    glass,
    gold,
    steel,
    pink,
    leaf,
    rubber
};
// Counted from the last enumerator, so a swatch added after rubber has to be named here instead.
constexpr int swatch_count = rubber + 1;

constexpr Colour swatch_colours[swatch_count] = {
    palette::coral, palette::orange, palette::sun,  palette::mint, palette::sky,  palette::violet,
    rgb(0x3A3C62),  rgb(0xFAFAFF),   rgb(0xB57A48), rgb(0xE8B880), rgb(0x9EE0FF), rgb(0xFFC83A),
    rgb(0xC8D0E4),  rgb(0xFFB4C8),   rgb(0x3DB860), rgb(0x4A4C70)};

/// The mesh edge length after subdivision.
constexpr float fineness = 0.11f;

// Gives the whole part one texture coordinate, the middle of its swatch's cell, so that filtering
// does not reach a neighbouring colour. With 16 swatches, gold is number 11 and gets 11.5 / 16 =
// 0.71875.
MeshData coloured(MeshData mesh, Swatch swatch) {
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = {(static_cast<float>(swatch) + 0.5f) / swatch_count, 0.5f};
    return mesh;
}

/// Joins vertices that share a place and a normal, as splitting leaves each triangle its own, and
/// leaves out those that no triangle uses.
MeshData welded(const MeshData& mesh) {
    MeshData joined;
    std::unordered_map<std::uint64_t, std::uint32_t> seen;
    const auto key_of = [](const Vertex& v) {
        // Rounding lets nearly equal vertices match: x values of 0.5 and 0.5001 both become 1000.
        // The normal is part of the key so that the two sides of a hard edge stay separate and
        // keep their own shading.
        const IVec3 at(glm::round(v.position * 2000.0f));
        const IVec3 way(glm::round(v.normal * 20.0f));
        std::uint64_t key = 1469598103934665603ull;
        for (const int part : {at.x, at.y, at.z, way.x, way.y, way.z})
            key = (key ^ static_cast<std::uint32_t>(part)) * 1099511628211ull;
        return key;
    };
    // Goes by the indices and not the vertices, which is how unused vertices drop out. Two
    // triangles sharing an edge come in with six vertices and leave with four, still with six
    // indices.
    for (const std::uint32_t index : mesh.indices) {
        const Vertex& vertex = mesh.vertices[index];
        // The size is read before the push, so a new key gets the slot its vertex is about to
        // take. A known key keeps its earlier slot.
        const auto [place, is_new] =
            seen.try_emplace(key_of(vertex), static_cast<std::uint32_t>(joined.vertices.size()));
        if (is_new) joined.vertices.push_back(vertex);
        joined.indices.push_back(place->second);
    }
    return joined;
}

/// A model's solid parts, apart until they are finished into one mesh.
struct Parts {
    explicit Parts(MeshData first) { list.push_back(std::move(first)); }
    Parts& append(MeshData part) {
        list.push_back(std::move(part));
        return *this;
    }
    // Kept apart because finished tests the triangles of each part against every other part as a
    // solid of its own.
    std::vector<MeshData> list;
};

// Here i is the position of the triangle's first index, not the triangle's number. The direction
// follows from the winding, so any code that reorders corners would turn the face round.
Vec3 facing_of(const MeshData& mesh, std::size_t i) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    return unit(glm::cross(b - a, c - a));
}

/// A part as the planes of its faces, each kept once, for telling what lies inside it.
struct Solid {
    Bounds bounds;
    /// Outward normal, and its distance from the origin.
    std::vector<Vec4> planes;

    explicit Solid(const MeshData& part) : bounds(part.bounds()) {
        std::unordered_map<std::uint64_t, bool> seen;
        for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            const Vec3 normal = facing_of(part, i);
            // A triangle without a direction defines no plane.
            if (normal == Vec3{}) continue;
            // The top of a box at y = 1 gives (0, 1, 0, 1). A point at y = 0.5 then scores 0.5 - 1
            // = -0.5, and negative means behind the face.
            const Vec4 plane(normal, glm::dot(normal, part.vertices[part.indices[i]].position));
            // Rounded to steps of 1/500, so that the triangles of one flat face give one key
            // despite small float differences.
            const glm::ivec4 key(glm::round(plane * 500.0f));
            // The added amounts keep each component from going negative before it is shifted into
            // its own 16 bits. The last one fits for distances from -60 to about 71 units.
            const std::uint64_t hash = (static_cast<std::uint64_t>(key.x + 1000) << 48) ^
                                       (static_cast<std::uint64_t>(key.y + 1000) << 32) ^
                                       (static_cast<std::uint64_t>(key.z + 1000) << 16) ^
                                       static_cast<std::uint64_t>(key.w + 30000);
            if (seen.emplace(hash, true).second) planes.push_back(plane);
        }
    }

    /// Behind every face; for a convex part, that is inside it. The points come in order over the
    /// surface, so the face that last left one out most often leaves out the next, and is asked first.
    bool holds(Vec3 point) {
        // A point must be deeper than this to count as inside. One at 0.995 under a face at 1 is
        // only 0.005 deep and so is not held, which keeps faces that merely touch another part.
        constexpr float margin = 0.01f;
        if (!bounds.contains(point)) return false;
        const auto is_behind = [point](Vec4 plane) {
            return glm::dot(Vec3(plane), point) - plane.w < -margin;
        };
        // A shortcut only: one face with the point in front of it settles the answer, and the full
        // search below would agree.
        if (!planes.empty() && !is_behind(planes[last_outside])) return false;
        // In a part with hollows, being behind every face is stricter than being inside. Some
        // buried triangles may then be kept, but no exposed one is lost.
        const auto outside = std::ranges::find_if_not(planes, is_behind);
        if (outside == planes.end()) return true;
        last_outside = static_cast<std::size_t>(outside - planes.begin());
        return false;
    }

    // An index into planes. It changes with each point that fails the search, which is why holds
    // cannot be const.
    std::size_t last_outside = 0;
};

/// One mesh of what water from above can reach: faces that look straight down, and faces inside other parts,
/// are left out, since no player could ever clean them.
MeshData finished(const Parts& parts) {
    MeshData kept;
    std::vector<Solid> solids;
    // Made from the unsplit parts, as splitting adds triangles but no new planes. The order
    // matters: solids[q] must describe parts.list[q].
    for (const MeshData& part : parts.list) solids.emplace_back(part);
    for (std::size_t p = 0; p < parts.list.size(); ++p) {
        // Split first, so that what of a face is buried goes and what shows stays.
        const MeshData fine = subdivided(parts.list[p], fineness);
        MeshData open;
        // Takes all the vertices so that the old indices stay valid. Those left without a triangle
        // are removed by welded; otherwise Cleaner would count them as dirt that cannot be washed
        // off.
        open.vertices = fine.vertices;
        for (std::size_t i = 0; i + 2 < fine.indices.size(); i += 3) {
            // A limit of -0.85 drops faces within about 32 degrees of straight down, so the
            // underside of a sphere goes but its lower flanks stay.
            bool is_hidden = facing_of(fine, i).y < -0.85f;
            // Only what is wholly inside another part, so that no crack opens where two parts meet.
            for (std::size_t q = 0; q < parts.list.size() && !is_hidden; ++q) {
                // Starts true for any other part, then each corner outside that part turns it
                // false. All three corners must lie in the same part, and a part is never tested
                // against itself.
                is_hidden = q != p;
                for (std::size_t corner = 0; corner < 3 && is_hidden; ++corner)
                    is_hidden = solids[q].holds(fine.vertices[fine.indices[i + corner]].position);
            }
            if (!is_hidden) open.add_triangle(fine.indices[i], fine.indices[i + 1], fine.indices[i + 2]);
        }
        kept.append(open);
    }
    // Welding comes last, once the hidden triangles are gone and all the parts are in one list.
    return welded(kept);
}

Parts duck() {
    // Scaling comes before moving: the half height becomes 0.72, and lifting by 0.72 rests the
    // body on y = 0.
    Parts m(coloured(solids::sphere(1, 40).scale({1.05f, 0.72f, 1.2f}).move({0, 0.72f, -0.1f}), sun));
    m.append(coloured(solids::sphere(0.6f, 32).move({0, 1.72f, 0.5f}), sun));
    m.append(coloured(solids::sphere(0.32f, 20).scale({1.1f, 0.45f, 1}).move({0, 1.62f, 1.05f}), orange));
    for (const float side : {-1.0f, 1.0f})
        m.append(coloured(solids::sphere(0.1f, 12).move({side * 0.3f, 1.88f, 0.98f}), ink));
    m.append(coloured(solids::lathe({{0.3f, 0}, {0, 0.55f}}, 16).turn(Vec3{-60, 0, 0}).move({0, 1.0f, -1.2f}),
                      sun));
    for (const float side : {-1.0f, 1.0f})
        m.append(coloured(
            solids::sphere(0.5f, 20).scale({0.35f, 0.5f, 0.9f}).move({side * 0.95f, 0.85f, -0.15f}), orange));
    return m;
}

Parts car() {
    Parts m(coloured(solids::rounded_box({1.7f, 0.62f, 3.2f}, 0.22f).move({0, 0.72f, 0}), coral));
    m.append(coloured(solids::rounded_box({1.45f, 0.62f, 1.7f}, 0.22f).move({0, 1.3f, -0.2f}), glass));
    m.append(coloured(solids::rounded_box({1.5f, 0.12f, 1.5f}, 0.05f).move({0, 1.62f, -0.2f}), coral));
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-1.0f, 1.0f}) {
            // Turned by 90 degrees so that the axle runs along x. A radius of 0.4 at height 0.4
            // makes the tyre touch the ground.
            m.append(coloured(solids::cylinder(0.4f, 0.32f, 0.08f, 28)
                                  .turn(Vec3{0, 0, 90})
                                  .move({side * 0.78f, 0.4f, end * 1.05f}),
                              rubber));
            // The hub reaches 0.79 + 0.17 = 0.96 from the middle and the tyre 0.78 + 0.16 = 0.94,
            // so the hub's outer face stands clear and is not dropped as hidden.
            m.append(coloured(solids::cylinder(0.2f, 0.34f, 0.04f, 20)
                                  .turn(Vec3{0, 0, 90})
                                  .move({side * 0.79f, 0.4f, end * 1.05f}),
                              white));
        }
        m.append(coloured(solids::sphere(0.14f, 14).move({side * 0.55f, 0.82f, 1.55f}), sun));
        m.append(coloured(solids::sphere(0.11f, 14).move({side * 0.6f, 0.82f, -1.58f}), coral));
    }
    return m;
}

Parts hydrant() {
    // The pairs are radius and height, from the foot upwards; the final radius of 0 closes the
    // top.
    Parts m(coloured(solids::lathe({{0.65f, 0},
                                    {0.65f, 0.18f},
                                    {0.45f, 0.22f},
                                    {0.42f, 1.5f},
                                    {0.58f, 1.55f},
                                    {0.58f, 1.7f},
                                    {0.48f, 1.75f},
                                    {0.4f, 2.0f},
                                    {0.2f, 2.2f},
                                    {0, 2.25f}},
                                   40),
                     coral));
    m.append(coloured(solids::cylinder(0.14f, 0.2f, 0.04f, 16).move({0, 2.3f, 0}), gold));
    for (const float side : {-1.0f, 1.0f})
        m.append(coloured(
            solids::cylinder(0.2f, 0.36f, 0.05f, 20).turn(Vec3{0, 0, 90}).move({side * 0.52f, 1.1f, 0}),
            white));
    m.append(coloured(solids::cylinder(0.28f, 0.3f, 0.06f, 24).turn(Vec3{90, 0, 0}).move({0, 1.05f, 0.48f}),
                      white));
    return m;
}

Parts teapot() {
    Parts m(coloured(solids::lathe({{0.5f, 0},
                                    {0.62f, 0.06f},
                                    {1.0f, 0.45f},
                                    {1.08f, 0.85f},
                                    {0.95f, 1.3f},
                                    {0.62f, 1.55f},
                                    {0, 1.56f}},
                                   44),
                     mint));
    // The lid's rim sits at 1.52, a little below the body's shoulder at 1.55, so no gap shows
    // between them.
    m.append(coloured(
        solids::lathe({{0.66f, 0}, {0.55f, 0.2f}, {0.2f, 0.3f}, {0, 0.32f}}, 32).move({0, 1.52f, 0}), white));
    m.append(coloured(solids::sphere(0.14f, 16).move({0, 1.92f, 0}), pink));
    // The spout narrows from a radius of 0.2 at t = 0 to 0.11 at t = 1.
    m.append(coloured(solids::tube(
                          {{0, 0.55f, 0.9f}, {0, 0.8f, 1.3f}, {0, 1.2f, 1.55f}, {0, 1.35f, 1.72f}},
                          [](float t) { return 0.2f - 0.09f * t; }, 16),
                      mint));
    m.append(coloured(
        solids::tube(
            {{0, 1.25f, -0.9f}, {0, 1.4f, -1.45f}, {0, 0.9f, -1.6f}, {0, 0.5f, -1.2f}, {0, 0.5f, -0.95f}},
            0.1f, 12),
        white));
    // Each dot is moved out to the front first and then turned about the vertical axis, which
    // spreads the six in a ring. They stand at 30, 90, 150 degrees and so on, missing the spout at
    // 0 and the handle at 180.
    for (int i = 0; i < 6; ++i)
        m.append(coloured(solids::sphere(0.1f, 12)
                              .scale({1, 1, 0.4f})
                              .move({0, 0.85f, 1.07f})
                              .turn(Vec3{0, 60.0f * i + 30, 0}),
                          pink));
    return m;
}

Parts mailbox() {
    Parts m(coloured(solids::rounded_box({0.22f, 1.3f, 0.22f}, 0.05f).move({0, 0.65f, 0}), wood));
    m.append(coloured(solids::rounded_box({0.8f, 0.1f, 0.8f}, 0.04f).move({0, 0.05f, 0}), wood));
    const Outline arch = round_corners(
        svg_outline("M-0.45 0H0.45V0.5C0.45 0.75 0.25 0.95 0 0.95C-0.25 0.95-0.45 0.75-0.45 0.5Z"), 0.05f);
    // The post is 1.3 tall and stands on the ground, so the arch's flat base starts at its top.
    m.append(coloured(
        solids::extrude(arch, {.depth = 1.7f, .bevel = 0.06f, .bevel_steps = 2}).move({0, 1.3f, 0.1f}), sky));
    m.append(coloured(solids::rounded_box({0.75f, 0.85f, 0.06f}, 0.03f).move({0, 1.72f, 0.95f}), white));
    m.append(coloured(solids::rounded_box({0.06f, 0.7f, 0.08f}, 0.02f).move({0.5f, 2.0f, -0.2f}), steel));
    m.append(coloured(solids::rounded_box({0.05f, 0.28f, 0.42f}, 0.03f).move({0.5f, 2.25f, 0.0f}), coral));
    return m;
}

Parts gnome() {
    Parts m(coloured(
        solids::lathe({{0.7f, 0.2f}, {0.72f, 0.4f}, {0.6f, 1.1f}, {0.45f, 1.3f}, {0, 1.32f}}, 40), sky));
    for (const float side : {-1.0f, 1.0f})
        m.append(coloured(solids::sphere(0.3f, 18).scale({1, 0.65f, 1.35f}).move({side * 0.3f, 0.18f, 0.15f}),
                          ink));
    m.append(coloured(solids::sphere(0.42f, 28).move({0, 1.55f, 0.05f}), pink));
    // The half turn makes the narrow end hang down. The scaling follows it, stretching the length
    // to 0.65 * 1.3 = 0.845 and flattening the depth.
    m.append(coloured(solids::lathe({{0.5f, 0}, {0.44f, 0.25f}, {0.12f, 0.6f}, {0, 0.65f}}, 28)
                          .turn(Vec3{180, 0, 0})
                          .scale({1, 1.3f, 0.55f})
                          .move({0, 1.5f, 0.42f}),
                      white));
    m.append(coloured(solids::sphere(0.12f, 14).move({0, 1.58f, 0.48f}), coral));
    m.append(coloured(solids::lathe({{0.5f, 0}, {0.38f, 0.4f}, {0.12f, 1.0f}, {0, 1.1f}}, 32)
                          .turn(Vec3{-12, 0, 0})
                          .move({0, 1.78f, 0}),
                      coral));
    m.append(coloured(solids::rounded_box({1.3f, 0.14f, 0.7f}, 0.05f).move({0, 0.96f, 0.25f}), ink));
    return m;
}

Parts robot() {
    Parts m(coloured(solids::rounded_box({1.3f, 1.1f, 0.9f}, 0.18f).move({0, 1.1f, 0}), violet));
    m.append(coloured(solids::rounded_box({0.95f, 0.7f, 0.8f}, 0.2f).move({0, 2.05f, 0}), violet));
    for (const float side : {-1.0f, 1.0f}) {
        m.append(coloured(solids::sphere(0.12f, 14).move({side * 0.22f, 2.1f, 0.38f}), sun));
        m.append(coloured(solids::capsule(0.14f, 0.9f, 16).move({side * 0.82f, 1.05f, 0}), steel));
        m.append(
            coloured(solids::rounded_box({0.36f, 0.6f, 0.5f}, 0.1f).move({side * 0.33f, 0.3f, 0}), steel));
    }
    // The body's front is at z = 0.45 and this panel reaches 0.49, so its face stays visible.
    m.append(coloured(solids::rounded_box({0.7f, 0.4f, 0.06f}, 0.05f).move({0, 1.15f, 0.46f}), white));
    // The rod runs from 2.375 to 2.725: its foot sinks into the head, which ends at 2.4, and its
    // tip into the ball, which begins at 2.68.
    m.append(coloured(solids::cylinder(0.04f, 0.35f, 0, 8).move({0, 2.55f, 0}), steel));
    m.append(coloured(solids::sphere(0.1f, 12).move({0, 2.78f, 0}), coral));
    return m;
}

Parts armchair() {
    Parts m(coloured(solids::rounded_box({2.0f, 0.5f, 1.6f}, 0.2f).move({0, 0.65f, 0}), orange));
    m.append(coloured(solids::rounded_box({2.0f, 1.2f, 0.4f}, 0.2f).move({0, 1.3f, -0.65f}), orange));
    for (const float side : {-1.0f, 1.0f}) {
        m.append(coloured(solids::rounded_box({0.35f, 0.55f, 1.5f}, 0.16f).move({side * 0.9f, 1.1f, 0.05f}),
                          orange));
        // The legs reach from 0 to 0.42, just into the seat, whose underside is at 0.4.
        for (const float end : {-1.0f, 1.0f})
            m.append(coloured(
                solids::cylinder(0.07f, 0.42f, 0.02f, 10).move({side * 0.8f, 0.21f, end * 0.6f}), wood));
    }
    m.append(coloured(solids::rounded_box({1.4f, 0.22f, 1.2f}, 0.1f).move({0, 0.98f, 0.1f}), sun));
    m.append(coloured(
        solids::rounded_box({0.6f, 0.5f, 0.18f}, 0.09f).turn(Vec3{-15, 12, 0}).move({0.1f, 1.35f, -0.35f}),
        pink));
    return m;
}

Parts dog_house() {
    Parts m(coloured(solids::rounded_box({1.8f, 1.3f, 1.8f}, 0.06f).move({0, 0.65f, 0}), pale_wood));
    // The sign of side mirrors both the tilt and the offset, so one box serves for both slopes of
    // the roof.
    for (const float side : {-1.0f, 1.0f})
        m.append(coloured(solids::rounded_box({1.45f, 0.12f, 2.1f}, 0.05f)
                              .turn(Vec3{0, 0, side * -38})
                              .move({side * 0.5f, 1.66f, 0}),
                          coral));
    m.append(coloured(
        solids::extrude(svg_outline("M-0.9 0H0.9L0 0.75Z"), {.depth = 1.7f, .bevel = 0.03f, .bevel_steps = 1})
            .move({0, 1.24f, 0}),
        pale_wood));
    const Outline door =
        svg_outline("M-0.38 0H0.38V0.55C0.38 0.78 0.2 0.95 0 0.95C-0.2 0.95-0.38 0.78-0.38 0.55Z");
    // A thin dark panel at the front wall's plane, z = 0.9; no opening is cut, so the wall stays a
    // plain box.
    m.append(coloured(
        solids::extrude(door, {.depth = 0.04f, .bevel = 0.015f, .bevel_steps = 1}).move({0, 0.02f, 0.9f}),
        ink));
    m.append(coloured(solids::rounded_box({0.7f, 0.22f, 0.05f}, 0.04f).move({0, 1.62f, 0.95f}), white));
    return m;
}

Parts chest() {
    Parts m(coloured(solids::rounded_box({2.2f, 1.1f, 1.4f}, 0.08f).move({0, 0.55f, 0}), wood));
    // A cylinder on its side, squashed to a half height of 0.525 and centred on the box's top edge
    // at 1.1. The upper half forms the lid, and finished drops triangles of the lower half that
    // are buried in the box.
    m.append(coloured(
        solids::cylinder(0.7f, 2.2f, 0.08f, 36).turn(Vec3{0, 0, 90}).scale({1, 0.75f, 1}).move({0, 1.1f, 0}),
        wood));
    // The bands are slightly larger than what they wrap, 1.44 deep against 1.4, so they stand 0.02
    // proud at front and back.
    for (const float x : {-0.8f, 0.8f}) {
        m.append(coloured(solids::rounded_box({0.16f, 1.12f, 1.44f}, 0.04f).move({x, 0.56f, 0}), gold));
        m.append(coloured(
            solids::torus(0.7f, 0.06f, 36, 8).turn(Vec3{0, 0, 90}).scale({1, 0.76f, 1}).move({x, 1.1f, 0}),
            gold));
    }
    m.append(coloured(solids::rounded_box({0.36f, 0.44f, 0.1f}, 0.05f).move({0, 1.05f, 0.72f}), gold));
    m.append(coloured(solids::sphere(0.06f, 10).move({0, 1.0f, 0.78f}), ink));
    return m;
}

}  // namespace

namespace {

// The midpoint lies on the straight edge, so splitting never changes a part's shape. Swapping a
// and b gives the same position, which lets both neighbours of an edge agree. The summed normal is
// shorter than 1 in general and needs unit.
Vertex halfway(const Vertex& a, const Vertex& b) {
    return {.position = (a.position + b.position) / 2.0f,
            .normal = unit(a.normal + b.normal),
            .uv = (a.uv + b.uv) / 2.0f,
            .colour = a.colour,
            .occlusion = (a.occlusion + b.occlusion) / 2};
}

/// Halves the longest edge until none is too long, so that slivers split along their length only.
/// A shared edge is halved at the same points from both sides, so no cracks open.
void split(MeshData& out, const Vertex& a, const Vertex& b, const Vertex& c, float longest) {
    const float ab = glm::distance(a.position, b.position), bc = glm::distance(b.position, c.position),
                ca = glm::distance(c.position, a.position);
    // Stops only if the limit is above zero. An edge of 1 with a limit of 0.11 is halved four
    // times, through 0.5, 0.25 and 0.125, to 0.0625.
    if (std::max({ab, bc, ca}) <= longest) {
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), {a, b, c});
        out.add_triangle(first, first + 1, first + 2);
    } else if (ab >= bc && ab >= ca) {
        const Vertex m = halfway(a, b);
        // The midpoint takes the place of one corner in each half, which preserves the winding and
        // with it the direction facing_of finds.
        split(out, a, m, c, longest);
        split(out, m, b, c, longest);
    } else if (bc >= ca) {
        const Vertex m = halfway(b, c);
        split(out, a, b, m, longest);
        split(out, a, m, c, longest);
    } else {
        const Vertex m = halfway(c, a);
        split(out, a, b, m, longest);
        split(out, m, b, c, longest);
    }
}

}  // namespace

// The triangles in the result share no vertices, so a caller that wants smooth joins or a small
// mesh has to weld it afterwards.
MeshData subdivided(const MeshData& mesh, float longest) {
    MeshData fine;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        split(fine, mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
              mesh.vertices[mesh.indices[i + 2]], longest);
    return fine;
}

namespace {

struct Thing {
    const char* name;
    Parts (*parts)();
};

// The position in this table is the number that washable_mesh and washable_picture take, and
// washable_names uses the same order. Inserting in the middle would renumber everything after it.
constexpr Thing things[] = {
    {"Duck", duck},   {"Car", car},     {"Hydrant", hydrant},   {"Teapot", teapot},      {"Mailbox", mailbox},
    {"Gnome", gnome}, {"Robot", robot}, {"Armchair", armchair}, {"DogHouse", dog_house}, {"Chest", chest}};

}  // namespace

const std::vector<std::string>& washable_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Thing& thing : things) all.emplace_back(thing.name);
        return all;
    }();
    return names;
}

// Built on the first request for each model, since splitting and the hidden-face tests are slow,
// then kept for the rest of the run. The returned reference therefore stays valid.
const MeshData& washable_mesh(int thing) {
    static std::array<std::optional<MeshData>, std::size(things)> made;
    // Throws for a number outside the table, before the unchecked lookup in the next line can run.
    std::optional<MeshData>& mesh = made.at(static_cast<std::size_t>(thing));
    if (!mesh) mesh = finished(things[static_cast<std::size_t>(thing)].parts());
    return *mesh;
}

MeshData washable_picture(int thing) {
    MeshData all;
    // The loop holds on to a member of the returned Parts, which keeps that temporary alive until
    // the loop ends.
    for (const MeshData& part : things[static_cast<std::size_t>(thing)].parts().list) all.append(part);
    return all;
}

TexturePtr swatches() {
    // A strip of 16 * 8 = 128 by 4 pixels. It has no mipmaps, because smaller levels would blend
    // neighbouring swatches together.
    return std::make_shared<Texture>(
        Bitmap::painted(
            {swatch_count * 8, 4},
            [](Vec2 uv) {
                // Undoes the mapping in coloured: 0.71875 * 16 = 11.5, cut to 11, is gold. The cap
                // matters at uv.x = 1, which would otherwise give 16, one past the end.
                return swatch_colours[std::min(static_cast<int>(uv.x * swatch_count), swatch_count - 1)];
            }),
        TextureDef{.has_mipmaps = false});
}

MaterialPtr washable_material(TexturePtr colours) {
    // Only red decides the mud: full from 0.75 up, none below 0.12. A vertex that has just reached
    // green 0.8 has red 0.2 and shows about 4% mud, so what Cleaner counts as clean also looks
    // clean. The blotch value stays within 0 to 1, as its two waves add at most 0.25 each to 0.5.
    static constexpr std::string_view dirt_code = R"(
void paint(inout Surface s) {
    vec3 own = texture(u_texture, v_uv).rgb;
    float dirt = smoothstep(0.12, 0.75, clamp(v_colour.r, 0.0, 1.0));
    vec3 p = v_local * 5.0;
    float blotch = 0.5 + 0.25 * sin(p.x * 1.7 + sin(p.y * 2.3)) + 0.25 * sin(p.z * 2.1 + sin(p.x * 1.3 + p.y));
    vec3 mud = mix(vec3(0.45, 0.33, 0.22), vec3(0.62, 0.5, 0.34), blotch);
    s.colour = mix(own, mud, dirt);
    s.roughness = mix(s.roughness, 0.85, dirt);
    s.softness = mix(s.softness, 0.0, dirt);
})";
    return make_material(
        {.roughness = 0.2f, .softness = 0.4f, .texture = std::move(colours), .surface_code = dirt_code});
}

}  // namespace games::powerwash
