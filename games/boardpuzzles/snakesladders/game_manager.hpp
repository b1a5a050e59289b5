#pragma once

#include "games/boardpuzzles/snakesladders/pieces.hpp"

namespace games::snakesladders {

/// One player against the computer, first to the last square.
class gameManager : public GatedGame {
public:
    static inline Ref<gameManager> instance;

    /// Child 0 is the player's win, child 1 the computer's.
    Ref<Object> win_Dialog;
    /// Shown while the computer throws, and while the player does.
    Ref<Object> p1_Handle, p2_Handle;
    Ref<Follow_The_Path> first_Player, second_Player;
    int dice_Number_Acheived = 0;
    int first_player_Start_Waypoint = 0, second_player_Start_Waypoint = 0;
    bool game_Over = false;
    Ref<Button> dicethrowbtn;

    /// The side that threw, and where the jump went from and to.
    Event<int, int, int> jumped;
    /// The side that won.
    Event<int> won;

    void change_Player_Position(int player_number);
    void restart_game();
    void OpenUrl(const std::string& url) { device().open_url(url); }

    void on_start() override;
    void on_frame() override;

private:
    Follow_The_Path& token_of(int side) const { return side == 1 ? *first_Player : *second_Player; }
    int& start_of(int side) { return side == 1 ? first_player_Start_Waypoint : second_player_Start_Waypoint; }
    void draw_first_side();
    void show_turn();
    void arrive(int side);
    void check_win(int side);
    void set_dialog_order(int order);
};

}  // namespace games::snakesladders
