#pragma once

#include "games/common/game.hpp"

namespace games::harvester {

/// Drives the machine where the finger holds, harvests the crops that it drives over, and lays out a
/// new field when the last one is gone.
class MechineScript : public GatedGame {
public:
    /// How long a crop takes to fall before it goes.
    static constexpr float harvest_seconds = 0.35f;
    static constexpr float pitch_in_crop = 1.32f;

    Ref<NavAgent> agent;
    /// Each holds crops tagged "crop", each with a switched-off animator that lays it down.
    std::vector<Template> Corps;
    Vec3 Corpspos{};
    Ref<AudioSource> harvestingSound;
    Ref<Particles> Harvestedparticle;
    /// What a finger can steer to.
    LayerMask steerable = all_layers;

    /// With the field just laid out, and with each crop as the machine reaches it.
    Event<Object&> field_laid, crop_reached;
    /// Just before a cleared field is replaced.
    Event<> field_cleared;

    bool IsPointerOverUIObject() const { return ui().is_pointer_over_element(); }
    Routine ObjectHarvested(Ref<Object> obj);
    Object& field() const { return *field_; }

    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(Object& other) override;
    void on_trigger_exit(Object& other) override;

private:
    void lay_out_field();
    void leave_crop(const Object& crop);

    Ref<Object> field_;
    /// The crops that the machine is in. One that is switched off leaves it without an exit.
    std::vector<Ref<Object>> inside_;
};

}  // namespace games::harvester
