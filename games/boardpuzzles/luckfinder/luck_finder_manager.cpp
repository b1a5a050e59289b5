/*
 * Runs a guessing game in timed rounds. tapToContinue deals three pictures and hides which one was
 * drawn, delaystart then opens the clicks, and a press stores its number and calls finalCheck.
 * Delayed calls mark the answer and either deal again or show the percentage. The clickenable flag
 * lets one press through per round.
 */
#include "games/boardpuzzles/luckfinder/luck_finder_manager.hpp"

#include "games/common/view.hpp"

namespace games::luckfinder {
namespace {

constexpr float deal_seconds = 0.5f, reveal_seconds = 1, mark_seconds = 1, pause_seconds = 1.5f;

void restart(Animator& animator, bool runs) {
    animator.rebind();
    animator.set_enabled(runs);
}

// The animator sits on the picture's parent, so each picture needs a parent that has one.
Animator& animator_of(const SpriteRenderer& picture) {
    return picture.object().parent()->get<Animator>();
}

}  // namespace

void luckFinderManager::on_start() {
    lfminstance = this;
    fit_camera_to_width(sr->bounds().size().x);
    tapToContinue();
}

void luckFinderManager::tapToContinue() {
    clickenable = false;
    const std::array choices{firstSR, secondSR, thirdSR};
    // Drawing from a copy leaves allsprites whole. Erasing each pick keeps the three pictures
    // different, so allsprites needs at least three distinct sprites.
    std::vector<Sprite> pool = allsprites;
    for (const Ref<SpriteRenderer>& choice : choices) {
        choice->sprite = rng().pick(pool);
        std::erase(pool, choice->sprite);
        restart(animator_of(*choice), true);
    }
    restart(animator_of(*finalSR), false);
    randomFinal = rng().below(std::ssize(choices));
    finalSR->sprite = choices[randomFinal]->sprite;
    restart(*questionmark, false);
    dealt.raise();
    start(delaystart());
}

Routine luckFinderManager::delaystart() {
    co_await seconds(deal_seconds);
    restart(*questionmark, true);
    clickenable = true;
}

void luckFinderManager::finalCheck() {
    restart(animator_of(*finalSR), true);
    // A press matches by position: its number must follow the order of choices, with 0 for
    // firstSR.
    finalresult = randomFinal == numberfromclick;
    guessed.raise(numberfromclick);
    call_after(reveal_seconds, &luckFinderManager::beforefinalresult);
}

void luckFinderManager::beforefinalresult() {
    // Child 0 is the mark for a right answer, child 1 for a wrong one. The counter indexes this
    // round's place and then moves on, so it equals the rounds judged.
    questions.at(questionsCounter++)->child(finalresult ? 0 : 1).set_active(true);
    rightquestionsCounter += finalresult;
    finalsource->play_once(finalresult ? correctclip : wrongclip);
    judged.raise(finalresult);
    call_after(mark_seconds, &luckFinderManager::enableTaptoContinue);
}

void luckFinderManager::enableTaptoContinue() {
    if (questionsCounter < rounds) return call_after(pause_seconds, &luckFinderManager::tapToContinue);
    // Multiplying first keeps the integer division from dropping to 0: 2 of 3 gives 200 / 3 = 66.
    const int percent = rightquestionsCounter * 100 / questionsCounter;
    for (const int figure : {rightquestionsCounter, questionsCounter, percent}) log_info("{}", figure);
    resultshow->text = fmt::format("LUCK {} %", percent);
    resultPanel->set_active(true);
    myintfunc();
}

void luckFinderManager::tapagain() {
    resultPanel->set_active(false);
    for (const Ref<Object>& place : questions) {
        for (Object* mark : place->children()) mark->set_active(false);
    }
    // The counter also indexes the places, so it must be back at 0 before the next answer is
    // marked.
    questionsCounter = rightquestionsCounter = 0;
    tapToContinue();
}

void clickeventscript::on_press() {
    luckFinderManager* manager = luckFinderManager::lfminstance.get();
    // Reads and closes the gate in one step, so a second press in the round is ignored until
    // delaystart reopens it.
    if (!manager || !std::exchange(manager->clickenable, false)) return;
    manager->numberfromclick = myNumber;
    manager->finalCheck();
}

}  // namespace games::luckfinder
