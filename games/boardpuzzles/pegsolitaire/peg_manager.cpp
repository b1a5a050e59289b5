/*
 * Turns pointer presses into moves on the peg board and keeps the visible pegs in step with the
 * rules table. A press is picked against the scene, mapped to a cell through the hole's handle,
 * and then selects, deselects or jumps; the table decides what is legal, and the map from cells to
 * pegs is updated with it. The pegs run their own pulse and flight frame by frame. Holes are laid
 * once at the start, while every new game rebuilds the pegs. A finished game ignores presses until
 * a timer or the reset button starts another.
 */
#include "games/boardpuzzles/pegsolitaire/peg_manager.hpp"

namespace games::pegsolitaire {
namespace {

// Seconds after the last jump.
constexpr float cover_delay = 1, gate_delay = 2, reset_delay = 3;
constexpr float jump_seconds = 0.5f, jump_height = 2, arrived = 0.01f;
constexpr float pulse_strength = 0.4f, pulses_per_second = 2;

// Drops the height, so that a peg in mid-hop is measured along the board alone.
Vec3 on_board(Vec3 point) {
    return {point.x, 0, point.z};
}

}  // namespace

void pegManager::on_start() {
    instance = this;
    generateAvailableSlots();
    startNewGame(rng().below(PegTable::pattern_count));
}

void pegManager::resetButton() {
    tick_source->play();
    startNewGame(rng().below(PegTable::pattern_count));
}

void pegManager::startNewGame(int level) {
    // Without this, a reset pressed just after a finished game would leave its timers to cover and
    // restart the new one.
    for (const auto timer : {&pegManager::callloading, &pegManager::callads, &pegManager::resetButton})
        cancel_calls(timer);
    loading->set_active(false);
    status_card->set_active(false);
    table.resetGamePattern(level);
    generateBalls();
    gameOverStatus = false;
    // Cleared directly, not through select(), which would look up the old cell among the new pegs
    // and throw if none stands there.
    selectedCoordinates.reset();
}

void pegManager::generateAvailableSlots() {
    for (const pegCoordinates cell : PegTable::holes()) {
        Object& hole =
            instantiate(availableSlotPrefab, WorldPositionOfCoordinates(cell), no_rotation, MainParent.get());
        hole.name = fmt::format("Hole{}{}", cell.x, cell.y);
        availableSlotsDict[hole.handle()] = cell;
    }
}

void pegManager::generateBalls() {
    // Goes through the array, not the map, because jumped pegs have already left the map.
    for (const Ref<Object>& ball : std::exchange(ballsArray, {})) destroy(ball);
    generatedBallsDict.clear();
    for (const pegCoordinates cell : PegTable::holes()) {
        if (!table.has_peg(cell)) continue;
        Object& ball =
            instantiate(BallPrefab, WorldPositionOfCoordinates(cell), no_rotation, MainParent.get());
        generatedBallsDict[cell] = ball.get<prgSolitiareBall>();
        ballsArray.emplace_back(ball);
    }
}

pegCoordinates pegManager::selectedCoordinate(Object& hole) const {
    const auto entry = availableSlotsDict.find(hole.handle());
    return entry == availableSlotsDict.end() ? pegCoordinates{} : entry->second;
}

void pegManager::on_frame() {
    // The ending in showProgress() is thus reached once per game, as no press gets past here after
    // it.
    if (gameOverStatus || !input().pointer_pressed()) return;
    if (const auto hit = physics().pick(input().pointer())) generatePattern(selectedCoordinate(*hit->object));
    showProgress();
}

void pegManager::generatePattern(pegCoordinates cell) {
    // Must come before the has_peg() test, which would select the same peg again. A press on
    // something other than a hole arrives as (0, 0), which has no peg and allows no jump, so it
    // changes nothing.
    if (cell == selectedCoordinates) return select(std::nullopt);
    if (table.has_peg(cell)) return select(cell);
    if (selectedCoordinates && table.allows({*selectedCoordinates, cell})) make({*selectedCoordinates, cell});
}

void pegManager::select(std::optional<pegCoordinates> cell) {
    if (selectedCoordinates) generatedBallsDict.at(*selectedCoordinates)->SetSelected(false);
    selectedCoordinates = cell;
    if (cell) generatedBallsDict.at(*cell)->SetSelected(true);
}

// Expects a jump that the table allows, since a peg must stand at its start. Deselecting comes
// first because it finds the peg under its old cell, and the game's end is judged only once the
// table has changed.
void pegManager::make(const PegTable::Jump& jump) {
    select(std::nullopt);
    removeBall(jump.over());
    const Ref<prgSolitiareBall> ball = generatedBallsDict.extract(jump.from).mapped();
    ball->JumpToPosition(WorldPositionOfCoordinates(jump.to));
    generatedBallsDict[jump.to] = ball;
    table.make(jump);
    gameOverStatus = table.gameOver();
}

void pegManager::removeBall(pegCoordinates cell) {
    if (const auto entry = generatedBallsDict.extract(cell)) entry.mapped()->RemoveFromBoard();
}

void pegManager::showProgress() {
    const int pegs = table.totalBallsRemaining();
    const char* outcome = !gameOverStatus                   ? ""
                          : pegs > 1                        ? "\nYou lose!"
                          : table.has_peg(PegTable::centre) ? "\nYou Win"
                                                            : "\nNice one! Try again.";
    statusOnFinished(fmt::format("Pegs remaining: {:02}{}", pegs, outcome));
    status_card->set_active(true);
    if (!gameOverStatus) return;

    (pegs == 1 ? win_source : lose_source)->play();
    // Raised for any single last peg, also one off the centre.
    if (pegs == 1) won.raise();
    for (const auto& [cell, ball] : generatedBallsDict) ball->SetSelected(true);
    // The cover shows after 1 second, callads() follows at 2, and at 3 the reset starts a new
    // game, which hides the cover again.
    call_after(cover_delay, &pegManager::callloading);
    call_after(gate_delay, &pegManager::callads);
    call_after(reset_delay, &pegManager::resetButton);
}

void prgSolitiareBall::SetSelected(bool state) {
    ballSelected = state;
    pegManager::instance->click_source->play();
}

void prgSolitiareBall::JumpToPosition(Vec3 target) {
    // A jump of no length would make fly() divide by zero.
    if (glm::distance(target, object().position()) <= arrived) return;
    currentPosition = object().position();
    destination = target;
    jumpAndMove = true;
}

void prgSolitiareBall::RemoveFromBoard() {
    constexpr float vanish_seconds = 0.25f;
    scale_to(object(), {},
             {.seconds = vanish_seconds, .ease = Ease::InBack, .then = [this] { removed.raise(); }});
}

void prgSolitiareBall::on_frame() {
    // Added to the tint kept from the start, so the shifts never build up and a deselected peg
    // regains its own colour.
    const float pulse =
        ballSelected ? pulse_strength * std::sin(tau * pulses_per_second * game_time().now()) : 0;
    look().tint = {clamp01(currentColor.r + pulse), clamp01(currentColor.g + pulse),
                   clamp01(currentColor.b + pulse)};
    if (jumpAndMove) fly();
}

// Two cells are 2 units, so a jump moves at 2 / 0.5 = 4 units a second; with 1 unit covered the
// sine is 1 and the peg is at its full height of 2.
void prgSolitiareBall::fly() {
    const Vec3 from = on_board(currentPosition), here = on_board(object().position());
    const float length = glm::distance(from, destination);
    const Vec3 next = move_towards(here, destination, length / jump_seconds * game_time().delta());
    // Within 0.01 of the end the peg is set exactly on its destination, and the landing sound
    // plays once.
    jumpAndMove = glm::distance(next, destination) > arrived;
    object().set_position(jumpAndMove ? next + axis::up * jump_height *
                                                   std::sin(pi * glm::distance(from, here) / length)
                                      : destination);
    if (!jumpAndMove) pegManager::instance->ploc_source->play();
}

}  // namespace games::pegsolitaire
