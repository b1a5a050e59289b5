/*
 * Runs a round of throwing: supplies balls, counts goals, clears misses and empties a full basket.
 * A ball carries Toss until it enters the trigger, which removes that component, hands the ball to
 * the manager's container and counts it. When the count reaches a multiple of 40, timed calls
 * animate, empty and reopen the basket while a shared flag blocks flicks. The trigger reaches the
 * manager through its static instance, so on_start must have set that first.
 */
#include "games/ballgames/papertoss/toss_manager.hpp"

namespace games::papertoss {
namespace {

constexpr int basketful = 40;
constexpr float life_on_the_floor = 3;
/// Counted from the ball that fills the basket.
constexpr float animation_delay = 0.5f, emptying_delay = 1.5f, pause_in_throwing = 2.5f;

}  // namespace

void TossManager::charge_ball() {
    if (!objBall) roll_in_ball().add<Toss>();
    catch_ball();
}

void TossManager::check_flick() {
    if (!TossTrigger::Dontshoot) FlickThrow::check_flick();
}

void TossManager::ChangeBasketColor() {
    // Wraps round: after index 5 comes 0 again.
    colorcounter = (colorcounter + 1) % BasketMaterials.size();
    BasketBody->material = BasketMaterials[colorcounter];
    for (Object* ball : papercontainer->children()) destroy(ball);
    emptied.raise();
}

void Toss::on_contact(const Contact& contact) {
    if (contact.other.tag == "ground") call_after(life_on_the_floor, &Toss::Destroyball);
}

void TossTrigger::on_trigger_enter(Object& other) {
    auto* ball = other.try_get<Toss>();
    if (!ball) return;
    ++score;
    // Without Toss the ball is ignored if it enters again, so it counts once.
    remove_component(ball);
    other.set_parent(TossManager::instance->papercontainer.get());
    scored.raise();
    EmptyBasket();
}

void TossTrigger::EmptyBasket() {
    // The score has just been raised, so this passes at 40, 80 and so on, never at 0.
    if (score % basketful != 0) return;
    Dontshoot = true;
    call_after(animation_delay, &TossTrigger::playAnim);
    call_after(emptying_delay, &TossTrigger::Emptyp2);
    call_after(pause_in_throwing, &TossTrigger::AllowShoot);
}

void TossTrigger::playAnim() {
    Animator& animator = *TossManager::instance->basket;
    animator.set_enabled(true);
    animator.rebind();
}

void ScoreToss::PushedResetButton() {
    TossTriggerPoint->Restartit();
    textScore->set_number(tempScore = 0);
}

void ScoreToss::on_frame() {
    // The text is rewritten only when the score has changed.
    if (tempScore != TossTriggerPoint->score) textScore->set_number(tempScore = TossTriggerPoint->score);
}

}  // namespace games::papertoss
