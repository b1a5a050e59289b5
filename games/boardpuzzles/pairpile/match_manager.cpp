/*
 * Runs a game of matching pieces from a pile in two slots. A MoveController turns a touch into a
 * drag, a flight to a slot or a return to the pile, and its trigger handlers fill One and Two on
 * the manager, which it finds through instance. The manager checks those links each frame: two
 * pieces with the same tag and different names start a match, which draws them together, removes
 * them, scores, and brings a new pile once the old one is empty.
 */
#include "games/boardpuzzles/pairpile/match_manager.hpp"

namespace games::pairpile {
namespace {

constexpr float carrying_height = 4, fall_floor = -5, drop_height = 7.5f;
constexpr float left_edge = -3, right_edge = 3, near_edge = -8, far_edge = 7;
constexpr float return_rate = 1.4f, merge_rate = 10, growth = 0.5f;
constexpr float back_seconds = 1.5f, pair_lifetime = 0.4f, next_pile_pause = 2, show_seconds = 0.5f;
constexpr const char* slot_one = "firstposition";
constexpr const char* slot_two = "secondposition";

// Returns the target itself once it is within one step, which prevents overshooting and a division
// by zero when both points coincide.
Vec3 move_towards(Vec3 from, Vec3 to, float step) {
    const Vec3 left = to - from;
    const float length = glm::length(left);
    return length <= step ? to : from + left / length * step;
}

// The share of the remaining gap to close in this frame. A rate of 10 gives 0.16 in a 16 ms frame;
// the cap of 1 keeps a long frame from shooting past the target.
float fraction(float rate) {
    return std::min(1.0f, rate * game_time().delta());
}

}  // namespace

// --- The manager ---

void D3MatchingGameManager::on_start() {
    One = Two = nullptr;
    score = 0;
    instance = this;
    new_pile();
}

void D3MatchingGameManager::new_pile() {
    randomnum = rng().below(std::ssize(objects));
    obj = instantiate(objects[randomnum], parent.get());
    for (Object* piece : obj->children()) objs.emplace_back(piece);
    piled.raise();
}

void D3MatchingGameManager::on_frame() {
    // Slot two does not stand alone: once One is gone, the piece in Two is forgotten as well.
    if (!One) Two = nullptr;
    if (!One || !Two || One->name == Two->name || One->tag != Two->tag) return;
    // True until begin_match has noted this pair, so the match begins once although the lines
    // below run in each of its frames.
    if (obj1 != One || obj2 != Two) begin_match();
    dest = gotopos = true;
    for (Object* piece : {One.get(), Two.get()}) {
        if (auto* collider = piece->try_get<Collider>()) collider->set_trigger(true);
    }
    // The targets are set anew from the present scale, so they stay 0.5 ahead and the pieces keep
    // growing: by 0.5 * 0.16 = 0.08 in a 16 ms frame.
    newone->set_local_scale(One->local_scale() + growth);
    newtwo->set_local_scale(Two->local_scale() + growth);
    const float step = fraction(merge_rate);
    for (const auto& [piece, target] : {std::pair{One.get(), newone.get()}, {Two.get(), newtwo.get()}}) {
        piece->set_position(piece->position() + (finalpos->position() - piece->position()) * step);
        piece->set_local_scale(piece->local_scale() + (target->local_scale() - piece->local_scale()) * step);
    }
}

/// The scoring and the removal of the pair belong to the match, not to the frames in which the pair
/// is on its way, so that a match counts once and a second one soon after is not taken for it.
void D3MatchingGameManager::begin_match() {
    obj1 = One;
    obj2 = Two;
    newone->set_local_scale(One->local_scale() + growth);
    newtwo->set_local_scale(Two->local_scale() + growth);
    // The pair is captured by value: a second match within 0.4 s overwrites obj1 and obj2 and must
    // not redirect this removal.
    call_after(pair_lifetime, [pair = std::array{obj1, obj2}] {
        for (const Ref<Object>& piece : pair) destroy(piece);
    });
    start(WaitTime());
}

void D3MatchingGameManager::dieboth() {
    destroy(obj1);
    destroy(obj2);
}

void D3MatchingGameManager::destroyboth() {
    // Both pieces of a pair may ask for this; the first call empties the slots and the next one
    // ends here.
    if (!Two) return;
    const auto shows_kind = [&](const Template& show) {
        return show.name == Two->tag || (One && show.name == One->tag);
    };
    // Looked up before the pieces are destroyed, because the search reads their tags.
    const auto show = std::ranges::find_if(objsarray, shows_kind);
    destroy(One);
    destroy(Two);
    One = Two = nullptr;
    eff = instantiate(effects, effectpos->position(), no_rotation, parent.get());
    if (show != objsarray.end()) {
        Object& shown = instantiate(*show, finalpos->position(), finalpos->rotation(), parent.get());
        // A show that overlaps an earlier one goes to the next link, with a timer of its own, so
        // that it does not cut the earlier one short.
        if (!temp) {
            temp = shown;
            call_after(show_seconds, &D3MatchingGameManager::destroytmp);
        } else if (!temp2) {
            temp2 = shown;
            call_after(show_seconds, &D3MatchingGameManager::destroytmp2);
        } else {
            temp3 = shown;
            call_after(show_seconds, &D3MatchingGameManager::destroytmp3);
        }
    }
    call_after(0.2f, &D3MatchingGameManager::soundftn);
}

void D3MatchingGameManager::soundftn() {
    sound->play();
    destroy(eff);
}

void D3MatchingGameManager::clear_show(Ref<Object>& show) {
    destroy(show);
    show = nullptr;
}

// Counted from the start of the match, the animator flags are on from 0.2 s to 0.9 s, then the
// score rises, and if the pile is empty a new one comes at 2.9 s.
Routine D3MatchingGameManager::WaitTime() {
    co_await seconds(0.2f);
    anim1->set_bool("sizedec", true);
    anim2->set_bool("sizedec2", true);
    co_await seconds(0.7f);
    anim1->set_bool("sizedec", false);
    anim2->set_bool("sizedec2", false);
    scoretxt->set_number(++score);
    dest = false;
    // The pair was removed after 0.4 s, so it is no longer among the children here. Two matches
    // 0.3 s apart can both find the pile empty; the first to get here sets refilling_ and the
    // other leaves.
    if (refilling_ || !obj || obj->child_count() > 0) co_return;
    refilling_ = true;
    destroy(obj);
    co_await seconds(next_pile_pause);
    new_pile();
    refilling_ = false;
}

// --- A piece ---

void MoveController::on_start() {
    points = find_object("points");
    for (Object* point : points->children()) backpositions.emplace_back(point);
}

void MoveController::on_press() {
    isButtonPressed = true;
    buttonPressTime = game_time().now();
    drag = false;
    startPos = object().position();
    dist = main_camera().world_to_screen(object().position());
    const Vec2 finger = input().pointer();
    // Keeping the offset between finger and piece stops the piece from jumping: pressed at 310
    // with its centre at 300, it follows 10 pixels behind the finger.
    posX = finger.x - dist.x;
    posY = finger.y - dist.y;
    posZ = -dist.z;
    // Noted now, because holding lifts the piece out of the slot, and on_trigger_exit may clear
    // stay before the release is judged.
    on1stplacement = stay;
    // A piece taken from a slot must not turn kinematic in the air.
    cancel_calls(&MoveController::iskinmtc);
}

void MoveController::follow_finger() {
    const Vec2 finger = input().pointer() - Vec2{posX, posY};
    const Vec3 point = main_camera().screen_to_world(finger, dist.z);
    object().set_position({std::clamp(point.x, left_edge, right_edge), carrying_height,
                           std::clamp(point.z, near_edge, far_edge)});
}

void MoveController::on_hold() {
    follow_finger();
    Body& piece = body();
    piece.uses_gravity = true;
    piece.is_kinematic = false;
    // Stopped while it is held, so that gravity, already on for the release, builds up no speed.
    piece.stop();
}

void MoveController::on_release() {
    isButtonPressed = false;
    Body& piece = body();
    // A press of 0.35 s or longer is a drag, and the piece drops from where it was let go. A
    // shorter tap sends a piece in slot one to a random point of the pile and any other piece off
    // to the slots, without gravity until it is seated, stopped by a wall or sent back.
    if (game_time().now() - buttonPressTime >= longPressDuration) {
        drag = true;
        follow_finger();
    } else if (on1stplacement) {
        p = rng().below(std::ssize(backpositions));
        back = true;
        isMoving = false;
        piece.is_kinematic = false;
        call_after(back_seconds, &MoveController::ismovingftn);
        sent_back.raise();
    } else {
        isMoving = true;
        piece.uses_gravity = false;
        follow_finger();
        flew.raise();
    }
}

void MoveController::on_frame() {
    Body& piece = body();
    if (object().position().y <= fall_floor) {
        piece.stop();
        const Vec3 here = object().position();
        object().set_position({here.x, drop_height, here.z});
    }
    const D3MatchingGameManager& manager = *D3MatchingGameManager::instance;
    if (isMoving) {
        // Chosen anew each frame: slot one while it is free, otherwise slot two. If another piece
        // takes slot one during the flight, this one changes course.
        const Object* slot = !manager.One ? manager.firstpos.get() : back ? nullptr : manager.secpos.get();
        if (slot) {
            piece.stop();
            object().set_position(
                move_towards(object().position(), slot->position(), moveSpeed * game_time().delta()));
        }
    }
    if (back) {
        // The return slows down as the gap closes. After 1.5 s at a rate of 1.4 about an eighth of
        // the way is left, and ismovingftn lets the piece fall from there.
        const Vec3 home = backpositions.at(p)->position();
        object().set_position(object().position() + (home - object().position()) * fraction(return_rate));
    }
}

void MoveController::ismovingftn() {
    drag = back = isMoving = false;
    body().uses_gravity = true;
}

void MoveController::send_back() {
    p = rng().below(std::ssize(backpositions));
    isMoving = false;
    back = true;
    call_after(back_seconds, &MoveController::ismovingftn);
    sent_back.raise();
}

void MoveController::snap_into(Object& slot, float kinematic_after) {
    isMoving = false;
    Body& piece = body();
    piece.uses_gravity = true;
    piece.stop();
    object().set_position(slot.position());
    object().set_rotation(slot.rotation());
    call_after(kinematic_after, &MoveController::iskinmtc);
}

void MoveController::on_trigger_enter(Object& other) {
    D3MatchingGameManager& manager = *D3MatchingGameManager::instance;
    // The order of the tests counts: this one catches an empty slot one, so that the next may read
    // the tag of One.
    if (other.tag == slot_two && !manager.One) {
        log_info("secbutonenull");
    } else if (other.tag == slot_two && manager.One->tag != object().tag) {
        log_info("secback1");
        manager.Two = nullptr;
        send_back();
    } else if (other.tag == slot_one && manager.One && drag) {
        // This turns away a dragged piece; a tapped one is not sent back here, since on_press has
        // cleared drag.
        send_back();
    } else if (other.tag == slot_one && !manager.One) {
        log_info("1stonenull");
        manager.One = object();
        snap_into(*manager.firstpos, 0.5f);
    } else if (other.tag == slot_two && !manager.Two) {
        log_info("secfilled");
        manager.Two = object();
        snap_into(*manager.secpos, 0.1f);
        log_info("twofilledwithsame");
    }
    touched(other);
}

void MoveController::on_contact(const Contact& contact) {
    touched(contact.other);
}

void MoveController::touched(Object& other) {
    const D3MatchingGameManager& manager = *D3MatchingGameManager::instance;
    if (manager.One && manager.Two && other.tag == object().tag) {
        // The delays set the order, not the lines: destroyboth comes first, while One and Two
        // still carry the tags it needs.
        call_after(0.1f, &MoveController::dstroy);
        call_after(0.01f, &MoveController::destroyboth);
        call_after(0.1f, &MoveController::dieobj1obj2);
    }
    if (other.tag == "wall" && isMoving) {
        // Stopped in flight: it falls where it is rather than hanging there.
        isMoving = false;
        body().uses_gravity = true;
    }
}

void MoveController::on_trigger_stay(Object& other) {
    if (other.tag != slot_one) return;
    D3MatchingGameManager::instance->One = object();
    stay = true;
}

void MoveController::on_trigger_exit(Object& other) {
    D3MatchingGameManager& manager = *D3MatchingGameManager::instance;
    if (other.tag != slot_one || !manager.One) return;
    stay = false;
    manager.One = nullptr;
}

void MoveController::dragback() {
    follow_finger();
    body().uses_gravity = false;
    D3MatchingGameManager::instance->Two = nullptr;
    send_back();
}

void MoveController::dstroy() {
    D3MatchingGameManager& manager = *D3MatchingGameManager::instance;
    destroy(manager.One);
    destroy(manager.Two);
    manager.One = manager.Two = nullptr;
}

}  // namespace games::pairpile
