/*
 * Builds the pitch, the goal and the stands as objects under a root, with meshes made in code and
 * colliders kept apart from what is drawn. The goal line lies at z 0, the pitch stretches towards
 * negative z, and the net and stands rise behind it at positive z. Two materials are driven at run
 * time through a uniform: contacts store a point and a strength in NetBillow, whose frame step
 * fades them into u_bulge, while CrowdLife feeds u_clock to the crowd. The builders share the
 * frame of the root but no other state, and add_goal hands back the net material along with the
 * judge.
 */
#include "games/ballgames/penalty/stadium.hpp"

namespace games::penalty {
namespace {

constexpr float line_width = 0.12f;
const Colour line_white = rgb(0xF6FFF4);

// Mown stripes, fading a little into the distance.
constexpr std::string_view grass_code = R"(
void paint(inout Surface s) {
    float blur = fwidth(v_world.z) * 0.2 + 0.01;
    float stripe = smoothstep(0.5 - blur, 0.5 + blur, abs(fract(v_world.z / 5.0) - 0.5) * 2.0);
    float distance_fade = clamp((60.0 - length(v_world.xz)) / 50.0, 0.0, 1.0);
    s.colour *= mix(0.9, 1.05, stripe) * mix(0.92, 1.0, distance_fade);
})";

// A knotted mesh of cord, open between the knots.
constexpr std::string_view net_code = R"(
void paint(inout Surface s) {
    vec2 cell = v_uv * 9.0;
    vec2 diamond = abs(fract(vec2(cell.x + cell.y, cell.x - cell.y)) - 0.5);
    float cord = min(diamond.x, diamond.y);
    float width = fwidth(cell.x) * 0.9 + 0.03;
    s.alpha = smoothstep(width, width * 0.4, cord) * 0.95;
})";

// Pushed back round the point that was hit, as a cord net gives.
constexpr std::string_view billow_code = R"(
uniform vec4 u_bulge;
void displace(inout vec3 position, inout vec3 normal) {
    float near = exp(-dot(position - u_bulge.xyz, position - u_bulge.xyz) / 0.7);
    position.z += u_bulge.w * near * 0.55;
})";

// Stadium seats in rows.
constexpr std::string_view seat_code = R"(
void paint(inout Surface s) {
    float gap = abs(fract(v_world.x / 0.62) - 0.5);
    s.colour *= mix(0.78, 1.0, smoothstep(0.42, 0.36, gap));
})";

// Here the y of a Vec2 is the z of the pitch. The strip is made at the origin along z, so it has
// to be turned before it is moved to the midpoint. The goal line, from (-40, 0) to (40, 0), gives
// a length of 80 and a heading of 90 degrees.
void add_strip(MeshData& lines, Vec2 from, Vec2 to, float width = line_width) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    MeshData strip = solids::ground({width, length});
    const float heading = std::atan2(along.x, along.y) * 180 / pi;
    lines.append(strip.turn(Vec3{0, heading, 0}).move({(from.x + to.x) / 2, 0, (from.y + to.y) / 2}));
}

// Draws the arc as 24 straight chords. Neighbours take their shared end from the same fraction, so
// no gap opens between them.
void add_arc(MeshData& lines, Vec2 centre, float radius, float from_degrees, float to_degrees) {
    constexpr int steps = 24;
    for (int i = 0; i < steps; ++i) {
        const float a = blend(from_degrees, to_degrees, static_cast<float>(i) / steps);
        const float b = blend(from_degrees, to_degrees, static_cast<float>(i + 1) / steps);
        add_strip(lines, centre + direction_at(a) * radius, centre + direction_at(b) * radius);
    }
}

MeshData markings() {
    MeshData lines;
    add_strip(lines, {-40, 0}, {40, 0});
    // Half the width and the depth of the two boxes in front of the goal. Their fourth side is the
    // goal line, already laid above.
    for (const auto [half_width, depth] : {std::pair{9.16f, 5.5f}, std::pair{20.16f, 16.5f}}) {
        add_strip(lines, {-half_width, 0}, {-half_width, -depth});
        add_strip(lines, {half_width, 0}, {half_width, -depth});
        add_strip(lines, {-half_width, -depth}, {half_width, -depth});
    }
    // The arc outside the penalty area, 9.15 from the spot.
    const float reach = std::acos(5.5f / 9.15f) * 180 / pi;
    // The front edge of the area is 16.5 from the goal line and the spot 11, so 5.5 lies between
    // them. The arc meets that edge acos(5.5 / 9.15), about 53 degrees, to either side of straight
    // out, so it runs from about 217 to 323 degrees.
    add_arc(lines, {0, -11}, 9.15f, 270 - reach, 270 + reach);
    lines.append(solids::flat(circle_outline(0.16f, 24)).turn(Vec3{90, 0, 0}).move({0, 0, -11}));
    // The small lift keeps the lines from lying in the same plane as the grass, where the two
    // would flicker through each other.
    return lines.move({0, 0.012f, 0}).paint(line_white);
}

}  // namespace

