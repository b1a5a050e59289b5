/*
 * Runs the rounds: start_round stores the mode and starts the clock, nextquestion fills the grid,
 * and clickEventOfBtn judges a tap and queues the next question. Meanwhile on_frame counts down
 * and, at zero, queues enableTaptoContinue to show the results. `timerstart` marks a running round
 * and `clickenable` a question still open; a tap needs both.
 */
#include "games/boardpuzzles/wordcolour/word_color_match_manager.hpp"

namespace games::wordcolour {
namespace {

using Self = wordColorMatchManager;

// The least time exceeds the pause, so a question queued with 3 seconds left still gets about one
// on screen.
constexpr float pause_after_answer = 2, least_time_for_a_question = 3, pause_before_results = 1;
constexpr Colour right_colour{0, 1, 0, 1}, wrong_colour{1, 0, 0, 1};

void set_look(Object& button, Colour colour, bool is_animated) {
    button.get<Image>().colour = colour;
    button.get<Animator>().rebind();
    button.get<Animator>().set_enabled(is_animated);
}

}  // namespace

void wordColorMatchManager::on_start() {
    instance = this;
    backbtn();
}

void wordColorMatchManager::backbtn() {
    // Without this, leaving within the pause after an answer would let the queued question reopen
    // the grid over the choice of mode.
    cancel_calls(&Self::nextquestion);
    cancel_calls(&Self::enableTaptoContinue);
    currentTime = timeGiven;
    rightquestionsCounter = wrongquestionsCounter = 0;
    clickenable = timerstart = false;
    show_counts();
    show_clock();
    show_panels(std::nullopt);
}

void wordColorMatchManager::start_round(int mode) {
    settings().set_int("mode", mode);
    currentTime = timeGiven;
    timerstart = true;
    show_clock();
    nextquestion();
}

void wordColorMatchManager::nextquestion() {
    // Read back from the settings, as the delayed call passes no argument.
    const int mode = settings().get_int("mode");
    if (mode != easy && mode != hard) return;
    show_panels(mode);
    ask(mode == easy ? easyBtns : hardbtns);
    clickenable = true;
    asked.raise();
}

void wordColorMatchManager::ask(const std::vector<Ref<Text>>& labels) {
    const auto count = static_cast<int>(labels.size());
    for (const Ref<Text>& label : labels) {
        set_look(*label->object().parent(), palette::white, false);
        // Drawn afresh for each key, so words may repeat. Name and colour share the index and
        // match at first.
        const int k = rng().below(count);
        label->style.colour = allcolors.at(k);
        label->text = allColorsNames.at(k);
    }
    finalrandom = rng().below(count);
    Colour& ink = labels[finalrandom]->style.colour;
    // Redraws until the ink differs, so exactly one key is wrong: "Blue" may draw blue again, then
    // yellow. This ends only if the first `count` colours include two different ones.
    for (const Colour own = ink; ink == own;) ink = allcolors[rng().below(count)];
}

void wordColorMatchManager::clickEventOfBtn(int value) {
    if (!clickenable || !timerstart) return;
    const bool is_right = value == finalrandom;
    // By its number, since a second finger may have selected another button in the meantime.
    set_look(*(easyPanel->is_active() ? easyBtns : hardbtns).at(value)->object().parent(),
             is_right ? right_colour : wrong_colour, true);
    ++(is_right ? rightquestionsCounter : wrongquestionsCounter);
    (is_right ? rightsource : wrongsource)->play();
    show_counts();
    // With less time left no question follows, and the clock simply runs out.
    if (currentTime >= least_time_for_a_question) call_after(pause_after_answer, &Self::nextquestion);
    // Only the first tap on a question counts.
    clickenable = false;
}

void wordColorMatchManager::on_frame() {
    if (!timerstart) return;
    currentTime = std::max(currentTime - game_time().delta(), 0.0f);
    show_clock();
    if (currentTime > 0) return;
    // Stops the countdown, so the results are queued once, and shuts out late taps.
    timerstart = false;
    fetchresultPanel->set_active(true);
    call_after(pause_before_results, &Self::enableTaptoContinue);
}

void wordColorMatchManager::enableTaptoContinue() {
    resultshow->text = fmt::format("Questions asked : {}", rightquestionsCounter + wrongquestionsCounter);
    resultshow1->text = fmt::format("Correct answers : {}", rightquestionsCounter);
    resultshow2->text = fmt::format("Wrong answers : {}", wrongquestionsCounter);
    resultPanel->set_active(true);
    fetchresultPanel->set_active(false);
    myintfunc();
}

/// With no mode, the choice of one.
void wordColorMatchManager::show_panels(std::optional<int> mode) {
    startSelectionPanel->set_active(!mode);
    timerPanel->set_active(mode.has_value());
    selectdifficultypanel->set_active(mode.has_value());
    // An empty mode equals neither value, so both grids are hidden then.
    easyPanel->set_active(mode == easy);
    hardPanel->set_active(mode == hard);
    resultPanel->set_active(false);
    fetchresultPanel->set_active(false);
}

void wordColorMatchManager::show_clock() {
    timerText->set_number(round_to_int(currentTime));
    // A share from 1 down to 0, which needs a timeGiven above zero.
    timerImage->fill = currentTime / timeGiven;
}

void wordColorMatchManager::show_counts() {
    correcttext->text = fmt::format("Right : {}", rightquestionsCounter);
    wrongtext->text = fmt::format("Wrong : {}", wrongquestionsCounter);
}

}  // namespace games::wordcolour
