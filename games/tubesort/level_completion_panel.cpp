/*
 * Runs the level-complete panel from the swinging needle to the payment. While the needle swings,
 * its angle sets the multiplier and the button's text in each frame; stopbutton() ends that, so
 * the multiplier stays at what the claim button shows. Both ways of being paid end in pay_up_to(),
 * which keeps count of what this level has paid, and on_enable() resets that count for the next
 * one.
 */
#include "games/tubesort/level_completion_panel.hpp"

#include "games/tubesort/game_manager.hpp"
#include "games/tubesort/progress.hpp"
#include "shell/android_bridges.hpp"

namespace games::tubesort {
namespace {

struct Band {
    float from, to;
    int multiplier;
};

/// To either side of the middle.
constexpr Band bands[] = {{0.54f, 0.71f, 2}, {0.20f, 0.53f, 3}};
constexpr int middle_multiplier = 5;

int base_stars() {
    return ColorSortGameManager::instance->totalstars;
}

}  // namespace

void LevelCompletionPanel::on_enable() {
    instance = *this;
    givesemicirclereward = false;
    paid_stars_ = 0;
    for (const auto& part : {needlePanel, stopButton}) part->set_active(true);
    for (const auto& part : {claimButton, nextbutton, starins}) part->set_active(false);
    continueText->text = fmt::format("With {}", base_stars());
    object().get<Animator>().set_enabled(true);
    wheelNeedle->get<Animator>().set_enabled(true);
    needle_routine_ = start(AnimateSlider());
}

Routine LevelCompletionPanel::AnimateSlider() {
    while (true) {
        CalculateReward(static_cast<float>(round_to_int(wheelNeedle->local_rotation().z * 100)) / 100);
        stopButtonText->text = fmt::format("Get {} Extra", multiplied_stars());
        // After the animation, so that the needle is read where the player sees it.
        co_await end_of_frame();
    }
}

void LevelCompletionPanel::CalculateReward(float value) {
    multiplierValue = middle_multiplier;
    // Both sides of the middle count alike. The value comes in whole hundredths, so the bands meet
    // without a gap: 0.53 triples and 0.54 doubles, while 0.1 is in neither and keeps the middle's
    // 5.
    for (const Band& band : bands) {
        if (IsBetween(std::abs(value), band.from, band.to)) multiplierValue = band.multiplier;
    }
}

int LevelCompletionPanel::multiplied_stars() const {
    return base_stars() * multiplierValue;
}

void LevelCompletionPanel::stopbutton() {
    object().get<Animator>().set_enabled(false);
    wheelNeedle->get<Animator>().set_enabled(false);
    stop(needle_routine_);
    stopButton->set_active(false);
    claimButton->set_active(true);
    claimButtonText->text = fmt::format("To Claim {}", multiplied_stars());
}

void LevelCompletionPanel::continuebutton() {
    object().get<Animator>().set_enabled(false);
    pay_up_to(base_stars());
}

void LevelCompletionPanel::MultiplyReward() {
    claimButton->set_active(false);
    pay_up_to(multiplied_stars());
    shell::show_long_toast(fmt::format("{} stars added", multiplied_stars()));
}

/// A video may end after the plain amount was paid; it then makes up the difference.
void LevelCompletionPanel::pay_up_to(int total) {
    if (total <= paid_stars_) return;
    // Adds only what is missing: after a plain 110, a tripled claim of 330 adds 220. Asking for
    // the same total again has already returned above.
    add_stars(total - std::exchange(paid_stars_, total));
    starins->set_active(true);
    needlePanel->set_active(false);
    nextbutton->set_active(true);
    paid.raise(total);
}

}  // namespace games::tubesort
