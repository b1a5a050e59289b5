/*
 * Lists the places in the games that can be owed a reward, each tying a number to a pending flag
 * and to the action that pays it. The two templates cover a game that is paid through a method of
 * its own static instance, and one row is written out because it does not fit them. The list keeps
 * pointers to the games' static flags and no copies, so whoever holds it sees their present
 * values.
 */
#include "app/catalogue.hpp"
#include "games/ballgames/cans/can_game_controller.hpp"
#include "games/cuttoys/conveyor/game_manager_cut.hpp"
#include "games/cuttoys/drawingboard/board_drawing.hpp"
#include "games/cuttoys/flowerpetals/petals_detection.hpp"
#include "games/gridpuzzles/infinityloop/infinity_loop.hpp"
#include "games/presstoys/bubblewrap/popup_manager.hpp"
#include "games/presstoys/cashgun/cash_machine.hpp"
#include "games/presstoys/paintball/throwball_manager.hpp"
#include "games/presstoys/popit/shape_selector.hpp"
#include "games/presstoys/popmachine/popit_machines.hpp"
#include "games/presstoys/slime/slime_screen.hpp"
#include "games/presstoys/squishyball/squishy_manager.hpp"
#include "games/tubesort/game_manager.hpp"
#include "games/tubesort/level_completion_panel.hpp"
#include "games/tubesort/readerjsons.hpp"
#include "games/tubesort/tabular_view.hpp"

namespace app {
namespace {

/// A place that is paid by a method of the game's static instance.
template <class Game, class Method>
shell::RewardPlace place(int number, bool& pending, engine::Ref<Game>& instance, Method pay) {
    // The instance is captured by reference and looked up when the reward is paid, so the list can
    // be made before the game exists. By the time the action runs, the instance has to be set. The
    // capture outlives this call because it refers to the game's static member, not to the
    // parameter.
    return {number, &pending, [&instance, pay] { ((*instance).*pay)(); }};
}

/// The usual case: `givereward` on `instance`.
template <class Game>
shell::RewardPlace place(int number, bool& pending) {
    // The game needs a static `instance` and a `givereward` without arguments. For any other
    // method, name it through the overload above.
    return place(number, pending, Game::instance, &Game::givereward);
}

}  // namespace

// These numbers are separate from the catalogue's: place 3 belongs to a Pop It class, while game 3
// is Tic-Tac-Toe. They have gaps too, as 1, 10 and 15 have no row.
std::vector<shell::RewardPlace> reward_places() {
    using namespace games;
    // One instance can serve several rows, as with 8 and 9, where each reward has its own flag and
    // its own method. Row 19 is written out because its flag belongs to one class while another
    // gives the tube, and because it carries a further action, which hides the panel.
    return {
        place<slime::slimeScreen>(2, slime::slimeScreen::isslimereward),
        place<popit::NextPopit>(3, popit::NextPopit::ispopreward),
        place<popit::NextPopittwo>(4, popit::NextPopittwo::ispopreward),
        place<popit::NextPopitthree>(5, popit::NextPopitthree::ispopreward),
        place<squishyball::squishyManager>(6, squishyball::squishyManager::iscolorreward),
        place<infinityloop::InfinityLoop_Manager>(7,
                                                  infinityloop::InfinityLoop_Manager::isinfinityloopreward),
        place(8, cashgun::cashMachineScript::iscashguncolorreward, cashgun::cashMachineScript::instance,
              &cashgun::cashMachineScript::giverewardcolor),
        place(9, cashgun::cashMachineScript::iscashguncashreward, cashgun::cashMachineScript::instance,
              &cashgun::cashMachineScript::giverewardcash),
        place<popmachine::popitmachines>(11, popmachine::popitmachines::ispopitmachinereward),
        place<paintball::ThrowballManager>(12, paintball::ThrowballManager::issplashpaintreward),
        place<flowerpetals::petalsdetection>(13, flowerpetals::petalsdetection::isflowerspetalsreward),
        place<drawingboard::BoardDrawing>(14, drawingboard::BoardDrawing::isdrawingreward),
        place<bubblewrap::PopupManager>(16, bubblewrap::PopupManager::iswrapperreward),
        place<conveyor::GameManagercut>(17, conveyor::GameManagercut::ismeshslicereward),
        place<cans::CanGameController>(18, cans::CanGameController::iscanhittexturereward),
        {19, &tubesort::ColorSortGameManager::isgivetube,
         [] { tubesort::Readerjsons::instance->Give_extra_tube(); },
         [] { tubesort::ColorSortGameManager::instance->hideextrarewardpanel(); }},
        place(20, tubesort::TabularView::bgunlocked, tubesort::TabularView::instance,
              &tubesort::TabularView::UnlockedBG),
        place(21, tubesort::TabularView::capunlocked, tubesort::TabularView::instance,
              &tubesort::TabularView::UnlockedCap),
        place(22, tubesort::ColorSortGameManager::iswatchgameplayvideo,
              tubesort::ColorSortGameManager::instance, &tubesort::ColorSortGameManager::giveextrastars),
        place(23, tubesort::ColorSortGameManager::isskiplevel, tubesort::ColorSortGameManager::instance,
              &tubesort::ColorSortGameManager::skiplevel),
        place(24, tubesort::LevelCompletionPanel::givesemicirclereward,
              tubesort::LevelCompletionPanel::instance, &tubesort::LevelCompletionPanel::MultiplyReward),
    };
}

}  // namespace app
