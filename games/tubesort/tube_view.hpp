#pragma once

#include "games/tubesort/glass.hpp"
#include "games/tubesort/manager_tube.hpp"

namespace games::tubesort {

/// Shows a tube. The rules move it in jumps; the glass glides after it, and the liquid follows a
/// moment late, so that nothing flows before the glass has arrived. Once a pour is over the tube is
/// back at its place and answers taps, so the glass is drawn there at once, with what it now holds.
class TubeView : public Behaviour {
public:
    Ref<ManagerTube> tube;
    Ref<Glass> glass;
    Ref<Particles> splash;
    Ref<SpriteRenderer> shadow, caustic;

    void on_start() override;
    void on_late_frame() override;

private:
    struct Moment {
        std::array<Slot, tube_capacity> slots;
        std::array<Colour, tube_capacity> colours;
        std::optional<Colour> inflow;
        bool is_pouring = false;
        /// Where the glass's lip hangs while it pours, and its turn, anticlockwise.
        Vec2 lip{};
        float angle = 0;
    };
    static constexpr std::size_t lag_frames = 10;

    Moment observe() const;
    /// A pour, out or in, that the rules have finished is still on show.
    bool is_pouring_shown() const;
    /// Shows the tube as it is now, at its place.
    void settle(const Moment& live);
    void move_glass(const Moment& pose);
    void show_liquids(const Moment& shown);
    void show_shadow();

    std::array<Moment, lag_frames> history_;
    std::size_t oldest_ = 0;
    /// The moment that the glass is heading for.
    Moment pose_;
    /// Of the glass's mouth, in the world.
    Vec2 mouth_{};
    float angle_ = 0;
    float slosh_speed_ = 0;
    /// Below 0 while it waits to appear.
    float age_ = 0;
};

}  // namespace games::tubesort
