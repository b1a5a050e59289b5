/*
 * Runs the rounds of one machine, with the sprite of each pop as its state. restartgame lights a
 * random few, and buttonpressedfunc changes the sprite and hands the press to count_hit or
 * count_miss. The last hit or any miss turns all the buttons off; after a pause, a win leads on to
 * the next machine and a miss to a new round on the same one.
 */
#include "games/presstoys/popmachine/popit_machine_manager.hpp"

#include "games/presstoys/popmachine/popit_machines.hpp"

namespace games::popmachine {
namespace {

constexpr int fewest_lit = 3, most_lit = 5;
constexpr float pause_after_round = 0.5f;

}  // namespace

void popitMachineManager::on_start() {
    show_vibration_setting();
    gamecompletedtext->set_number(gamecompleted);
    restartgame();
}

void popitMachineManager::restartgame() {
    popcounter = 0;
    // The upper bound is left out of the draw, hence the + 1 that makes five possible.
    poptolight = rng().integer(fewest_lit, most_lit + 1);
    set_interactable(true);
    // Shuffles a copy, so allpops keeps its order, and then lights the first poptolight of it.
    std::vector<Ref<Image>> drawn = allpops;
    rng().shuffle(drawn);
    for (int i = 0; const Ref<Image>& pop : drawn)
        pop->sprite = i++ < poptolight ? lightedSprite : unpressedSprite;
}

void popitMachineManager::restartfrommain() {
    // Deals this machine a new round before leaving it, so that a fresh one is waiting when it is
    // next shown.
    restartgame();
    popitmachines::instance->restartgame();
}

void popitMachineManager::buttonpressedfunc(Image& curimage) {
    // The look before the press decides what the press meant, so it is read as it is replaced. A
    // pop that was already pressed matches neither case and counts for nothing.
    const Sprite before = std::exchange(curimage.sprite, pressedSprite);
    if (before == lightedSprite) count_hit(curimage.object());
    if (before == unpressedSprite) count_miss(curimage.object());
}

void popitMachineManager::count_hit(Object& pop) {
    pulse(Haptic::Success);
    pop.get<Button>().interactable = false;
    mainSource->play_once(correctpop);
    hit.raise(pop);
    if (++popcounter < poptolight) return;

    // Stops presses during the pause, when an unlit pop could still turn the finished round into a
    // miss. restartgame turns the buttons on again.
    set_interactable(false);
    gamecompletedtext->set_number(++gamecompleted);
    mainSource->play_once(winclip);
    won.raise();
    call_after(pause_after_round, &popitMachineManager::restartfrommain);
}

void popitMachineManager::count_miss(Object& pop) {
    pulse(Haptic::Failure);
    set_interactable(false);
    mainSource->play_once(wrongpop);
    missed.raise(pop);
    call_after(pause_after_round, &popitMachineManager::restartgame);
}

void popitMachineManager::set_interactable(bool interactable) {
    for (const Ref<Image>& pop : allpops) pop->object().get<Button>().interactable = interactable;
}

}  // namespace games::popmachine
