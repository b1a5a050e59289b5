#pragma once

#include "games/common/item_row.hpp"

namespace games::soapcarving {

/// A soap's layers lie one under the other, each this thick, and the knife goes down by as much.
inline constexpr float layer_height = 0.15f;
inline constexpr int layer_count = 6;

struct Pose {
    Vec3 position{};
    Quat rotation = no_rotation;
};

/// Places the soaps, follows the cut layer by layer, and counts the finished soaps.
class manager : public GatedGame {
public:
    static inline const ItemLocks locks{"soappp", 2, 5, &TavelSVManager::myboolforsoapreward};
    static inline Ref<manager> instance;
    static inline bool issoapreward = false;

    int soapno = 0;
    /// Each has `layer_count` children, the layers from the top; their children are the pieces.
    std::vector<Template> soaps;
    Ref<ItemRow> selectors;
    int soapnumber = 0;
    Ref<Object> knifeparent;
    Pose knifeparenttransform;
    Ref<Object> activeSoap;
    int soap_layer = 0;
    int count_layer_elements = 0;
    int total_layer_elements = 0;
    /// The knife finished this layer, and goes down when it next passes the start point.
    bool moveknifedown = false;
    Ref<Text> countertext;
    int counter = 0;
    Ref<Object> generatedSoap;
    Ref<Object> MainParent;

    /// With each piece as it comes loose, the soap just placed, a layer just switched on, and the
    /// layer that is now to be cut.
    Event<Object&> piece_cut, soap_placed, layer_shown;
    Event<int> layer_started;
    Event<> soap_finished;

    void soapgeneration(int a);
    void soapgeneration_withoutad(int a);
    void soaprewardedbutton(int snumber);
    void givereward();
    void afterreward() { selectors->afterreward(); }
    void norewardedvideos() { selectors->norewardedvideos(); }
    void startroutine() { start(delayrestart()); }
    Routine delayrestart();

    /// The layer of the soap in play, from the top.
    Object& layer(int index) const { return activeSoap->child(index); }
    /// What the blade does to a piece that it meets.
    void cut(Object& piece);
    /// The knife has passed the start point on its way back.
    void knife_at_start();
    /// The counting trigger has met a piece.
    void count_fallen(Object& piece);

    void on_start() override;

private:
    void place(int soap);
    void begin_layer(int index);
    void show_layer(int index);
    void count_piece(Object& piece);
};

/// Slides the knife along the soap as the finger moves up and down, and back to rest without one.
class move : public Behaviour {
public:
    static constexpr Vec3 rest{0.65f, 0, 3};
    /// How far the knife may go either way along the soap.
    static constexpr float reach = 3.6f;

    Touch touch;
    /// Along z, for each pixel that the finger moves up.
    float speedModifier = 0.005f;
    Ref<Body> blade;

    void on_frame() override;
};

/// On the blade: cuts the pieces that it meets, and notices the start point. It sweeps the way that
/// the blade went since the last frame, so that no quick stroke passes through a piece.
class triggerscript : public Behaviour {
public:
    /// Of the blade, across the soap and upwards from its edge.
    Vec2 blade_size{1.9f, 0.5f};
    float start_point_z = 2.6f;

    void on_trigger_enter(Object& other) override;
    void on_late_frame() override;

private:
    void on_start() override { last_z_ = object().position().z; }

    float last_z_ = 0;
};

/// Counts the pieces that fall into it without the blade.
class destroysoap : public Behaviour {
public:
    void on_trigger_enter(Object& other) override {
        if (other.tag == "soap") manager::instance->count_fallen(other);
    }
};

}  // namespace games::soapcarving
