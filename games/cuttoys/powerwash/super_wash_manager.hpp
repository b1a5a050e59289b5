#pragma once

#include "games/common/item_row.hpp"

namespace games::powerwash {

class PlayerController;
class Cleaner;

/// Dirt lives in a washable mesh's vertex colours.
inline constexpr Colour dirty{1, 0, 0, 1}, washed{0, 1, 0, 1};

/// Shows the object to wash, and starts it afresh when it is clean.
class SuperWashManager : public GatedGame {
public:
    static constexpr float reload_delay = 2;
    static inline const ItemLocks locks{"washobject", 4, 10, &TavelSVManager::myboolforwashitreward};
    static inline Ref<SuperWashManager> Instance;
    static inline bool iswashobjectsreward = false;

    Ref<Object> winConfetti;
    /// Each has one washable mesh, on its own object or below it.
    std::vector<Template> objectsToClean;
    Ref<PlayerController> pc;
    Ref<Cleaner> cs;
    Ref<Object> targetObject;
    Ref<Object> maingame;
    int objecttoplace = 0;
    Ref<Object> allobjs;
    Ref<ItemRow> selectors;
    int washobjnumber = 0;

    /// With the object just put out.
    Event<Object&> object_placed;

    void selectobj(int a);
    void selectobj_withoutad(int a);
    void washobjectsrewardedbutton(int objnumber);
    void givereward();
    void afterreward() { selectors->afterreward(); }
    void norewardedvideos() { selectors->norewardedvideos(); }
    void StartLevel();
    void GameOver();
    void Reload() { StartLevel(); }

    void on_start() override;

private:
    void on_create() override;
    void show_object();
};

/// Keeps the dirt of the object being washed, and how much of it is gone.
class Cleaner : public Behaviour {
public:
    static constexpr float won_at = 0.98f;
    /// A vertex counts as clean once its green is above this.
    static constexpr float clean_green = 0.8f;
    /// The share of clean vertices, 0..1.
    static inline float clean = 0;

    float cleaningRadius = 1;
    Ref<Particles> mudParticles;
    std::vector<Vec3> vertices;
    std::vector<Colour> colors;
    MeshPtr mesh;
    Ref<Object> taregtObject;
    Ref<Image> filledimage;

    void StartCleaning();
    void ColorVertecis(Vec3 position);
    void UpdateMesh();

private:
    /// The object that shows the mesh, whose pose places the vertices.
    Ref<Object> shown_;
};

/// The finger aims the water gun, and holding it down sprays.
class PlayerController : public Behaviour {
public:
    static inline Event<bool> OnPerfectChange;

    float defaultFOV = 30, closeFOV = 27;
    float FOVSpeed = 0.5f;
    float cameraSpeed = 0.05f;
    float cameraPosOffset = 1;
    Ref<Object> waterGun;
    Ref<Object> shootPoint;
    Ref<Particles> splashParticles;
    Ref<Object> waterStream;
    Ref<AudioSource> waterIdle, waterHit;
    bool firstTouch = true;
    bool isPressing = false;
    Vec2 camLocalPos{};
    Vec3 hitPoint{};
    Vec3 mousePos{};
    Vec3 direction{};
    Ref<Camera> mainCamera;
    Ref<Cleaner> cleaner;

    bool Perfect() const { return perfect; }
    void set_Perfect(bool value) {
        perfect = value;
        OnPerfectChange.raise(value);
    }

    void FingerDown() { isPressing = true; }
    void FingerUp();
    void SetUp();

    void on_frame() override;

private:
    void on_create() override;
    void on_start() override;
    void aim();
    void turn_gun();
    void spray();
    void zoom_towards(float fov);

    bool perfect = false;
    bool splashing_ = false;
};

}  // namespace games::powerwash
