#pragma once

#include "games/boardpuzzles/twistycube/pelmo_cube_item.hpp"

namespace games::twistycube {

class PelmoCube;

/// The pose of one piece within the cube, snapped to whole units and quarter turns.
struct PelmoCubeItemInfo {
    int px = 0, py = 0, pz = 0;
    /// Euler angles in degrees, as the engine reports them, each rounded to a multiple of 90.
    int rx = 0, ry = 0, rz = 0;

    PelmoCubeItemInfo() = default;
    explicit PelmoCubeItemInfo(const Object& placement);

    /// To the nearest multiple of 90, halves to even: 315 and more give 360.
    static int RoundAngle(float angle);
    bool Equals(const PelmoCubeItemInfo& info) const { return *this == info; }
    bool operator==(const PelmoCubeItemInfo&) const = default;

    IVec3 position() const { return {px, py, pz}; }
    Vec3 euler_degrees() const { return Vec3(rx, ry, rz); }
};

/// A snapshot of the whole cube: entry i of each array is piece i of the cube's matching list.
class PelmoCubeInfo {
public:
    static constexpr std::size_t centre_count = 6, edge_count = 12, corner_count = 8;

    std::vector<PelmoCubeItemInfo> centerCubeInfo, edgeCubeInfo, cornerCubeInfo;

    PelmoCubeInfo() = default;
    explicit PelmoCubeInfo(const PelmoCube& cube);

    void SaveInfo(const PelmoCube& cube);
    void ApplyToCube(PelmoCube& cube) const;
    bool _IsSameInfo(const PelmoCubeInfo& info) const;
    bool _IsSameInfo(const PelmoCube& cube) const;

    /// One line of JSON, members in declaration order.
    std::string ToJson() const;
    /// Reads what `ToJson` wrote; an error says what is wrong with the text.
    static std::optional<PelmoCubeInfo> FromJson(std::string_view text, std::string& error);
    /// Whether the snapshot puts every piece of the cube on a place of its kind, each place taken
    /// once, with every sticker facing outwards. An error says what is wrong.
    bool FitsCube(const PelmoCube& cube, std::string& error) const;
};

}  // namespace games::twistycube
