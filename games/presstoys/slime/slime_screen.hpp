#pragma once

#include "games/common/item_row.hpp"
#include "games/presstoys/slime/screen_points.hpp"

namespace games::slime {

enum class ScreenMode {
    Grid,  ///< Simulated, but not drawn.
    Plane,
};

/// How a sheet is built and how it moves.
struct SheetDef {
    /// The rows. There are as many columns as suit the shape of the screen.
    int screenHeight = 16;
    /// The spacing of the points.
    float screenScaling = 0.1f;
    ScreenMode screenRenderMode = ScreenMode::Grid;
    float screenPointsWeight = 1;
    float speedDamping = 0.98f;

    /// A fresh sheet has the first on every so-manyth column and row, and the second between them.
    Colour wideLineColor{0, 1, 0, 1}, narrowLineColor{1, 1, 1, 0.5f};
    int wideLineHorSpace = 6, wideLineVerSpace = 6;

    /// Between neighbours.
    float springHardness = 0.28f, springDamping = 0.06f;
    /// The anchors of the border, unless `limitCorners` clamps it.
    float springCornerHardness = 1, springCornerDamping = 0.1f;
    bool limitCorners = true;
    /// The anchors on every `weakSpringDuration`-th column and row.
    float weakSpringHardness = 0.002f, weakSpringDamping = 0.002f;
    int weakSpringDuration = 3;
    /// The rest length of the springs built from now on, against the spacing.
    float ScalerQuatityforDistance = 1;

    bool normalCalculation = false;
    /// Whether tints fade, how many seconds after the last touch, and by what share a frame.
    bool backToPreviousColor = false;
    float backToPreviousColorDelay = 10, backToPreviousColorSpeed = 0.1f;
    /// With one, a reset also puts the sheet back where it was in the last frame.
    Ref<Camera> followingCam;
};

/// The sheet of slime: mass points joined by springs, drawn by its object's `MeshRenderer`.
class slimeScreen : public Behaviour, public SheetDef {
public:
    using Def = SheetDef;
    static inline const ItemLocks locks{"slimme", 4, 10, &TavelSVManager::myboolforslimereward};
    static inline Ref<slimeScreen> instance;
    static inline bool isslimereward = false;

    explicit slimeScreen(const Def& def) : Def(def) {}

    int screenWidth = 16;
    std::vector<TexturePtr> minetextures, textureswitheffects;
    MaterialPtr minemat;
    /// A decoration: a `MeshRenderer` whose material takes a "_TintColor".
    Template effect;
    /// Each button carries a `slimeButton`.
    Ref<ItemRow> preset_buttons;

    /// Column by column, in the order of the mesh's vertices.
    const std::vector<screenPoints>& screenPointsIns() const { return screenPointsInstance; }
    screenPoints& point(int column, int row) { return screenPointsInstance.at(vertex_index(column, row)); }

    void InitializeScreen();
    void InitializeSprings();
    void changemeshofslime();
    /// Every point back at rest, in this colour.
    void Reset(Colour color);
    void UpdateScreen();
    void UpdateSlime();

    /// One touch's push, between two points of the world. `radius` is a squared distance.
    void AddScreenForce(Vec3 curPosition, Vec3 prePosition, float force, float radius, Colour color,
                        bool hasColor);
    void ChangeTexture(TexturePtr strTexture) { slimeRenderer().material->texture = std::move(strTexture); }
    void ChangeMaterial() { slimeRenderer().material = minemat; }
    /// Scatters new decorations, or none for a negative index. Unless `fFull`, the lowest third stays bare.
    void GiveEffect(int nIndex, bool fFull);

    void slimerewardedbutton(int slimeno);
    void givereward();
    void afterreward() { preset_buttons->afterreward(); }
    void norewardedvideos() { preset_buttons->norewardedvideos(); }

    void on_start() override;
    void on_frame() override;

private:
    MeshRenderer& slimeRenderer() const { return object().get<MeshRenderer>(); }
    std::uint32_t vertex_index(int column, int row) const {
        return static_cast<std::uint32_t>(row + column * built_size_.y);
    }
    Vec3 rest_position(int column, int row) const;
    void anchor(int column, int row);
    void place_effects();

    /// The springs point into it, so it never grows once they are made.
    std::vector<screenPoints> screenPointsInstance;
    IVec2 built_size_;
    MeshPtr meshToChange = make_mesh({});
    Vec3 startingPos;
    Ref<Object> effect_holder_;
    int slimenumber = 0;
};

}  // namespace games::slime
