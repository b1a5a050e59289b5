#pragma once

#include "games/boardpuzzles/twistycube/cube_info.hpp"
#include "games/boardpuzzles/twistycube/rotate_action.hpp"

namespace games::twistycube {

class PelmoCube;

/// Turns one layer at a time through a pivot that the layer's pieces hang on while it turns.
class PelmoCubeAxisRotateHelper {
public:
    static constexpr Ease easing = Ease::OutQuad;

    Event<PelmoCubeAxisRotateHelper&> animationCompleteAction;
    std::vector<Ref<Object>> children;
    Ref<Object> rotateObject;
    bool animFinished = true;

    void ReadyToRotate(PelmoCube& pelmoCube);
    void AddItem(Object& item);
    void StartRotate(Vec3 value, float duration);
    bool IsAnimationFinished() const { return animFinished; }
    /// Ends a turn in progress at once, as if its time were up.
    void FinishRotate();

private:
    void complete();

    Quat target_ = no_rotation;
};

/// Completion tests for a cube.
class PelmoCubeCompleteCondition {
public:
    virtual ~PelmoCubeCompleteCondition() = default;
    virtual bool Complete() = 0;
    virtual void HideIgnoreColor(const MaterialPtr& ignoreMaterial) = 0;
};

/// Solved when every colour faces one way.
class CompleteWholeCubeCondition : public PelmoCubeCompleteCondition {
public:
    explicit CompleteWholeCubeCondition(PelmoCube& cube);

    std::vector<PelmoCubeItem*> allItem;

    bool Complete() override;
    void HideIgnoreColor(const MaterialPtr& ignoreMaterial) override;
};

/// The 3x3x3 colour cube: its pieces, the queries that find layers, and the turns from swipes.
class PelmoCube : public Behaviour {
public:
    static constexpr float swipe_turn_seconds = 0.3f;

    /// After every animated turn, once the pieces are snapped.
    Event<PelmoCube&> onCubeRotateCallback;
    std::vector<Ref<PelmoCubeItem>> centerCubeItems, edgeCubeItems, cornerCubeItems;
    bool rotatable = true;
    MaterialPtr hideCubeQuadMaterial;
    PelmoCubeAxisRotateHelper rotateHelper;
    PelmoCubeInfo originPositionInfo, currentPositionInfo;
    std::vector<RotateActionInfo> rotateActionHistory;
    Ref<Object> startTouchQuad;
    Ref<AudioSource> RotateCube;

    // --- Queries ---

    void DoForEveryItem(const std::function<void(PelmoCubeItem&)>& action) const;
    Vec3 GetAxis(AxisName name) const { return Utils::GetAxisByName(object(), name); }
    AxisName GetNearestAxis(Vec3 v) const;
    PelmoCubeItem& GetCenterItem(Vec3 direction) const;
    PelmoCubeItem& GetCenterPelmoCubeItem(Vec3 faceTo) const { return GetCenterItem(faceTo); }
    PelmoCubeItem& GetNearestCenterItem() const;
    PelmoCubeItem* GetCenterItemByColor(PelmoColor color) const;
    PelmoCubeItem* FindCenterItemByColor(PelmoColor color) const { return GetCenterItemByColor(color); }
    AxisName GetAxisByCenterColor(PelmoColor color) const;
    PelmoColor GetCenterColor(AxisName axis) const;
    std::vector<PelmoCubeItem*> GetEdgeItemInFace(const PelmoCubeItem& centerItem) const;
    bool IsItemOnCenterFloor(const PelmoCubeItem& centerItem, const PelmoCubeItem& other,
                             Vec3 direction) const;

    void HideColor(const std::vector<PelmoColor>& colors);
    void ShowColor(const std::vector<PelmoColor>& colors);

    // --- Turns ---

    /// Turns the layer that holds both stickers, the way the finger went.
    void TryToRotate(Vec3 from, Vec3 to);
    /// A negative duration turns at once, with no event. False while another turn animates.
    bool Rotate(AxisName axisName, const std::vector<int>& floor, float angle, float duration, bool isUndo);
    /// Plays move notation as instant turns, each recorded.
    void Rotate(std::string_view algorithms, AxisName rFace, AxisName uFace, AxisName fFace);
    std::vector<Object*> GetItemToRotate(AxisName axisName, int floor) const;
    Vec3 GetHandleRotation(Vec3 centerForward, float angle) const;
    void RotateCenter(const PelmoCubeItem& facingCenter, Vec3 direction, float duration, bool isUndo);
    /// `step` instant turns about random axes, no two in a row about the same one.
    void Upset(int step);
    bool Undo();
    void ResetPosition();
    void ClearUndoHistory() { rotateActionHistory.clear(); }
    std::vector<RotateActionInfo> GetRotateActionHistory() const { return rotateActionHistory; }
    void SetRotateActionHistory(const std::vector<RotateActionInfo>& list) { rotateActionHistory = list; }
    /// Lets a turn that is animating end now, so that the pieces can be placed.
    void FinishTurn() { rotateHelper.FinishRotate(); }

    // --- The orbit, when the object has one ---

    void StartAutoRotate(Vec3 axis, float speed, float drag);
    void SetFingerRotateEnable(bool enable);

    void on_create() override;
    void on_frame() override;

private:
    /// The layer that holds two stickers: its centre, the point it turns about, and its floor.
    struct Layer {
        const PelmoCubeItem* centre;
        Vec3 pivot;
        std::vector<int> floor;
    };

    std::optional<Layer> layer_through(Vec3 from, Vec3 to) const;
    void OnHandleRotateAnimationFinish();
    Object* sticker_under_pointer() const;
};

}  // namespace games::twistycube
