/*
 * Turns phone shakes, a key and taps into throws and freezes of the dice, and adds up their faces.
 * The manager polls input on each frame and calls the dice; they shape their own fall in physics
 * steps and report contacts back for one shared sound. They reach the manager through its static
 * instance, which on_create sets, so it must exist before they throw, step or collide.
 */
#include "games/ballgames/dice/game_manager.hpp"

namespace games::dice {
namespace {

constexpr int stored_dice_count = 5;
constexpr int least_torque = 1000, least_lift = 500, force_limit = 2000;
constexpr float pull_to_camera = 200;
constexpr float falling_speed = 1;
constexpr float loudest_impact = 10;

}  // namespace

void GameManager::on_create() {
    instance = this;
    hitSound = object().get<AudioSource>();
}

void GameManager::on_start() {
    settings().set_int("diceCount", stored_dice_count);
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Squared here so that on_frame can compare squared lengths without taking a root: 2 becomes
    // 4.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // Starting from the current reading keeps the steady pull of gravity from counting as a shake
    // on the first frames.
    lowPassValue = input().acceleration();
    RecreateDice();
}

void GameManager::on_frame() {
    const Vec3 acceleration = input().acceleration();
    lowPassValue = blend(lowPassValue, acceleration, lowPassFilterFactor);
    take_tap();
    if (squared_length(acceleration - lowPassValue) >= shakeDetectionThreshold) ThrowDice();
    if (input().key_pressed(Key::Jump)) ThrowDice();
}

void GameManager::take_tap() {
    if (input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    // A touch on the interface must not also freeze a die that lies behind it.
    if (touch.phase != TouchPhase::Began || ui().element_at(touch.position)) return;
    const auto hit = physics().raycast(mainCamera->ray_through(touch.position));
    if (auto* die = hit ? hit->object->try_get<DiceControl>() : nullptr) die->ToggleFreeze();
}

void GameManager::destroydices() {
    for (const Ref<DiceControl>& die : std::exchange(dice, {})) {
        die->object().set_active(false);  // it must not take part in this frame's steps
        destroy(die->object());
    }
}

void GameManager::RecreateDice() {
    destroydices();
    // The die template reads the size of dice as the new die's index, so the list must start empty
    // and each die be stored before the next is built.
    for (int i = 0; i < diceCount; ++i) dice.emplace_back(instantiate(selectedDice).get<DiceControl>());
}

void GameManager::ThrowDice() {
    for (const Ref<DiceControl>& die : dice) die->ThrowDice();
    thrown.raise();
}

void GameManager::UpdateScore() {
    score = 0;
    for (const Ref<DiceControl>& die : dice) score += die->number;
    scoreNumber->set_number(score);
}

void GameManager::PlayCollision() {
    if (!hitSound->is_playing() && hitSound->is_live()) hitSound->play_once();
}

void DiceControl::on_create() {
    if (object().tag != "Preload") rb = object().get<Body>();
}

void DiceControl::ThrowDice() {
    if (frozen) return;
    Vec3 torque{};
    for (int i = 0; i < 3; ++i) {
        const float sign = rng().sign();
        torque[i] = sign * static_cast<float>(rng().integer(least_torque, force_limit));
    }
    rb->add_force(object().up() * static_cast<float>(rng().integer(least_lift, force_limit)));
    rb->add_force((GameManager::instance->mainCamera->object().position() - object().position()) *
                  pull_to_camera);
    rb->add_torque(torque);
}

void DiceControl::ToggleFreeze() {
    if (rb->speed() >= GameManager::instance->freezableMagnitudeLimit) return;
    frozen = !frozen;
    // Only rotation is locked, which keeps the chosen face up even if another die pushes this one.
    rb->lock_rotation(frozen);
    freeze_changed.raise(frozen);
}

void DiceControl::on_step() {
    const GameManager& manager = *GameManager::instance;
    // The extra pull is for falling dice only; a multiplier of 1.5 adds three times gravity.
    if (rb->velocity.y < -falling_speed)
        rb->velocity.y += physics().gravity.y * 2 * manager.fallMultiplierSpeed * game_time().delta();
    rb->velocity = clamp_length(rb->velocity, manager.maxSpeed);
}

void DiceControl::on_contact(const Contact& contact) {
    if (contact.other.tag == "NoSound") return;
    GameManager::instance->PlayCollision();
    // A relative speed of 5 gives a volume of 0.5. It is set even when the sound is already
    // playing, so the latest contact decides the loudness.
    GameManager::instance->hitSound->volume = glm::length(contact.relative_velocity) / loudest_impact;
}

}  // namespace games::dice
