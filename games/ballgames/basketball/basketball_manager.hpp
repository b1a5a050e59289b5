#pragma once

#include "games/common/flick_throw.hpp"

namespace games::basketball {

/// The choice of mode, and the rounds of the five-ball mode.
class basketballMaanger : public GatedGame {
public:
    static constexpr int free_mode = 0, five_ball_mode = 1;
    static constexpr int balls_in_a_round = 5;
    static inline Ref<basketballMaanger> instance;

    Sprite goaled, notgoaled;
    /// A mark for each throw of a round.
    std::vector<Ref<Image>> allimages;
    Ref<Object> finalscreen;
    Ref<Text> gaolcountertext, misscountertext;
    Ref<Object> spritesholder, modeselection, textcounter;
    /// With the number of goals.
    Event<int> round_finished;

    static bool is_five_ball_mode() { return settings().get_int("bbmode") == five_ball_mode; }
    bool is_out_of_balls() const { return is_five_ball_mode() && numberss >= balls_in_a_round; }

    void selectmode(int mode);
    void restart();
    void closefinalscreen();
    /// In the five-ball mode a thrown ball uses up a shot, and owes the round its result.
    void count_shot(Object& ball);
    /// Records the result of a ball that has landed, if it was thrown in this round.
    void checkonupdate(Object& ball, bool goaldone);

    void on_start() override;

private:
    void myfunc();
    void newfunction();
    void clear_marks();
    void begin_round();

    /// Results recorded, and shots taken, in this round.
    int numscore = 0, numberss = 0;
    int goalcounter = 0, misscounter = 0;
    std::vector<Ref<Object>> round_balls_;
};

class Throwball : public FlickThrow {
public:
    static inline Ref<Throwball> instance;

    void instantiatenew() { state = ShotState::Charging; }

    void on_start() override;
    void on_step() override { hold_still(); }

private:
    void charge_ball() override;
    void end_flick() override;
};

class Ballscript : public FlickBall {
public:
    /// It has passed through the goal.
    bool goaldone = false;

    void Destroyball() { destroy(object()); }

    void on_contact(const Contact& contact) override;

private:
    /// It has touched the ground.
    bool changetag = false;
};

}  // namespace games::basketball
