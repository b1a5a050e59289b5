/*
 * Referees a two-sided race along a path of squares. Each frame it lets side 1 throw or throws for
 * side 2, then settles tokens that have passed their target square, then looks for a winner.
 * `allow_Dice_Roll` is the lock between turns: it is given back when a token arrives or a throw
 * cannot be used. A win shows the dialog and schedules the restart, which clears the shared
 * counters.
 */
#include "games/boardpuzzles/snakesladders/game_manager.hpp"

#include "games/boardpuzzles/snakesladders/jumps.hpp"

namespace games::snakesladders {
namespace {

constexpr float gate_delay = 2, restart_delay = 3;
constexpr int dialog_in_front = 100;

}  // namespace

void gameManager::on_start() {
    instance = this;
    set_dialog_order(0);
    win_Dialog->set_active(false);
    dice_Number_Acheived = first_player_Start_Waypoint = second_player_Start_Waypoint = 0;
    game_Over = false;
    draw_first_side();
}

// `number_square::instance` must already be set, as it is used here without a check.
void gameManager::draw_first_side() {
    number_square::instance->player_Throw = rng().below(2) == 1 ? 2 : 1;
    show_turn();
}

void gameManager::show_turn() {
    const int side = number_square::instance->player_Throw;
    if (side != 1 && side != 2) return;
    p1_Handle->set_active(side == 2);
    p2_Handle->set_active(side == 1);
}

void gameManager::change_Player_Position(int player_number) {
    if (player_number != 1 && player_number != 2) return;
    // The last square needs an exact throw: a 5 from two squares short moves nothing and only
    // frees the dice.
    if (dice_Number_Acheived + start_of(player_number) > last_square) {
        number_square::instance->allow_Dice_Roll = true;
        return;
    }
    token_of(player_number).move_Permit_Granted = true;
}

void gameManager::on_frame() {
    number_square& dice = *number_square::instance;
    dicethrowbtn->interactable = dice.allow_Dice_Roll && dice.player_Throw == 1;
    if (dice.allow_Dice_Roll && dice.player_Throw == 2) dice.rolldice();
    show_turn();

    // Arrivals come before the win check, which sets a winner's index to 0. In the other order the
    // winner would no longer count as arrived, and its start square would not be updated.
    arrive(2);
    arrive(1);
    check_win(1);
    check_win(2);
}

void gameManager::arrive(int side) {
    Follow_The_Path& token = token_of(side);
    const int end = start_of(side) + dice_Number_Acheived;
    // `waypoint_Index` is the next square to walk to, so it must pass `end`: from 10 with a 4, the
    // token has arrived at 14 once the index is 15.
    if (token.waypoint_Index <= end) return;
    if (const std::optional<int> to = jump_from(end)) {
        token.stand_on(*to);
        token.waypoint_Index = *to + 1;
        change_Player_Position(side);
        log_info("side {} {} from {} to {}", side, *to > end ? "climbs" : "slides", end, *to);
        jumped.raise(side, end, *to);
    }
    number_square::instance->allow_Dice_Roll = true;
    token.move_Permit_Granted = false;
    start_of(side) = token.waypoint_Index - 1;
}

void gameManager::check_win(int side) {
    Follow_The_Path& token = token_of(side);
    if (token.waypoint_Index != std::ssize(token.way_Points)) return;
    // Moving the index off the end makes the win fire once and not on every later frame.
    token.waypoint_Index = 0;
    set_dialog_order(dialog_in_front);
    // The winner's message is chosen before the dialog shows, so that only its sound starts.
    win_Dialog->child(0).set_active(side == 1);
    win_Dialog->child(1).set_active(side == 2);
    win_Dialog->set_active(true);
    game_Over = true;
    call_after(gate_delay, &gameManager::myintfunc);
    call_after(restart_delay, &gameManager::restart_game);
    log_info("side {} reached the last square", side);
    won.raise(side);
}

void gameManager::restart_game() {
    win_Dialog->set_active(false);
    set_dialog_order(0);
    number_square& dice = *number_square::instance;
    dice.allow_Dice_Roll = true;
    // With these and both indexes at 0, `arrive` finds 0 <= 0 and waits for a throw.
    dice_Number_Acheived = first_player_Start_Waypoint = second_player_Start_Waypoint = 0;
    game_Over = false;
    draw_first_side();
    dice.res_game();
    for (const int side : {1, 2}) {
        Follow_The_Path& token = token_of(side);
        token.move_Permit_Granted = false;
        token.waypoint_Index = 0;
        token.stand_on(0);
    }
}

void gameManager::set_dialog_order(int order) {
    win_Dialog->get<Canvas>().order = order;
}

}  // namespace games::snakesladders
