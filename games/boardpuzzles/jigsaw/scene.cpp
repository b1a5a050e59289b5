#include "games/boardpuzzles/jigsaw/scene.hpp"

#include "games/boardpuzzles/jigsaw/cut.hpp"
#include "games/boardpuzzles/jigsaw/picture_puzzle_manager.hpp"
#include "games/boardpuzzles/jigsaw/sounds.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::jigsaw {
namespace {

/// A piece's square on the table, where pieces lie at their resting scale.
constexpr float square = 2.1f;
constexpr float piece_depth = 0.32f, piece_bevel = 0.1f;
const Vec2 picture_centre{0, 3.7f};
constexpr float tray_margin = 0.42f, tray_depth = 0.5f, board_z = 0.14f, table_z = 0.4f;
constexpr std::array pictures{"jigsaw/balloons", "jigsaw/sea", "jigsaw/night", "jigsaw/garden"};

/// Where the pieces lie once scattered: loosely in rows below the tray.
constexpr std::array<Vec2, JigsawCut::piece_count> scatter_places{{
    {-3.7f, -2.45f},
    {-1.2f, -2.6f},
    {1.3f, -2.4f},
    {3.7f, -2.65f},
    {-3.65f, -4.65f},
    {-1.25f, -4.5f},
    {1.25f, -4.75f},
    {3.7f, -4.55f},
    {-3.7f, -6.75f},
    {-1.3f, -6.6f},
    {1.2f, -6.8f},
    {3.65f, -6.6f},
}};

const JigsawCut& cut() {
    static const JigsawCut shared(square / PieceLook::rest_scale);
    return shared;
}

Vec3 place_of(int piece) {
    return Vec3(picture_centre + cut().centre_of(piece) * PieceLook::rest_scale, 0);
}

/// A thick card of the piece's shape whose face shows its part of the picture.
MeshData piece_mesh(const Outline& outline) {
    MeshData card = solids::extrude(outline, {.depth = piece_depth, .bevel = piece_bevel, .bevel_steps = 2});
    const float half = cut().side() * (0.5f + JigsawCut::tab_reach);
    for (Vertex& vertex : card.vertices) {
        vertex.uv = (Vec2(vertex.position) + half) / (2 * half);
        // The cut sides are tinted like the grey board beneath the print.
        if (std::abs(vertex.normal.z) < 0.5f) vertex.colour = rgb(0xE8E2F2);
    }
    return card;
}

void add_pieces(Object& root, PicturePuzzleManager& manager, Object& table) {
    const MaterialPtr print = make_material({.roughness = 0.42f, .softness = 0.2f});
    for (int j = 0; j < JigsawCut::piece_count; ++j) {
        const Outline outline = cut().outline_of(j);
        Object& piece =
            root.add_child(fmt::format("Piece{}", j), Vec3(scatter_places[static_cast<std::size_t>(j)], 0));
        piece.set_local_scale(PieceLook::rest_scale);
        Object& card = add_model(piece, "Card", piece_mesh(outline), print);
        card.add<Collider>(
                {.shape = shape::Triangles{make_mesh(solids::flat(outline).move({0, 0, -piece_depth / 2}))}})
            .set_enabled(false);
        auto& look = piece.add<PieceLook>();
        look.card = card;
        look.face = card.get<MeshRenderer>();
        look.tie = j;
        auto& touchable = piece.add<PicturePuzzleTouchable>();
        touchable.onPress.subscribe(piece, [link = Ref(manager), j](MyTouch&) { link->SelectedPiece(j); });
        manager.puzzleParts.emplace_back(piece);
    }
    // The table hears the finger wherever it goes while a piece is held, since the pieces let rays pass.
    auto& follower = table.add<PicturePuzzleTouchable>();
    follower.onKeep.subscribe(table, [link = Ref(manager)](MyTouch& touch) { link->OnDrag(touch); });
    follower.onRelease.subscribe(table, [link = Ref(manager)](MyTouch& touch) { link->OnRelease(touch); });

    for (int picture = 0; picture < PicturePuzzleManager::picture_count; ++picture) {
        const Sprite whole = load_sprite(pictures[static_cast<std::size_t>(picture)]);
        const std::array sets{&manager.puzzle1Parts, &manager.puzzle2Parts, &manager.puzzle3Parts,
                              &manager.puzzle4Parts};
        std::vector<Sprite>* set = sets[static_cast<std::size_t>(picture)];
        for (int j = 0; j < JigsawCut::piece_count; ++j) set->push_back(whole.part(cut().picture_area_of(j)));
    }
}

/// The tray: a raised frame round a board on which each piece's place shows faintly.
void add_tray(Object& root, PicturePuzzleManager& manager) {
    const Vec2 inner = cut().picture_size() * PieceLook::rest_scale;
    const Vec2 outer = inner + Vec2{2 * tray_margin};
    MeshData frame = solids::extrude(
        rounded_outline(outer, 0.38f),
        {.depth = tray_depth, .bevel = 0.14f, .holes = {rounded_outline(inner + 0.08f, 0.06f)}});
    add_model(root, "Tray", std::move(frame.map_box(3)), materials::satin(rgb(0xFFB8A8), textures::wood()),
              Vec3(picture_centre, board_z - tray_depth / 2 + 0.02f));
    add_model(root, "Board", solids::wall(inner + 0.1f), materials::matte(rgb(0xFFF3E6), textures::paper()),
              Vec3(picture_centre, board_z));

    Object& grills = root.add_child("Grills", Vec3(picture_centre, 0));
    manager.allGrills = grills;
    const MaterialPtr slot = materials::matte(rgb(0xF0DCD4));
    for (int j = 0; j < JigsawCut::piece_count; ++j) {
        Object& grill = grills.add_child(fmt::format("Grill{}", j), place_of(j) - Vec3(picture_centre, 0));
        add_model(grill, "Slot",
                  solids::flat(offset(cut().outline_of(j), -0.06f)).scale(PieceLook::rest_scale), slot,
                  {0, 0, board_z - 0.01f});
        manager.grills.emplace_back(grill);
    }
}

void add_sounds(Object& root, PicturePuzzleManager& manager) {
    manager.placeSource = root.add<AudioSource>({.sound = snap_sound()});
    manager.winSource = root.add<AudioSource>({.sound = picture_done_sound()});
    manager.scatterSource = root.add<AudioSource>({.sound = scatter_sound()});
    manager.pickSource = root.add<AudioSource>({.sound = pick_sound()});
}

void add_effects(Object& root, PicturePuzzleManager& manager) {
    auto& sparkles = root.add_child("Sparkles", {0, 0, -1}).add<Particles>(twinkles(0.45f));
    manager.placed.subscribe(root, [&sparkles, link = Ref(manager)](int part) {
        sparkles.emit_at(link->grills[static_cast<std::size_t>(part)]->position() + Vec3{0, 0, -0.6f}, 12,
                         rgb(0xFFF4C0));
    });
    Object& hud = add_hud(root);
    add_hint(hud, {.caption = "Drag each piece to its place",
                   .at = {0.2f, 0.2f},
                   .to = Vec2{0.35f, 0.62f},
                   .caption_height = 120});
    manager.loading = add_loading_cover(hud, rgb(0xFFE8DC));
    Object& well_done = kit::add_card(
        hud, "WellDone", {.anchor = anchor::bottom, .at = {0, 560}, .size = {620, 170}}, palette::white, 85);
    add_text(well_done, "Words", {}, "Well done!", {.size = 80, .colour = palette::coral});
    kit::pop_in_when_shown(well_done, 0.4f);
    manager.wintext = well_done;
    Object& confetti = add_confetti(hud);
    manager.completed.subscribe(root, [&confetti] { celebrate(confetti); });
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.orthographic = true,
                      .keeps_in_view = {10.9f, 16.8f},
                      .backdrop_top = rgb(0xFFE9D6),
                      .backdrop_bottom = rgb(0xFFD9CC)});
    add_light(root,
              {.towards = {-0.45f, 0.6f, -0.66f}, .up = {0, 0, -1}, .reach = 13, .shadow_softness = 0.025f});

    Object& table = add_model(root, "Table", solids::wall({34, 44}).map_box(5),
                              materials::matte(rgb(0xB8E6D6), textures::felt()), {0, 0, table_z});
    table.add<Collider>({.shape = shape::Box{{34, 44, 0.1f}}});

    auto& manager = root.add<PicturePuzzleManager>();
    manager.combiningValue = 0.6f;
    manager.combiningCurve = Ease::OutBack;
    add_tray(root, manager);
    add_pieces(root, manager, table);

    Object& blocker = root.add_child("UpperTrigger", {0, 0, -3});
    blocker.add<Collider>({.shape = shape::Box{{34, 44, 0.1f}}});
    manager.upperTrigger = blocker;

    add_sounds(root, manager);
    add_effects(root, manager);
}

}  // namespace games::jigsaw