void add_pitch(Object& root) {
    Object& pitch = add_model(root, "Pitch", solids::ground({140, 140}, {4, 4}),
                              make_material({.colour = rgb(0x5CC95A),
                                             .shading = Shading::Matte,
                                             .casts_shadow = false,
                                             .surface_code = grass_code}));
    pitch.layer = pitch_layer;
    // The box is 2 thick and centred 1 below the ground, so its top face is level with the drawn
    // grass at y 0. The thickness gives a fast ball something to sink into without passing
    // through.
    pitch.add<Collider>(
        {.shape = shape::Box{{140, 2, 140}}, .centre = {0, -1, 0}, .friction = 0.7f, .bounce = 0.45f});
    add_model(pitch, "Lines", markings(), materials::matte());
}

namespace {

MeshData frame_mesh() {
    // These are the centre lines of the tube. Adding the radius puts the inner faces exactly at
    // goal_half_width and goal_height, so the opening keeps its full size. The net, the stanchions
    // and the colliders start from the same x.
    const float x = goal_half_width + post_radius, top = goal_height + post_radius;
    MeshData frame = solids::tube({{-x, 0, 0}, {-x, top, 0}, {x, top, 0}, {x, 0, 0}}, post_radius, 16);
    return frame.paint(palette::white);
}

/// The stanchions that hold the net out behind the goal.
MeshData back_frame_mesh() {
    const float x = goal_half_width + post_radius;
    MeshData frame;
    for (const float side : {-1.0f, 1.0f}) {
        frame.append(solids::tube({{side * x, goal_height, 0.05f},
                                   {side * x, goal_height - 0.3f, 0.9f},
                                   {side * x, 0.03f, net_depth}},
                                  0.028f, 8));
        frame.append(solids::tube({{side * x, 0.03f, 0.05f}, {side * x, 0.03f, net_depth}}, 0.028f, 8));
    }
    frame.append(solids::tube({{-x, 0.03f, net_depth}, {x, 0.03f, net_depth}}, 0.028f, 8));
    return frame.paint(rgb(0xD8DCEB));
}

/// The net's faces: the back sloping from the bar to the ground, the roof and the two sides.
MeshData net_mesh() {
    const float x = goal_half_width + post_radius;
    const auto sheet = [](IVec2 cells, std::function<Vec3(Vec2)> at) {
        return solids::surface(cells, std::move(at));
    };
    // At uv.y 0 the sheet lies on the ground at net_depth, and at uv.y 1 it has come forward to z
    // 0.9 at the height of the bar. The roof sheet ends at that same 0.9, so the two meet along an
    // edge.
    MeshData net = sheet({24, 10}, [&](Vec2 uv) {
        return Vec3{(uv.x - 0.5f) * 2 * x, uv.y * goal_height, net_depth - uv.y * (net_depth - 0.9f)};
    });
    net.append(sheet({24, 3}, [&](Vec2 uv) {
        return Vec3{(uv.x - 0.5f) * 2 * x, goal_height, uv.y * 0.9f};
    }));
    for (const float side : {-1.0f, 1.0f}) {
        net.append(sheet({8, 10}, [&](Vec2 uv) {
            // The depth of the side at this height, by the same slope as the back sheet, so that
            // its rear edge follows the back all the way up. Change the 0.9 in one sheet and the
            // others must follow.
            const float back = net_depth - uv.y * (net_depth - 0.9f);
            return Vec3{side * x, uv.y * goal_height, uv.x * back};
        }));
    }
    // Each face shows the same size of mesh whatever its size.
    for (Vertex& vertex : net.vertices)
        vertex.uv =
            Vec2{vertex.position.x + vertex.position.z, vertex.position.y + vertex.position.z * 0.3f} * 0.5f;
    return net;
}

// The low bounce takes the speed out of the ball, so it drops in the net instead of springing back
// out. The box is returned so that the caller can still turn it.
Object& add_box(Object& parent, std::string name, Vec3 centre, Vec3 size, std::string tag) {
    Object& box = parent.add_child(std::move(name), centre);
    box.tag = std::move(tag);
    box.add<Collider>({.shape = shape::Box{size}, .friction = 0.3f, .bounce = 0.05f});
    return box;
}

// Makes a see-through panel over one part of the goal mouth. Its front face lies on the goal line,
// since the centre is set half its depth behind it. It starts hidden, and the renderer is returned
// for the judge to hold.
Ref<MeshRenderer> add_area(Object& goal, std::string name, Vec2 x_range, Vec2 y_range) {
    const Vec3 size{x_range.y - x_range.x, y_range.y - y_range.x, net_depth + 0.5f};
    Object& area = add_model(goal, std::move(name), solids::rounded_box(size, 0),
                             materials::unlit(palette::sun.with_alpha(0.2f), {}, Blending::Transparent),
                             {(x_range.x + x_range.y) / 2, (y_range.x + y_range.y) / 2, size.z / 2});
    area.set_active(false);
    return area.get<MeshRenderer>();
}

}  // namespace

