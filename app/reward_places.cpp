#include "app/catalogue.hpp"
#include "games/ballgames/cans/can_game_controller.hpp"
#include "games/presstoys/bubblewrap/popup_manager.hpp"
#include "games/presstoys/paintball/throwball_manager.hpp"
#include "games/presstoys/popit/shape_selector.hpp"

namespace app {
namespace {

/// A place that is paid by a method of the game's static instance.
template <class Game, class Method>
shell::RewardPlace place(int number, bool& pending, engine::Ref<Game>& instance, Method pay) {
    return {number, &pending, [&instance, pay] { ((*instance).*pay)(); }};
}

/// The usual case: `givereward` on `instance`.
template <class Game>
shell::RewardPlace place(int number, bool& pending) {
    return place(number, pending, Game::instance, &Game::givereward);
}

}  // namespace

std::vector<shell::RewardPlace> reward_places() {
    using namespace games;
    return {
        place<popit::NextPopit>(3, popit::NextPopit::ispopreward),
        place<popit::NextPopittwo>(4, popit::NextPopittwo::ispopreward),
        place<popit::NextPopitthree>(5, popit::NextPopitthree::ispopreward),
        place<paintball::ThrowballManager>(12, paintball::ThrowballManager::issplashpaintreward),
        place<bubblewrap::PopupManager>(16, bubblewrap::PopupManager::iswrapperreward),
        place<cans::CanGameController>(18, cans::CanGameController::iscanhittexturereward),
    };
}

}  // namespace app
