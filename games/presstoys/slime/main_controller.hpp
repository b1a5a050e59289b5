#pragma once

#include "games/presstoys/slime/slime_screen.hpp"

namespace games::slime {

/// Turns fingers into pushes on the sheet. It must start after the sheet.
class mainController : public Behaviour {
public:
    /// The sheet's springs act during a press, and then until the timer has run out.
    static inline bool touchCheck = false;
    static inline float releaseTime = 0;

    float instantForce = 2;
    /// The square of a finger's reach.
    float middleToCornerForce = 0.5f;
    Ref<slimeScreen> slimeScreenInstance;
    /// What a touch tints the slime.
    Colour startingColor;
    /// Set, it keeps `slimeSource` silent.
    bool soundCheck = false;
    /// What `releaseTime` starts from.
    float pressTime = 0;
    Ref<AudioSource> slimeSource;
    Event<> pressed, released;

    void initializeSlime();
    void myControllerWork();

    void on_start() override;
    void on_frame() override;

private:
    void begin_press();
    void end_press();
    void push_with(std::size_t index, const Touch& touch);

    /// This press began on the slime, and not on a control.
    bool slimeActiveCheck = false;
    std::vector<Vec3> previousPositions;
};

/// A preset.
struct JellyInformation {
    /// The rest length of springs, against the spacing of the points.
    float scalarQuatity = 1;
    float speedDamping = 0;
    /// How long it springs back after a press.
    float waittime = 0;
    /// An HTML colour; white if it is none.
    std::string startColor;
    /// Which decorations, or none when negative.
    int startEffect = -1;
};

class slimeButton : public Behaviour {
public:
    Ref<mainController> mainControllerInstance;
    JellyInformation jellyInfoInstance;
    /// Which of the sheet's textures.
    int number = 0;
    Event<> applied;

    void ButtonFunction();
};

}  // namespace games::slime
