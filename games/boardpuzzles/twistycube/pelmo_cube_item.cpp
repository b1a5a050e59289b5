/*
 * Keeps the stickers of one piece: which way each colour faces, and which material it shows.
 * on_create stores each sticker's own material, and hiding and showing swap between that and a
 * material the caller passes in. Directions come from the piece's own axes, so they follow it
 * through turns, and the solved test compares them across a list of pieces.
 */
#include "games/boardpuzzles/twistycube/pelmo_cube_item.hpp"

namespace games::twistycube {

void PelmoCubeItem::on_create() {
    // Must run before the first HideColor, which takes the stored materials as the ones to put
    // back. Faces without a sticker are skipped.
    for (const PelmoColor color : all_colours)
        if (quad(color)) material(color) = quad(color)->material;
}

Ref<MeshRenderer>& PelmoCubeItem::quad(PelmoColor color) {
    switch (color) {
        case PelmoColor::Yellow: return yellowQuad;
        case PelmoColor::White: return whiteQuad;
        case PelmoColor::Red: return redQuad;
        case PelmoColor::Orange: return orangeQuad;
        case PelmoColor::Green: return greenQuad;
        default: return blueQuad;
    }
}

MaterialPtr& PelmoCubeItem::material(PelmoColor color) {
    switch (color) {
        case PelmoColor::Yellow: return yellowMaterial;
        case PelmoColor::White: return whiteMaterial;
        case PelmoColor::Red: return redMaterial;
        case PelmoColor::Orange: return orangeMaterial;
        case PelmoColor::Green: return greenMaterial;
        default: return blueMaterial;
    }
}

bool PelmoCubeItem::HasColor(PelmoColor color) const {
    return std::ranges::find(colorFace, color) != colorFace.end();
}

bool PelmoCubeItem::HasColor(const std::vector<PelmoColor>& colors) const {
    // An empty list gives true.
    return std::ranges::all_of(colors, [this](PelmoColor color) { return HasColor(color); });
}

// Three axes are stored and the opposite colours negate them: with yellowFace at Y, white gives -Y
// of the piece. It doesn't check that the piece carries the colour.
Vec3 PelmoCubeItem::GetColorFace(PelmoColor color) const {
    switch (color) {
        case PelmoColor::Yellow: return Utils::GetAxisByName(object(), yellowFace);
        case PelmoColor::White: return -Utils::GetAxisByName(object(), yellowFace);
        case PelmoColor::Red: return Utils::GetAxisByName(object(), redFace);
        case PelmoColor::Orange: return -Utils::GetAxisByName(object(), redFace);
        case PelmoColor::Green: return Utils::GetAxisByName(object(), greenFace);
        case PelmoColor::Blue: return -Utils::GetAxisByName(object(), greenFace);
    }
    return {};
}

void PelmoCubeItem::HideColor(const std::vector<PelmoColor>& colors, const MaterialPtr& hideMaterial) {
    for (const PelmoColor color : all_colours) {
        if (!quad(color)) continue;
        const bool hidden = std::ranges::find(colors, color) != colors.end();
        // Each sticker is set on every call, so calls don't add up: hiding red and then blue
        // leaves only blue hidden.
        quad(color)->material = hidden ? hideMaterial : material(color);
    }
}

// Hides the complement: for yellow and white, the other four colours are hidden. An empty list
// hides all six.
void PelmoCubeItem::ShowColor(const std::vector<PelmoColor>& colors, const MaterialPtr& hideMaterial) {
    std::vector<PelmoColor> others;
    for (const PelmoColor color : all_colours)
        if (std::ranges::find(colors, color) == colors.end()) others.push_back(color);
    HideColor(others, hideMaterial);
}

void PelmoCubeItem::ShowColor(PelmoColor color, const MaterialPtr& hideMaterial) {
    HideColor(std::vector{color}, hideMaterial);
}

// Compares directions only among the carriers, not with a fixed axis or by position, so the way
// the whole cube is held doesn't matter.
bool PelmoCubeItem::IsColorFacingSameDirection(std::vector<PelmoCubeItem*>& itemList, PelmoColor color,
                                               bool returnColorItem) {
    std::vector<PelmoCubeItem*> carriers;
    std::vector<Vec3> directions;
    for (PelmoCubeItem* item : itemList) {
        if (!item->HasColor(color)) continue;
        carriers.push_back(item);
        directions.push_back(item->GetColorFace(color));
    }
    // Replaces the caller's own list, so pass true only when the other pieces are no longer
    // needed.
    if (returnColorItem) itemList = std::move(carriers);
    return Utils::IsTheSameDirection(directions);
}

}  // namespace games::twistycube
