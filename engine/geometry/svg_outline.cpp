/*
 * Turns the text of an SVG path into one outline. `PathReader` eats the text from the front:
 * `read` finds the command, and `follow` takes its numbers and adds points, starting from the last
 * one added. Curves become short straight pieces. Bad text ends in `std::invalid_argument`.
 */
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/geometry/outline.hpp"

namespace engine {
namespace {

class PathReader {
public:
    PathReader(std::string_view path, int curve_points) : rest_(path), curve_points_(curve_points) {}

    Outline read() {
        // A command stays in force until the next letter, so "M0 0 10 0 10 10" gives three points.
        char command = 'M';
        while (skip_separators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            // Reading stops at the first close, and whatever follows is ignored.
            if (command == 'Z' || command == 'z') break;
            follow(command);
        }
        if (points_.size() > 1 && glm::distance(points_.front(), points_.back()) < 1e-4f) points_.pop_back();
        return points_;
    }

private:
    bool skip_separators() {
        // When only separators are left the search gives `npos`, which `min` cuts down to the rest
        // of the text.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n\t"), rest_.size()));
        return !rest_.empty();
    }

    float number() {
        skip_separators();
        float value = 0;
        // Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and
        // then -5.
        const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (failure != std::errc{})
            throw std::invalid_argument("no number in a path at: " + std::string(rest_));
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    void follow(char command) {
        const Vec2 pen = points_.empty() ? Vec2{} : points_.back();
        const Vec2 origin = std::islower(command) ? pen : Vec2{};
        // Braces fix the order of evaluation, so x is read before y.
        const auto point = [&] { return origin + Vec2{number(), number()}; };
        const char kind = static_cast<char>(std::toupper(command));
        if (kind == 'M' || kind == 'L') return line_to(point());
        if (kind == 'H') return line_to({origin.x + number(), pen.y});
        if (kind == 'V') return line_to({pen.x, origin.y + number()});
        if (kind != 'C' && kind != 'S' && kind != 'Q')
            throw std::invalid_argument(std::string("unknown path command ") + command);

        // `S` mirrors the last control point about the pen. After a line that point is the pen
        // itself.
        const Vec2 first = kind == 'S' ? 2.0f * pen - last_control_ : point();
        const Vec2 second = kind == 'Q' ? first : point();
        const Vec2 end = point();
        // A quadratic curve as a cubic: from (0, 0) by (3, 3) to (6, 0), the controls become (2,
        // 2) and (4, 2).
        const float pull = kind == 'Q' ? 2.0f / 3 : 1;
        curve(pen, blend(pen, first, pull), blend(end, second, pull), end);
    }

    void line_to(Vec2 end) { points_.push_back(last_control_ = end); }

    void curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        // Starts at 1, since t = 0 would repeat the pen.
        for (int i = 1; i <= curve_points_; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(curve_points_), u = 1 - t;
            points_.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
        last_control_ = c;
    }

    std::string_view rest_;
    int curve_points_;
    Outline points_;
    Vec2 last_control_{};
};

}  // namespace

Outline svg_outline(std::string_view path, int curve_points) {
    // SVG's y points down. The flip also reverses the direction of travel, so the outline is put
    // in order after it.
    return anticlockwise(transformed(PathReader(path, curve_points).read(), {1, -1}));
}

}  // namespace engine
