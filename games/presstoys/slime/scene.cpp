/*
 * Assembles the game: camera, sheet, controller, sounds and a row of preset buttons. One preset
 * number links them: it is the row in presets, the index of the sheet's texture, the suffix of the
 * button's name and the number in its slimeButton. A pick runs ButtonFunction, whose applied event
 * then brings the folds, the highlight and a sound. The sheet is made first, because the
 * controller and the buttons refer to it.
 */
#include "games/presstoys/slime/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/slime/looks.hpp"
#include "games/presstoys/slime/main_controller.hpp"
#include "games/presstoys/slime/sounds.hpp"

namespace games::slime {
namespace {

/// The clamped border lies in the spare columns, out of sight.
constexpr int columns = 66, spare_columns = 6;
constexpr float spacing = 0.1f;
/// Well behind the decorations, so that the side of a dent never cuts through one.
constexpr float sheet_depth = 3;
/// The springs make steep pits; flattened like this they shade as soft dents.
constexpr float depth_scale = 0.55f;

// The values index charms and, through startEffect, the sheet's textureswitheffects, so both lists
// keep this order. no_charm is negative, which makes GiveEffect leave the sheet bare.
enum Charm { no_charm = -1, bubble, pearl, star, heart, lemon, daisy, gem };
constexpr const char* charms[] = {"bubble", "pearl", "star", "heart", "lemon", "daisy", "gem"};

struct Preset {
    const char* texture;
    JellyInformation jelly;
    Folds folds;
};

// The first is also what the controller starts with.
const Preset presets[] = {
    {"bubblegum", {0.95f, 0.05f, 10, "#FFFFFF", no_charm}, {115, 2.0f, 1.9f, 0.17f}},
    {"lime", {0.95f, 0.6f, 6, "#E9FF6B", bubble}, {60, 1.1f, 1.7f, 0.2f}},
    {"lagoon", {0.95f, 0.3f, 8, "#A6FFF2", pearl}, {95, 2.6f, 1.3f, 0.13f}},
    {"galaxy", {0.9f, 0.45f, 5, "#C77DFF", star}, {140, 1.2f, 2.6f, 0.15f}},
    {"rainbow", {0.95f, 0.2f, 4, "#FFFFFF", heart}, {125, 2.9f, 1.5f, 0.12f}},
    {"honey", {0.9f, 0.1f, 16, "#FFE98A", daisy}, {85, 1.4f, 1.1f, 0.24f}},
    {"melon", {0.95f, 0.7f, 5, "#FFB3B8", no_charm}, {30, 1.5f, 2.1f, 0.16f}},
    {"mint", {1, 0.02f, 1, "#F2FFF8", no_charm}, {160, 3.2f, 2.2f, 0.1f}},
    {"sundae", {1, 0.05f, 2, "#FFFFFF", lemon}, {70, 2.4f, 2.8f, 0.11f}},
    {"lava", {0.85f, 0.78f, 9, "#FFD23D", gem}, {100, 0.7f, 3, 0.16f}},
};

/// The kneading grows louder and brighter the faster the fingers move.
class KneadWithFingers : public Behaviour {
public:
    // Sums the pixels that the touches moved in this frame and takes effort_ a fifth of the way to
    // that sum's share of 16. One finger at 8 pixels a frame aims at 0.5, so from rest effort_
    // goes to 0.1 and then 0.18; at 0.1 the volume is 0.325. With no touch it sinks back in the
    // same way.
    void on_frame() override {
        constexpr float brisk_pixels_per_frame = 16, response = 0.2f;
        float travel = 0;
        for (const Touch& touch : input().touches()) travel += glm::length(touch.delta);
        effort_ = blend(effort_, clamp01(travel / brisk_pixels_per_frame), response);
        auto& source = object().get<AudioSource>();
        source.volume = blend(0.25f, 1, effort_);
        source.pitch = blend(0.8f, 1.15f, effort_);
    }

private:
    float effort_ = 0;
};

slimeScreen& add_sheet(Object& root) {
    Object& object = add_model(root, "Slime", MeshPtr{}, slime_material(), {0, 0, sheet_depth});
    object.set_local_scale({1, 1, depth_scale});
    // The sheet derives its columns from these rows and rounds down, so one row is added to keep
    // all 66. On a screen of 1080 by 2160, 66 / 0.5 + 1 gives 133 rows, and 133 * 1080 / 2160
    // gives 66 columns.
    auto& sheet = object.add<slimeScreen>({.screenHeight = floor_to_int(columns / screen().aspect()) + 1,
                                           .screenScaling = spacing,
                                           .screenRenderMode = ScreenMode::Plane,
                                           .springHardness = 0.22f,
                                           .weakSpringHardness = 0.004f,
                                           .weakSpringDuration = 1,
                                           .ScalerQuatityforDistance = 0.8f,
                                           .normalCalculation = true});
    sheet.minemat = object.get<MeshRenderer>().material;
    // The controller's start sets no folds, so those of the first preset are set here.
    set_folds(*sheet.minemat, presets[0].folds);
    for (const Preset& preset : presets)
        sheet.minetextures.push_back(
            load_texture(fmt::format("slime/{}", preset.texture), {.repeats = true}));
    for (const char* charm : charms)
        sheet.textureswitheffects.push_back(load_texture(fmt::format("slime/charms/{}", charm)));
    sheet.effect = charm_template();
    return sheet;
}

mainController& add_controller(Object& root, slimeScreen& sheet, const Sound& squelch) {
    auto& controller = root.add_child("Controller").add<mainController>();
    controller.slimeScreenInstance = sheet;
    controller.instantForce = 1.2f;
    controller.middleToCornerForce = 0.42f;
    controller.slimeSource = controller.object().add<AudioSource>({.sound = knead_sound(), .loops = true});
    // It looks up the AudioSource on its own object, so it goes beside the one just added.
    controller.object().add<KneadWithFingers>();
    controller.pressed.subscribe([squelch] { audio().play(squelch); });
    controller.released.subscribe([unstick = unstick_sound()] { audio().play(unstick); });
    return controller;
}

void add_preset_buttons(Object& hud, mainController& controller, const Sound& squelch) {
    slimeScreen& sheet = *controller.slimeScreenInstance;
    const auto button_of = [&hud](int number) { return hud.find(fmt::format("Preset{}", number)); };
    // on_pick looks a button up only when it is picked, by which time the loop below has given it
    // its slimeButton.
    ItemRowDef row{
        .name = "Preset",
        .locks = slimeScreen::locks,
        .on_pick = [button_of](int number) { button_of(number)->get<slimeButton>().ButtonFunction(); },
        .on_lock = with_item(sheet, &slimeScreen::slimerewardedbutton)};
    for (const TexturePtr& texture : sheet.minetextures) row.pictures.push_back(dollop_picture(texture));
    // The sheet's on_start calls into preset_buttons, so the row must exist before the sheet
    // starts.
    sheet.preset_buttons = add_item_row(hud, std::move(row));
    sheet.preset_buttons->highlight(0);

    for (int number = 0; number < std::ssize(presets); ++number) {
        auto& button = button_of(number)->add<slimeButton>();
        button.mainControllerInstance = controller;
        button.jellyInfoInstance = presets[number].jelly;
        button.number = number;
        button.applied.subscribe(sheet, [&sheet, number, squelch] {
            set_folds(*sheet.minemat, presets[number].folds);
            sheet.preset_buttons->highlight(number);
            audio().play(squelch, 0.8f, 0.7f);
        });
    }
}

}  // namespace

void build(Object& root) {
    // Shows 60 * 0.1 = 6 units across, while 66 columns span 6.5 from the first to the last.
    add_camera(root, {.orthographic = true, .backdrop_bottom = palette::mist}).size =
        size_for_width((columns - spare_columns) * spacing);
    const Sound squelch = squelch_sound();
    mainController& controller = add_controller(root, add_sheet(root), squelch);
    Object& hud = add_hud(root);
    add_preset_buttons(hud, controller, squelch);
    add_hint(hud, {.at = {0.3f, 0.6f}, .to = Vec2{0.68f, 0.45f}});
}

}  // namespace games::slime
