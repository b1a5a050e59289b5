/*
 * Keeps the text that the keyboard edits, which is not drawn, apart from the one that is. When the
 * typed text changes, Page breaks it into lines, shows the last few and then raises its events for
 * the caret and for a new line.
 */
#include "games/presstoys/keyboard/page.hpp"

#include <fmt/ranges.h>

namespace games::keyboard {
namespace {

/// Breaks after the last space of a line, or within a word that fills one.
std::vector<std::string> break_lines(std::string_view text, const TextStyle& style, float width) {
    std::vector<std::string> lines(1);
    for (const char character : text) {
        if (character == '\n') {
            lines.emplace_back();
            continue;
        }
        std::string& line = lines.back();
        line += character;
        // The caret may overhang the width: it does not cause a break itself.
        if (character == Keyboard::caret || measure_text(line, style).x <= width) continue;
        const std::size_t space = line.rfind(' ');
        // If "HELLO WORL" is too wide, "HELLO " stays and "WORL" is carried; without a space only
        // the last character is.
        const std::size_t cut = space == std::string::npos ? line.size() - 1 : space + 1;
        std::string carried = line.substr(cut);
        line.erase(cut);
        lines.push_back(std::move(carried));
    }
    return lines;
}

}  // namespace

void Page::on_late_frame() {
    if (typed_->text == shown_) return;
    shown_ = typed_->text;
    auto& text = object().get<Text>();
    const std::vector<std::string> lines = break_lines(shown_, text.style, width_);
    text.text = fmt::to_string(fmt::join(std::span(lines).last(std::min(lines.size(), line_count_)), "\n"));

    caret_moved.raise(clamp01(measure_text(lines.back(), text.style).x / width_));
    // lines_typed_ is 0 before the first layout, so the opening text does not count as an added
    // line; nor does deleting one.
    if (lines_typed_ > 0 && lines.size() > lines_typed_) line_added.raise();
    lines_typed_ = lines.size();
}

Page& add_page(Object& sheet, Vec3 place, Keyboard& keyboard, const PageDef& def) {
    auto& typed = sheet.add_child("Typed").add<Text>(def.first_text + Keyboard::caret);
    typed.set_enabled(false);
    keyboard.textOnScreen = typed;
    Object& page = sheet.add_child("Page", place);
    page.add<Text>("", def.style).order = 1;
    return page.add<Page>(typed, def.width, def.line_count);
}

}  // namespace games::keyboard
