#pragma once

#include "games/presstoys/keyboard/keyboard.hpp"

namespace games::keyboard {

/// From the middle of one key to the next, across and from row to row.
inline constexpr Vec2 key_pitch{1.1f, 1.24f};

struct KeySpec {
    /// What it types.
    std::string alphabet;
    /// In keys.
    float width = 1;
};

using KeyRow = std::vector<KeySpec>;

/// A key for each character, and then the others.
KeyRow key_row(std::string_view characters, const KeyRow& others = {});

struct KeysDef {
    /// From the back to the front. Each is centred.
    std::vector<KeyRow> rows;
    /// A cap of this width whose top is at y = 0. Its white parts take the key's colour.
    std::function<MeshData(float width)> cap;
    /// Of the caps' tops above the deck.
    float height;
    std::function<Colour(const KeySpec& key, std::size_t row)> colour;
    std::function<Colour(Colour cap)> ink;
    Sound click;
    /// For the keys that are wider than one.
    Sound wide_click;
};

/// Lays the keys out from the deck's origin towards -z. Each is named "Key" and what it types.
std::vector<KeyboardButton*> add_keys(Object& deck, Keyboard& keyboard, const KeysDef& def);

}  // namespace games::keyboard