Goal add_goal(Object& root, const Sound& post_sound) {
    Object& goal = root.add_child("Goal");
    add_model(goal, "Frame", frame_mesh(), materials::gloss());
    add_model(goal, "Stanchions", back_frame_mesh(), materials::satin());

    const MaterialPtr net_material = make_material({.colour = rgb(0xFFFFFF),
                                                    .shading = Shading::Unlit,
                                                    .blending = Blending::Transparent,
                                                    .casts_shadow = false,
                                                    .surface_code = net_code,
                                                    .vertex_code = billow_code});
    // The first three numbers are the centre of the bulge and the last its strength, so a 0 there
    // leaves the net at rest. At full strength the cord moves 0.55 at the centre and about half
    // that at a distance of 0.7.
    net_material->set("u_bulge", Vec4{0, 1, net_depth, 0});
    add_model(goal, "Net", net_mesh(), net_material);

    // The frame: posts and bar, each its own part for the judge.
    const float x = goal_half_width + post_radius;
    // The posts must stay first, left before right: the loop below keeps the first two objects as
    // poles, and the judge takes them by that index.
    const std::tuple<const char*, Vec3, Shape, Area> parts[] = {
        {"PostLeft", {-x, goal_height / 2, 0}, shape::Cylinder{post_radius, goal_height + 0.1f}, Area::Left},
        {"PostRight", {x, goal_height / 2, 0}, shape::Cylinder{post_radius, goal_height + 0.1f}, Area::Right},
        {"Bar", {0, goal_height + post_radius, 0}, shape::Capsule{post_radius, 2 * x}, Area::Top}};
    Object* poles[2] = {};
    for (int i = 0; const auto& [name, at, shape, area] : parts) {
        Object& pole = goal.add_child(name, at);
        // The capsule stands upright along y, so the bar is laid across the goal by a quarter turn
        // about z.
        if (area == Area::Top) pole.set_local_euler({0, 0, 90});
        pole.tag = "Obstacle";
        pole.add<Collider>({.shape = shape, .friction = 0.2f, .bounce = 0.6f});
        auto& post = pole.add<NetPole>();
        post._myPole = area;
        post.polesound = pole.add<AudioSource>({.sound = post_sound});
        if (i < 2) poles[i] = &pole;
        ++i;
    }

    // The net stops the ball: its back, roof and sides.
    Object& catcher = goal.add_child("NetCatcher");
    // The back leans by this angle from upright. Its box is as long as the slope, which is the
    // height divided by the cosine, plus 0.2 to overlap the roof and the ground. The 0.08 added to
    // its z is half its thickness, so its front face lies close to the drawn net.
    const float slope = std::atan2(net_depth - 0.9f, goal_height) * 180 / pi;
    add_box(catcher, "Back", {0, goal_height / 2, (net_depth + 0.9f) / 2 + 0.08f},
            {2 * x + 0.3f, goal_height / std::cos(slope * pi / 180) + 0.2f, 0.16f}, "Net")
        .set_local_euler({-slope, 0, 0});
    add_box(catcher, "Roof", {0, goal_height + 0.1f, 0.5f}, {2 * x + 0.3f, 0.14f, 1.1f}, "Net");
    for (const float side : {-1.0f, 1.0f})
        add_box(catcher, side < 0 ? "SideLeft" : "SideRight",
                {side * (x + 0.08f), goal_height / 2, net_depth / 2},
                {0.16f, goal_height + 0.2f, net_depth + 0.1f}, "Net");

    Object& trigger = goal.add_child("GoalTrigger", {0, goal_height / 2, 1});
    trigger.tag = "goal";
    // The box reaches from z 0.35 to 1.65. A ball of radius 0.16 first touches it with its centre
    // at 0.19, when the whole ball is past the goal line. The 0.1 taken off the width and the
    // height leaves 0.05 free along the posts, the bar and the ground.
    trigger.add<Collider>(
        {.shape = shape::Box{{2 * goal_half_width - 0.1f, goal_height - 0.1f, 1.3f}}, .is_trigger = true});

    auto& judge = goal.add<findgoal>();
    const auto point = [&](const char* name, Vec3 at) { return Ref<Object>(goal.add_child(name, at)); };
    judge._pointLeft = point("PointLeft", {-goal_half_width + 0.1f, 0, 0});
    judge._pointRight = point("PointRight", {goal_half_width - 0.1f, 0, 0});
    judge._pointUp = point("PointUp", {0, goal_height - 0.1f, 0});
    judge._pointDown = point("PointDown", {0, 0, 0.16f});
    judge._pointBack = point("PointBack", {0, 0, net_depth});
    judge._poleLeft = *poles[0];
    judge._poleRight = *poles[1];
    // These two cuts divide the mouth: above 1.5 a middle strip and two corners, below it a left
    // and a right side. The low middle, between -2.2 and 2.2, gets no panel.
    const float w = goal_half_width, side_x = 2.2f, corner_y = 1.5f;
    judge._areaTop = add_area(goal, "AreaTop", {-side_x, side_x}, {corner_y, goal_height});
    judge._areaLeft = add_area(goal, "AreaLeft", {-w, -side_x}, {0, corner_y});
    judge._areaRight = add_area(goal, "AreaRight", {side_x, w}, {0, corner_y});
    judge._areaCornerLeft = add_area(goal, "AreaCornerLeft", {-w, -side_x}, {corner_y, goal_height});
    judge._areaCornerRight = add_area(goal, "AreaCornerRight", {side_x, w}, {corner_y, goal_height});
    // A second set over the same ranges, as separate objects, so that an effect can be shown or
    // hidden without touching the area panel in the same place.
    judge._effectTop = add_area(goal, "EffectTop", {-side_x, side_x}, {corner_y, goal_height});
    judge._effectLeft = add_area(goal, "EffectLeft", {-w, -side_x}, {0, corner_y});
    judge._effectRight = add_area(goal, "EffectRight", {side_x, w}, {0, corner_y});
    judge._effectCornerLeft = add_area(goal, "EffectCornerLeft", {-w, -side_x}, {corner_y, goal_height});
    judge._effectCornerRight = add_area(goal, "EffectCornerRight", {side_x, w}, {corner_y, goal_height});
    return {judge, net_material};
}

