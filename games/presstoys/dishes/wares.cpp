/*
 * Describes ten wares, five of crockery and five bottles, as profiles, cuts, handles, colours and
 * pitches from which make_vessel can build meshes. Both lists pass through glazed, which slices
 * the texture into as many equal bands as the list has wares and deals them out by position, so
 * adding, dropping or moving a ware shifts the glazes of others. Fields that are left out keep the
 * defaults of VesselDef and Ware.
 */
#include "games/presstoys/dishes/wares.hpp"

namespace games::dishes {
namespace {

/// Gives each ware its band of the texture, from the top down.
std::vector<Ware> glazed(std::vector<Ware> wares) {
    // Five wares make bands 0.2 high: the first covers v from 0.8 to 1 and the last from 0 to 0.2,
    // give or take float rounding.
    const float band = 1 / static_cast<float>(wares.size());
    for (float top = 1; Ware & ware : wares) {
        ware.shape.glaze = {{0, top - band}, {1, top}};
        top -= band;
    }
    return wares;
}

}  // namespace

// Designated initialisers must keep the order in which VesselDef declares its fields. The Jug
// names no cuts, so it takes the default 4 by 3 and, with its handle as one more piece, breaks
// into 13; the Plate's 6 by 2 make 12. The FlowerDish's fluting of 0.06 swings its lip radius of
// 0.36 between about 0.338 and 0.382, and fades out towards the base.
std::vector<Ware> crockery() {
    return glazed({
        {"Plate",
         {.profile = {{0, 0}, {0.12f, 0}, {0.23f, 0.005f}, {0.29f, 0.045f}, {0.4f, 0.075f}},
          .repeats = 10,
          .cuts = {6, 2}},
         rgb(0x3D7BF0),
         0.95f,
         -68},
        {"Teacup",
         {.profile = {{0, 0}, {0.1f, 0}, {0.19f, 0.07f}, {0.235f, 0.2f}, {0.26f, 0.36f}},
          .repeats = 6,
          .cuts = {5, 2},
          .handle =
              {{0.25f, 0.29f, 0}, {0.35f, 0.3f, 0}, {0.38f, 0.2f, 0}, {0.31f, 0.12f, 0}, {0.22f, 0.1f, 0}}},
         palette::coral,
         1.25f},
        {"FlowerDish",
         {.profile = {{0, 0}, {0.1f, 0}, {0.2f, 0.01f}, {0.28f, 0.05f}, {0.36f, 0.1f}},
          .repeats = 10,
          .cuts = {6, 2},
          .fluting = 0.06f},
         palette::sun,
         1.05f,
         -68},
        {"Jug",
         {.profile = {{0, 0},
                      {0.12f, 0},
                      {0.22f, 0.11f},
                      {0.23f, 0.26f},
                      {0.13f, 0.44f},
                      {0.12f, 0.54f},
                      {0.17f, 0.63f}},
          .repeats = 6,
          .handle = {{0.14f, 0.54f, 0}, {0.27f, 0.55f, 0}, {0.33f, 0.42f, 0}, {0.24f, 0.25f, 0}}},
         palette::violet,
         0.8f},
        {"Bowl",
         {.profile = {{0, 0}, {0.11f, 0}, {0.22f, 0.06f}, {0.3f, 0.17f}, {0.33f, 0.3f}}, .cuts = {6, 2}},
         palette::orange,
         0.88f},
    });
}

// Neighbouring points that share a radius, such as the Cordial's three at 0.14, make a straight
// side. Each profile starts on the axis, at radius 0, which closes the base. The Cordial and the
// Soda are cut 3 by 4 instead of the default 4 by 3, which gives longer bottles more breaks
// upwards and still 12 shards.
std::vector<Ware> bottles() {
    return glazed({
        {"Cordial",
         {.profile = {{0, 0},
                      {0.1f, 0},
                      {0.14f, 0.05f},
                      {0.14f, 0.2f},
                      {0.14f, 0.42f},
                      {0.11f, 0.52f},
                      {0.055f, 0.6f},
                      {0.045f, 0.72f},
                      {0.052f, 0.82f}},
          .repeats = 3,
          .cuts = {3, 4}},
         rgb(0x35E08A)},
        {"Flask",
         {.profile = {{0, 0},
                      {0.12f, 0.005f},
                      {0.22f, 0.1f},
                      {0.24f, 0.23f},
                      {0.17f, 0.37f},
                      {0.07f, 0.45f},
                      {0.055f, 0.55f},
                      {0.075f, 0.64f}},
          .repeats = 5},
         rgb(0xFF6FB0),
         0.85f},
        {"Soda",
         {.profile = {{0, 0},
                      {0.09f, 0},
                      {0.125f, 0.05f},
                      {0.125f, 0.18f},
                      {0.125f, 0.34f},
                      {0.085f, 0.48f},
                      {0.05f, 0.62f},
                      {0.05f, 0.72f}},
          .repeats = 3,
          .cuts = {3, 4}},
         rgb(0xFFA62E),
         1.15f},
        {"Flagon",
         {.profile = {{0, 0},
                      {0.15f, 0},
                      {0.2f, 0.05f},
                      {0.2f, 0.17f},
                      {0.2f, 0.33f},
                      {0.15f, 0.44f},
                      {0.07f, 0.5f},
                      {0.06f, 0.57f},
                      {0.07f, 0.63f}},
          .repeats = 4,
          .handle = {{0.08f, 0.55f, 0}, {0.17f, 0.59f, 0}, {0.235f, 0.51f, 0}, {0.19f, 0.4f, 0}}},
         rgb(0x45BFFF),
         0.75f},
        {"Decanter",
         {.profile = {{0, 0},
                      {0.15f, 0},
                      {0.21f, 0.05f},
                      {0.18f, 0.17f},
                      {0.11f, 0.36f},
                      {0.055f, 0.53f},
                      {0.05f, 0.64f},
                      {0.08f, 0.73f}},
          .repeats = 4},
         rgb(0xFFE24A),
         1.05f},
    });
}

}  // namespace games::dishes
