#pragma once

#include "shell/shell.hpp"

namespace shell {

/// The boot scene's only behaviour.
class firstsceneload : public Behaviour {
public:
    void on_start() override { world().load_scene(1); }
};

/// The start panel: it shows for four seconds, then hands over to the menu.
class GameStarter : public Behaviour {
public:
    Ref<Object> panelLoading;

    void on_start() override;
    void ShowSplashAds();
    void loadmainmenu();
    void Readpolicy();

    static constexpr float loading_seconds = 4;

private:
    float starttime = 0;
};

}  // namespace shell
