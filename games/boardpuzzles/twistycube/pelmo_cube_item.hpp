#pragma once

#include "games/boardpuzzles/twistycube/cube_axes.hpp"

namespace games::twistycube {

/// One of the 26 pieces: its own axes say where each of its colours faces.
class PelmoCubeItem : public Behaviour {
public:
    /// White faces opposite yellow, orange opposite red, blue opposite green.
    AxisName yellowFace = AxisName::Y, redFace = AxisName::R_Z, greenFace = AxisName::R_X;
    /// Only the stickers of its outer faces.
    Ref<MeshRenderer> yellowQuad, whiteQuad, redQuad, orangeQuad, greenQuad, blueQuad;
    /// A centre carries one colour, an edge two, a corner three; a centre's first is its colour.
    std::vector<PelmoColor> colorFace;
    MaterialPtr yellowMaterial, whiteMaterial, redMaterial, orangeMaterial, greenMaterial, blueMaterial;

    bool HasColor(PelmoColor color) const;
    bool HasColor(const std::vector<PelmoColor>& colors) const;
    /// The world direction of that colour's sticker.
    Vec3 GetColorFace(PelmoColor color) const;
    /// Listed colours show the hide material, the others their own.
    void HideColor(const std::vector<PelmoColor>& colors, const MaterialPtr& hideMaterial);
    /// Only the listed colours stay visible.
    void ShowColor(const std::vector<PelmoColor>& colors, const MaterialPtr& hideMaterial);
    /// Hides that one colour and shows the other five.
    void ShowColor(PelmoColor color, const MaterialPtr& hideMaterial);

    /// Whether every piece of the list that carries the colour shows it the same way. With
    /// `returnColorItem` the list is left holding only those pieces.
    static bool IsColorFacingSameDirection(std::vector<PelmoCubeItem*>& itemList, PelmoColor color,
                                           bool returnColorItem);

    void on_create() override;

private:
    Ref<MeshRenderer>& quad(PelmoColor color);
    MaterialPtr& material(PelmoColor color);
};

}  // namespace games::twistycube
