/*
 * Edits text while selected: each frame adds what was typed, and `set_text` trims it and raises
 * `changed` only for a real difference.
 */
#include "engine/ui/input_field.hpp"

#include "engine/platform/device.hpp"
#include "engine/ui/ui.hpp"

namespace engine {
namespace {

// Removes whole UTF-8 characters: for "ë", the loop drops the continuation byte and the last step
// its lead byte.
void drop_last_character(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::set_text(std::string text) {
    while (decode_utf8(text).size() > max_length) drop_last_character(text);
    if (text == text_) return;
    text_ = std::move(text);
    changed.raise(text_);
}

void InputField::on_frame() {
    if (is_editing_) {
        std::string edited = text_ + input().typed_text();
        if (input().key_pressed(Key::Backspace)) drop_last_character(edited);
        set_text(std::move(edited));
        // Editing ends through the selection, which also governs the keyboard.
        if (input().key_pressed(Key::Enter)) ui().select(nullptr);
    }
    label_->text = is_editing_ ? text_ + "|" : text_;
    placeholder_->set_active(text_.empty() && !is_editing_);
}

void InputField::on_selection_change(bool selected) {
    is_editing_ = selected;
    device().show_keyboard(selected);
}

void InputField::on_disable() {
    if (is_editing_) ui().select(nullptr);
}

}  // namespace engine
