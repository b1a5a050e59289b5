#pragma once

#include <array>
#include <set>

#include "games/common/game.hpp"

namespace games::sparklers {

/// Leads a sparkler with each of the first two fingers, and bursts a firework where a finger lifts.
class TouchFireworks : public Behaviour {
public:
    static constexpr int blast_count = 6;

    Ref<Object> MovingPts, MovingPts2;
    std::array<Template, blast_count> blastpts;
    /// The sparks. Each one's object also carries its crackling sound.
    Ref<Particles> myParticleSys, myParticleSys2;
    /// The last blast.
    int randomnumber = 0;
    /// The parent of every blast.
    Ref<Object> mainFW;

    /// A finger has come down on this sparkler.
    Event<Object&> picked_up;

    void on_frame() override;
    void Choserandom() { randomnumber = rng().below(blast_count); }

private:
    void begin(std::size_t touch);
    void lead(std::size_t touch);
    void release(std::size_t touch);

    /// The fingers whose lift is still owed its blast.
    std::set<int> playing_fingers_;
};

}  // namespace games::sparklers
