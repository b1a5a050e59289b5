/*
 * Turns cube move notation into a flat list of turns, and turns such a list into its inverse. The
 * parser walks the text once with its spaces removed: each letter becomes a turn about the axes
 * the caller names as right, up and front, and parentheses are handled with a stack of partly
 * built lists. A count is applied as soon as the turn or group before it is complete. Bad text is
 * logged and gives an empty list, which is also what empty text gives.
 */
#include "games/boardpuzzles/twistycube/rotate_action.hpp"

namespace games::twistycube {
namespace {

using Turns = std::vector<RotateActionInfo>;

// Capitals turn the outer layer; a small letter such as 'r' adds the middle one, giving layers 0
// and 1. The letters x, y and z are left out of that rule because they turn the whole cube.
std::optional<RotateActionInfo> turn_of_letter(char letter, AxisName rFace, AxisName uFace, AxisName fFace) {
    const auto opposite = Utils::GetOppositeAxisName;
    const bool is_wide =
        std::islower(static_cast<unsigned char>(letter)) && letter != 'x' && letter != 'y' && letter != 'z';
    const std::vector<int> layers = is_wide ? std::vector{0, 1} : std::vector{0};
    const std::vector whole{0, 1, 2};
    switch (is_wide ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter) {
        case 'U': return RotateActionInfo{uFace, layers, 90};
        case 'D': return RotateActionInfo{opposite(uFace), layers, 90};
        case 'F': return RotateActionInfo{fFace, layers, 90};
        case 'B': return RotateActionInfo{opposite(fFace), layers, 90};
        case 'R': return RotateActionInfo{rFace, layers, 90};
        case 'L': return RotateActionInfo{opposite(rFace), layers, 90};
        // Minus 90 about the right axis is the same way round as L, so M' comes out as plus 90.
        case 'M': return RotateActionInfo{rFace, {1}, -90};
        case 'x': return RotateActionInfo{rFace, whole, 90};
        case 'y': return RotateActionInfo{uFace, whole, 90};
        case 'z': return RotateActionInfo{fFace, whole, 90};
        default: return std::nullopt;
    }
}

/// A following "2" adds the turns once more, and a following "3" twice more.
void repeat_by_counts(std::string_view text, std::size_t& at, Turns& into, const Turns& turns) {
    // Each digit is tried once, in this order. "R23" therefore gives 1 + 1 + 2 = 4 turns, while in
    // "R32" the 2 is left over and is refused as an unknown character.
    for (const auto [digit, copies] : {std::pair{'2', 1}, std::pair{'3', 2}}) {
        if (at >= text.size() || text[at] != digit) continue;
        ++at;
        // The turns to copy must not be the list they are added to, since a vector cannot insert a
        // range of itself.
        for (int copy = 0; copy < copies; ++copy) into.insert(into.end(), turns.begin(), turns.end());
    }
}

Turns fail(std::string_view why) {
    log_error("{}", why);
    return {};
}

}  // namespace

// Undoing A then B means undoing B first, so both the signs and the order are reversed.
void RotateActionInfo::ReverseRotateActionInfoList(std::vector<RotateActionInfo>& list) {
    for (RotateActionInfo& each : list) each.angle = -each.angle;
    std::ranges::reverse(list);
}

std::vector<RotateActionInfo> RotateActionInfo::ParseAlgorithms(std::string_view algorithms, AxisName rFace,
                                                                AxisName uFace, AxisName fFace) {
    std::string text(algorithms);
    std::erase(text, ' ');
    // The bottom list collects the result and is never popped; each '(' puts a new list on top of
    // it.
    std::vector<Turns> stack(1);
    for (std::size_t at = 0; at < text.size();) {
        const char token = text[at++];
        if (token == '(') {
            stack.emplace_back();
        } else if (token == ')') {
            if (stack.size() < 2) return fail("A ')' in the moves has no '(' before it");
            // Moved out before the pop, so that the group outlives its place on the stack and can
            // be repeated into the list below.
            const Turns group = std::move(stack.back());
            stack.pop_back();
            stack.back().insert(stack.back().end(), group.begin(), group.end());
            repeat_by_counts(text, at, stack.back(), group);
        } else if (auto turn = turn_of_letter(token, rFace, uFace, fFace)) {
            // The quote is read before the count: "R'2" is two turns of -90, while "R2'" leaves a
            // quote that no letter matches and fails.
            if (at < text.size() && text[at] == '\'') {
                turn->angle = -turn->angle;
                ++at;
            }
            stack.back().push_back(*turn);
            repeat_by_counts(text, at, stack.back(), {*turn});
        } else {
            return fail(fmt::format("Unknown algorithms char '{}'", token));
        }
    }
    if (stack.size() > 1) return fail("A '(' in the moves is never closed");
    return stack.back();
}

}  // namespace games::twistycube
