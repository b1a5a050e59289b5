#pragma once

#include "games/tubesort/layout.hpp"
#include "games/tubesort/level.hpp"
#include "games/tubesort/manager_tube.hpp"

namespace games::tubesort {

/// The level loader: it builds each level from its file, covers its layers and adds extra tubes.
class Readerjsons : public Behaviour {
public:
    /// How long after a tube is added it takes its place.
    static constexpr float rearrange_delay = 0.2f;
    static inline Ref<Readerjsons> instance;
    /// How many tubes have been added to this level.
    static inline int tubescounttosiable = 0;

    Template tube_final;
    /// The level's own tubes, in the order of the layout.
    std::array<Ref<ManagerTube>, max_tubes> tubes;
    /// Indexed by a level's palette numbers.
    std::vector<Colour> colors_final;
    /// Resource names, by level index.
    std::vector<std::string> Json_Files;
    Ref<Button> activetubes;
    Ref<Object> deactivetubes;
    Ref<Canvas> bgcanvas;
    Ref<Object> parent;

    Event<const TubeLayout&> laid_out;

    /// The level's own and the added ones, whether or not they have started yet.
    int tube_count() const { return static_cast<int>(tubesmydataset.tubes.size()) + tubescounttosiable; }
    void offer_extra_tube(bool is_offered);

    /// Builds the level of the stored index.
    void restartftn();
    /// Covers what lies beneath each tube's top run, once, and uncovers what has joined that run.
    void surpriseLevel();
    /// Uses up the pack of bottles that was chosen in the shop.
    void checktubesforsplash();

    void Give_one_tube() { give_tubes(1); }
    void Give_two_tube() { give_tubes(2); }
    void Give_three_tube() { give_tubes(3); }
    void Give_four_tube() { give_tubes(4); }
    void Give_five_tube() { give_tubes(5); }
    void Give_six_tube() { give_tubes(6); }
    void Give_extra_tube();
    void rearrange_tubes() { start(rearrange()); }

    void on_start() override;

private:
    void read_level(int index);
    void place_tubes();
    ManagerTube& make_tube(int number, Vec3 place);
    ManagerTube& add_empty_tube();
    void give_tubes(int wanted);
    void fit_view(const TubeLayout& layout);
    Routine rearrange();

    tubesdatasset tubesmydataset;
    /// By tube and layer: set once a slot is never to be covered again.
    std::array<std::array<bool, tube_capacity>, max_tubes> slot_flags_{};
};

}  // namespace games::tubesort
