/*
 * Renders small scenes into an offscreen window and compares pixels, counters or return values
 * with what they must be. The fixture's tests share a white orthographic camera, and scenes are
 * built under the root and read back by world or screen point. The portrait test needs none of
 * this, as its picture is painted straight into a bitmap.
 */
#include "device/window.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

constexpr Colour red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

struct Render : support::EngineTest {
    Render() { screen().resize({108, 192}); }

    Pixel seen_at(Vec3 world_point) { return seen_on_screen(Vec2(camera.world_to_screen(world_point))); }
    Pixel seen_on_screen(Vec2 point) {
        const IVec2 pixel(point * screen().pixels_per_unit());
        return renderer.screenshot().at(pixel.x, pixel.y);
    }

    // Members are built in this order and destroyed in reverse, so the window's context is there
    // before the renderer and outlives it.
    desktop::Window window{desktop::Window::Kind::Offscreen, {16, 16}};
    Renderer renderer;
    Object& root = create_object("root");
    Camera& camera =
        root.add_child("camera", {0, 0, -10})
            .add<Camera>(
                {.orthographic = true, .backdrop_top = palette::white, .backdrop_bottom = palette::white});
};

TEST_F(Render, AnUnchangedFrameIsNotDrawnAgainButAnEditedTextureIs) {
    const auto texture =
        std::make_shared<Texture>(Bitmap({4, 4}, Pixel::from(red)), TextureDef{.has_mipmaps = false});
    add_sprite(root, "sprite", {.sprite = {texture}, .size = {4, 4}});
    EXPECT_TRUE(renderer.draw());
    run_frames(2);
    EXPECT_FALSE(renderer.draw());
    // Row 0 spans y from -2 to -1 of the sprite, so -1.8 must turn blue while 1.8, in row 3, stays
    // red. No draw call comes between, so the screenshot has to pick up the edit itself.
    for (int x = 0; x < 4; ++x) texture->edit_rows(0, 0).at(x, 0) = Pixel::from(blue);
    EXPECT_EQ(seen_at({0, -1.8f, 0}), Pixel::from(blue));  // rows run bottom up
    EXPECT_EQ(seen_at({0, 1.8f, 0}), Pixel::from(red));
}

TEST_F(Render, ATextureLongUnseenLeavesTheGpuAndComesBackWhenShown) {
    int decodes = 0;
    const auto texture = std::make_shared<Texture>(IVec2{4, 4}, [&] {
        ++decodes;
        return Bitmap({4, 4}, Pixel::from(green));
    });
    Object& sprite = add_sprite(root, "sprite", {.sprite = {texture}, .size = {4, 4}}).object();
    renderer.draw(true);
    const std::size_t shown = renderer.texture_copies();
    sprite.set_active(false);
    // Forced, as nothing changes while the sprite is hidden and a plain draw would skip the frame.
    // The copy must outlast 60 hidden frames and be gone after 160.
    for (int frame = 0; frame < 60; ++frame) renderer.draw(true);
    EXPECT_EQ(renderer.texture_copies(), shown) << "a short absence keeps the copy";
    for (int frame = 0; frame < 100; ++frame) renderer.draw(true);
    EXPECT_EQ(renderer.texture_copies(), shown - 1);

    sprite.set_active(true);
    EXPECT_EQ(seen_at({0, 0, 0}), Pixel::from(green));
    EXPECT_EQ(decodes, 2) << "its pixels were fetched again from the source";
}

TEST_F(Render, GroupsSortAsOneAndKeepTheirMasksToThemselves) {
    Object& group = root.add_child("group");
    group.add<SortingGroup>(1);
    group.add_child("mask", {-1, 0, 0}).add<SpriteMask>({.size = {2, 4}});
    // The 99 counts only within the group, which sorts as a whole at 1, so the green strip of
    // order 2 still covers it.
    add_sprite(group, "masked", {.size = {4, 4}, .order = 99, .colour = red, .masking = Masking::InsideMask});
    add_sprite(root, "above", {.size = {4, 1}, .order = 2, .colour = green});
    // Would turn the two left points blue if the group's mask reached it, since its order of 3
    // puts it on top.
    add_sprite(root, "stranger",
               {.size = {4, 4}, .order = 3, .colour = blue, .masking = Masking::InsideMask});
    EXPECT_EQ(seen_at({-1, 1.5f, 0}), Pixel::from(red));
    EXPECT_EQ(seen_at({1, 1.5f, 0}), Pixel::from(palette::white));
    EXPECT_EQ(seen_at({-1, 0, 0}), Pixel::from(green));
}

