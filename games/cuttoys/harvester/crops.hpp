#pragma once

#include "games/common/game.hpp"

namespace games::harvester {

/// Crops lie on this layer, and the ground that a finger steers to on the next.
inline constexpr int crop_layer = 10, ground_layer = 11;

struct CropDef {
    /// It stands on y = 0.
    MeshPtr mesh;
    MaterialPtr material;
    /// Of the collider that the machine meets.
    float reach = 0.2f;
    float height = 0.8f;
    /// Where the crop's pieces fly to, for the burst as it is cut.
    Colour chaff;
    /// How far crops are turned about at random, in degrees: flowers all look the same way.
    float turn_spread = 360;
};

struct FieldDef {
    std::string name;
    CropDef crop;
    /// The ground it covers, in x and z, round the field's own middle.
    Outline shape;
    /// Between crops along a row (z), and between rows (x).
    Vec2 spacing{0.45f, 0.45f};
    /// How far a crop may stray from its place, as a share of the spacing.
    float scatter = 0.25f;
    /// Lies under the crops, and shows where they are cut.
    MaterialPtr soil;
    /// The field's edge is this far out from the outermost crops.
    float border = 0.3f;
    /// Round things in the field that no crop grows under: x and z of their middles, and their radii.
    std::vector<Vec3> clear_of;
};

/// A field of crops, each tagged "crop", with a switched-off animator that cuts it down.
Template field(const FieldDef& def);
/// Where the crops of a field stand, round its middle.
std::vector<Vec2> crop_places(const FieldDef& def);

/// The crops, each about a spacing of 0.45 across.
MeshData wheat();
MeshData corn();
MeshData sunflower();
MeshData lavender();
MeshData grass_tuft();
MeshData clover();

/// A heart in x and z, `size` across, its point towards -z.
Outline heart(float size);

}  // namespace games::harvester
