#pragma once

#include "games/presstoys/keyboard/keyboard.hpp"

namespace games::keyboard {

struct PageDef {
    std::string first_text;
    TextStyle style;
    float width;
    std::size_t line_count;
};

/// Shows the end of an ever longer text in its object's own `Text`, broken into lines that fit.
class Page : public Behaviour {
public:
    Page(Text& typed, float width, std::size_t line_count)
        : typed_(typed), width_(width), line_count_(line_count) {}

    /// How far along its line the caret now is, in 0..1.
    Event<float> caret_moved;
    Event<> line_added;

    void on_late_frame() override;

private:
    Ref<Text> typed_;
    float width_;
    std::size_t line_count_;
    std::string shown_;
    std::size_t lines_typed_ = 0;
};

/// Adds the keyboard's text, named "Typed", and a page for it at `place` on `sheet`.
Page& add_page(Object& sheet, Vec3 place, Keyboard& keyboard, const PageDef& def);

}  // namespace games::keyboard
