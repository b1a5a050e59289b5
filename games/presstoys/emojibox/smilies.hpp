#pragma once

#include "games/common/game.hpp"

namespace games::emojibox {

/// A ball carries its kind as its tag, and a box as its name.
inline constexpr std::array<std::string_view, 12> kinds{
    "pre-smile",      "pre-wink",  "pre-tongue",   "pre-love",  "pre-kiss",      "pre-flyingkiss",
    "pre-sunglasses", "pre-laugh", "pre-joytears", "pre-angel", "pre-keepquite", "pre-hug"};

inline int index_of_kind(std::string_view kind) {
    return static_cast<int>(std::ranges::find(kinds, kind) - kinds.begin());
}

/// Keeps some boxes on show and the field full of balls. The interstitial gate is the game's, so that
/// a box that fills and goes while the gate's second runs takes no request with it.
class SmiliesManager : public GatedGame {
public:
    static inline Ref<SmiliesManager> instance;

    /// Box taps since the last interstitial gate.
    int abc = 0;
    /// Balls get their pushes and kicks. Off from a box tap until the next balls come.
    bool IsPlayScreen = false;
    int MaximumSmilies = 4;
    Template SmileyObject;
    /// A box for each kind, named by it.
    std::vector<Template> SmiliesCollectors;
    /// There must be one more than `MaximumSmilies`: a finished box holds its slot until the frame ends.
    std::vector<Ref<Object>> ButtonsPos;
    std::array<Sprite, kinds.size()> SmiliesSprites;
    Ref<Object> BallParent;
    std::vector<Ref<Object>> GeneratedButtons;
    Event<Object&> box_completed;

    /// "Left": they start on the right and slide left. "Right": the other way.
    void genBalls(int ballsNum, std::string_view dir);
    void GenNewButton();
    void complete(Object& box);
    Object* box_of(std::string_view kind) const;
    std::vector<Object*> balls_of(std::string_view kind) const;

    void on_frame() override;

private:
    void on_create() override { instance = this; }
    void on_enable() override;
    void send_in_balls();
};

class SmiliesBox : public Behaviour {
public:
    Ref<Text> valueText;
    /// Balls collected, and wanted.
    int _value = 0;
    int max_value = 0;
    std::array<int, 10> randomvalues{200, 250, 300, 350, 400, 450, 500, 550, 600, 650};
    Event<> pressed, collected;

    void on_start() override { max_value = rng().pick(randomvalues); }
    void on_frame() override;
    void on_press() override;
};

class Smilies : public Behaviour {
public:
    /// Flying to its box; sliding in from the right; sliding in from the left.
    bool Ismove = false, Isgoleft = false, Isgoright = false;
    Event<> called_home;

    void on_frame() override;
    void on_step() override;
    void on_contact(const Contact& contact) override;
    void on_contact_stay(const Contact& contact) override { enter_if_home(contact.other); }
    void on_contact_end(const Contact& contact) override { enter_if_home(contact.other); }

private:
    void kick();
    void fly_home();
    void enter_if_home(Object& other);

    /// It has had its first push.
    bool SmileyIsActive = false;
};

}  // namespace games::emojibox
