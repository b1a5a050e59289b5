/*
 * Keeps the score of five-ball rounds and ties the thrower to it. A thrown ball is counted and
 * remembered, its first touch of the ground turns it into a goal or a miss mark, and the fifth
 * mark brings up the results after a pause. The manager and the thrower are reached through their
 * `instance`, set in `on_start`, so both must have started before a ball is thrown.
 */
#include "games/ballgames/basketball/basketball_manager.hpp"

namespace games::basketball {
namespace {

constexpr float pause_between_balls = 1.5f;
constexpr float pause_before_results = 2;
constexpr float life_on_the_ground = 3;

}  // namespace

void basketballMaanger::on_start() {
    instance = this;
    restart();
}

void basketballMaanger::selectmode(int mode) {
    if (mode != free_mode && mode != five_ball_mode) return;
    settings().set_int("bbmode", mode);
    spritesholder->set_active(mode == five_ball_mode);
    textcounter->set_active(mode == free_mode);
    modeselection->set_active(false);
}

void basketballMaanger::restart() {
    // A result screen still waiting from the last round would otherwise open over the new choice
    // of mode.
    cancel_calls(&basketballMaanger::newfunction);
    begin_round();
    clear_marks();
    modeselection->set_active(true);
}

void basketballMaanger::closefinalscreen() {
    begin_round();
    finalscreen->set_active(false);
    Throwball::instance->instantiatenew();
}

void basketballMaanger::begin_round() {
    goalcounter = misscounter = numberss = 0;
    // Balls still in the air are forgotten here, so their landing leaves no mark in the new round.
    round_balls_.clear();
}

void basketballMaanger::clear_marks() {
    numscore = 0;
    for (const Ref<Image>& mark : allimages) mark->object().set_active(false);
}

void basketballMaanger::count_shot(Object& ball) {
    if (!is_five_ball_mode()) return;
    ++numberss;
    round_balls_.emplace_back(ball);
}

void basketballMaanger::checkonupdate(Object& ball, bool goaldone) {
    // Erasing also tells whether the ball is owed a result: one from an earlier round, or one
    // already recorded, erases nothing.
    if (std::erase(round_balls_, Ref(ball)) == 0 || numscore >= std::ssize(allimages)) return;
    Image& mark = *allimages[numscore++];
    mark.sprite = goaldone ? goaled : notgoaled;
    mark.object().set_active(true);
    ++(goaldone ? goalcounter : misscounter);
    myfunc();
}

void basketballMaanger::myfunc() {
    if (numscore >= balls_in_a_round) call_after(pause_before_results, &basketballMaanger::newfunction);
}

void basketballMaanger::newfunction() {
    // The marks go but the shot count stays, so no sixth ball comes until a new round begins.
    clear_marks();
    gaolcountertext->set_number(goalcounter);
    misscountertext->set_number(misscounter);
    finalscreen->set_active(true);
    round_finished.raise(goalcounter);
    myintfunc();
}

void Throwball::on_start() {
    instance = this;
    ball_thrown.subscribe([](Object& ball) { basketballMaanger::instance->count_shot(ball); });
}

void Throwball::charge_ball() {
    if (basketballMaanger::instance->is_out_of_balls()) return;
    if (!objBall) roll_in_ball().add<Ballscript>();
    catch_ball();
}

void Throwball::end_flick() {
    if (!is_call_pending(&Throwball::instantiatenew))
        call_after(pause_between_balls, &Throwball::instantiatenew);
}

void Ballscript::on_contact(const Contact& contact) {
    // The tag is tested first, so a knock on something else does not use up `changetag`; later
    // bounces on the ground are ignored.
    if (contact.other.tag != "ground" || std::exchange(changetag, true)) return;
    if (basketballMaanger::is_five_ball_mode())
        basketballMaanger::instance->checkonupdate(object(), goaldone);
    call_after(life_on_the_ground, &Ballscript::Destroyball);
}

}  // namespace games::basketball
