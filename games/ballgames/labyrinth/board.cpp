/*
 * Turns a maze drawn in text into a wooden board with matching colliders, and makes the steel ball
 * that rolls on it. The plan supplies the places of walls and holes, and the floor, frame and wall
 * builders each add their own children to one board object. Looks and colliders are mostly
 * separate: walls and frame are drawn at their real height but collide as taller boxes, while the
 * floor collides with its own mesh. Everything is measured from the floor's top at y = 0, with the
 * board centred on the origin.
 */
#include "games/ballgames/labyrinth/board.hpp"

#include "games/ballgames/labyrinth/shine.hpp"
#include "games/common/view.hpp"

namespace games::labyrinth {
namespace {

using namespace board;

/// Walls and frame stand far higher than they look, so that no knock can lift a ball over them.
constexpr float collider_height = 4;
constexpr float wall_rounding = 0.2f;
constexpr float hole_rim = 0.16f;

const Colour maple = rgb(0xF4CF9C), walnut = rgb(0xB5683A), cherry = rgb(0x9C4A2E), pit = rgb(0x4A2A3A);

MaterialPtr wood(Colour colour, float roughness) {
    return make_material({.colour = colour,
                          .roughness = roughness,
                          .softness = 0.25f,
                          .texture = grain("board", rgb(0xB88A66))});
}

/// One straight run of wall, from cell boundary to cell boundary.
struct WallRun {
    Vec3 centre;
    Vec3 size;
};

// Neighbouring wall cells are merged into one run, so a ball rolling along them meets no seam
// between boxes. Posts are not read. With three columns of 2.4, the wall line "+-+-+ +" gives one
// run from -3.6 to 1.2; with a thickness of 0.5 it is 5.3 long and centred at -1.2.
std::vector<WallRun> wall_runs(const BoardPlan& plan, const BoardDef& def) {
    std::vector<WallRun> runs;
    const Vec2 half = plan.floor_size() / 2.0f;
    const float height = def.wall_height, thick = def.wall_thickness, cell = plan.cell;
    const auto add = [&](float from, float to, float across, bool along_x) {
        // Half a thickness is added at each end, so that runs meeting at a corner overlap and
        // leave no notch.
        const float length = to - from + thick, middle = (from + to) / 2;
        runs.push_back(along_x ? WallRun{{middle, height / 2, across}, {length, height, thick}}
                               : WallRun{{across, height / 2, middle}, {thick, height, length}});
    };
    // Inner lines only: the frame stands on the outer ones.
    for (int row = 1; row < plan.rows(); ++row) {
        // Wall lines have even numbers in the text and cells sit at odd positions, hence 2 * row
        // here and 2 * column + 1 below.
        const int line = 2 * row;
        for (int column = 0; column < plan.columns();) {
            if (plan.at(line, 2 * column + 1) != '-') {
                ++column;
                continue;
            }
            const int first = column;
            while (column < plan.columns() && plan.at(line, 2 * column + 1) == '-') ++column;
            add(static_cast<float>(first) * cell - half.x, static_cast<float>(column) * cell - half.x,
                half.y - static_cast<float>(row) * cell, true);
        }
    }
    for (int column = 1; column < plan.columns(); ++column) {
        for (int row = 0; row < plan.rows();) {
            if (plan.at(2 * row + 1, 2 * column) != '|') {
                ++row;
                continue;
            }
            // Rows count towards smaller z, so the end of the run is passed as `from` and its
            // first row as `to`, which keeps the length positive.
            const int first = row;
            while (row < plan.rows() && plan.at(2 * row + 1, 2 * column) == '|') ++row;
            add(half.y - static_cast<float>(row) * cell, half.y - static_cast<float>(first) * cell,
                static_cast<float>(column) * cell - half.x, false);
        }
    }
    return runs;
}

/// Lies with its top at y = 0 and the outline's y along z.
MeshData lying_flat(MeshData mesh) {
    mesh.turn(Vec3{90, 0, 0});
    // The top is measured after the turn, so it comes to y = 0 whatever the depth and bevel are.
    mesh.move({0, -mesh.bounds().max.y, 0});
    return mesh;
}

void add_floor(Object& board, const BoardPlan& plan, const BoardDef& def) {
    std::vector<Outline> holes;
    // Holes are given as x and z, since the outline's y becomes z once the floor lies flat.
    for (const Vec3 hole : plan.places('O'))
        holes.push_back(transformed(circle_outline(def.hole_radius, 40), {1, 1}, {hole.x, hole.z}));
    const Vec2 size = plan.floor_size();
    MeshData floor = lying_flat(solids::extrude(rounded_outline(size, 0.2f, 2),
                                                {.depth = floor_thickness, .bevel = 0.08f, .holes = holes}));
    // The sides of a hole darken as they go down.
    floor.occlude([](const Vertex& vertex) {
        return blend(1.0f, 0.3f, clamp01(-vertex.position.y / floor_thickness));
    });
    floor.map_box(size.x * 0.6f);
    Object& top = add_model(board, "Floor", floor, wood(maple, 0.42f));
    // The collider uses the mesh itself, so the holes are real openings; a box would carry the
    // ball across them.
    top.add<Collider>({.shape = shape::Triangles{top.get<MeshRenderer>().mesh}, .friction = 0.5f});

    // The plate closes the holes from below. Its centre lies at -1.2 - 0.175 = -1.375, which puts
    // its top exactly at the floor's underside.
    const Vec3 plate_size{size.x, plate_thickness, size.y};
    add_model(board, "Plate",
              solids::rounded_box(plate_size, 0.1f).paint(pit).occlude([](const Vertex&) { return 0.55f; }),
              materials::matte(), {0, -floor_thickness - plate_thickness / 2, 0})
        .add<Collider>({.shape = shape::Box{plate_size}, .friction = 0.8f});

    // All rings share one mesh. It stays empty for a plan without holes, and then no model is
    // added.
    MeshData rims;
    for (const Vec3 hole : plan.places('O')) {
        // The child sits 0.3 above the plate, at y = -0.9, so the well sprite 0.29 below it lies
        // just clear of the plate's top.
        Object& bottom = board.add_child("Hole", hole + Vec3{0, -floor_thickness + 0.3f, 0});
        bottom.tag = "fail";
        // Narrower than the hole and well below the floor, the trigger is out of reach of a ball
        // that merely rolls past the edge.
        bottom.add<Collider>({.shape = shape::Cylinder{def.hole_radius * 0.6f, 0.4f}, .is_trigger = true});
        // The dark well that the ball falls into, deepest in the middle.
        add_sprite(
            bottom, "Well",
            {.sprite = sprites::glow(), .size = Vec2{def.hole_radius * 2.6f}, .colour = rgb(0x12080E, 0.85f)},
            {0, -0.29f, 0})
            .object()
            .set_local_euler({90, 0, 0});
        // The ring is lifted by 0.004 so that it does not flicker against the floor's surface.
        rims.append(solids::flat(circle_outline(def.hole_radius + hole_rim, 40),
                                 {circle_outline(def.hole_radius + 0.02f, 40)})
                        .turn(Vec3{90, 0, 0})
                        .move(hole + Vec3{0, 0.004f, 0}));
    }
    // A burnt ring round each hole, as the toy's maker marks them.
    if (!rims.vertices.empty()) add_model(board, "HoleRims", rims.paint(rgb(0x6B3A26)), materials::matte());
}

void add_frame(Object& board, const BoardPlan& plan) {
    const Vec2 size = plan.floor_size();
    const Outline section = rounded_outline({frame_width, frame_height + floor_thickness + plate_thickness},
                                            frame_width * 0.4f, 5);
    // Shifted by half its width, the section starts at the floor's edge and grows outwards. Its y
    // points down until the turn below: 2.9 high and centred at 0.1, it ends up reaching from 1.35
    // above the floor's top to 1.55 below it, level with the plate's underside.
    std::vector<Vec2> profile = transformed(
        section, {1, 1}, {frame_width / 2, (floor_thickness + plate_thickness - frame_height) / 2});
    // Repeating the first point closes the section into a loop for the sweep.
    profile.push_back(profile.front());
    MeshData frame = solids::sweep(rounded_outline(size, 0.2f, 2), profile).turn(Vec3{90, 0, 0});
    frame.map_box(4.5f).occlude(
        [](const Vertex& vertex) { return blend(0.72f, 1.0f, smooth_step(-0.2f, 0.9f, vertex.position.y)); });
    add_model(board, "Frame", frame, wood(cherry, 0.3f));

    Object& walls = board.add_child("FrameWalls");
    // The outer size includes the frame on both sides, so the four boxes overlap at the corners
    // and leave no gap there.
    const Vec2 outer = size + 2.0f * frame_width;
    const float y = collider_height / 2;
    const std::array<std::pair<Vec3, Vec3>, 4> sides{{
        {{0, y, (size.y + frame_width) / 2}, {outer.x, collider_height, frame_width}},
        {{0, y, -(size.y + frame_width) / 2}, {outer.x, collider_height, frame_width}},
        {{(size.x + frame_width) / 2, y, 0}, {frame_width, collider_height, outer.y}},
        {{-(size.x + frame_width) / 2, y, 0}, {frame_width, collider_height, outer.y}},
    }};
    for (const auto& [centre, box] : sides)
        walls.add_child("Side", centre)
            .add<Collider>({.shape = shape::Box{box}, .friction = 0.1f, .bounce = 0.3f});
}

void add_walls(Object& board, const BoardPlan& plan, const BoardDef& def) {
    MeshData look;
    Object& walls = board.add_child("Walls");
    for (const WallRun& run : wall_runs(plan, def)) {
        look.append(solids::rounded_box(run.size, wall_rounding).map_box(3.2f).move(run.centre));
        // Raising the box by half the extra height keeps its foot on the floor: a wall 1.3 high
        // has its centre at 0.65, and adding (4 - 1.3) / 2 = 1.35 gives 2, half the collider's
        // height.
        walls.add_child("Wall", run.centre + Vec3{0, (collider_height - run.size.y) / 2, 0})
            .add<Collider>({.shape = shape::Box{{run.size.x, collider_height, run.size.z}},
                            .friction = 0.1f,
                            .bounce = 0.3f});
    }
    // Darkens the foot of the walls, where less light reaches, and leaves their top at full
    // brightness.
    look.occlude([&](const Vertex& vertex) {
        return blend(0.62f, 1.0f, smooth_step(0.0f, def.wall_height, vertex.position.y));
    });
    add_model(board, "WallLook", look, wood(walnut, 0.32f));
}

/// Noise over a texture's square that repeats with it.
float tiled(Vec2 uv, IVec2 features, int octaves = 1) {
    return fractal_noise(uv * Vec2(features), octaves, features);
}

}  // namespace

TexturePtr grain(const std::string& name, Colour darkest, int size) {
    const auto paint = [darkest, size] {
        return Bitmap::painted(IVec2{size}, [darkest](Vec2 uv) {
            // Growth rings, gently wavering, as on a board sawn along the trunk.
            const float ring =
                glm::fract(uv.y * 11 + 0.3f * tiled(uv, {1, 2}, 2) + 0.12f * tiled(uv, {3, 8}));
            // Each ring darkens gradually up to 0.93 and clears sharply between 0.95 and 1, where
            // the fraction wraps. The ring count of 11 is a whole number, so that the pattern
            // meets itself at the texture's edge.
            const float latewood = smooth_step(0.62f, 0.93f, ring) * smooth_step(1.0f, 0.95f, ring);
            // Pores streak along the grain; the colour drifts slowly across the board.
            const float pores = 0.5f + 0.5f * tiled(uv, {3, 140}, 2);
            const float drift = 0.5f + 0.5f * tiled(uv, {2, 2});
            // The three weights add up to 1, so the darkest possible spot just reaches `darkest`.
            return blend(palette::white, darkest, 0.5f * latewood + 0.35f * pores * pores + 0.15f * drift);
        });
    };
    // Only `name` goes into the texture's name, not the colour or the size, so grains that differ
    // need different names.
    return shared_texture("labyrinth grain " + name, IVec2{size}, paint, {.repeats = true});
}

// With seven columns of 2.4 the half width is 8.4, so column 0 lies at x = -7.2 and column 3 at 0.
// Row 0 has the largest z.
Vec3 BoardPlan::centre(int row, int column) const {
    const Vec2 half = floor_size() / 2.0f;
    return {(static_cast<float>(column) + 0.5f) * cell - half.x, 0,
            half.y - (static_cast<float>(row) + 0.5f) * cell};
}

// Cells sit at odd lines and odd positions of the text. A mark that does not occur gives an empty
// list.
std::vector<Vec3> BoardPlan::places(char mark) const {
    std::vector<Vec3> found;
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            if (at(2 * row + 1, 2 * column + 1) == mark) found.push_back(centre(row, column));
        }
    }
    return found;
}