// Starts a billow where the ball strikes. Touches slower than 1 are ignored, so a ball coming to
// rest against the net makes no sound. Strength grows with speed up to 12, so a hit at 6 gives
// 0.5, and it sets the volume as well. A new hit replaces the one still fading, even if it is
// weaker. The shader compares the point with the positions of the mesh as they are, so the net
// must stay unmoved in the frame that contacts are given in.
void NetBillow::on_contact(const Contact& contact) {
    if (contact.other.tag != "Ball") return;
    const float speed = glm::length(contact.relative_velocity);
    if (speed < 1) return;
    point_ = contact.point();
    strength_ = std::min(speed / 12, 1.0f);
    audio().play(swish, strength_);
}

void CrowdLife::on_frame() {
    // Kept small, so that the waving stays smooth however long the game is open.
    constexpr float period = 600;
    // After 725 seconds the shader gets 125. A float loses fine steps as it grows, and the sines
    // in the shader would then advance in jerks.
    material->set("u_clock", Vec4{std::fmod(game_time().now(), period), 0, 0, 0});
}

// Fades the billow by 1.6 a second, so a full hit is over in 0.625 seconds. The clamp brings the
// strength to exactly 0, and that frame still writes the uniform, which puts the net flat before
// the early return takes over.
void NetBillow::on_frame() {
    if (strength_ <= 0) return;
    strength_ = std::max(0.0f, strength_ - game_time().delta() * 1.6f);
    const float sway = strength_ * std::cos(game_time().now() * 14);
    // With the cosine between -1 and 1, the bulge swings between 0.2 and 1 times the strength, so
    // the net quivers while it settles but stays pushed outwards.
    material->set("u_bulge",
                  Vec4{point_.x, point_.y, point_.z, std::max(strength_ * 0.6f + sway * 0.4f, 0.0f)});
}

