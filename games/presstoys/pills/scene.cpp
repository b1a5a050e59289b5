/*
 * Builds the two sorting games from one recipe, `build_game`, fed with a different `Setting` for
 * pills and for marbles. It sets up physics, the hand, the camera, the tray, the table and the
 * buttons, while the pieces themselves come from a board template that the hand instantiates at
 * the start and after each restart. Colours, tags, corners and the first four wells all share one
 * order, so an index into one is an index into the others.
 */
#include "games/presstoys/pills/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/pills/models.hpp"
#include "games/presstoys/pills/sounds.hpp"
#include "games/presstoys/pills/touch_pills.hpp"
#include "games/presstoys/pills/tray.hpp"

namespace games::pills {
namespace {

constexpr float carrying_height = 1.6f;
/// A unit is about a centimetre, and under the usual gravity things so small would seem to float.
const Vec3 gravity{0, -60, 0};
/// In the order of `pill_tags`.
constexpr Colour colours[] = {rgb(0xFF3B4E), rgb(0x35CF68), rgb(0x2AA2F7), rgb(0xFF8FD0)};
// The n-th corner holds the well of the n-th colour.
const Vec2 corners[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// All that differs between the two games.
struct Setting {
    /// Its first four wells are for the four colours.
    TrayDef tray;
    /// Where the mixed heap lies.
    std::vector<Vec2> heap;
    // Has to give at least two kinds for a colour, as the well shows kinds 0 and 1.
    PieceMaker pieces;
    BodyDef body;
    float bounce;
    const char* table;
    float table_tile;
    Sounds sounds;
    const char* hint;
};

/// Sounds a knock, as loud as it was hard.
class Rattle : public Behaviour {
public:
    explicit Rattle(Sound knock) : knock_(std::move(knock)) {}

    void on_contact(const Contact& contact) override {
        constexpr float softest = 0.8f, hardest = 9;
        // Only the speed along the normal counts, so sliding past makes no noise. A knock at 4.9
        // is half way between the limits and plays at 0.5 * sqrt(0.5), about 0.35.
        const float force =
            fraction_between(softest, hardest, std::abs(glm::dot(contact.relative_velocity, contact.normal)));
        if (force > 0) audio().play(knock_, 0.5f * std::sqrt(force));
    }

private:
    Sound knock_;
};

void add_piece(Object& board, const Setting& setting, const Piece& kind, std::size_t colour, Vec2 place) {
    // The number is the count of pieces already on the board, so the heap comes first: Piece3 has
    // colour 3 and belongs in Well3. The extra 0.01 starts a piece just clear of the floor.
    Object& piece =
        board.add_child(fmt::format("Piece{}", board.child_count()), {place.x, kind.height + 0.01f, place.y});
    piece.tag = pill_tags.at(colour);
    const bool is_round = std::holds_alternative<shape::Sphere>(kind.shape);
    // A ball may lie any way up, but the height of other shapes holds only as they lie, so they
    // are merely turned about the vertical.
    piece.set_local_rotation(is_round ? rng().rotation() : euler(0, rng().between(0, 360), 0));
    piece.add<Body>(setting.body);
    piece.add<Collider>({.shape = kind.shape, .friction = 0.35f, .bounce = setting.bounce});
    piece.add<ContactShadow>(0.72f, Plane{axis::up, {}});
    piece.add<Rattle>(setting.sounds.knock);

    // Only the look grows; the body and collider sit on the piece and have their full size at
    // once. The look must stay the first child, since picking up punches `child(0)`.
    Object& look = piece.add_child("Look").set_local_scale(0.01f);
    kind.dress(look);
    // The board fills from the middle outwards: a piece 4 units out starts 0.2 seconds after one
    // at the centre.
    scale_to(look, Vec3{1}, {.ease = Ease::OutBack, .delay = 0.05f * glm::length(place)});
}

/// A mixed heap, and two of each colour already in their well to show what the wells are for.
Template board_template(const Setting& setting) {
    std::vector<std::vector<Piece>> kinds;
    for (const Colour colour : colours) kinds.push_back(setting.pieces(colour));
    // The template runs again at each restart, long after the caller's `Setting` is gone, so the
    // lambda holds copies of it and of the kinds.
    return {
        "Board", [setting, kinds](Object& board) {
            board.add<AudioSource>({.sound = setting.sounds.pour, .plays_on_enable = true});
            std::vector<Vec2> places = setting.heap;
            // Places are shuffled rather than colours, so each colour keeps its share of the heap
            // while its pieces land anywhere.
            rng().shuffle(places);
            for (std::size_t i = 0; i < places.size(); ++i) {
                // Colours take turns, and the kind moves on after each full round of them. With
                // four colours, i = 9 gives colour 1 and kind 2, wrapped to the number of kinds.
                const std::size_t colour = i % kinds.size(), kind = i / kinds.size() % kinds[colour].size();
                add_piece(board, setting, kinds[colour][kind], colour, places[i] + rng().in_circle() * 0.08f);
            }
            for (std::size_t colour = 0; colour < kinds.size(); ++colour) {
                const Vec2 centre = area_of(setting.tray.wells[colour].outline).centre();
                // The two samples lie on opposite sides of the centre, 1.24 apart, on a line
                // tilted by at most 40 degrees.
                const Vec2 apart = direction_at(rng().between(-40, 40)) * 0.62f;
                add_piece(board, setting, kinds[colour][0], colour, centre + apart);
                add_piece(board, setting, kinds[colour][1], colour, centre - apart);
            }
        }};
}

void build_game(Object& root, const Setting& setting) {
    physics().gravity = gravity;
    game_time().step = frame_seconds;  // a carried piece is placed every frame
    // The height of this object is the height at which pieces are carried.
    auto& hand = root.add_child("Hand", {0, carrying_height, 0}).add<TouchPills>();
    hand.camera = add_camera(root, {.target = {0, 0, -0.15f},
                                    .pitch = 72,
                                    .distance = 48,
                                    .keeps_in_view = area_of(setting.tray.outline).size() + Vec2{0.9f, 0.1f},
                                    .bottom_margin = 40,
                                    .backdrop_bottom = palette::mist});
    hand.holdclip = setting.sounds.lift;
    hand.Dropclip = setting.sounds.drop;
    hand.GameSoundsource = root.add<AudioSource>();
    hand.ButtonsPrefab = board_template(setting);
    hand.MainGameObj = root;
    // A look that is still growing, or still being punched, is left alone, so that two animations
    // never work on one scale.
    hand.picked_up.subscribe([](Object& piece) {
        if (!is_tweening(piece.child(0))) punch_scale(piece.child(0), Vec3{0.25f});
    });

    add_light(root, {.intensity = 1.15f, .reach = 9.5f, .shadow_softness = 0.02f});
    add_tray(root, setting.tray);
    // What the tray hides is left out, which saves shading most of the screen twice.
    MeshData table = solids::flat(rounded_outline({24, 36}, 1, 1), {offset(setting.tray.outline, -0.1f)});
    // The hole is the tray's outline drawn in by 0.1, so the table runs on a little under the rim
    // and no gap opens between them.
    add_model(root, "Table", table.turn(Vec3{90, 0, 0}).map_box(setting.table_tile),
              materials::matte({}, load_texture(setting.table, {.repeats = true})), {0, -tray_base, 0});

    Object& hud = add_hud(root);
    kit::add_icon_button(hud, "Restart",
                         {.anchor = anchor::top, .at = top_centre.at, .size = Vec2{kit::touch_size}},
                         kit::Icon::Restart, action(hand, &TouchPills::RestartButtons));
    add_hint(hud,
             {.caption = setting.hint, .at = {0.5f, 0.48f}, .to = Vec2{0.7f, 0.72f}, .caption_height = 60});
}

// Four wells in the corners and a wide one between them for the heap, with walls of 0.45 left
// between the heap's well and the others.
TrayDef plastic_tray() {
    TrayDef tray{.outline = rounded_outline({8.7f, 14.4f}, 1.3f, 10),
                 .rim = make_material(
                     {.colour = rgb(0xFFF4FA), .roughness = 0.16f, .softness = 1, .emission = rgb(0x50405C)}),
                 .lining = textures::paper()};
    for (std::size_t i = 0; i < std::size(corners); ++i)
        tray.wells.push_back(
            {transformed(rounded_outline({3.65f, 2.75f}, 0.85f), {1, 1}, corners[i] * Vec2{2.05f, 5.35f}),
             colours[i].lighter(0.58f)});
    // The heap's well comes last because the first four are looked up by colour.
    tray.wells.push_back({rounded_outline({7.75f, 7.05f}, 0.85f), rgb(0xFFF6DC)});
    return tray;
}

/// A round dish with four cups, all carved from one board.
TrayDef wooden_tray() {
    constexpr float dish_radius = 3.85f, cup_radius = 1.62f, wall = 0.5f;
    const Vec2 cup_place{2, 5.6f};
    // A distance to the board's edge, negative inside. The absolute y makes one pair of cups serve
    // both ends, `merge` rounds the corners where cups meet dish, and taking off `wall` leaves 0.5
    // of wood around the hollows.
    const auto board = [&](Vec2 point) {
        const float cups = field::limb(Vec3(point.x, std::abs(point.y), 0), {-cup_place.x, cup_place.y, 0},
                                       Vec3(cup_place, 0), cup_radius, cup_radius);
        return field::merge(glm::length(point) - dish_radius, cups, 1.6f) - wall;
    };
    // The traced area must enclose the whole board, which reaches about 4.35 to the side and 7.72
    // to the ends, within 5.5 and 8.5.
    TrayDef tray{
        .outline = resample(trace_outline(Rect::around({}, {11, 17}), 0.12f, board), 0.2f),
        .rim = make_material(
            {.colour = rgb(0xFFC07E), .roughness = 0.26f, .softness = 0.3f, .texture = textures::wood()}),
        .lining = textures::felt()};
    for (std::size_t i = 0; i < std::size(corners); ++i)
        tray.wells.push_back({transformed(circle_outline(cup_radius, 40), {1, 1}, corners[i] * cup_place),
                              colours[i].lighter(0.45f)});
    tray.wells.push_back({circle_outline(dish_radius, 64), rgb(0xFFF0CC)});
    return tray;
}

// Rows of 6, 5, 6, 5 and 6 make 28 places, seven for each colour.
std::vector<Vec2> staggered_rows() {
    std::vector<Vec2> places;
    for (int row = -2; row <= 2; ++row) {
        // In C++ -1 % 2 is -1, so the comparison with 0 sorts the negative rows rightly too.
        const int count = row % 2 == 0 ? 6 : 5;
        // Six places run from -5 to 5 in steps of 2 and five from -4 to 4, so each row sits half a
        // step aside from its neighbours.
        for (int i = 0; i < count; ++i) places.push_back(Vec2{2 * i + 1 - count, row} * Vec2{0.61f, 1.32f});
    }
    return places;
}

/// Like the seeds of a sunflower.
std::vector<Vec2> spiral() {
    constexpr float golden_angle = 137.508f;
    std::vector<Vec2> places;
    // The root of the seed gives each marble the same area. The 24 seeds make six marbles a
    // colour, and the last, 23.5, lies about 3.18 out, inside the dish's 3.85.
    for (float seed = 0.5f; seed < 24; ++seed)
        places.push_back(direction_at(seed * golden_angle) * 0.655f * std::sqrt(seed));
    return places;
}

}  // namespace

void build(Object& root) {
    build_game(root, {.tray = plastic_tray(),
                      .heap = staggered_rows(),
                      .pieces = pill_maker(),
                      .body = {.drag = 1, .angular_drag = 4, .max_angular_speed = 20},
                      .bounce = 0.25f,
                      .table = "pills/counter",
                      .table_tile = 4.4f,
                      .sounds = pill_sounds(),
                      .hint = "Carry a pill to its colour."});
}

// With half the drag and a fifth of the angular drag of the pills, marbles roll on for longer.
void build_marbles(Object& root) {
    build_game(root, {.tray = wooden_tray(),
                      .heap = spiral(),
                      .pieces = marble_maker(),
                      .body = {.drag = 0.5f, .angular_drag = 0.8f, .max_angular_speed = 40},
                      .bounce = 0.45f,
                      .table = "pills/quilt",
                      .table_tile = 4.2f,
                      .sounds = marble_sounds(),
                      .hint = "Carry a marble to its colour."});
}

}  // namespace games::pills
