/*
 * Builds the cob, its kernels and the cutter from generated meshes, with the trigger volumes that
 * drive a round. The segment templates turn a table of bands into kernel rings and collars; the
 * finish template adds the cob's tip and the crown. The templates hold one shared look, so its
 * meshes and materials are made once. The tags set here must match those in CornRingController,
 * which picks its action by the tag of the trigger it enters.
 */
#include "games/ballgames/cornpipe/cob.hpp"

#include "games/ballgames/cornpipe/track.hpp"
#include "games/common/hud.hpp"
#include "games/common/polish.hpp"

namespace games::cornpipe {
namespace {

using namespace cob;

// The socket texture takes its columns and rows from these two values, so a change moves kernels
// and cups together.
constexpr int kernels_per_ring = 14;
constexpr float ring_spacing = 0.46f;
constexpr float marker_height = 0.3f, segment_trigger_height = 0.6f;
constexpr int blade_count = 10;
/// Open, the blades' tips stay clear of the collars; closed, they reach into the kernels.
constexpr float blade_length = 0.6f, closed_length = 1.26f;

/// What stands on a segment, from the bottom up.
struct Band {
    enum Kind { Kernels, Collar } kind;
    float from;
    float to = from;
};

// Heights count from the segment's foot. Kernel bands keep at least 1.4 away from a collar, which
// gives the player room to open and close the blades: at 6 units a second, about 0.23 seconds on
// either side.
const std::vector<std::vector<Band>> designs{
    {{Band::Kernels, 0.8f, 9.6f}},
    {{Band::Kernels, 0.8f, 4.2f}, {Band::Collar, 5.6f}, {Band::Kernels, 7.0f, 9.6f}},
    {{Band::Collar, 1.8f}, {Band::Kernels, 3.4f, 9.6f}},
    {{Band::Kernels, 0.8f, 3.2f}, {Band::Collar, 4.6f}, {Band::Kernels, 6.0f, 7.4f}, {Band::Collar, 8.8f}},
    {{Band::Kernels, 0.8f, 6.4f}, {Band::Collar, 8.0f}},
};

const Colour core_colour = rgb(0xF3E6A6);
const std::array kernel_tints{rgb(0xFFD23F), rgb(0xFFC42E), rgb(0xFFDA5A), rgb(0xFFB92A)};

void add_trigger(Object& parent, std::string name, std::string tag, float height, float radius, float depth) {
    Object& trigger = parent.add_child(std::move(name), {0, height, 0});
    trigger.tag = std::move(tag);
    trigger.add<Collider>({.shape = shape::Cylinder{radius, depth}, .is_trigger = true});
}

void add_kernel_ring(Object& segment, float height, bool staggered) {
    Object& line = segment.add_child("Kernels", {0, height, 0});
    line.tag = "Props";
    line.add<Collider>({.shape = shape::Cylinder{kernel_radius + 0.25f, 0.12f}, .is_trigger = true});
    // Half of the 25.7 degrees between neighbours, about 12.9, so that a staggered ring's slots
    // stand over the gaps of the ring below.
    const float offset = staggered ? 180.0f / kernels_per_ring : 0;
    for (int i = 0; i < kernels_per_ring; ++i) {
        const float angle = offset + 360.0f * static_cast<float>(i) / kernels_per_ring;
        const Vec3 outwards{std::sin(to_radians(angle)), 0, std::cos(to_radians(angle))};
        line.add_child("Slot", outwards * kernel_radius).set_local_rotation(look_rotation(outwards));
    }
    line.add<PropLine>().explosionForce = 9;
}

MeshData collar_mesh() {
    return solids::torus(1.2f, 0.3f, 96, 14).paint([](const Vertex& vertex) {
        const float around = std::atan2(vertex.position.z, vertex.position.x);
        return std::sin(around * 8) > 0 ? palette::coral : rgb(0xFFF4F0);
    });
}

void add_collar(Object& segment, const CobLook& look, float height) {
    Object& collar = add_model(segment, "Collar", look.collar, look.collar_finish, {0, height, 0});
    collar.tag = "hurdle";
    collar.add<Collider>({.shape = shape::Cylinder{1.4f, 0.55f}, .is_trigger = true});
}

void add_segment_triggers(Object& segment) {
    // The marker must lie below the trigger. The ring meets it 0.3 units, or 0.05 seconds,
    // earlier, which gives the manager's on_frame time to ask for the finish before passing the
    // trigger adds the next segment.
    add_trigger(segment, "Marker", "numberofpipes", marker_height, 1.6f, 0.2f);
    add_trigger(segment, "Trigger", "Pipe", segment_trigger_height, 1.6f, 0.2f);
}

Template segment_template(const std::vector<Band>& design, int number, const Look& look) {
    return {fmt::format("Segment{}", number), [design, look](Object& segment) {
                segment.add<Pipe>();
                add_model(segment, "Core", look->core, look->core_finish);
                add_segment_triggers(segment);
                // Carried across the bands, so that the half step goes on alternating above a
                // collar.
                bool staggered = false;
                for (const Band& band : design) {
                    if (band.kind == Band::Collar) {
                        add_collar(segment, *look, band.from);
                        continue;
                    }
                    // The 0.01 keeps a top ring that rounding has lifted just past `to`. A band
                    // from 0.8 to 3.2 gets six rings, the last at 3.1, since the next would be at
                    // 3.56.
                    for (float height = band.from; height <= band.to + 0.01f; height += ring_spacing) {
                        add_kernel_ring(segment, height, staggered);
                        staggered = !staggered;
                    }
                }
            }};
}

/// Where a cut kernel sat: a row of shallow cups round the core, each row half a cup on from the
/// last. One tile holds two cups across and two rows.
TexturePtr sockets() {
    constexpr int size = 64;
    // The tile's width and height on the cob, so that the cups come out round.
    const Vec2 tile{tau * core_radius * 2 / kernels_per_ring, 2 * ring_spacing};
    constexpr float cup = 0.17f;
    const auto paint = [tile] {
        return Bitmap::painted(IVec2{size}, [tile](Vec2 uv) {
            Vec2 nearest{1};
            // These are the tile's own four cups and their neighbours across its edges, so that a
            // cup cut by an edge carries on when the tile repeats.
            for (const Vec2 centre : {Vec2{0.25f, 0.25f}, Vec2{0.75f, 0.25f}, Vec2{0, 0.75f},
                                      Vec2{0.5f, 0.75f}, Vec2{1, 0.75f}, Vec2{0, -0.25f}, Vec2{0.5f, -0.25f},
                                      Vec2{1, -0.25f}, Vec2{0.25f, 1.25f}, Vec2{0.75f, 1.25f}}) {
                const Vec2 from = (uv - centre) * tile;
                if (glm::length(from) < glm::length(nearest)) nearest = from;
            }
            const float t = glm::length(nearest) / cup;
            const Colour pith = rgb(0xFFF8E6), hollow = rgb(0xE6C896), chaff = rgb(0xF0E0BE);
            if (t >= 1) return blend(pith, chaff, smooth_step(1.1f, 1.6f, t));
            // The light comes from above, so the cup's upper wall is in shade and its lower wall lit.
            const float depth = 1 - t * t, shade = 0.55f + 0.45f * nearest.y / cup;
            return blend(pith, hollow, depth * shade);
        });
    };
    return shared_texture("cornpipe sockets", IVec2{size}, paint, {.repeats = true});
}

/// Lays the cups on a core spun about y: across by the way round, along by the height.
MeshData with_sockets(MeshData core) {
    // Two cups share a tile, so 14 kernels take 7 tiles round: a whole number, which lets the
    // pattern close on itself.
    for (Vertex& vertex : core.vertices)
        vertex.uv = {vertex.uv.x * kernels_per_ring / 2, vertex.position.y / (2 * ring_spacing)};
    return core;
}

/// A flat knife from the origin in along -z.
MeshData blade_mesh() {
    // Moved so that its outer end sits at the origin: stretching it along z then drives only the
    // tip inwards.
    return solids::rounded_box({0.07f, 0.16f, blade_length}, 0.03f, 2).move({0, 0, -blade_length / 2});
}

}  // namespace

// Makes the parts that the templates share. The core reaches 0.01 past the segment at either end,
// so that stacked segments overlap and show no gap.
Look make_cob_look() {
    return std::make_shared<const CobLook>(CobLook{
        .kernel = make_mesh(solids::rounded_box({0.44f, 0.4f, 0.36f}, 0.15f, 2).occlude_base(0.2f)),
        .collar = make_mesh(collar_mesh()),
        .core = make_mesh(with_sockets(solids::cylinder(core_radius, segment_height + 0.02f, 0, 28)
                                           .move({0, segment_height / 2, 0})
                                           .paint(core_colour))),
        .kernel_finish = make_material(
            {.colour = palette::white, .roughness = 0.2f, .softness = 0.55f, .casts_shadow = false}),
        .collar_finish = materials::gloss(),
        .core_finish = materials::satin({}, sockets()),
    });
}

Template kernel_template(const Look& look) {
    return {
        "Kernel", [look](Object& kernel) {
            kernel.add<MeshRenderer>(look->kernel, look->kernel_finish, rng().pick(kernel_tints));
            // Hundreds wait on the cob at once: each joins the physics only when it is cut.
            kernel.add<Body>({.mass = 0.05f, .is_kinematic = true, .angular_drag = 0.3f}).set_enabled(false);
        }};
}

std::vector<Template> segment_templates(const Look& look) {
    std::vector<Template> segments;
    for (const std::vector<Band>& design : designs)
        segments.push_back(segment_template(design, static_cast<int>(segments.size()), look));
    return segments;
}

Template finish_template(const Look& look) {
    return {"FinishSegment", [look](Object& segment) {
                segment.add<Pipe>();
                add_segment_triggers(segment);
                add_model(segment, "Core",
                          with_sockets(solids::lathe({{core_radius, 0},
                                                      {core_radius, 6},
                                                      {core_radius * 0.8f, 7.6f},
                                                      {core_radius * 0.4f, 8.5f},
                                                      {0, 8.8f}})
                                           .paint(core_colour)),
                          look->core_finish);
                bool staggered = false;
                // Stops with the twelfth ring, at 5.86, because the core is straight only up to 6
                // and the slots sit at a fixed radius.
                for (float height = 0.8f; height < 6.2f; height += ring_spacing) {
                    add_kernel_ring(segment, height, staggered);
                    staggered = !staggered;
                }
                Object& crown = add_model(segment, "Crown", solids::torus(1.9f, 0.2f, 56, 12),
                                          materials::metal(rgb(0xFFC85A), 0.18f), {0, 7.2f, 0});
                crown.tag = "Finish";
                // Entering this wins the round, whether the blades are open or closed.
                crown.add<Collider>({.shape = shape::Cylinder{1.9f, 0.4f}, .is_trigger = true});
                crown.add_child("Sparkle").add<Particles>(twinkles(0.6f)).rate = 14;
            }};
}

Object& add_cutter(Object& parent) {
    const MaterialPtr steel = materials::metal(rgb(0xD9DEE8), 0.16f), edge = polished_metal(rgb(0xE8EEFF));
    Object& cutter = parent.add_child("Cutter");
    add_model(cutter, "Band", solids::torus(cutter_radius + 0.1f, 0.17f, 64, 12), steel);
    const MeshPtr blade = make_mesh(blade_mesh());
    constexpr float snap = 0.06f;
    Clip open(snap), closed(snap);
    for (int i = 0; i < blade_count; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / blade_count;
        // The knife and its place on the band get the same turn, so each blade's -z points at the
        // axis.
        Object& knife = add_model(cutter, "Blade", blade, edge)
                            .set_local_euler({0, angle, 0})
                            .set_local_position(euler(0, angle, 0) * Vec3{0, 0, cutter_radius});
        // Each clip holds a single key, so the movement comes from the 0.06 second blend between
        // the states. Closing stretches a blade by 1.26 / 0.6 = 2.1, which takes its tip from 2.25
        // - 0.6 = 1.65 to 0.99 from the axis, inside the kernels' centres at 1.08.
        open.scale(knife, {{0, Vec3{1}}});
        closed.scale(knife, {{0, Vec3{1, 1, closed_length / blade_length}}});
    }
    auto& animator = cutter.add<Animator>();
    animator.add_state("Open", std::move(open)).add_state("Closed", std::move(closed));
    animator.add_transition(
        {.from = "Open", .to = "Closed", .conditions = {when::is_true("Cut")}, .blend_seconds = snap});
    animator.add_transition(
        {.from = "Closed", .to = "Open", .conditions = {when::is_false("Cut")}, .blend_seconds = snap});
    return cutter;
}

}  // namespace games::cornpipe
