/*
 * Turns the layers of a 3x3x3 cube, finds those layers by geometry, and keeps what undo and reset
 * need. The layer queries read the pieces' present positions and directions rather than a stored
 * grid. A swipe goes from on_frame through TryToRotate to Rotate, which records the turn and then
 * either moves the pieces at once or hangs them on the helper's pivot for a tween. When the tween
 * ends, the helper raises its event, and the cube snaps its pieces and tells its own listeners.
 * Until then a new turn or an undo is refused.
 */
#include "games/boardpuzzles/twistycube/pelmo_cube.hpp"

#include "games/boardpuzzles/twistycube/rotate_by_finger.hpp"

namespace games::twistycube {
namespace {

constexpr float ray_length = 1000;
constexpr float quarter_turn = 90;

/// A float from 0 to 5.999, truncated: an index into the six centres.
int random_centre() {
    return static_cast<int>(rng().between(0, 5.999f));
}

}  // namespace

// --- The pivot of a turn ---

void PelmoCubeAxisRotateHelper::ReadyToRotate(PelmoCube& pelmoCube) {
    if (!animFinished) return;
    rotateObject = pelmoCube.object().add_child("Pivot");
    children.clear();
}

// Pieces must be hung on between ReadyToRotate and StartRotate; before the first there is no
// pivot, and after the second the call does nothing.
void PelmoCubeAxisRotateHelper::AddItem(Object& item) {
    if (!animFinished || !rotateObject) return;
    children.emplace_back(item);
    item.set_parent(rotateObject.get());
}

void PelmoCubeAxisRotateHelper::StartRotate(Vec3 value, float duration) {
    if (!animFinished || !rotateObject) return;
    animFinished = false;
    // Kept as a member so that FinishRotate can set the exact end pose without the tween.
    target_ = euler(value);
    tween(*rotateObject, {.seconds = duration, .ease = easing, .then = [this] { complete(); }},
          [pivot = rotateObject, target = target_](float t) {
              // Each step is measured from no rotation, not from the step before, so rounding
              // doesn't add up over the frames.
              pivot->set_local_rotation(glm::slerp(no_rotation, target, t));
          });
}

void PelmoCubeAxisRotateHelper::FinishRotate() {
    if (animFinished || !rotateObject) return;
    // Cancelled first, so that the tween can't go on driving the pivot that complete() destroys.
    cancel_tweens(*rotateObject);
    rotateObject->set_local_rotation(target_);
    complete();
}

void PelmoCubeAxisRotateHelper::complete() {
    // Read while the pivot still exists, because the pieces go back to its parent before it is
    // destroyed.
    Object* cube = rotateObject->parent();
    for (const Ref<Object>& child : children)
        if (child) child->set_parent(cube);
    children.clear();
    destroy(rotateObject);
    rotateObject = {};
    // Set before the event is raised, so that a listener can start the next turn or an undo from
    // its handler.
    animFinished = true;
    animationCompleteAction.raise(*this);
}

// --- Completion ---

CompleteWholeCubeCondition::CompleteWholeCubeCondition(PelmoCube& cube) {
    // Holds plain pointers without owning the pieces: the cube's lists must be filled before this
    // runs, and the pieces must outlive the condition.
    cube.DoForEveryItem([this](PelmoCubeItem& item) { allItem.push_back(&item); });
}

bool CompleteWholeCubeCondition::Complete() {
    return std::ranges::all_of(all_colours, [this](PelmoColor color) {
        // The false matters: with true, the first colour's test would cut allItem down to that
        // colour's pieces and spoil the tests that follow.
        return PelmoCubeItem::IsColorFacingSameDirection(allItem, color, false);
    });
}

void CompleteWholeCubeCondition::HideIgnoreColor(const MaterialPtr& ignoreMaterial) {
    // An empty list hides nothing, so each sticker gets its own material back and ignoreMaterial
    // is not shown.
    for (PelmoCubeItem* item : allItem) item->HideColor({}, ignoreMaterial);
}

// --- Queries ---

void PelmoCube::on_create() {
    // Taken before any turn, as the pose that ResetPosition goes back to.
    originPositionInfo.SaveInfo(*this);
    currentPositionInfo.SaveInfo(*this);
    rotateHelper.animationCompleteAction.subscribe(*this, [this](auto&) { OnHandleRotateAnimationFinish(); });
}

void PelmoCube::DoForEveryItem(const std::function<void(PelmoCubeItem&)>& action) const {
    for (const auto* list : {&centerCubeItems, &edgeCubeItems, &cornerCubeItems})
        for (const Ref<PelmoCubeItem>& item : *list) action(*item);
}

// The largest dot product wins, and on a tie the axis that comes first in all_axes. A zero vector
// ties on all of them, so it also gives that first axis.
AxisName PelmoCube::GetNearestAxis(Vec3 v) const {
    AxisName best = AxisName::X;
    float best_product = -infinity;
    for (const AxisName axis : all_axes) {
        const float product = glm::dot(GetAxis(axis), v);
        if (product > best_product) std::tie(best, best_product) = std::pair{axis, product};
    }
    return best;
}

// Picks the centre whose forward makes the smallest angle with the direction, so a rough direction
// will do. The list of centres must not be empty.
PelmoCubeItem& PelmoCube::GetCenterItem(Vec3 direction) const {
    PelmoCubeItem* best = centerCubeItems.front().get();
    float best_angle = Utils::Angle(best->object().forward(), direction);
    for (const Ref<PelmoCubeItem>& centre : centerCubeItems) {
        const float angle = Utils::Angle(centre->object().forward(), direction);
        if (angle < best_angle) std::tie(best, best_angle) = std::pair{centre.get(), angle};
    }
    return *best;
}

PelmoCubeItem& PelmoCube::GetNearestCenterItem() const {
    const Vec3 eye = main_camera().object().position();
    PelmoCubeItem* best = centerCubeItems.front().get();
    for (const Ref<PelmoCubeItem>& centre : centerCubeItems)
        if (glm::distance(centre->object().position(), eye) < glm::distance(best->object().position(), eye))
            best = centre.get();
    return *best;
}

PelmoCubeItem* PelmoCube::GetCenterItemByColor(PelmoColor color) const {
    for (const Ref<PelmoCubeItem>& centre : centerCubeItems)
        if (centre->HasColor(color)) return centre.get();
    return nullptr;
}

AxisName PelmoCube::GetAxisByCenterColor(PelmoColor color) const {
    PelmoCubeItem* centre = GetCenterItemByColor(color);
    // With no centre of that colour the zero vector goes in, so the caller still gets an axis and
    // no sign of the miss.
    return GetNearestAxis(centre ? centre->GetColorFace(color) : Vec3{});
}

PelmoColor PelmoCube::GetCenterColor(AxisName axis) const {
    return GetCenterItem(GetAxis(axis)).colorFace.front();
}

std::vector<PelmoCubeItem*> PelmoCube::GetEdgeItemInFace(const PelmoCubeItem& centerItem) const {
    std::vector<PelmoCubeItem*> edges;
    const Vec3 centre = centerItem.object().position(), out = centerItem.object().forward();
    // An edge is in the face when its offset from the centre has no part along the centre's
    // forward: with forward (1,0,0), offset (0,1,0) passes and (-1,1,0) does not.
    for (const Ref<PelmoCubeItem>& edge : edgeCubeItems)
        if (Utils::IsPerpendicular(edge->object().position() - centre, out)) edges.push_back(edge.get());
    return edges;
}

// Tests the slice through the centre that contains both its forward and the direction; their cross
// product is the slice's normal. With forward z and direction y the normal is -x, so pieces level
// with the centre in x pass. The direction must not be parallel to forward, or there is no normal.
bool PelmoCube::IsItemOnCenterFloor(const PelmoCubeItem& centerItem, const PelmoCubeItem& other,
                                    Vec3 direction) const {
    if (&centerItem == &other) return true;
    return Utils::IsPerpendicular(other.object().position() - centerItem.object().position(),
                                  glm::cross(centerItem.object().forward(), direction));
}

void PelmoCube::HideColor(const std::vector<PelmoColor>& colors) {
    DoForEveryItem([&](PelmoCubeItem& item) { item.HideColor(colors, hideCubeQuadMaterial); });
}

void PelmoCube::ShowColor(const std::vector<PelmoColor>& colors) {
    DoForEveryItem([&](PelmoCubeItem& item) { item.ShowColor(colors, hideCubeQuadMaterial); });
}

// --- Swipes ---

Object* PelmoCube::sticker_under_pointer() const {
    const auto hit =
        physics().raycast(main_camera().ray_through(input().pointer()), {.max_distance = ray_length});
    return hit && Utils::HasChild(object(), hit->object) ? hit->object : nullptr;
}

void PelmoCube::on_frame() {
    if (!rotatable) return;
    if (!startTouchQuad && input().pointer_pressed())
        if (Object* sticker = sticker_under_pointer()) startTouchQuad = *sticker;
    if (input().pointer_released()) {
        startTouchQuad = {};
        return;
    }
    if (!startTouchQuad) return;
    Object* sticker = sticker_under_pointer();
    if (!sticker || sticker == startTouchQuad.get()) return;
    RotateCube->play();
    const Vec3 from = startTouchQuad->position();
    // Cleared before the turn, so one press gives at most one turn however far the finger goes on;
    // the position was read above, while the reference was still set.
    startTouchQuad = {};
    TryToRotate(from, sticker->position());
}

std::optional<PelmoCube::Layer> PelmoCube::layer_through(Vec3 from, Vec3 to) const {
    const auto lies_in_plane = [&](const PelmoCubeItem& centre, Vec3 pivot) {
        const Vec3 out = centre.object().forward();
        return Utils::IsPerpendicular(out, from - pivot) && Utils::IsPerpendicular(out, to - pivot);
    };
    // Outer layers come first, each tested on the plane through its own centre piece. The second
    // loop moves that plane to the cube's middle, where either of two opposite centres would fit
    // and the first found is taken.
    for (const Ref<PelmoCubeItem>& centre : centerCubeItems)
        if (lies_in_plane(*centre, centre->object().position()))
            return Layer{centre.get(), centre->object().position(), {0}};
    for (const Ref<PelmoCubeItem>& centre : centerCubeItems)
        if (lies_in_plane(*centre, object().position())) return Layer{centre.get(), object().position(), {1}};
    return std::nullopt;
}

void PelmoCube::TryToRotate(Vec3 from, Vec3 to) {
    const std::optional<Layer> layer = layer_through(from, to);
    if (!layer) return;
    // The finger's way round the layer's pivot says the sense.
    const Vec3 a = from - layer->pivot, b = to - from;
    // The cross product of a and b. With out (1,0,0), a (0,0,1) and b (0,1,0) it is (-1,0,0),
    // opposite to out, so the angle is -90, which carries z towards y as the finger went.
    const Vec3 spin{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const Vec3 out = layer->centre->object().position() - object().position();
    const float angle = Utils::Angle(spin, out) < 0.5f ? quarter_turn : -quarter_turn;
    Rotate(GetNearestAxis(layer->centre->object().forward()), layer->floor, angle, swipe_turn_seconds, false);
}

// --- Turns ---

std::vector<Object*> PelmoCube::GetItemToRotate(AxisName axisName, int floor) const {
    const Vec3 axis = GetAxis(axisName);
    std::vector<Object*> pieces;
    const auto add_perpendicular = [&](const std::vector<Ref<PelmoCubeItem>>& list, Vec3 reference) {
        for (const Ref<PelmoCubeItem>& item : list) {
            const Vec3 offset = item->object().position() - reference;
            // The middle layer's reference is the cube's own centre, so a piece lying exactly
            // there is left out.
            if (glm::length(offset) > 0 && Utils::IsPerpendicular(offset, axis))
                pieces.push_back(&item->object());
        }
    };
    if (floor == 1) {
        add_perpendicular(centerCubeItems, object().position());
        add_perpendicular(edgeCubeItems, object().position());
        add_perpendicular(cornerCubeItems, object().position());
        return pieces;
    }
    // Floor 0 is the layer on the axis's own side; a floor other than 0 or 1 means the opposite
    // side. The centre piece is added by hand, as its offset from itself is zero and the filter
    // would drop it.
    const PelmoCubeItem& centre = GetCenterItem(floor == 0 ? axis : -axis);
    pieces.push_back(&centre.object());
    add_perpendicular(edgeCubeItems, centre.object().position());
    add_perpendicular(cornerCubeItems, centre.object().position());
    return pieces;
}

// Gives Euler degrees in the pivot's frame. A turn about a reversed axis is the opposite turn
// about the plain one, so R_Y with 90 becomes {0, -90, 0}.
Vec3 PelmoCube::GetHandleRotation(Vec3 centerForward, float angle) const {
    switch (GetNearestAxis(centerForward)) {
        case AxisName::X: return {angle, 0, 0};
        case AxisName::Y: return {0, angle, 0};
        case AxisName::Z: return {0, 0, angle};
        case AxisName::R_X: return {-angle, 0, 0};
        case AxisName::R_Y: return {0, -angle, 0};
        default: return {0, 0, -angle};
    }
}

bool PelmoCube::Rotate(AxisName axisName, const std::vector<int>& floor, float angle, float duration,
                       bool isUndo) {
    if (!rotateHelper.IsAnimationFinished()) return false;
    // Recorded only after the check above, so a refused turn leaves no entry, and before the split
    // below, so instant turns can be undone too.
    if (!isUndo) rotateActionHistory.emplace_back(axisName, floor, angle);
    // The pieces of all floors are gathered before any of them moves, since moving one floor first
    // could change what the next query finds.
    std::vector<Object*> pieces;
    for (const int layer : floor)
        std::ranges::copy(GetItemToRotate(axisName, layer), std::back_inserter(pieces));
    const Vec3 axis = GetAxis(axisName);
    if (duration < 0) {
        for (Object* piece : pieces) piece->rotate_around(object().position(), axis, angle);
        return true;
    }
    rotateHelper.ReadyToRotate(*this);
    for (Object* piece : pieces) rotateHelper.AddItem(*piece);
    rotateHelper.StartRotate(GetHandleRotation(axis, angle), duration);
    return true;
}

void PelmoCube::Rotate(std::string_view algorithms, AxisName rFace, AxisName uFace, AxisName fFace) {
    for (const RotateActionInfo& turn : RotateActionInfo::ParseAlgorithms(algorithms, rFace, uFace, fFace))
        Rotate(turn.axis, turn.floor, turn.angle, -1, false);
}

// Turns the middle layer about forward x direction, which carries the facing centre towards the
// direction: forward z and direction y give axis -x, and +90 about it takes z to y.
void PelmoCube::RotateCenter(const PelmoCubeItem& facingCenter, Vec3 direction, float duration, bool isUndo) {
    Rotate(GetNearestAxis(glm::cross(facingCenter.object().forward(), direction)), {1}, quarter_turn,
           duration, isUndo);
}

void PelmoCube::Upset(int step) {
    Vec3 last = centerCubeItems.at(random_centre())->object().forward();
    for (int turn = 0; turn < step; ++turn) {
        const PelmoCubeItem* centre = nullptr;
        while (!centre) {
            const PelmoCubeItem& drawn = *centerCubeItems.at(random_centre());
            const float angle = Utils::Angle(drawn.object().forward(), last);
            // Accepts only a centre at right angles to the last axis, which rules out both that
            // axis and its reverse. Four of the six centres qualify, so a new draw is needed about
            // one time in three.
            if (angle >= 89.5f && angle <= 90.5f) centre = &drawn;
        }
        const int layer = rng().below(3);
        const float angle = rng().below(2) == 0 ? quarter_turn : -quarter_turn;
        Rotate(GetNearestAxis(centre->object().forward()), {layer}, angle, -1, false);
        // The turn leaves this direction as it was: the chosen centre either spins about its own
        // forward or isn't in the turned layer.
        last = centre->object().forward();
    }
}

bool PelmoCube::Undo() {
    // The animation is checked before the entry is popped; otherwise Rotate would refuse the turn
    // and the entry would be lost.
    if (rotateActionHistory.empty() || !rotateHelper.IsAnimationFinished()) return false;
    const RotateActionInfo last = rotateActionHistory.back();
    rotateActionHistory.pop_back();
    // Passed as an undo, so the reverse turn isn't recorded and repeated calls walk back through
    // the history.
    Rotate(last.axis, last.floor, -last.angle, swipe_turn_seconds, true);
    return true;
}

void PelmoCube::ResetPosition() {
    // The recorded turns lead back from the present pose, not from the original one, so they go
    // with it.
    ClearUndoHistory();
    originPositionInfo.ApplyToCube(*this);
}

void PelmoCube::OnHandleRotateAnimationFinish() {
    // Saving the pose and applying it straight back snaps the pieces before listeners run, as the
    // layer queries depend on right angles between positions.
    currentPositionInfo.SaveInfo(*this);
    currentPositionInfo.ApplyToCube(*this);
    onCubeRotateCallback.raise(*this);
}

// --- The orbit ---

void PelmoCube::StartAutoRotate(Vec3 axis, float speed, float drag) {
    if (auto* orbit = object().try_get<RotateByFinger>()) orbit->SetStartSpeed(axis, speed, drag);
}

void PelmoCube::SetFingerRotateEnable(bool enable) {
    if (auto* orbit = object().try_get<RotateByFinger>()) orbit->fingerEnable = enable;
}

}  // namespace games::twistycube
