#pragma once

#include "games/boardpuzzles/tictactoe/rules.hpp"
#include "games/common/game.hpp"

namespace games::tictactoe {

/// The player, who always begins, against the computer.
class TicTacToeManager : public GatedGame {
public:
    Grid Boxes{};
    Ref<Object> loading;
    /// One for each box. A tile's animator has the states "Blank" and "Flip".
    std::vector<Ref<Collider>> Triggers;
    std::vector<Ref<Object>> PlayerMarks, OpponentMarks;
    std::vector<Ref<Animator>> RotationObjects;
    /// One for each line.
    std::vector<Ref<SpriteRenderer>> WinMarks;
    /// By the winner; a tie is `nobody`.
    std::vector<Ref<Object>> ResultText;
    std::array<Colour, 3> LineColors;
    /// Who has just placed a mark.
    Event<int> marked;

    void CliccaHotspot(int BoxNumber);
    void OpponentTurn();
    void Compare(int Value, int Place);
    void IsWonFunction();
    bool IsFull() const { return std::ranges::count(Boxes, nobody) == 0; }
    void MyTurn();
    void OpponentNumber();
    void CanPlay() { IsNointeration = false; }
    void DrawWininGline();
    void callloading() { loading->set_active(true); }
    void callads() { myintfunc(); }
    void Ripeti();
    void Tied() { Ripeti(); }
    void OpenUrl(const std::string& url) { device().open_url(url); }

    void on_frame() override;

private:
    void set_boxes_interactive(bool interactive);

    /// Whose mark was placed last.
    int debugvalue = nobody;
    int WinningLinecolor = nobody;
    int WinningLineNumber = 0;
    bool playerturn = true;
    bool IsNointeration = false;
    bool IsWon = false;
    /// From the player's mark until the computer's.
    bool awaits_answer_ = false;
};

}  // namespace games::tictactoe
