/*
 * Turns the poses of a cube's pieces into a snapshot of whole numbers and back, and carries that
 * snapshot through JSON. Data goes from the live cube through SaveInfo into three lists, by ToJson
 * into text, and back by FromJson and ApplyToCube. FromJson checks only the shape of the text and
 * ApplyToCube checks nothing, so FitsCube has to come between them when the text may not suit the
 * cube. List index 0, 1, 2 stands for centres, edges and corners throughout, and an entry's index
 * in its list is all that ties it to a piece.
 */
#include "games/boardpuzzles/twistycube/cube_info.hpp"

#include "engine/storage/json.hpp"
#include "games/boardpuzzles/twistycube/pelmo_cube.hpp"

namespace games::twistycube {
namespace {

using Lists = std::array<const std::vector<Ref<PelmoCubeItem>>*, 3>;
// Indexed in step with list_sizes and lists_of. These are also the keys of the saved text, so
// renaming one makes FromJson refuse text written earlier.
constexpr std::array list_names{"centerCubeInfo", "edgeCubeInfo", "cornerCubeInfo"};
constexpr std::array list_sizes{PelmoCubeInfo::centre_count, PelmoCubeInfo::edge_count,
                                PelmoCubeInfo::corner_count};
// Must keep the order of members_of, since ToJson and FromJson pair the two by index.
constexpr std::array member_names{"px", "py", "pz", "rx", "ry", "rz"};

Lists lists_of(const PelmoCube& cube) {
    return {&cube.centerCubeItems, &cube.edgeCubeItems, &cube.cornerCubeItems};
}

// The pointers lead into info itself, so one loop can read or write all six numbers, but only
// while info lives.
std::array<int*, 6> members_of(PelmoCubeItemInfo& info) {
    return {&info.px, &info.py, &info.pz, &info.rx, &info.ry, &info.rz};
}

Vec3 direction_of(AxisName axis) {
    switch (axis) {
        case AxisName::X: return axis::right;
        case AxisName::Y: return axis::up;
        case AxisName::Z: return axis::forward;
        case AxisName::R_X: return -axis::right;
        case AxisName::R_Y: return -axis::up;
        default: return -axis::forward;
    }
}

/// The directions within the cube in which a piece at this pose shows its stickers.
std::vector<IVec3> sticker_directions(const PelmoCubeItem& item, const PelmoCubeItemInfo& pose) {
    const Quat turn = euler(pose.euler_degrees());
    std::vector<IVec3> directions;
    for (const PelmoColor color : item.colorFace) {
        // Colours go in pairs: 0 and 1 use yellowFace, 2 and 3 redFace, the rest greenFace, and
        // the odd one of a pair points the opposite way. Colour 3 on a piece whose redFace is X
        // starts as -right, before the turn.
        const int colour = static_cast<int>(color);
        const AxisName face = colour < 2 ? item.yellowFace : colour < 4 ? item.redFace : item.greenFace;
        const float sign = colour % 2 == 0 ? 1.0f : -1.0f;
        const Vec3 out = turn * (sign * direction_of(face));
        // The rotation can leave a component at 0.9999999, so each is rounded before it is
        // compared as a whole number.
        directions.emplace_back(round_to_int(out.x), round_to_int(out.y), round_to_int(out.z));
    }
    return directions;
}

/// Whether the piece sits on a place of its kind with each sticker facing out of the cube.
bool fits_place(const PelmoCubeItem& item, const PelmoCubeItemInfo& pose, int outer_faces) {
    const IVec3 place = pose.position();
    // The number of non-zero coordinates tells the kind of place: (1, 0, 0) is a centre, (1, 0,
    // -1) an edge and (1, 1, -1) a corner. The core (0, 0, 0) counts 0 and so matches no list.
    int faces = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(place[axis]) > 1) return false;
        faces += place[axis] != 0;
    }
    if (faces != outer_faces || std::ssize(item.colorFace) != outer_faces) return false;
    std::set<IVec3,
             decltype([](IVec3 a, IVec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); })>
        facing;
    for (const IVec3 out : sticker_directions(item, pose)) {
        // Leaves exactly one component at 1 or -1, so the choice of axis below has one answer.
        if (std::abs(out.x) + std::abs(out.y) + std::abs(out.z) != 1) return false;
        const int axis = out.x != 0 ? 0 : out.y != 0 ? 1 : 2;
        // A sticker must point to the side where the piece sits. At (1, 0, -1) the directions (1,
        // 0, 0) and (0, 0, -1) pass, while (0, 0, 1) and (0, 1, 0) fail.
        if (place[axis] != out[axis]) return false;
        facing.insert(out);
    }
    // Stickers that face the same way collapse into one entry, so a smaller set means that some
    // outer face shows none.
    return std::ssize(facing) == outer_faces;
}

}  // namespace

PelmoCubeItemInfo::PelmoCubeItemInfo(const Object& placement) {
    const Vec3 position = placement.local_position(), angles = placement.local_euler();
    px = round_to_int(position.x);
    py = round_to_int(position.y);
    pz = round_to_int(position.z);
    rx = RoundAngle(angles.x);
    ry = RoundAngle(angles.y);
    rz = RoundAngle(angles.z);
}

// Counts quarter turns, then scales back: 100 / 90 is about 1.11, which gives 1 and so 90. The
// result is not wrapped, so -90 stays apart from 270.
int PelmoCubeItemInfo::RoundAngle(float angle) {
    return round_to_int(angle / 90) * 90;
}

