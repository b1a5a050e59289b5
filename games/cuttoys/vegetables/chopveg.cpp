/*
 * Runs the chopping round: a press knocks the last attached slice loose and sends the board on to
 * its next position, and after the final slice the vegetable is counted, destroyed and replaced by
 * the next kind. The slice counter and the position counter start equal and fall separately, one
 * at the press and one in the delayed board move. `Iscut` shuts out presses from the last board
 * move until `AllowCutting` brings the button back.
 */
#include "games/cuttoys/vegetables/chopveg.hpp"

namespace games::vegetables {
namespace {

const Vec3 knocks[] = {{0, 0, 0.8f}, {0.8f, 0, 0.8f}, {0.8f, 0, 0}};
constexpr float chop_starts_at = 0.5f;
constexpr float board_delay = 0.00002f, step_seconds = 1;
constexpr float pause_before_return = 0.2f, return_seconds = 2, button_delay = 0.3f;
constexpr int vegetables_between_gates = 3;

}  // namespace

std::optional<Chopveg::Placement> Chopveg::placement_of(std::string_view tag) {
    if (tag == "carrot") return Placement{instantiatedPosition_Carrot, poitioofknifeforcarrot};
    if (tag == "cucumber") return Placement{instantiatedPosition, poitioofknifeforcucumber};
    if (tag == "raddish") return Placement{instantiatedPosition_Raddish, poitioofknifeforRaddish};
    if (tag == "bringal") return Placement{instantiatedPosition_Bringal, positionsForKnifeOfBringal};
    if (tag == "ladyFinger") return Placement{instantiatedPosition_ladyFinger, positionsForKnifeOfLadyFinger};
    if (tag == "chilli") return Placement{instantiatedPosition_chilli, positionsForKnifeOfChilli};
    return std::nullopt;
}

void Chopveg::on_create() {
    // The templates and their positions must be filled in before this runs. Play starts at a
    // random kind and then goes on in list order.
    vegetableIndex = rng().below(static_cast<int>(VegitablesObjs.size()));
    place_vegetable();
    NoOfCutText->set_number(0);
    if (!positionsForKnife.empty()) Cuttingboard->set_position(positionsForKnife.front());
}

void Chopveg::on_start() {
    show_vibration_setting();
    physics().gravity = {0, VegitablesGravity, 0};
}

void Chopveg::place_vegetable() {
    Object& vegetable = instantiate(VegitablesObjs.at(vegetableIndex), Cuttingboard.get());
    vegetable.set_local_scale(vegetable_scale);
    // With 12 slices both start at 11: the first press takes child 11 and sends the board to
    // position 11, the last takes child 0 and sends it to position 0.
    indexno = no = vegetable.child_count() - 1;
    if (const auto placement = placement_of(vegetable.tag)) {
        vegetable.set_local_position(placement->on_board);
        positionsForKnife = placement->board_positions;
    }
    CurrentVegitable = vegetable;
    vegetable_placed.raise(vegetable);
}

void Chopveg::startCuttingFun() {
    // `Iscut` is cleared only a moment after the last slice.
    if (!Iscut || no < 0) return;
    pulse(Haptic::Success);
    knife->set_enabled(true);
    SoundSource->play_once(CuttingAudio);
    knife->play("KnifeAnimator", chop_starts_at);

    Object& slice = CurrentVegitable->child(no--);
    // A slice gets its body only now, so until then it moves with the board. It stays a child of
    // the vegetable, which keeps the indexes of the others valid.
    slice.add<Body>(loose_slice).add_impulse(rng().pick(knocks));
    slice_cut.raise(slice);
    call_after(board_delay, &Chopveg::Cuttingboard_pos);
}

void Chopveg::Cuttingboard_pos() {
    glide_board(positionsForKnife.at(indexno), step_seconds);
    if (indexno > 0) {
        --indexno;
        return;
    }
    start(delay());
    Iscut = false;
    buttoncut->set_active(false);
}

// An older glide that outlasted this one would drag the board back from under the knife.
void Chopveg::glide_board(Vec3 position, float seconds) {
    cancel_tweens(*Cuttingboard);
    move_to(*Cuttingboard, position, {.seconds = seconds, .ease = Ease::OutExpo});
}

Routine Chopveg::delay() {
    // The count is read back from the text, so it must hold a number before the first vegetable
    // ends; `on_create` sees to that.
    NoOfCutText->set_number(std::stoi(NoOfCutText->text) + 1);
    vegetable_finished.raise(*CurrentVegitable);
    destroy(CurrentVegitable);
    vegetableIndex = (vegetableIndex + 1) % static_cast<int>(VegitablesObjs.size());
    place_vegetable();

    co_await seconds(pause_before_return);
    // The positions are already those of the new vegetable, so its front one is where its first
    // cut waits.
    glide_board(positionsForKnife.front(), return_seconds);
    call_after(button_delay, &Chopveg::AllowCutting);
}

void Chopveg::AllowCutting() {
    buttoncut->set_active(true);
    Iscut = true;
    abc = (abc + 1) % vegetables_between_gates;
    // `abc` runs 1, 2, 0, so this is called at each third return of the button.
    if (abc == 0) myintfunc();
}

}  // namespace games::vegetables
