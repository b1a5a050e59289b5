/*
 * Lays out rows of keys on a deck and wires each one to the keyboard. add_keys centres the rows,
 * lets add_key make the object with its collider, touch handling and sound, and then hangs a
 * coloured model, its flash and its legend under the moving cap. The stem enlarges the stroke
 * seven times and the model is shrunk by the same factor, so the two must change together.
 */
#include "games/presstoys/keyboard/keys.hpp"

namespace games::keyboard {
namespace {

/// Makes the cap's small local stroke about a third of a key's width.
constexpr float stroke_scale = 7;

void add_legend(Object& cap, const std::string& alphabet, Colour ink) {
    Object& legend = cap.add_child("Legend", {0, 0.02f, 0}).set_local_euler({90, 0, 0});
    constexpr std::string_view drawn[] = {"delete", "return", " "};
    const auto mark = std::ranges::find(drawn, alphabet);
    if (mark == std::end(drawn)) {
        legend.add<Text>(alphabet, TextStyle{.size = 0.58f, .colour = ink});
        return;
    }
    // The picture's cells follow the order of `drawn`: delete is 0, return 1 and the space 2.
    const Sprite picture =
        load_sprite("keyboard/marks").cell(static_cast<int>(mark - drawn), std::ssize(drawn));
    legend.add<SpriteRenderer>({.sprite = picture, .size = Vec2{0.72f}, .order = 2, .colour = ink});
}

/// A key answers at once with a flash and a bulge, before its stroke has gathered pace.
void add_flash(KeyboardButton& button, MeshRenderer& cap) {
    button.struck.subscribe(cap, [&cap] {
        tween(cap, {.seconds = 0.45f}, [&cap](float t) { cap.glow = 0.45f * (1 - t); });
        punch_scale(cap.object(), {0.07f, -0.1f, 0.07f}, 0.3f);
    });
}

KeyboardButton& add_key(Object& deck, const KeySpec& spec, Vec3 place, const KeysDef& def) {
    Object& key = deck.add_child("Key" + (spec.alphabet == " " ? "space" : spec.alphabet), place);
    // Neighbours' colliders meet, so that a finger is never between two keys.
    key.add<Collider>({.shape = shape::Box{{spec.width * key_pitch.x, 0.1f, key_pitch.y}}});
    key.add<SimpleTouch>();
    auto& button = key.add<KeyboardButton>();
    button.alphabet = spec.alphabet;
    button.PressSound = spec.width > 1 ? def.wide_click : def.click;
    // Keys sound higher towards the right: x = -3.3 gives 0.95 and x = 3.3 gives 1.05.
    button.pressSoundSource = key.add<AudioSource>({.pitch = 1 + 0.015f * place.x});

    // The stem is lowered by the enlarged rest height, 7 * 0.0384 = 0.269, so the resting cap sits
    // at the key's origin and the pressed one about 0.32 below it.
    const Vec3 rest{0, KeyboardButton::rest_height, 0};
    button.buttonToPress =
        key.add_child("Stem", -rest * stroke_scale).set_local_scale(stroke_scale).add_child("Cap", rest);
    return button;
}

}  // namespace

KeyRow key_row(std::string_view characters, const KeyRow& others) {
    KeyRow row;
    for (const char character : characters) row.push_back({std::string(1, character)});
    row.insert(row.end(), others.begin(), others.end());
    return row;
}

std::vector<KeyboardButton*> add_keys(Object& deck, Keyboard& keyboard, const KeysDef& def) {
    const MaterialPtr plastic = make_material({.roughness = 0.2f, .softness = 0.7f, .takes_shadow = false});
    std::map<float, MeshPtr> caps;
    std::vector<KeyboardButton*> buttons;
    for (std::size_t row = 0; row < def.rows.size(); ++row) {
        float x = 0;
        // Starts half the row's width to the left: five keys and a delete of width 2 begin at
        // -3.85, and the delete is centred at 2.75.
        for (const KeySpec& spec : def.rows[row]) x -= spec.width * key_pitch.x / 2;
        for (const KeySpec& spec : def.rows[row]) {
            const float width = spec.width * key_pitch.x;
            const Vec3 place{x + width / 2, def.height, -key_pitch.y * static_cast<float>(row)};
            x += width;
            KeyboardButton& button = *buttons.emplace_back(&add_key(deck, spec, place, def));
            button.key_board = keyboard;

            // Equal widths share one mesh; they come from the same product, so comparing the
            // floats exactly works.
            if (!caps.contains(width)) caps[width] = make_mesh(def.cap(width));
            const Colour colour = def.colour(spec, row);
            Object& model = button.buttonToPress->add_child("Model").set_local_scale(1 / stroke_scale);
            add_flash(button, model.add<MeshRenderer>(caps[width], plastic, colour));
            add_legend(model, spec.alphabet, def.ink(colour));
        }
    }
    return buttons;
}

}  // namespace games::keyboard
