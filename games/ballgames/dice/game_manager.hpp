#pragma once

#include "games/common/game.hpp"

namespace games::dice {

class DiceControl;

/// Throws the dice when the phone is shaken, and adds up their faces.
class GameManager : public Behaviour {
public:
    static inline Ref<GameManager> instance;

    Ref<Text> scoreNumber;
    Ref<Camera> mainCamera;
    Ref<AudioSource> hitSound;
    int diceCount = 5;
    Template selectedDice;
    float fallMultiplierSpeed = 3;
    float maxSpeed = 20;
    /// A die can be frozen or unfrozen only while it is slower than this.
    float freezableMagnitudeLimit = 0.5f;
    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1;
    /// In g; replaced by its square at the start.
    float shakeDetectionThreshold = 2;

    int score = 0;
    /// They live at the scene's top level, so the menu hub has them removed.
    std::vector<Ref<DiceControl>> dice;
    Event<> thrown;

    void destroydices();
    void RecreateDice();
    void ThrowDice();
    void UpdateScore();
    void PlayCollision();

    void on_start() override;
    void on_frame() override;

private:
    void on_create() override;
    void take_tap();

    float lowPassFilterFactor = 0;
    Vec3 lowPassValue{};
};

class DiceControl : public Behaviour {
public:
    /// The face that was last read.
    int number = 0;
    /// Left out of the throws.
    bool frozen = false;
    Event<bool> freeze_changed;

    void ThrowDice();
    void ToggleFreeze();
    void UpdateScore(int currentNumber) { number = currentNumber; }

    void on_step() override;
    void on_contact(const Contact& contact) override;

private:
    void on_create() override;

    Ref<Body> rb;
};

}  // namespace games::dice
