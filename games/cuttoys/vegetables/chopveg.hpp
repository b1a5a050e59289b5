#pragma once

#include "games/common/game.hpp"

namespace games::vegetables {

/// Chops one vegetable after another, a slice to each press of the cut button.
class Chopveg : public GatedGame {
public:
    static constexpr float vegetable_scale = 0.1338085f;

    float VegitablesGravity = -9.81f;
    /// Shows the vegetables finished, and is the store of that count.
    Ref<Text> NoOfCutText;
    /// It has two children of its own; the vegetable in play comes after them.
    Ref<Object> Cuttingboard;
    Ref<Animator> knife;
    Ref<AudioSource> SoundSource;
    Sound CuttingAudio;
    Ref<Object> buttoncut;
    /// What a slice is given when it comes loose.
    BodyDef loose_slice;
    /// In play order. A vegetable's children are its slices, cut from the last to the first.
    std::vector<Template> VegitablesObjs;

    /// For each kind: where the board waits for the first cut, and then where it goes after slice k.
    std::vector<Vec3> poitioofknifeforcarrot, poitioofknifeforcucumber, poitioofknifeforRaddish,
        positionsForKnifeOfBringal, positionsForKnifeOfLadyFinger, positionsForKnifeOfChilli;
    /// For each kind: its place on the board.
    Vec3 instantiatedPosition{}, instantiatedPosition_Carrot{}, instantiatedPosition_Raddish{},
        instantiatedPosition_Bringal{}, instantiatedPosition_ladyFinger{}, instantiatedPosition_chilli{};

    Ref<Object> CurrentVegitable;
    int vegetableIndex = 0;
    Event<Object&> slice_cut;
    /// With the finished vegetable, just before it goes, and with the one that follows.
    Event<Object&> vegetable_finished, vegetable_placed;

    struct Placement {
        Vec3& on_board;
        std::vector<Vec3>& board_positions;
    };
    /// The two fields of the kind with this tag.
    std::optional<Placement> placement_of(std::string_view tag);

    void startCuttingFun();
    void Cuttingboard_pos();
    Routine delay();
    void AllowCutting();

    void on_start() override;

private:
    void on_create() override;
    void place_vegetable();
    void glide_board(Vec3 position, float seconds);

    std::vector<Vec3> positionsForKnife;
    /// The next of those positions, and the next slice to cut.
    int indexno = 0, no = 0;
    bool Iscut = true;
    /// Vegetables brought in since the last interstitial gate.
    int abc = 0;
};

}  // namespace games::vegetables