namespace {

// Coral and sky are listed twice, which doubles their share in an even pick.
const std::vector<Colour> shirts{palette::coral, palette::sun,   palette::sky,    palette::violet,
                                 palette::mint,  palette::white, palette::orange, rgb(0xFF7FA8),
                                 rgb(0x62D6E0),  rgb(0x5A5FC8),  palette::coral,  palette::sky};
const std::vector<Colour> faces{rgb(0xF2C29B), rgb(0xD9986B), rgb(0x9C6644), rgb(0xFFD8B8), rgb(0x6E4630)};
const std::vector<Colour> hair{rgb(0x3B2A2E), rgb(0x6B4430), rgb(0xE8C07A), rgb(0xA8553A), rgb(0x24222E)};

// Every fan sways a little in their own time; raised arms wave, and flags flap. Each vertex carries its
// fan's phase in u, plus 10 on an arm and 20 on a flag, and in v its height above what it turns about.
constexpr std::string_view crowd_life_code = R"(
uniform vec4 u_clock;
void displace(inout vec3 position, inout vec3 normal) {
    float role = floor(a_uv.x / 10.0);
    float phase = a_uv.x - 10.0 * role;
    float t = u_clock.x;
    float pace = 0.85 + 0.3 * fract(phase * 7.31);
    if (role < 0.5) {
        position.x += 0.07 * a_uv.y * sin(t * 1.4 * pace + phase);
        position.y += 0.035 * max(sin(t * 2.2 * pace + phase * 1.7), 0.0);
    } else if (role < 1.5) {
        position.x += 0.55 * a_uv.y * sin(t * 5.0 * pace + phase);
    } else {
        position.z += 0.22 * a_uv.y * sin(t * 7.0 + phase - a_uv.y * 5.0);
        position.x += 0.12 * a_uv.y * sin(t * 2.4 * pace + phase);
    }
})";

/// Marks a part of a fan for `crowd_life_code`.
MeshData& alive(MeshData& part, float phase, int role, float pivot_y) {
    // Call this once the part is in its final place, because the pivot is compared with the
    // heights as they are now. The phase must stay below 10 for the shader to split the sum again:
    // 13.5 is role 1 with phase 3.5. Vertices below the pivot get 0 and do not move.
    for (Vertex& vertex : part.vertices)
        vertex.uv = {phase + 10.0f * static_cast<float>(role), std::max(vertex.position.y - pivot_y, 0.0f)};
    return part;
}

/// The mesh without the triangles whose three corners all meet `is_dropped`, nor the vertices only
/// they used.
MeshData without_corners(const MeshData& mesh, const std::function<bool(const Vertex&)>& is_dropped) {
    MeshData kept;
    kept.vertices.reserve(mesh.vertices.size());
    kept.indices.reserve(mesh.indices.size());
    // Maps each old vertex to its new number, with UINT32_MAX for one not copied yet. A first
    // triangle 5, 9, 7 becomes 0, 1, 2, and a later one that uses 9 finds the 1 again, so shared
    // vertices stay shared.
    std::vector<std::uint32_t> renumbered(mesh.vertices.size(), UINT32_MAX);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto dropped = [&](std::size_t k) { return is_dropped(mesh.vertices[mesh.indices[i + k]]); };
        // One corner worth keeping saves the whole triangle, so the cut edge is ragged but opens
        // no hole in what remains.
        if (dropped(0) && dropped(1) && dropped(2)) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            std::uint32_t& index = renumbered[mesh.indices[i + k]];
            if (index == UINT32_MAX) {
                index = static_cast<std::uint32_t>(kept.vertices.size());
                kept.vertices.push_back(mesh.vertices[mesh.indices[i + k]]);
            }
            kept.indices.push_back(index);
        }
    }
    // The mesh keeps these for good.
    kept.vertices.shrink_to_fit();
    kept.indices.shrink_to_fit();
    return kept;
}

/// Drops what faces away from the pitch. The stands are only ever seen from it, within about 25 degrees of
/// straight on, so those triangles are never drawn; without them the crowd takes a quarter less memory.
MeshData without_far_side(const MeshData& mesh) {
    // A normal with z 0.5 points 30 degrees past side-on. From 25 degrees off straight, a face can
    // be seen up to a z of about 0.42, so the limit leaves a margin.
    constexpr float away = 0.5f;
    return without_corners(mesh, [](const Vertex& vertex) { return vertex.normal.z > away; });
}

/// Drops what lies below `floor`: the part of a fan sunk into the step he sits on, which the step's
/// riser hides from the pitch.
MeshData above(const MeshData& mesh, float floor) {
    return without_corners(mesh, [floor](const Vertex& vertex) { return vertex.position.y < floor; });
}