Object& add_board(Object& parent, const BoardPlan& plan, const BoardDef& def) {
    Object& board = parent.add_child("Board");
    add_floor(board, plan, def);
    add_frame(board, plan);
    add_walls(board, plan, def);
    return board;
}

MaterialPtr polished_steel() {
    return materials::metal(rgb(0xBFC7D3), 0.05f);
}

Object& add_steel_ball(Object& parent, std::string name, float radius, const MaterialPtr& steel) {
    Object& ball = parent.add_child(std::move(name), {0, radius, 0});
    // Continuous detection keeps a fast ball from skipping through a thin wall between two steps.
    // The body may not sleep, so a ball at rest still answers when the tilt changes.
    ball.add<Body>({.mass = 1,
                    .drag = 0.35f,
                    .angular_drag = 0.4f,
                    .max_angular_speed = 80,
                    .is_continuous = true,
                    .may_sleep = false});
    ball.add<Collider>({.shape = shape::Sphere{radius}, .friction = 0.5f, .bounce = 0.2f});
    ball.add<ContactShadow>(radius * 1.25f, Plane{axis::up, {}});
    ball.add<Glint>(radius, towards_light);
    add_model(ball, "Steel", solids::sphere(radius, 40), steel);
    return ball;
}

}  // namespace games::labyrinth
