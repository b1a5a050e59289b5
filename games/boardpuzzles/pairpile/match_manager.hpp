#pragma once

#include "games/common/game.hpp"

namespace games::pairpile {

/// Two slots and a pile: a pair of one kind in the slots flies together and vanishes.
class D3MatchingGameManager : public Behaviour {
public:
    static inline Ref<D3MatchingGameManager> instance;

    Ref<Object> One, Two;
    bool dest = false;
    bool gotopos = false;
    Ref<Object> firstpos, secpos, finalpos, effectpos;
    Ref<Text> scoretxt;
    int score = 0;
    std::vector<Template> objects;
    int randomnum = 0;
    std::vector<Ref<Object>> objs;
    Ref<Object> obj;
    Ref<Animator> anim1, anim2;
    Ref<Object> newone, newtwo;
    Ref<Object> temp, temp2, temp3;
    std::vector<Template> objsarray;
    Ref<Object> parent;
    Ref<AudioSource> sound;
    Template effects;
    Ref<Object> eff;
    Ref<Object> obj1, obj2;

    /// A new pile has landed on the table.
    Event<> piled;

    void dieboth();
    void destroyboth();
    void soundftn();
    void destroytmp() { clear_show(temp); }
    void destroytmp2() { clear_show(temp2); }
    void destroytmp3() { clear_show(temp3); }
    Routine WaitTime();

    void on_start() override;
    void on_frame() override;

private:
    void new_pile();
    /// Once for each pair that reaches the slots.
    void begin_match();
    void clear_show(Ref<Object>& show);

    bool refilling_ = false;
};

/// A piece of a pile: a tap sends it to a slot, a long press drags it across the table.
class MoveController : public Behaviour {
public:
    Vec3 dist{};
    Vec3 startPos{};
    float posX = 0, posZ = 0, posY = 0;
    float moveSpeed = 5;
    bool isMoving = false;
    std::vector<Ref<Object>> backpositions;
    int p = 0;
    bool back = false;
    float longPressDuration = 0.35f;
    bool isButtonPressed = false;
    float buttonPressTime = 0;
    bool stay = false;
    bool drag = false;
    bool on1stplacement = false;
    Ref<Object> points;

    /// It set off for the slots, or was sent back from them.
    Event<> flew, sent_back;

    void ismovingftn();
    void iskinmtc() { body().is_kinematic = true; }
    void ismovingfalse() { isMoving = false; }
    void dragback();
    void dstroy();
    void destroyboth() { D3MatchingGameManager::instance->destroyboth(); }
    void dieobj1obj2() { D3MatchingGameManager::instance->dieboth(); }

    void on_start() override;
    void on_frame() override;
    void on_press() override;
    void on_hold() override;
    void on_release() override;
    void on_trigger_enter(Object& other) override;
    void on_trigger_stay(Object& other) override;
    void on_trigger_exit(Object& other) override;
    void on_contact(const Contact& contact) override;

private:
    Body& body() const { return object().get<Body>(); }
    /// Where the finger holds it: over the table, at the carrying height.
    void follow_finger();
    void send_back();
    void snap_into(Object& slot, float kinematic_after);
    void touched(Object& other);
};

/// Removes its object two seconds after it starts.
class particledie : public Behaviour {
public:
    void on_start() override { destroy_after(object(), 2); }
};

}  // namespace games::pairpile