/// A flag on a pole, held up beside the fan; its cloth is tagged by the distance from the pole.
void add_flag(MeshData& crowd, Vec3 hand, float phase, Colour cloth, Colour stripe) {
    constexpr float height = 0.95f, width = 0.62f, depth = 0.38f;
    MeshData pole = solids::rounded_box({0.035f, height, 0.035f}, 0, 1).move(hand + Vec3{0, height / 2, 0});
    // The pole takes role 0 and the phase of the fan, so it sways along with the body.
    crowd.append(alive(pole.paint(rgb(0xE8E4F4)), phase, 0, hand.y - 0.5f));
    // Two bands of colour, cloth over stripe.
    MeshData flag = solids::wall({width, depth / 2}, {4, 1}).paint(cloth).move({0, depth / 4, 0});
    flag.append(solids::wall({width, depth / 2}, {4, 1}).paint(stripe).move({0, -depth / 4, 0}));
    // Half the width brings the near edge of the cloth to the pole, and the height brings its top
    // level with the tip. The small step in z sets it just in front of the pole.
    flag.move(hand + Vec3{width / 2, height - depth / 2, -0.02f});
    // Tagged by hand, as alive measures height while cloth needs the distance sideways. It is 0 at
    // the pole, which holds that edge still, and 0.62 at the free end, which flaps the most. The
    // four columns of cells give the ripple vertices to bend.
    for (Vertex& vertex : flag.vertices) vertex.uv = {phase + 20, vertex.position.x - hand.x};
    crowd.append(flag);
}

/// Fans on one stretch of the stand, rows rising away from the pitch.
MeshData crowd_block(float x_from, float x_to, int rows, float first_z, float first_y, Random& random) {
    const MeshData body = solids::capsule(0.2f, 0.62f, 5).scale({1.05f, 1, 0.75f});
    const MeshData head = solids::sphere(0.15f, 6);
    // Rows 0 to 8 sit ahead of the front edge of the roof. Row 9, at z 16.6, is the first one
    // under it and carries no flags.
    constexpr int flag_rows = 9;
    MeshData crowd;
    // The 0.9 back and 0.5 up for each row must match stand_tiers, or the fans float above the
    // steps or sink into them.
    for (int row = 0; row < rows; ++row) {
        const float z = first_z + static_cast<float>(row) * 0.9f,
                    y = first_y + static_cast<float>(row) * 0.5f;
        // Gaps of 0.55 to 0.8 put about 13 places in a row 9 wide. Every draw comes from the one
        // generator, so adding or removing a draw changes all the fans after it.
        for (float x = x_from + random.between(0, 0.3f); x < x_to; x += random.between(0.55f, 0.8f)) {
            if (random.chance(0.08f)) continue;
            const float lean = random.between(-0.05f, 0.05f), standing = random.chance(0.3f) ? 0.18f : 0;
            const Vec3 seat{x, y + 0.25f + standing, z + random.between(-0.08f, 0.08f)};
            // The base is half the 0.62 of the capsule below its middle. For a seated fan that is
            // 0.06 under the tread, and for a standing one 0.12 over it. The one phase is shared
            // by body, arm and flag, so they keep time together.
            const float phase = random.between(0, 2 * pi), base = seat.y - 0.31f;
            // Each shirt in its own shade, so that no two neighbours match exactly.
            const Colour shirt =
                blend(random.pick(shirts), rgb(0xF3EEFF), 0.22f).deeper(random.between(0, 0.18f));
            MeshData fan = MeshData(body).move(seat + Vec3{lean, 0, 0}).paint(shirt);
            // Hair or a woolly hat is the top of the head painted, which costs no vertices.
            const Colour face = random.pick(faces);
            // The second chance is drawn only when the first fails: 22 percent wear a hat, about
            // 47 percent have hair, and the other 31 percent are bald, with the crown in the
            // colour of the face.
            const Colour crown = random.chance(0.22f)  ? random.pick(palette::rainbow)
                                 : random.chance(0.6f) ? random.pick(hair)
                                                       : face;
            // The head is painted before it is moved, because the 0.04 is measured from its own
            // centre.
            fan.append(
                MeshData(head)
                    .paint([&](const Vertex& vertex) { return vertex.position.y > 0.04f ? crown : face; })
                    .move(seat + Vec3{lean, 0.4f, 0}));
            // Trimmed before it joins the crowd, while y is still the one step that this fan sits
            // on.
            fan = above(fan, y);
            crowd.append(alive(fan, phase, 0, base));
            if (row < flag_rows && random.chance(0.045f)) {
                add_flag(crowd, seat + Vec3{0.24f + lean, 0.3f, -0.05f}, phase, random.pick(palette::rainbow),
                         random.chance(0.5f) ? palette::white : random.pick(palette::rainbow));
            } else if (random.chance(0.16f)) {  // a raised arm, waving
                // The shoulder is both the lower end of the arm and its pivot, so the arm stays
                // joined there while its top, 0.45 higher, swings by up to about 0.25.
                const Vec3 shoulder = seat + Vec3{0.22f + lean, 0.28f, 0};
                MeshData arm = solids::rounded_box({0.1f, 0.45f, 0.1f}, 0.04f, 1)
                                   .move(shoulder + Vec3{0, 0.225f, 0})
                                   .paint(shirt);
                crowd.append(alive(arm, phase, 1, shoulder.y));
            }
        }
    }
    return without_far_side(crowd);
}

