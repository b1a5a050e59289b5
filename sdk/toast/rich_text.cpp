/*
 * Turns marked-up text into positioned runs in two passes. MarkupReader walks the characters,
 * keeps a stack of open tags and splits the text into lines of runs that each have one style.
 * place_line then measures a line and centres it on x = 0, while lay_out stacks the lines and
 * finally moves them right by half of the widest, so that coordinates count from the top left.
 */
#include "sdk/toast/rich_text.hpp"

#include <charconv>

namespace Orvel {
namespace {

using engine::TextStyle;
using engine::Vec2;
using Line = std::vector<RichText::Run>;

constexpr int largest_size = 500;

constexpr std::pair<std::string_view, engine::Colour> colour_names[] = {
    {"white", engine::palette::white}, {"black", engine::palette::black},  {"grey", engine::rgb(0x808080)},
    {"red", engine::rgb(0xFF0000)},    {"orange", engine::rgb(0xFFA500)},  {"yellow", engine::rgb(0xFFFF00)},
    {"green", engine::rgb(0x008000)},  {"cyan", engine::rgb(0x00FFFF)},    {"blue", engine::rgb(0x0000FF)},
    {"purple", engine::rgb(0x800080)}, {"magenta", engine::rgb(0xFF00FF)},
};

std::optional<engine::Colour> read_colour(std::string_view text) {
    for (const auto& [name, colour] : colour_names) {
        if (name == text) return colour;
    }
    return engine::parse_colour(text);
}

/// The style inside an opening tag; empty when it is no tag that we know.
std::optional<TextStyle> style_within(std::string_view tag, TextStyle style) {
    // Without an '=' find gives npos, and npos + 1 wraps to 0, so value is the whole tag. That is
    // why a bare red finds a colour but is still refused by the color= test.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "b") {
        style.bold = true;
    } else if (const auto colour = read_colour(value); colour && tag.starts_with("color=")) {
        style.colour = *colour;
    } else if (int size = 0; tag.starts_with("size=") &&
                             std::from_chars(value.begin(), value.end(), size).ec == std::errc{}) {
        // size=900 becomes 500 and size=0 becomes 1; a number too big for int fails to parse, and
        // the tag stays text.
        style.size = static_cast<float>(std::clamp(size, 1, largest_size));
    } else if (tag != "i") {
        return std::nullopt;
    }
    return style;
}

class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& style) : open_{{"", style}} { begin_line(); }

    std::vector<Line> read(std::string_view markup) {
        for (std::size_t i = 0; i < markup.size(); ++i) {
            const std::size_t tag_end = markup[i] == '<' ? markup.find('>', i) : markup.npos;
            if (tag_end != markup.npos && take_tag(markup.substr(i + 1, tag_end - i - 1))) {
                i = tag_end;
                begin_run();
            } else if (markup[i] == '\n') {
                begin_line();
            } else {
                // A bracket that starts no known tag is kept as one character, and reading goes on
                // right after it, so a real tag further on is still found.
                lines_.back().back().text += markup[i];
            }
        }
        return std::move(lines_);
    }

private:
    struct OpenTag {
        std::string_view name;
        TextStyle style;
    };

    bool take_tag(std::string_view tag) {
        // The first entry is the base style with an empty name; the size test keeps a bare slash
        // tag from popping it. Only the innermost tag can be closed.
        if (open_.size() > 1 && tag.starts_with('/') && tag.substr(1) == open_.back().name) {
            open_.pop_back();
            return true;
        }
        const std::optional<TextStyle> style = style_within(tag, open_.back().style);
        if (style) open_.push_back({tag.substr(0, tag.find('=')), *style});
        return style.has_value();
    }
    void begin_run() { lines_.back().push_back({.style = open_.back().style}); }
    void begin_line() {
        lines_.emplace_back();
        begin_run();
    }

    std::vector<OpenTag> open_;
    std::vector<Line> lines_;
};

/// Puts the runs side by side below `top`, centred on x = 0. Gives the line's size.
Vec2 place_line(Line& line, float top) {
    const bool is_blank = std::ranges::all_of(line, [](const auto& run) { return run.text.empty(); });
    // Empty runs appear where tags meet; a blank line keeps its own so that it is still measured.
    if (!is_blank) std::erase_if(line, [](const auto& run) { return run.text.empty(); });

    Vec2 size{};
    for (RichText::Run& run : line) {
        const Vec2 extent = engine::measure_text(run.text, run.style);
        run.area = {{size.x, 0}, {size.x + extent.x, 0}};
        size = {size.x + extent.x, std::max(size.y, extent.y)};
    }
    for (RichText::Run& run : line) {
        // Widths 30 and 50 were placed at 0 to 30 and 30 to 80; moved by -40 they span -40 to -10
        // and -10 to 40.
        run.area.min += Vec2{-size.x / 2, top};
        run.area.max += Vec2{-size.x / 2, top + size.y};
    }
    return size;
}

}  // namespace

RichText RichText::lay_out(std::string_view markup, const TextStyle& style) {
    RichText text;
    for (Line& line : MarkupReader(style).read(markup)) {
        const Vec2 extent = place_line(line, text.size.y);
        text.size = {std::max(text.size.x, extent.x), text.size.y + extent.y};
        text.runs.insert(text.runs.end(), line.begin(), line.end());
    }
    for (Run& run : text.runs) {
        run.area.min.x += text.size.x / 2;
        run.area.max.x += text.size.x / 2;
    }
    return text;
}

}  // namespace Orvel
