#pragma once

#include "games/cuttoys/harvester/crops.hpp"
#include "games/cuttoys/harvester/scenery.hpp"

/// The two yards round the fields: the farm of the harvester and the garden of the mower.
namespace games::harvester {

/// Something round that stands in the way: x and z of its middle, and its radius.
struct Obstacle {
    Vec2 at;
    float radius;
};

struct Setting {
    /// Where the machine can drive, round the middle of the world.
    Vec2 yard;
    std::vector<Obstacle> obstacles;
    Vec3 start;
    NavMeshDef walkable;
    NavAgentDef driving;
    Vec3 fields_at;
    Colour grass;
    /// The fields of other colour round the yard.
    std::vector<Patch> patches;
    /// What the camera keeps in view, round the point that it looks at: the yard and the building
    /// behind it, clear of the hub's buttons.
    Vec3 view_target;
    Vec2 view_keeps;
    Colour backdrop_top, backdrop_bottom;
};

/// The fence, the buildings and the country round the farm, and its fields.
void add_farm(Object& root, const Setting& setting);
std::vector<Patch> farm_patches();
std::vector<FieldDef> farm_fields();

/// The same for the garden, whose flower beds stand in the lawns.
extern const std::vector<Obstacle> garden_beds;
void add_garden(Object& root, const Setting& setting);
std::vector<Patch> garden_patches();
std::vector<FieldDef> lawns();

}  // namespace games::harvester