TEST_F(Render, ATurnedRectangleClipsItsChildrenAndNothingAfterThem) {
    Object& canvas = add_canvas(root, "canvas");
    Object& diamond = add_rect(canvas, "diamond", {.size = {400, 400}}).set_local_euler({0, 0, 45});
    diamond.add<ClipChildren>();
    add_image(diamond, "inside", {.size = {2000, 2000}}, {.colour = red});
    add_image(canvas, "after", {.anchor = anchor::bottom_left, .size = {200, 200}}, {.colour = green});
    const Vec2 middle = screen().size() / 2.0f;
    // The turned square reaches 200 * sqrt(2), about 283, along each axis. 250 across is inside it
    // but outside the unturned square; 180 by 180 is the reverse, as 180 + 180 exceeds 283.
    // Clipping to an upright rectangle would fail at least one of the two.
    EXPECT_EQ(seen_on_screen(middle + Vec2{250, 0}), Pixel::from(red));
    EXPECT_EQ(seen_on_screen(middle + Vec2{180, 180}), Pixel::from(palette::white));
    EXPECT_EQ(seen_on_screen({30, 30}), Pixel::from(green));
}

TEST_F(Render, MixedSpritesAndSharedMeshesTakeFewCalls) {
    const MeshPtr mesh = make_mesh(solids::sphere(0.1f, 8));
    const MaterialPtr material = materials::gloss();
    for (int i = 0; i < 64; ++i) {
        // For example, 10 gives column 2 and row 1, at (-0.8, -1.4, -2).
        const Vec3 place = Vec3{i % 8, i / 8, 0} * 0.6f - 2.0f;
        add_sprite(root, "sprite", {.sprite = i % 2 ? sprites::disc() : sprites::ring(), .size = Vec2{0.5f}},
                   place);
        add_model(root, "ball", mesh, material, place);
    }
    renderer.draw();
    // Disc and ring alternate, so a new call at each change of picture would take 64 for the
    // sprites alone.
    EXPECT_EQ(renderer.draw_calls(), 3);
}

TEST_F(Render, AShadowIsLilacAndFallsAwayFromTheLight) {
    root.add_child("light").add<Light>({.towards = {-1, 0, -1}, .up = -axis::forward, .reach = 5});
    add_model(root, "wall", solids::wall({20, 20}), materials::matte());
    add_model(root, "ball", solids::sphere(0.7f), materials::gloss(red), {0, 0, -2});
    // From the ball at z = -2, the way opposite to `towards` is (1, 0, 1), which meets the wall at
    // x = 2, clear of the ball's radius of 0.7.
    const Pixel shadow = seen_at({2, 0, 0});
    EXPECT_LT(shadow.r, 215);
    EXPECT_GT(shadow.b, shadow.r + 15);
    EXPECT_EQ(seen_at({-2, 0, 0}), Pixel::from(palette::white));

    // A long flat spell gives the 3D targets back; the next 3D frame makes them, shadow and all.
    Object& models = *root.find("wall");
    models.set_active(false);
    root.find("ball")->set_active(false);
    for (int frame = 0; frame < 150; ++frame) renderer.draw(true);
    models.set_active(true);
    root.find("ball")->set_active(true);
    EXPECT_EQ(seen_at({2, 0, 0}), shadow);
    EXPECT_EQ(seen_at({-2, 0, 0}), Pixel::from(palette::white));
}

// A ball that is red on its near half and blue on its far half, so that any far side showing through
// tints the picture.
TEST(Portrait, ShowsOnlyTheNearSideLitFromTheUpperLeft) {
    const MeshData ball =
        solids::sphere(1, 24).paint([](const Vertex& v) { return v.position.z < 0 ? red : blue; });
    // Without a turn the red half faces the viewer squarely, and without gloss no white highlight
    // adds blue to it.
    const Bitmap picture =
        portrait([ball] { return ball; }, {.turn = {}, .gloss = 0, .pixels = 64}).texture->bitmap();
    const auto colour = [&](int x, int y) { return picture.at(x, y).colour(); };

    EXPECT_EQ(picture.at(0, 0).a, 0);
    EXPECT_EQ(picture.at(63, 63).a, 0);
    // The ball's radius is about 30.7 pixels, 0.96 of half the picture, so the last two points,
    // 26.5 from the centre, lie near the rim yet inside it.
    for (const IVec2 place : {IVec2{32, 32}, IVec2{20, 44}, IVec2{44, 20}, IVec2{5, 32}, IVec2{58, 32}}) {
        const Colour seen = colour(place.x, place.y);
        EXPECT_EQ(picture.at(place.x, place.y).a, 255) << place.x << "," << place.y;
        EXPECT_GT(seen.r, 4 * seen.b) << place.x << "," << place.y;
    }
    // Rows run bottom up: the upper left faces the light.
    EXPECT_GT(colour(20, 44).r, colour(44, 20).r + 0.1f);
}

}  // namespace
}  // namespace engine
