#pragma once

#include "games/common/pop_reader.hpp"

namespace games::lightswitches {

/// The two switches and the lights that they work.
class ButtonsScript : public Behaviour {
public:
    static inline Ref<ButtonsScript> instance;

    Ref<Object> WhiteLight, AnimatedLight;
    /// The white switch's two looks.
    Ref<Object> ButtonOneOn, ButtonOneOff;
    Ref<AudioSource> SoundofButton;
    /// The black switch's two looks.
    Ref<Object> ButtonTwoOn, ButtonTwoOff;
    /// Invites the first tap on the white switch.
    Ref<Object> hand;

    void on_start() override { instance = this; }
    void Buttonwhiteclicked();
    void buttonblack();
};

class ButtonTouchScript : public PopReader {
public:
    void on_frame() override;
};

}  // namespace games::lightswitches
