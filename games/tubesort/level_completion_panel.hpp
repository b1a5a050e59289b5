#pragma once

#include "games/common/game.hpp"

namespace games::tubesort {

/// Pays a solved level's stars: plainly, or multiplied by the wheel in return for a video.
class LevelCompletionPanel : public Behaviour {
public:
    static inline Ref<LevelCompletionPanel> instance;
    static inline bool givesemicirclereward = false;

    Ref<Text> stopButtonText, claimButtonText, continueText;
    Ref<Object> stopButton, claimButton;
    Ref<Object> needlePanel, wheelNeedle;
    int multiplierValue = 0;
    Ref<Object> nextbutton, starins;

    /// With all that this level has paid.
    Event<int> paid;

    /// `value` is the z of the needle's rotation, to two places.
    void CalculateReward(float value);
    static bool IsBetween(float testValue, float bound1, float bound2) {
        return testValue >= std::min(bound1, bound2) && testValue <= std::max(bound1, bound2);
    }

    void stopbutton();
    void claimbutton() { ask_for_reward(givesemicirclereward); }
    void continuebutton();
    void MultiplyReward();

private:
    void on_enable() override;
    Routine AnimateSlider();
    int multiplied_stars() const;
    void pay_up_to(int total);

    RoutineId needle_routine_ = RoutineId::None;
    int paid_stars_ = 0;
};

}  // namespace games::tubesort