PelmoCubeInfo::PelmoCubeInfo(const PelmoCube& cube) {
    SaveInfo(cube);
}

void PelmoCubeInfo::SaveInfo(const PelmoCube& cube) {
    const std::array<std::vector<PelmoCubeItemInfo>*, 3> infos{&centerCubeInfo, &edgeCubeInfo,
                                                               &cornerCubeInfo};
    for (std::size_t list = 0; list < 3; ++list) {
        // Lets one snapshot be taken again and again without piling up entries.
        infos[list]->clear();
        for (const Ref<PelmoCubeItem>& item : *lists_of(cube)[list])
            infos[list]->emplace_back(item->object());
    }
}

void PelmoCubeInfo::ApplyToCube(PelmoCube& cube) const {
    const std::array infos{&centerCubeInfo, &edgeCubeInfo, &cornerCubeInfo};
    for (std::size_t list = 0; list < 3; ++list) {
        const auto& items = *lists_of(cube)[list];
        // Stops at the shorter list, so a piece without an entry keeps its pose.
        for (std::size_t i = 0; i < items.size() && i < infos[list]->size(); ++i) {
            const PelmoCubeItemInfo& pose = (*infos[list])[i];
            items[i]
                ->object()
                .set_local_position(Vec3(pose.position()))
                .set_local_euler(pose.euler_degrees());
        }
    }
}

bool PelmoCubeInfo::_IsSameInfo(const PelmoCubeInfo& info) const {
    return centerCubeInfo == info.centerCubeInfo && edgeCubeInfo == info.edgeCubeInfo &&
           cornerCubeInfo == info.cornerCubeInfo;
}

// Takes a fresh snapshot first, so the cube's poses are rounded and slight drift in a piece's
// placement makes no difference.
bool PelmoCubeInfo::_IsSameInfo(const PelmoCube& cube) const {
    return _IsSameInfo(PelmoCubeInfo(cube));
}

std::string PelmoCubeInfo::ToJson() const {
    Json snapshot = Json::object();
    const std::array infos{&centerCubeInfo, &edgeCubeInfo, &cornerCubeInfo};
    for (std::size_t list = 0; list < 3; ++list) {
        Json entries = Json::array();
        // A copy, because members_of needs an object it may change and the snapshot is const here.
        for (PelmoCubeItemInfo pose : *infos[list]) {
            Json entry = Json::object();
            for (std::size_t member = 0; member < member_names.size(); ++member)
                entry[member_names[member]] = *members_of(pose)[member];
            entries.push_back(std::move(entry));
        }
        snapshot[list_names[list]] = std::move(entries);
    }
    return json_text(snapshot);
}

std::optional<PelmoCubeInfo> PelmoCubeInfo::FromJson(std::string_view text, std::string& error) {
    const std::optional<Json> snapshot = parse_json(text);
    if (!snapshot || !snapshot->is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    PelmoCubeInfo info;
    const std::array infos{&info.centerCubeInfo, &info.edgeCubeInfo, &info.cornerCubeInfo};
    for (std::size_t list = 0; list < 3; ++list) {
        const auto entries = snapshot->find(list_names[list]);
        // With the exact count required, a snapshot that is returned has 6, 12 and 8 entries.
        if (entries == snapshot->end() || !entries->is_array() || entries->size() != list_sizes[list]) {
            error = fmt::format("\"{}\" is not a list of {} pieces", list_names[list], list_sizes[list]);
            return std::nullopt;
        }
        for (const Json& entry : *entries) {
            PelmoCubeItemInfo pose;
            for (std::size_t member = 0; member < member_names.size(); ++member) {
                // An entry that is not an object yields its own end(), so the test below turns it
                // down before value is read.
                const auto value = entry.is_object() ? entry.find(member_names[member]) : entry.end();
                if (value == entry.end() || !value->is_number_integer()) {
                    error = fmt::format("a piece of \"{}\" has no whole \"{}\"", list_names[list],
                                        member_names[member]);
                    return std::nullopt;
                }
                *members_of(pose)[member] = value->get<int>();
            }
            infos[list]->push_back(pose);
        }
    }
    return info;
}

bool PelmoCubeInfo::FitsCube(const PelmoCube& cube, std::string& error) const {
    const std::array infos{&centerCubeInfo, &edgeCubeInfo, &cornerCubeInfo};
    // Shared by the three lists, so a place is refused even when the piece already on it is of
    // another kind.
    std::set<std::tuple<int, int, int>> taken;
    for (std::size_t list = 0; list < 3; ++list) {
        const auto& items = *lists_of(cube)[list];
        // The loop below indexes both lists with the same i, so their lengths must agree first.
        if (items.size() != infos[list]->size()) {
            error = fmt::format("\"{}\" holds {} pieces, not {}", list_names[list], infos[list]->size(),
                                items.size());
            return false;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const PelmoCubeItemInfo& pose = (*infos[list])[i];
            const bool is_new_place = taken.emplace(pose.px, pose.py, pose.pz).second;
            // List 0, 1, 2 becomes 1, 2 or 3 outer faces, the number that fits_place expects for
            // that kind.
            if (!is_new_place || !fits_place(*items[i], pose, static_cast<int>(list) + 1)) {
                error = fmt::format("piece {} of \"{}\" has no place of its own", i, list_names[list]);
                return false;
            }
        }
    }
    return true;
}

}  // namespace games::twistycube
