/*
 * Builds the tile puzzle's scene and connects it to its manager. build() makes one template and
 * one thumbnail per picture, then the detector, sounds and sparkles, and add_controls() ties the
 * score, the picture row and the confetti to the manager. The manager's on_start uses these
 * references, so they must all be set before it runs. The tags and the child order given to the
 * tiles here are what the game code searches by.
 */
#include "games/gridpuzzles/infinityloop/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/gridpuzzles/infinityloop/infinity_loop.hpp"
#include "games/gridpuzzles/infinityloop/sounds.hpp"

namespace games::infinityloop {
namespace {

constexpr float tile_gap = 0.04f;
enum Order { mat_order = -10, tile_order = 0, marker_order = 1 };

Template picture_template(const Sprite& picture) {
    return {"Picture", [picture, frame = load_sprite("infinityloop/upright")](Object& root) {
                // Centres the grid on the picture: with four tiles a side it is 1.5, so tile
                // centres run from -1.5 to 1.5.
                constexpr float half = (tiles_per_side - 1) / 2.0f;
                for (int row = 0; row < tiles_per_side; ++row) {
                    for (int column = 0; column < tiles_per_side; ++column) {
                        // With four tiles a side it is 0.25, and T00 takes x from 0 to 0.25 and y
                        // from 0.75 to 1.
                        const float side = 1.0f / tiles_per_side;
                        // Texture rows run bottom up, so the top row of tiles takes the top of the picture.
                        const Rect part{{column * side, 1 - (row + 1) * side},
                                        {(column + 1) * side, 1 - row * side}};
                        Object& tile = root.add_child(
                            fmt::format("T{}{}", row, column),
                            {static_cast<float>(column) - half, half - static_cast<float>(row), 0});
                        // Detector turns only objects with this tag, and the manager gathers the
                        // tiles by it.
                        tile.tag = "img";
                        tile.add<SpriteRenderer>(
                            {.sprite = picture.part(part), .size = Vec2{1 - tile_gap}, .order = tile_order});
                        // A full cell, larger than the sprite, so a tap in the gap between two
                        // tiles still finds one.
                        tile.add<Collider2D>({.shape = shape::Rectangle{Vec2{1}}});
                        // Must stay the tile's first child: GridScript::on_frame reaches it as
                        // child 0, and myfunction() through `empty`.
                        Object& marker =
                            add_sprite(tile, "Upright",
                                       {.sprite = frame, .size = Vec2{1 - tile_gap}, .order = marker_order})
                                .object();
                        marker.tag = "empty";
                        marker.set_active(false);
                        tile.add<GridScript>().empty = marker;
                    }
                }
            }};
}

void add_controls(Object& hud, InfinityLoop_Manager& manager, const std::vector<Sprite>& thumbnails) {
    manager.scoretxt = add_counter(hud, "Score", kit::icon(kit::Icon::Star));
    // A free picture goes straight to selectedbutton(); a locked one goes to ilrewardedbutton(),
    // which asks for the reward first.
    ItemRowDef row{.name = "Picture",
                   .pictures = thumbnails,
                   .locks = InfinityLoop_Manager::locks,
                   .on_pick = with_item(manager, &InfinityLoop_Manager::selectedbutton),
                   .on_lock = with_item(manager, &InfinityLoop_Manager::ilrewardedbutton)};
    ItemRow& pictures = add_item_row(hud, std::move(row));
    manager.pictures = pictures;
    // The whole row serves as the manager's buttons, so it is hidden from a win until the next
    // picture is ready.
    manager.allbuttons = pictures.object();
    manager.loading = add_loading_cover(hud, rgb(0xFFF1D6));
    add_hint(hud, {.caption = "Tap or swipe the tiles to turn them upright",
                   .at = {0.4f, 0.5f},
                   .caption_height = ItemRow::height + 70});
    Object& confetti = add_confetti(hud);
    manager.won.subscribe([&confetti] { celebrate(confetti); });
}

}  // namespace

void build(Object& root) {
    // Keeps the bottom strip, as high as the picture row, free of the puzzle.
    add_camera(root, {.orthographic = true, .keeps_in_view = {5.2f, 6.4f}, .bottom_margin = ItemRow::height});
    add_backdrop(root, load_sprite("infinityloop/wall"));
    add_sprite(
        root, "Mat",
        {.sprite = load_sprite("infinityloop/mat"), .size = Vec2{tiles_per_side + 0.9f}, .order = mat_order});

    auto& manager = root.add<InfinityLoop_Manager>();
    manager.parentobj = root.add_child("Pictures");
    std::vector<Sprite> thumbnails;
    for (const char* name : picture_names) {
        thumbnails.push_back(load_sprite(fmt::format("infinityloop/{}", name)));
        // Thumbnail and template are added in the same turn of the loop, so a button's number in
        // the row is also the index into Objprefabs.
        manager.Objprefabs.push_back(picture_template(thumbnails.back()));
    }
    // Must equal the number of tiles that picture_template() makes, or the count of markers in
    // finalcheck() would never match a finished picture.
    manager.numofGrid = tiles_per_side * tiles_per_side;
    Object& detector = root.add_child("Detector");
    detector.add<Detector>();
    manager.detector = detector;
    manager.swipesound = root.add<AudioSource>({.sound = turn_sound()});

    Object& sparkles = root.add_child("WinSparkles");
    ParticlesDef burst = twinkles(0.5f);
    burst.burst = 60;
    burst.area = {tiles_per_side, tiles_per_side, 0};
    sparkles.add<Particles>(burst);
    // Inactive until finalcheck() switches it on for a win.
    sparkles.set_active(false);
    manager.winparts = sparkles;

    add_controls(add_hud(root), manager, thumbnails);
}

}  // namespace games::infinityloop