/// One sheet of steps: a riser and a tread to each row, and nothing hidden behind them.
MeshData stand_tiers(int rows, float first_z, float first_y, float width) {
    // A side view of the steps, with z in x and height in y. For a first row at 8.5 and 0.6 it
    // runs (8.05, 0), (8.05, 0.6), (8.95, 0.6), (8.95, 1.1), so the fans at z 8.5 sit in the
    // middle of the tread.
    std::vector<Vec2> profile{{first_z - 0.45f, 0}};
    for (int row = 0; row < rows; ++row) {
        const float z = first_z - 0.45f + static_cast<float>(row) * 0.9f,
                    y = first_y + static_cast<float>(row) * 0.5f;
        profile.push_back({z, y});
        profile.push_back({z + 0.9f, y});
    }
    MeshData steps;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 a = profile[i], b = profile[i + 1];
        // The exact comparison holds, since both ends of a tread are pushed with the same y.
        const bool is_tread = a.y == b.y;
        const Vec3 normal = is_tread ? axis::up : -axis::forward;
        const Colour colour = is_tread ? rgb(0x8E86D8) : rgb(0x6B62B8);
        const auto corner = [&](float x, Vec2 at) {
            return steps.add_vertex({.position = {x, at.y, at.x}, .normal = normal, .colour = colour});
        };
        // Each face gets four vertices of its own, so normals and colours stay sharp at the edges
        // of the steps. The quad below counts on the four being numbered in a row.
        const std::uint32_t first = corner(-width / 2, a);
        corner(width / 2, a);
        corner(width / 2, b);
        corner(-width / 2, b);
        steps.add_quad(first, first + 1, first + 2, first + 3);
    }
    return steps;
}

MeshData boards() {
    MeshData boards;
    const std::vector<Colour> colours{palette::sky, palette::sun, palette::coral, palette::mint,
                                      palette::violet};
    int i = 0;
    // Nine boards, centred from -24 to 24. Each is 5.8 wide on a pitch of 6, which leaves a gap of
    // 0.2.
    for (float x = -27; x < 27; x += 6, ++i) {
        boards.append(solids::rounded_box({5.8f, 0.9f, 0.25f}, 0.08f, 2)
                          .move({x + 3, 0.45f, 0})
                          .paint(colours[static_cast<std::size_t>(i) % colours.size()]));
        // The white panel stands out 0.045 from the face of the board towards the pitch, so the
        // two surfaces do not share a plane.
        boards.append(solids::rounded_box({3.6f, 0.24f, 0.06f}, 0.1f, 2)
                          .move({x + 3, 0.47f, -0.14f})
                          .paint(palette::white));
    }
    return boards;
}

// A mast 16 high with eight lamps in two rows. The lamps are set at negative z, on the side of the
// head that faces the pitch.
MeshData floodlight() {
    MeshData light = solids::tube({{0, 0, 0}, {0, 16, 0}}, 0.25f, 10).paint(rgb(0xC9CCE0));
    light.append(solids::rounded_box({4.2f, 2.4f, 0.5f}, 0.2f, 2).move({0, 17, 0}).paint(rgb(0xB8BCD6)));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            light.append(
                solids::sphere(0.38f, 10)
                    .scale({1, 1, 0.4f})
                    .move({-1.5f + static_cast<float>(column), 16.5f + static_cast<float>(row), -0.3f})
                    .paint(rgb(0xFFF8D0)));
    return light;
}

}  // namespace

