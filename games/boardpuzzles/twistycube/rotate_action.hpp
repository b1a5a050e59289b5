#pragma once

#include "games/boardpuzzles/twistycube/cube_axes.hpp"

namespace games::twistycube {

/// One recorded turn: the layers along an axis (0 the outer layer on the axis's side, 1 the middle,
/// 2 the opposite outer layer) and the angle in degrees.
struct RotateActionInfo {
    AxisName axis = AxisName::X;
    std::vector<int> floor;
    float angle = 0;

    RotateActionInfo() = default;
    RotateActionInfo(AxisName turned_axis, std::vector<int> layers, float degrees)
        : axis(turned_axis), floor(std::move(layers)), angle(degrees) {}

    RotateActionInfo Copy() const { return *this; }
    bool operator==(const RotateActionInfo&) const = default;

    static std::vector<RotateActionInfo> CopyList(const std::vector<RotateActionInfo>& list) { return list; }
    /// Leaves the list holding the turns that undo it.
    static void ReverseRotateActionInfoList(std::vector<RotateActionInfo>& list);
    /// Reads cube move notation, such as "(R U R' U')2 x". Any character it does not know, and any
    /// unbalanced parenthesis, is logged as an error and gives no turns at all.
    static std::vector<RotateActionInfo> ParseAlgorithms(std::string_view algorithms, AxisName rFace,
                                                         AxisName uFace, AxisName fFace);
};

}  // namespace games::twistycube
