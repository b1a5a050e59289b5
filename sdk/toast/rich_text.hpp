#pragma once

#include <string>

#include "engine/render/text_style.hpp"

namespace Orvel {

/// Text with `<b>`, `<i>`, `<color=…>` and `<size=…>` markup, laid out as centred lines that never
/// wrap. The font has no italic, so `<i>` changes nothing. Anything else in brackets is plain text.
struct RichText {
    struct Run {
        std::string text;
        engine::TextStyle style;
        /// From the top left of the whole text.
        engine::Rect area;
    };

    static RichText lay_out(std::string_view markup, const engine::TextStyle& style);

    std::vector<Run> runs;
    engine::Vec2 size{};
};

}  // namespace Orvel
