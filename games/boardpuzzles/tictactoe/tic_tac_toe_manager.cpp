/*
 * Runs a match from taps, frames and delayed calls. A tap places the player's mark through
 * Compare, which locks input and schedules the change of turn; once playerturn is false, on_frame
 * lets the computer answer. After each mark, IsWonFunction looks for a win or a full grid and
 * schedules the ending, which leads to Ripeti and a fresh grid.
 */
#include "games/boardpuzzles/tictactoe/tic_tac_toe_manager.hpp"

namespace games::tictactoe {
namespace {

using Self = TicTacToeManager;

// Seconds after a mark.
constexpr float taps_resume = 0.5f, turn_passes = 0.6f;
// The order matters: the line shows before the cover appears, and the reset takes place while the
// cover is still up.
constexpr float win_line = 1, win_cover = 2, win_gate = 2.5f, win_reset = 3.5f;
constexpr float tie_cover = 1, tie_reset = 1.5f;

}  // namespace

void TicTacToeManager::CliccaHotspot(int BoxNumber) {
    // CanPlay lifts the first lock at 0.5 s, but the turn passes at 0.6. The second flag closes
    // that gap, in which the player could otherwise mark twice.
    if (IsNointeration || awaits_answer_) return;
    if (playerturn && Boxes.at(BoxNumber) == nobody) {
        Compare(player, BoxNumber);
        IsWonFunction();
    }
    log_info("cosa value is = {}", debugvalue);
}

void TicTacToeManager::on_frame() {
    if (!playerturn) OpponentTurn();
}

void TicTacToeManager::OpponentTurn() {
    if (IsWon || IsFull()) return;
    std::optional<int> OpponentPlace = blocking_move(Boxes);
    // Random draws repeat until one hits an empty box, so the check for a full grid above is what
    // guarantees an end.
    while (!OpponentPlace || Boxes[*OpponentPlace] != nobody) {
        OpponentPlace = rng().below(std::ssize(Boxes));
        log_info("OpponentTurn called");
        log_info("OpponentPlac= {}", *OpponentPlace);
    }
    Compare(computer, *OpponentPlace);
    // Set at once, or the next frame would place another mark; Compare's lock still holds back the
    // taps.
    playerturn = true;
    IsWonFunction();
}

void TicTacToeManager::Compare(int Value, int Place) {
    IsNointeration = true;
    awaits_answer_ = Value == player;
    debugvalue = Value;
    call_after(taps_resume, &Self::CanPlay);
    call_after(turn_passes, Value == player ? &Self::MyTurn : &Self::OpponentNumber);
    (Value == player ? PlayerMarks : OpponentMarks).at(Place)->set_active(true);
    RotationObjects[Place]->play("Flip");
    Boxes[Place] = Value;
    marked.raise(Value);
}

void TicTacToeManager::MyTurn() {
    // Compare schedules this before the grid is checked, so it arrives even after a winning mark.
    if (!IsWon) playerturn = false;
}

void TicTacToeManager::OpponentNumber() {
    if (IsWon) return;
    playerturn = true;
    IsNointeration = false;
}

void TicTacToeManager::IsWonFunction() {
    // A win is tested first, because the ninth mark can complete a line and fill the grid at once.
    if (const std::optional<Win> win = find_win(Boxes)) {
        WinningLineNumber = win->line;
        WinningLinecolor = win->owner;
        call_after(win_line, &Self::DrawWininGline);
        call_after(win_cover, &Self::callloading);
        call_after(win_gate, &Self::callads);
        call_after(win_reset, &Self::Ripeti);
        IsWon = playerturn = IsNointeration = true;
        set_boxes_interactive(false);
    } else if (IsFull()) {
        show_only(ResultText, nobody);
        call_after(tie_cover, &Self::callloading);
        call_after(tie_cover, &Self::callads);
        call_after(tie_reset, &Self::Tied);
    }
}

void TicTacToeManager::DrawWininGline() {
    SpriteRenderer& stroke = *WinMarks[WinningLineNumber];
    stroke.colour = LineColors[WinningLinecolor].with_alpha(1);
    stroke.object().set_active(true);
    show_only(ResultText, WinningLinecolor);
}

void TicTacToeManager::Ripeti() {
    loading->set_active(false);
    set_boxes_interactive(true);
    playerturn = true;
    IsNointeration = IsWon = awaits_answer_ = false;
    Boxes = {};
    // No element has the index -1, so each list ends up entirely hidden.
    for (const auto* shown : {&PlayerMarks, &OpponentMarks, &ResultText}) show_only(*shown, -1);
    for (const Ref<Animator>& tile : RotationObjects) tile->rebind();
    for (const Ref<SpriteRenderer>& stroke : WinMarks) stroke->object().set_active(false);
}

void TicTacToeManager::set_boxes_interactive(bool interactive) {
    for (const Ref<Collider>& box : Triggers) box->set_enabled(interactive);
}

}  // namespace games::tictactoe
