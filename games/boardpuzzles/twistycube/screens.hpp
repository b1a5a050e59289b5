#pragma once

#include "games/boardpuzzles/twistycube/main_controller.hpp"

namespace games::twistycube {

/// Shows the panels of the screen that the controller is on.
class CubeScreens : public Behaviour {
public:
    Ref<MainController> controller;
    Ref<Object> title, practice, challenge;
    Ref<Text> turnsLeft;

    void on_start() override;

private:
    void refresh();
};

/// Builds the panels and their buttons.
void add_screens(Object& hud, MainController& controller);

}  // namespace games::twistycube
