/*
 * Builds the table, the pieces and the HUD, and connects them to the game's manager. The helpers
 * push what they create into the manager's vectors, which it later reads by number, so the order
 * of creation is part of the contract: tiles by box, strokes by line, and result cards by owner
 * with the tie first. Marks, strokes and cards start hidden, and the manager reveals them during
 * play. Sounds for the marks hang on its marked event.
 */
#include "games/boardpuzzles/tictactoe/scene.hpp"

#include "games/boardpuzzles/tictactoe/sounds.hpp"
#include "games/boardpuzzles/tictactoe/tic_tac_toe_manager.hpp"
#include "games/common/hud.hpp"
#include "games/common/pressable.hpp"
#include "games/common/view.hpp"

namespace games::tictactoe {
namespace {

// Pitch is the distance between box centres; less the tile's side, it leaves a gap of 0.26 between
// neighbours.
constexpr float pitch = 2.5f, tile_side = 2.24f, tile_thickness = 0.5f, tile_height = 0.62f;
constexpr float mark_radius = 0.21f, flip_seconds = 0.42f;

// One set serves the tiles and the spare pieces, so each mesh and material is made once per build.
struct Pieces {
    MeshPtr tile = make_mesh(
        solids::extrude(rounded_outline(Vec2{tile_side}, 0.42f), {.depth = tile_thickness, .bevel = 0.17f})
            .turn(Vec3{90, 0, 0}));
    MeshPtr nought = make_mesh(solids::torus(0.58f, mark_radius));
    MeshPtr cross = make_mesh(solids::capsule(mark_radius, 1.95f)
                                  .turn(Vec3{90, 45, 0})
                                  .append(solids::capsule(mark_radius, 1.95f).turn(Vec3{90, -45, 0})));
    MaterialPtr ivory = make_material({.colour = rgb(0xFFF6E6), .roughness = 0.45f, .softness = 0.8f});
    MaterialPtr player_paint = materials::gloss(palette::coral);
    MaterialPtr computer_paint = materials::gloss(palette::sky);
};

Vec3 place_of(int box) {
    // Column and row are shifted to run from -1 to 1 around the centre, and z falls as the row
    // grows: box 0 is at x -2.5, z 2.5, and box 5 at x 2.5, z 0.
    return {static_cast<float>(box % 3 - 1) * pitch, tile_height, static_cast<float>(1 - box / 3) * pitch};
}

void add_board(Object& root) {
    std::vector<Outline> wells;
    // Each well is 0.08 wider than a tile, which leaves a clearance of 0.04 on every side.
    for (int box = 0; box < 9; ++box)
        wells.push_back(transformed(rounded_outline(Vec2{tile_side + 0.08f}, 0.46f, 5), {1, 1},
                                    {place_of(box).x, place_of(box).z}));
    // The outline is drawn in x and y and laid flat by the turn about x, which is why the wells
    // take the x and z of a place as their two coordinates.
    MeshData board = solids::extrude(rounded_outline(Vec2{3 * pitch + 1}, 0.95f),
                                     {.depth = 0.66f, .bevel = 0.07f, .bevel_steps = 3, .holes = wells})
                         .turn(Vec3{90, 0, 0});
    // This slab has no holes, so it closes the wells from below. It is 0.4 wider than the board
    // and stands out by 0.2 all round.
    board.append(
        solids::extrude(rounded_outline(Vec2{3 * pitch + 1.4f}, 1.15f), {.depth = 0.44f, .bevel = 0.2f})
            .turn(Vec3{90, 0, 0})
            .move({0, -0.11f, 0})
            .paint(rgb(0xD8B8A0)));
    add_model(root, "Board", std::move(board.map_box(9).occlude_base(0.6f)),
              materials::satin(rgb(0xF2B068), textures::wood()), {0, 0.33f, 0});
}

void add_tile(Object& root, TicTacToeManager& manager, const Pieces& pieces, int box) {
    Object& spot = root.add_child(fmt::format("Box{}", box), place_of(box));
    // The collider is as wide as the pitch, so neighbouring press areas meet without a gap. It
    // belongs to the spot rather than the tile, and so stays still while the tile flips.
    manager.Triggers.emplace_back(spot.add<Collider>({.shape = shape::Box{{pitch, tile_thickness, pitch}}}));
    spot.add<Pressable>(action(manager, &TicTacToeManager::CliccaHotspot, box));

    // The marks are on the underside, and come up with the flip.
    Object& tile = add_model(spot, "Tile", pieces.tile, pieces.ivory);
    // The centre lies 0.25 + 0.084 = 0.334 below the tile's. With a radius of 0.21, the mark is
    // partly sunk into the tile instead of floating under it.
    const Vec3 underside{0, -tile_thickness / 2 - mark_radius * 0.4f, 0};
    manager.PlayerMarks.emplace_back(add_model(tile, "Cross", pieces.cross, pieces.player_paint, underside))
        ->set_active(false);
    manager.OpponentMarks
        .emplace_back(add_model(tile, "Nought", pieces.nought, pieces.computer_paint, underside))
        ->set_active(false);

    // The extra 0.2 s holds the landing: the tile touches down at 0.42, is squashed to 0.8 of its
    // height at 0.47 and recovers by 0.62. The lift peaks at 0.21, when the tile stands on edge
    // and needs the most room.
    Clip flip(flip_seconds + 0.2f);
    flip.rotation(tile, {{0, {}}, {flip_seconds, {180, 0, 0}, Ease::InOutQuad}})
        .position(
            tile,
            {{0, {}}, {flip_seconds / 2, {0, 1.7f, 0}, Ease::OutQuad}, {flip_seconds, {}, Ease::InQuad}})
        .scale(tile, {{flip_seconds, Vec3{1}},
                      {flip_seconds + 0.05f, {1.03f, 0.8f, 1.03f}},
                      {flip_seconds + 0.2f, Vec3{1}, Ease::OutBack}});
    // Compare plays "Flip" by name, so the two strings must agree.
    manager.RotationObjects.emplace_back(
        spot.add<Animator>().add_state("Blank", Clip{}).add_state("Flip", std::move(flip)));
}

/// Each stroke grows from its first box to its last.
void add_strokes(Object& root, TicTacToeManager& manager) {
    constexpr float width = 0.34f, overhang = 1, grow_seconds = 0.3f;
    for (const auto& line : lines) {
        const Vec3 from = place_of(line.front()), along = place_of(line.back()) - from;
        // For the top row, the centres are 5 apart, and an overhang of 1 at both ends makes the
        // stroke 7 long.
        const float length = glm::length(along) + 2 * overhang;
        // The pivot is at the left end and the object at the stroke's start, so scaling x extends
        // it towards the last box instead of from the middle.
        SpriteRenderer& stroke = add_sprite(root, "Stroke",
                                            {.sprite = sprites::rounded().with_pivot({0, 0.5f}),
                                             .size = {length, width},
                                             .order = 2,
                                             .border = width / 2},
                                            from - unit(along) * overhang + Vec3{0, 0.62f, -0.2f});
        Object& object = stroke.object().set_local_euler({90, -angle_of({along.x, along.z}), 0});
        // The edge is larger by 0.09 on each side; as its pivot is also at the left end, it must
        // start 0.09 earlier to stay centred. DrawWininGline recolours the stroke alone, not this
        // edge.
        add_sprite(
            object, "Edge",
            {.sprite = stroke.sprite, .size = {length + 0.18f, width + 0.18f}, .order = 1, .border = width},
            {-0.09f, 0, 0});
        object.set_active(false);
        object.add<Animator>(
            Clip(grow_seconds).scale(object, {{0, {0.05f, 1, 1}}, {grow_seconds, Vec3{1}, Ease::OutCubic}}));
        manager.WinMarks.emplace_back(stroke);
    }
    // Indexed by owner, so the winner's line has the colour of the winner's marks.
    manager.LineColors = {palette::white, palette::coral, palette::sky};
}

void add_spare_pieces(Object& root, const Pieces& pieces) {
    // x, z and turn. The computer's lie on its side of the table.
    for (const Vec3 spot : {Vec3{-3, -6, 20}, Vec3{-0.9f, -6.9f, -12}, Vec3{3.3f, -7.6f, 35},
                            Vec3{3.3f, 6.3f, 0}, Vec3{1.4f, 7.5f, 0}}) {
        // The sign of z alone picks the side: -6 gives a cross, 6.3 a nought. The height below
        // equals the bar's radius, so the piece rests on y 0.
        const bool is_players = spot.y < 0;
        Object& spare = add_model(root, "Spare", is_players ? pieces.cross : pieces.nought,
                                  is_players ? pieces.player_paint : pieces.computer_paint,
                                  {spot.x, mark_radius, spot.y});
        spare.set_local_euler({0, spot.z, 0});
    }
}

void add_results(Object& hud, TicTacToeManager& manager) {
    const auto add_result = [&](const char* name, const char* words, Colour colour) -> Object& {
        Object& card = kit::add_card(hud, name, {.anchor = anchor::top, .at = {0, -115}, .size = {430, 150}},
                                     palette::white, 75);
        add_text(card, "Words", {}, words, {.size = 72, .colour = colour});
        card.set_active(false);
        kit::pop_in_when_shown(card, 0.3f);
        // The position in this vector is the owner's number: tie 0, player 1, computer 2.
        // Reordering the calls below would show the wrong card.
        manager.ResultText.emplace_back(card);
        return card;
    };
    // Enabling the card starts the sigh, so the manager only has to show the card.
    const AudioSourceDef sigh{.sound = sigh_sound(), .plays_on_enable = true};
    add_result("Tie", "A tie", palette::violet).add<AudioSource>(sigh);
    Object& won = add_result("YouWin", "You win!", palette::coral);
    add_result("YouLose", "I win!", palette::sky).add<AudioSource>(sigh);
    // The confetti is left active and depends on its parent card, which is hidden until the player
    // wins.
    add_confetti(add_canvas(won, "Celebration", {.order = 1})).set_active(true);
}

}  // namespace

void build(Object& root) {
    add_camera(root,
               {.target = {0, 0.5f, 0}, .pitch = 66, .keeps_in_view = {10, 9.5f}, .bottom_margin = 120});
    add_light(root, {.towards = {-0.5f, 0.8f, 0.15f}, .reach = 11});
    add_model(root, "Cloth", solids::ground({30, 40}).map_box(5),
              materials::matte({}, load_texture("tictactoe/cloth", {.repeats = true})));
    add_board(root);

    // The manager must exist before the tiles, strokes and results that register with it.
    auto& manager = root.add<TicTacToeManager>();
    const Pieces pieces;
    for (int box = 0; box < 9; ++box) add_tile(root, manager, pieces, box);
    add_strokes(root, manager);
    add_spare_pieces(root, pieces);
    // Both sounds are made once and kept in the subscriber. They get the same flip_seconds as the
    // animation, so the knock falls on the landing, and the computer's note lies three steps
    // lower.
    manager.marked.subscribe([mine = flip_sound(7, flip_seconds), theirs = flip_sound(4, flip_seconds)](
                                 int owner) { audio().play(owner == player ? mine : theirs); });

    Object& hud = add_hud(root);
    add_hint(hud, {.caption = "Three crosses in a row win", .at = {0.5f, 0.49f}, .caption_height = 90});
    manager.loading = add_loading_cover(hud, rgb(0xCDF3E6));
    add_results(hud, manager);
}

}  // namespace games::tictactoe