std::vector<Ref<Object>> add_stands(Object& root) {
    Object& stadium = root.add_child("Stadium");
    Object& boards_model = add_model(stadium, "Boards", boards(), materials::gloss(), {0, 0, 5.2f});
    boards_model.tag = "Wall";
    // One box serves for all the boards. It is 60 wide, so it reaches the side walls at -30 and
    // 30, and those run from z -32 to 8, past the boards, which closes both corners.
    boards_model.add<Collider>(
        {.shape = shape::Box{{60, 0.9f, 0.3f}}, .centre = {0, 0.45f, 0}, .bounce = 0.3f});
    for (const float x : {-30.0f, 30.0f}) {
        Object& side = stadium.add_child(x < 0 ? "WallLeft" : "WallRight", {x, 0.45f, -12});
        side.tag = "Wall";
        side.add<Collider>({.shape = shape::Box{{0.3f, 0.9f, 40}}, .bounce = 0.3f});
    }

    constexpr int rows = 17;
    constexpr float first_z = 8.5f, first_y = 0.6f, half_width = 36;
    // With 17 rows, top comes to 9.1 and back to 23.8. The roof, the back wall, the stand ends and
    // the floodlights are placed from these two, so they follow a change in the number of rows.
    constexpr float top = first_y + rows * 0.5f, back = first_z + rows * 0.9f;
    add_model(stadium, "Tiers", stand_tiers(rows, first_z, first_y, 2 * half_width + 2),
              make_material({.shading = Shading::Matte, .casts_shadow = false, .surface_code = seat_code}));
    // The roof hangs over the top rows; the sky shows above it.
    MeshData roof = solids::rounded_box({2 * half_width + 4, 0.4f, 9}, 0.15f, 2).paint(rgb(0xF4F2FF));
    roof.append(solids::rounded_box({2 * half_width + 4.4f, 1.1f, 0.5f}, 0.2f, 2)
                    .move({0, -0.1f, -4.6f})
                    .paint(palette::coral));
    roof.append(solids::rounded_box({2 * half_width + 4.5f, 0.25f, 0.56f}, 0.1f, 2)
                    .move({0, 0.5f, -4.6f})
                    .paint(palette::white));
    // Ribs under the roof, seen from the pitch on a tall screen.
    for (float x = -half_width; x <= half_width; x += 6)
        roof.append(
            solids::rounded_box({0.35f, 0.6f, 8.6f}, 0.12f, 1).move({x, -0.4f, 0.2f}).paint(rgb(0xC9C2F4)));
    // Lamps along the front of the roof, in its own mesh: a material of their own would cost a program.
    for (float x = -half_width + 1.5f; x < half_width; x += 3)
        roof.append(solids::rounded_box({1.3f, 0.46f, 0.1f}, 0.12f, 2)
                        .move({x, -0.12f, -4.88f})
                        .paint(rgb(0xFFFCF0)));
    // The roof is 9 deep and centred at z 20.8, so its slab begins at 16.3.
    add_model(stadium, "Roof", std::move(roof), materials::satin(), {0, top + 1.7f, back - 3});
    add_model(stadium, "BackWall",
              solids::rounded_box({2 * half_width + 4, top + 2, 0.6f}, 0.2f, 2).paint(rgb(0x6A5FC4)),
              materials::matte(), {0, (top + 2) / 2, back + 0.4f});
    for (const float side : {-1.0f, 1.0f})
        add_model(
            stadium, "StandEnd",
            solids::rounded_box({0.8f, top + 2.4f, back - first_z + 1.2f}, 0.3f, 2).paint(rgb(0x7E72D6)),
            materials::satin(), {side * (half_width + 1.4f), (top + 2.4f) / 2, (first_z + back) / 2});

    std::vector<Ref<Object>> blocks;
    // The fixed seed gives the same crowd on every run. The generator is passed on from block to
    // block, so the blocks differ from one another and depend on being built in this order.
    Random random(30);
    const MaterialPtr fans =
        make_material({.shading = Shading::Matte, .casts_shadow = false, .vertex_code = crowd_life_code});
    fans->set("u_clock", Vec4{0});
    // The blocks share one material, so a single write to the clock in each frame moves the whole
    // crowd.
    stadium.add<CrowdLife>().material = fans;
    constexpr int block_count = 8;
    constexpr float block_width = 2 * half_width / block_count;
    for (int block = 0; block < block_count; ++block) {
        const float from = -half_width + static_cast<float>(block) * block_width;
        Object& crowd =
            add_model(stadium, fmt::format("Crowd{}", block),
                      crowd_block(from, from + block_width, rows, first_z, first_y, random), fans);
        // The blocks are returned from left to right, each 9 wide, as objects that the caller can
        // handle one by one.
        blocks.emplace_back(crowd);
    }
    for (const float x : {-half_width - 3, half_width + 3})
        add_model(stadium, "Floodlight", floodlight(), materials::satin(), {x, top - 2, back + 2});
    return blocks;
}

}  // namespace games::penalty
