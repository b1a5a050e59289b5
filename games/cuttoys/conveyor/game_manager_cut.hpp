#pragma once

#include "games/common/item_row.hpp"

namespace games::conveyor {

/// Feeds blocks under the knife, which cuts them at the world's plane x = 0.
class GameManagercut : public GatedGame {
public:
    static constexpr float feed_step = 0.18575f;
    /// The box slider's value for a new block.
    static constexpr float first_feed_position = -0.7f;
    /// A slice drops once the knife is this low.
    static constexpr float drop_height = 0.357f;

    static inline const ItemLocks locks{"meshslice", 2, 6, &TavelSVManager::myboolformeshslicereward};
    static inline Ref<GameManagercut> instance;
    static inline bool ismeshslicereward = false;

    Ref<Slider> boxslider;
    Ref<Object> Prefabtransform, parentransform, _katana;
    Ref<Animator> convoyeranimator;
    Ref<Text> PieceCountertext;
    Ref<ItemRow> kind_buttons;
    /// For each kind. The rest of a block is the first child of its first child.
    std::vector<Template> CubePrefab;
    std::vector<int> totalpieces;
    std::vector<float> slidervalues;

    /// Slices dropped from the block, and how many it gives.
    int PushCounter = 0, numberofpieces = 0;
    /// The current kind.
    int PrefabCounter = -1;
    /// The knife may be lowered.
    bool touch = true;

    Event<Object&> about_to_cut, slice_cut, slice_dropped, rest_dropped;
    /// With the knife's height.
    Event<float> cut_deepened;
    Event<> block_counted;

    void selectmeshofchoice(int a);
    void selectmeshofchoice_withoutad(int a);
    void Newcubeondisplay();

    void MoveBox(float x);
    void CustomPush();
    void p2();
    void MoveKatana(float y);
    void Cut(Object& target);
    Routine NextBlock();
    void CountPiecesandDisplay();

    void meshslicerewardedbutton(int msnumber);
    void givereward();
    void afterreward() { kind_buttons->afterreward(); }
    void norewardedvideos() { kind_buttons->norewardedvideos(); }

    void on_start() override;
    void on_frame() override;

private:
    void drop_slice();
    void start_fresh_block();

    Ref<Object> _box, _slice;
    std::vector<MaterialPtr> _materials;
    /// A slice has been cut and is waiting to drop.
    bool _inProgress = false;
    /// A feed step is due.
    bool Ispush = true;
    /// The lowest that the knife has been, in the slice's own space.
    float _pointY = std::numeric_limits<float>::max();
    int PieceCounterint = 0;
    int kind_to_unlock_ = 0;
    /// `NextBlock`, until it has counted its block.
    RoutineId finishing_ = RoutineId::None;
};

/// The knife's trigger.
class Katana : public Behaviour {
public:
    void on_trigger_enter(Object& other) override;
};

/// Takes the event at the end of the conveyor's animation.
class CustomEvent : public Behaviour {
public:
    void Afteranimation();
};

/// Removes whatever falls on it.
class Destroyer : public Behaviour {
public:
    void on_contact(const Contact& contact) override { destroy(contact.other); }
};

}  // namespace games::conveyor
