/*
 * Builds the whole jigsaw scene and wires it to its manager. One layout, computed from the
 * screen's shape, places the camera, mat, tray, pieces and effects, and one shared cut gives the
 * pieces, their slots and their sprites the same shapes. The builders fill the manager's lists in
 * piece order, so index j means the same piece in all of them. From then on the touchables feed
 * the manager, and its events and the shown or hidden \"Well done\" card drive the effects.
 */
#include "games/boardpuzzles/jigsaw/scene.hpp"

#include "games/boardpuzzles/jigsaw/cut.hpp"
#include "games/boardpuzzles/jigsaw/picture_puzzle_manager.hpp"
#include "games/boardpuzzles/jigsaw/show_off.hpp"
#include "games/boardpuzzles/jigsaw/sounds.hpp"
#include "games/boardpuzzles/jigsaw/table_layout.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::jigsaw {
namespace {

/// A piece's square on the table, where pieces lie at their resting scale.
constexpr float square = 2.1f;
// Smaller z lies nearer the camera. From back to front come the table at 0.36, the mat, the board
// at 0.14 and the pieces, whose centres stay at 0.
constexpr float piece_depth = 0.32f, piece_bevel = 0.1f;
constexpr float tray_margin = 0.34f, tray_depth = 0.5f, board_z = 0.14f, table_z = 0.36f;
constexpr float mat_thickness = 0.14f, mat_inset = 0.16f;
constexpr std::array pictures{"jigsaw/balloons", "jigsaw/sea", "jigsaw/night", "jigsaw/garden"};

const JigsawCut& cut() {
    // The cut is made larger, 2.1 / 0.68 or about 3.09 a side, so that a piece at its resting
    // scale covers exactly one square of 2.1.
    static const JigsawCut shared(square / PieceLook::rest_scale);
    return shared;
}

TableLayout lay_out() {
    // The hub's bar takes its height off the top, so the table is laid out for the part of the
    // screen below it.
    return lay_out_table({.aspect = screen().width() / (screen().height() - kit::hub_bar_height),
                          .columns = JigsawCut::columns,
                          .rows = JigsawCut::rows,
                          .square = square,
                          .rim = tray_margin,
                          .cell = 1.5f * square,
                          .edge = 0.26f * square,
                          .gap = 0.16f * square,
                          .stagger = 0.11f * square});
}

Vec3 place_of(const TableLayout& layout, int piece) {
    // The cut's centres are in unscaled units. Piece 0 sits at (-1, 1.5) sides from the middle,
    // which comes to (-2.1, 3.15) on the table.
    return Vec3(layout.tray_centre + cut().centre_of(piece) * PieceLook::rest_scale, 0);
}

/// A thick card of the piece's shape whose face shows its part of the picture.
MeshData piece_mesh(const Outline& outline) {
    MeshData card = solids::extrude(outline, {.depth = piece_depth, .bevel = piece_bevel, .bevel_steps = 2});
    const float half = cut().side() * (0.5f + JigsawCut::tab_reach);
    for (Vertex& vertex : card.vertices) {
        // Maps the square that picture_area_of covers, tabs included, to 0..1: the piece's centre
        // gets 0.5 and the far reach of a tab 0 or 1. Both must use the same reach, or the print
        // would not line up between neighbours.
        vertex.uv = (Vec2(vertex.position) + half) / (2 * half);
        // The cut sides are tinted like the grey board beneath the print.
        if (std::abs(vertex.normal.z) < 0.5f) vertex.colour = rgb(0xE8E2F2);
    }
    return card;
}

void add_pieces(Object& root, PicturePuzzleManager& manager, Object& table, const TableLayout& layout) {
    const MaterialPtr print = make_material({.roughness = 0.42f, .softness = 0.2f});
    for (int j = 0; j < JigsawCut::piece_count; ++j) {
        const Outline outline = cut().outline_of(j);
        // The pieces start on their scatter places, because the manager records these positions
        // when it first starts.
        Object& piece = root.add_child(fmt::format("Piece{}", j),
                                       Vec3(layout.scatter_places[static_cast<std::size_t>(j)], 0));
        piece.set_local_scale(PieceLook::rest_scale);
        Object& card = add_model(piece, "Card", piece_mesh(outline), print);
        // The collider is a flat sheet at the card's front face and moves with the card, so a
        // press finds the piece that lies on top. It stays off until the manager has scattered the
        // pieces.
        card.add<Collider>(
                {.shape = shape::Triangles{make_mesh(solids::flat(outline).move({0, 0, -piece_depth / 2}))}})
            .set_enabled(false);
        auto& look = piece.add<PieceLook>();
        look.card = card;
        look.face = card.get<MeshRenderer>();
        // Up to 11 ties of 0.001 stay below one order step of 0.02, so a tie never outweighs a
        // higher order.
        look.tie = j;
        auto& touchable = piece.add<PicturePuzzleTouchable>();
        // The index is copied into the handler, so each piece reports its own number.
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
        // The area of a border piece runs past the picture: piece 0 spans -0.1 to 0.43 across. Its
        // outline is straight on that side, so the part outside never shows.
        for (int j = 0; j < JigsawCut::piece_count; ++j) set->push_back(whole.part(cut().picture_area_of(j)));
    }
}

/// The tray: a raised frame round a board on which each piece's place shows faintly.
void add_tray(Object& root, PicturePuzzleManager& manager, const TableLayout& layout) {
    const Vec2 picture_centre = layout.tray_centre;
    const Vec2 inner = cut().picture_size() * PieceLook::rest_scale;
    // For the picture of 6.3 by 8.4 this makes a tray of 6.98 by 9.08.
    const Vec2 outer = inner + Vec2{2 * tray_margin};
    MeshData frame = solids::extrude(
        rounded_outline(outer, 0.38f),
        {.depth = tray_depth, .bevel = 0.14f, .holes = {rounded_outline(inner + 0.08f, 0.06f)}});
    add_model(root, "Tray", std::move(frame.map_box(3)), materials::satin(rgb(0xFFB8A8), textures::wood()),
              Vec3(picture_centre, board_z - tray_depth / 2 + 0.02f));
    // A gilt slip inside the moulding, round the picture.
    const float face_z = board_z - tray_depth + 0.02f;
    add_model(
        root, "Slip",
        solids::extrude(rounded_outline(inner + 0.34f, 0.12f),
                        {.depth = 0.1f, .bevel = 0.04f, .holes = {rounded_outline(inner + 0.08f, 0.06f)}}),
        materials::metal(rgb(0xF2C45A), 0.22f), Vec3(picture_centre, face_z - 0.03f));
    // Slightly larger than the frame's hole, so that no gap shows round its edge.
    add_model(root, "Board", solids::wall(inner + 0.1f), materials::matte(rgb(0xFFF3E6), textures::paper()),
              Vec3(picture_centre, board_z));

    Object& grills = root.add_child("Grills", Vec3(picture_centre, 0));
    manager.allGrills = grills;
    const MaterialPtr slot = materials::matte(rgb(0xF0DCD4));
    for (int j = 0; j < JigsawCut::piece_count; ++j) {
        Object& grill =
            grills.add_child(fmt::format("Grill{}", j), place_of(layout, j) - Vec3(picture_centre, 0));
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

/// Short dashes of thread along a loop, all in one mesh.
MeshData stitches_along(const Outline& loop, float spacing) {
    constexpr Vec3 stitch{0.3f, 0.07f, 0.05f};
    MeshData all;
    // The distance from the start of the current side to the next stitch. Carrying it over keeps
    // the spacing even round corners made of many short sides.
    float carried = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 from = loop[i], to = loop[(i + 1) % loop.size()];
        const float length = glm::length(to - from);
        const float angle = to_degrees(std::atan2(to.y - from.y, to.x - from.x));
        // With a spacing of 0.55, a side of length 1 gets stitches at 0 and 0.55, and the next
        // side starts at 0.1. A side shorter than the carried distance gets none. The spacing must
        // be above zero, or this would never end.
        for (; carried < length; carried += spacing) {
            const Vec2 at = from + (to - from) * (carried / length);
            all.append(solids::rounded_box(stitch, 0.03f, 1).turn({0, 0, angle}).move(Vec3(at, 0)));
        }
        carried -= length;
    }
    return all;
}

/// A soft felt mat on the table, with a stitched hem, that the tray and the loose pieces lie on.
void add_mat(Object& root, const TableLayout& layout) {
    constexpr float corner = 0.7f, hem = 0.3f;
    const Vec2 size = layout.view - Vec2{2 * mat_inset};
    MeshData mat = solids::extrude(rounded_outline(size, corner), {.depth = mat_thickness, .bevel = 0.06f});
    Object& felt =
        add_model(root, "Mat", std::move(mat.map_box(3.2f)),
                  materials::matte(palette::white, load_texture("jigsaw/quilt", {.repeats = true})),
                  {0, 0, table_z - mat_thickness / 2});
    // The corner radius shrinks by the same 0.3 as the hem moves inwards, which keeps the stitches
    // parallel to the mat's edge.
    add_model(felt, "Hem", stitches_along(rounded_outline(size - Vec2{2 * hem}, corner - hem), 0.55f),
              materials::matte(rgb(0xE4FAF4)), {0, 0, -mat_thickness / 2});
}

/// The whole picture, printed faintly on the board, so that the empty places still show what goes where.
class PrintedPicture : public Behaviour {
public:
    explicit PrintedPicture(PicturePuzzleManager& manager) : manager_(manager) {}

    std::array<Sprite, PicturePuzzleManager::picture_count> pictures;

    void on_late_frame() override {
        // The manager picks its first picture only when it starts, after the scene is built, so
        // the number is watched here and the sprite changed when it differs.
        if (shown_ == manager_->numberOfPuzzles) return;
        shown_ = manager_->numberOfPuzzles;
        object().get<SpriteRenderer>().sprite = pictures.at(static_cast<std::size_t>(shown_));
    }

private:
    Ref<PicturePuzzleManager> manager_;
    // Matches no picture, so the first frame sets a sprite.
    int shown_ = -1;
};

void add_printed_picture(Object& root, PicturePuzzleManager& manager, const TableLayout& layout) {
    const Vec2 size = cut().picture_size() * PieceLook::rest_scale;
    // In front of the board at 0.14 and the slots at 0.13, but behind the pieces.
    Object& print = root.add_child("Print", Vec3(layout.tray_centre, board_z - 0.02f));
    print.add<SpriteRenderer>({.size = size, .colour = palette::white.with_alpha(0.15f)});
    auto& printed = print.add<PrintedPicture>(manager);
    for (int picture = 0; picture < PicturePuzzleManager::picture_count; ++picture)
        printed.pictures.at(static_cast<std::size_t>(picture)) =
            load_sprite(pictures.at(static_cast<std::size_t>(picture)));
}

/// Warm rays that open behind the tray while the finished picture is shown off.
class Glory : public Behaviour {
public:
    static constexpr float grow_seconds = 0.5f, turn_speed = 14;

    float size = 1;
    /// The rays last as long as this shows.
    Ref<Object> while_shown;

    void show() {
        // Without this the rays of a second win would appear at full size instead of growing
        // again.
        age_ = 0;
        object().set_active(true);
    }

    void on_frame() override {
        // The card is hidden when the next picture is set up, and the rays go with it.
        if (!while_shown->is_active()) {
            object().set_active(false);
            return;
        }
        age_ += game_time().delta();
        // OutBack runs a little past full size before it settles; the age is capped at the end of
        // the curve, so the size then holds while the turning goes on.
        const float grown = ease(Ease::OutBack, std::min(1.0f, age_ / grow_seconds));
        // The floor keeps the scale from being zero at the start.
        object().set_local_scale(Vec3{std::max(0.01f, grown * size)});
        object().set_local_rotation(euler({0, 0, age_ * turn_speed}));
    }

private:
    float age_ = 0;
};

/// The pause before the next picture: the table dims round the finished picture, which stays in
/// full view, and nothing can be touched.
Object& add_spotlight_cover(Object& hud, const TableLayout& layout) {
    constexpr float fade_seconds = 0.3f;
    Object& cover = add_rect(hud, "Loading", Layout::fill());
    // Stops touches during the pause, before the manager's own trigger is back in place.
    cover.get<UiRect>().blocks_touches = true;
    const float pixels_per_unit = screen().width() / layout.view.x;
    // The view's middle lies half a bar below the screen's middle, since the bar is left out at
    // the top.
    const Vec2 centre{0, layout.tray_centre.y * pixels_per_unit - kit::hub_bar_height / 2};
    add_image(cover, "Dim",
              {.at = centre, .size = Vec2{std::max(screen().width(), screen().height()) * 2.2f}},
              {.sprite = load_sprite("jigsaw/spotlight")});
    auto& fade = cover.add<Fade>(0.0f);
    cover.add<Animator>(Clip(fade_seconds).number(fade, fade.opacity, {{0, 0}, {fade_seconds, 1}}));
    // Hidden until the manager's callloading shows it, half a second after the win.
    cover.set_active(false);
    return cover;
}

void add_effects(Object& root, PicturePuzzleManager& manager, const TableLayout& layout) {
    auto& sparkles = root.add_child("Sparkles", {0, 0, -1}).add<Particles>(twinkles(0.45f));
    manager.placed.subscribe(root, [&sparkles, link = Ref(manager)](int part) {
        // The burst marks the place and not the piece, which is still sliding in when the event is
        // raised.
        sparkles.emit_at(link->grills[static_cast<std::size_t>(part)]->position() + Vec3{0, 0, -0.6f}, 12,
                         rgb(0xFFF4C0));
    });
    // At 0.21, just in front of the mat's face at 0.22, so the rays spread over the mat but stay
    // behind the tray.
    Object& rays = root.add_child("Glory", Vec3(layout.tray_centre, table_z - mat_thickness - 0.01f));
    rays.add<SpriteRenderer>({.sprite = load_sprite("jigsaw/rays"),
                              .size = Vec2{1},
                              .colour = palette::white.with_alpha(0.5f),
                              .additive = true});
    auto& glory = rays.add<Glory>();
    glory.size = std::max(layout.view.x, layout.view.y) * 0.95f;
    // Off until the first win calls show.
    rays.set_active(false);

    Object& hud = add_hud(root);
    add_hint(hud, {.caption = "Drag each piece to its place",
                   .at = {0.5f, 0.16f},
                   .to = Vec2{0.5f, 0.62f},
                   .caption_height = 80});
    manager.loading = add_spotlight_cover(hud, layout);
    // The card sits in the band that the close view keeps below the picture.
    constexpr float band_below = 270;
    Object& well_done = kit::add_card(
        hud, "WellDone", {.at = {0, -screen().height() / 2 + band_below / 2 + 10}, .size = {640, 180}},
        palette::white, 90);
    add_text(well_done, "Words", {}, "Well done!", {.size = 86, .colour = palette::coral});
    for (const float side : {-1.0f, 1.0f})
        add_image(well_done, side < 0 ? "LeftStar" : "RightStar", {.at = {side * 270, 6}, .size = Vec2{54}},
                  {.sprite = sprites::sparkle(), .colour = palette::sun});
    kit::pop_in_when_shown(well_done, 0.4f);
    // The manager shows and hides this one card, and the rays and the camera's close view both
    // take their timing from it.
    manager.wintext = well_done;
    glory.while_shown = well_done;

    // Looks the camera up in the scene, so build has to add it before the effects.
    auto& show_off = root.find("Camera")->add<ShowOff>();
    show_off.table_view = layout.view;
    show_off.frame_centre = layout.tray_centre;
    // The tray's outer size, so that the close view frames the moulding as well as the picture.
    show_off.frame_size = cut().picture_size() * PieceLook::rest_scale + Vec2{2 * tray_margin};
    show_off.band_below = band_below;
    show_off.while_shown = well_done;
    // The dimming image inside the cover, which must exist by now.
    show_off.spotlight = manager.loading->find("Dim");
    // The finished picture's own sound is the win's one sound.
    Object& confetti = add_confetti(hud, Fanfare::Silent);
    manager.completed.subscribe(root, [&confetti, &glory, &sparkles, link = Ref(manager)] {
        celebrate(confetti);
        // On top of the confetti and the rays, every place throws 6 sparkles, 72 in all.
        glory.show();
        for (const Ref<Object>& grill : link->grills)
            sparkles.emit_at(grill->position() + Vec3{0, 0, -0.6f}, 6, rgb(0xFFF4C0));
    });
}

}  // namespace

void build(Object& root) {
    const TableLayout layout = lay_out();
    add_camera(root, {.orthographic = true,
                      .keeps_in_view = layout.view,
                      .backdrop_top = rgb(0xE9C29A),
                      .backdrop_bottom = rgb(0xD9A77C)});
    add_light(root, {.towards = {-0.45f, 0.6f, -0.66f},
                     .up = {0, 0, -1},
                     .reach = std::max(layout.view.x, layout.view.y) / 2 + 1,
                     .shadow_softness = 0.025f});

    // Reaches 4 units past the view on every side, so that a finger at the screen's edge still
    // lies over the table.
    const Vec2 table_size = layout.view + Vec2{8};
    Object& table = add_model(root, "Table", solids::wall(table_size).map_box(6),
                              materials::satin(rgb(0xE8B88A), textures::wood()), {0, 0, table_z});
    // This is what a ray meets while a piece is held and the piece colliders are off; without it
    // the drag would get no positions.
    table.add<Collider>({.shape = shape::Box{{table_size, 0.1f}}});
    add_mat(root, layout);

    // Comes before the tray, print and pieces, which fill its lists. All of them must be ready
    // when it starts, because it then reads the pieces, grills, trigger and card.
    auto& manager = root.add<PicturePuzzleManager>();
    manager.combiningValue = 0.6f;
    manager.combiningCurve = Ease::OutBack;
    add_tray(root, manager, layout);
    add_printed_picture(root, manager, layout);
    add_pieces(root, manager, table, layout);

    // In front of even a held piece, which lifts by 1.2, so that rays stop here while the trigger
    // is on.
    Object& blocker = root.add_child("UpperTrigger", {0, 0, -3});
    blocker.add<Collider>({.shape = shape::Box{{table_size, 0.1f}}});
    manager.upperTrigger = blocker;

    add_sounds(root, manager);
    add_effects(root, manager, layout);
}

}  // namespace games::jigsaw
