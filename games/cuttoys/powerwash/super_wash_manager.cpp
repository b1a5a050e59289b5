/*
 * Puts out one object at a time and lets the player wash it. Each frame a held finger is turned
 * into an aim, the gun swings towards it, and a ray from the gun finds where the water lands;
 * vertices near that point are blended from dirty to washed. The washed share drives the progress
 * image, and at the winning share the cleaner calls back into the manager, which puts the same
 * object out afresh after a delay. The cleaner finds its object through the static Instance, so
 * that and targetObject must be set before cleaning starts.
 */
#include "games/cuttoys/powerwash/super_wash_manager.hpp"

namespace games::powerwash {
namespace {

constexpr float gun_follow = 0.3f;
constexpr float aim_depth = 0.5f, ray_length = 100;
constexpr float stream_per_distance = 0.6f;
constexpr float splash_back = 0.3f;

}  // namespace

// --- The manager ---

void SuperWashManager::on_create() {
    objecttoplace = 0;
    Instance = this;
}

void SuperWashManager::on_start() {
    StartLevel();
    washobjnumber = 0;
    // The flag is static and outlives a manager, so it is cleared here rather than left as an
    // earlier one had it.
    iswashobjectsreward = false;
    locks.are_active() ? afterreward() : norewardedvideos();
}

void SuperWashManager::show_object() {
    if (targetObject) destroy(targetObject);
    targetObject = instantiate(objectsToClean.at(static_cast<std::size_t>(objecttoplace)), &*maingame);
    selectors->highlight(objecttoplace);
    pc->SetUp();
    cs->StartCleaning();
    object_placed.raise(*targetObject);
}

void SuperWashManager::StartLevel() {
    show_object();
    allobjs->set_active(true);
}

void SuperWashManager::selectobj(int a) {
    selectobj_withoutad(a);
    myintfunc();
}

void SuperWashManager::selectobj_withoutad(int a) {
    objecttoplace = washobjnumber = a;
    show_object();
}

void SuperWashManager::washobjectsrewardedbutton(int objnumber) {
    // Remembered now because givereward takes no argument: it unlocks and puts out whatever number
    // is stored here.
    washobjnumber = objnumber;
    ask_for_reward(iswashobjectsreward);
}

void SuperWashManager::givereward() {
    locks.unlock(washobjnumber);
    afterreward();
    selectobj_withoutad(washobjnumber);
}

void SuperWashManager::GameOver() {
    // A win leaves the confetti active, so it is switched off first to make the next line a fresh
    // activation.
    winConfetti->set_active(false);
    winConfetti->set_active(true);
    allobjs->set_active(false);
    call_after(reload_delay, &SuperWashManager::Reload);
}

// --- The dirt ---

void Cleaner::StartCleaning() {
    filledimage->fill = 0;
    taregtObject = SuperWashManager::Instance->targetObject;
    // The object's own copy of its mesh, since its colours change.
    auto& renderer = *taregtObject->find_below<MeshRenderer>().at(0);
    renderer.mesh = mesh = make_mesh(renderer.mesh->data());
    shown_ = renderer.object();
    vertices.clear();
    for (const Vertex& vertex : mesh->data().vertices) vertices.push_back(vertex.position);
    // One colour for each vertex, in the same order; UpdateMesh relies on the two lists matching.
    colors.assign(vertices.size(), dirty);
    UpdateMesh();
}

void Cleaner::ColorVertecis(Vec3 position) {
    const Mat4& pose = shown_->matrix();
    bool mud_shown = false;
    int count = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Colour& colour = colors[i];
        // Measured after the object's pose is applied, as the hit point is in world space too.
        const float d = glm::distance(transform_point(pose, vertices[i]), position);
        if (d < cleaningRadius) {
            // Red above 0.9 means hardly washed yet. Many such vertices can lie in reach, but one
            // call plays a single burst.
            if (colour.r > 0.9f && !mud_shown && mudParticles) {
                mudParticles->object().set_position(position);
                mudParticles->play();
                mud_shown = true;
            }
            // The blend is full at the centre and fades to nothing at the radius. With radius 1
            // and distance 0.25, t is 0.75: green goes from 0 to 0.75, not yet clean, and a second
            // equal hit takes it to 0.9375, which counts.
            const float t = std::clamp(1 - d / cleaningRadius, 0.0f, 1.0f);
            colour = {colour.r + (washed.r - colour.r) * t, colour.g + (washed.g - colour.g) * t,
                      colour.b + (washed.b - colour.b) * t, colour.a + (washed.a - colour.a) * t};
        }
        // Counts vertices out of reach as well, since the share is worked out anew for the whole
        // mesh on each call.
        count += colour.g > clean_green;
    }
    clean = vertices.empty() ? 0 : static_cast<float>(count) / static_cast<float>(vertices.size());
    filledimage->fill = clean;
    if (clean >= won_at) {
        // Ending the press lets spray shut off sound, splash and stream on the next frame, without
        // waiting for the finger to lift.
        SuperWashManager::Instance->pc->isPressing = false;
        SuperWashManager::Instance->GameOver();
    }
    UpdateMesh();
}

void Cleaner::UpdateMesh() {
    std::vector<Vertex>& shown = mesh->edit().vertices;
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i].colour = colors[i];
}

// --- The gun ---

void PlayerController::on_create() {
    cleaner = object().get<Cleaner>();
}

void PlayerController::on_start() {
    // The game's own camera is the main one only once its template is built.
    mainCamera = main_camera();
}

void PlayerController::SetUp() {
    firstTouch = true;
    isPressing = false;
    set_Perfect(false);
}

void PlayerController::FingerUp() {
    isPressing = false;
    if (perfect) set_Perfect(false);
}

void PlayerController::zoom_towards(float fov) {
    float& now = mainCamera->field_of_view;
    // Closes part of the gap each frame, and the cap at 1 prevents overshooting after a long one.
    // At 60 frames a second and speed 0.5, going from 30 to 27 starts with a step of 0.025.
    now += (fov - now) * std::min(1.0f, FOVSpeed * game_time().delta());
}

void PlayerController::on_frame() {
    if (isPressing) {
        // Aiming comes first: turn_gun needs its hitPoint, and spray its direction.
        aim();
        zoom_towards(closeFOV);
        turn_gun();
    } else {
        zoom_towards(defaultFOV);
    }
    Object& eye = mainCamera->object();
    Vec3 goal{};
    if (isPressing) {
        const Vec2 finger = input().pointer() / screen().size();
        camLocalPos = cameraPosOffset * (2.0f * finger - 1.0f);
        goal = {camLocalPos.x, camLocalPos.y, 0};
    }
    eye.set_local_position(eye.local_position() +
                           (goal - eye.local_position()) * std::min(1.0f, cameraSpeed));
    spray();
}

void PlayerController::aim() {
    const Ray through = mainCamera->ray_through(input().pointer());
    mousePos = through.origin + through.direction * aim_depth;
    const Vec3 from_eye = mousePos - mainCamera->object().position();
    direction = glm::length(from_eye) < 0.00001f ? Vec3{} : glm::normalize(from_eye);
    // On a miss hitPoint keeps its last value, so the gun goes on facing that place.
    if (const auto hit = physics().raycast({mousePos, direction}, {.max_distance = ray_length}))
        hitPoint = hit->point;
}

void PlayerController::turn_gun() {
    const Vec3 d = unit(hitPoint - waterGun->position());
    const Vec3 forward = waterGun->forward();
    // Covers 0.3 of the difference each frame, so the gun trails the finger; spray follows the
    // gun's side, not the finger's.
    waterGun->set_rotation(look_rotation(forward + (d - forward) * gun_follow));
}

void PlayerController::spray() {
    if (!isPressing) {
        waterIdle->volume = waterHit->volume = 0;
        if (splashing_) splashParticles->stop();
        splashing_ = false;
        if (waterStream->is_active()) waterStream->set_active(false);
        if (perfect) set_Perfect(false);
        return;
    }
    const auto hit =
        physics().raycast({shootPoint->position(), shootPoint->forward()}, {.max_distance = ray_length});
    if (!hit) return;
    // Runs whatever was hit, so water landing beside the object still washes vertices within the
    // radius.
    cleaner->ColorVertecis(hit->point);
    splashParticles->object().set_position(hit->point - direction * splash_back);
    if (!splashing_) splashParticles->play();
    splashing_ = true;
    waterStream->set_active(true);
    const Vec3 size = waterStream->local_scale();
    waterStream->set_local_scale({size.x, size.y, hit->distance * stream_per_distance});
    if (hit->object->tag == "ToClean") {
        // Only the first hit on the object after SetUp starts a perfect run; once lost, it cannot
        // restart until the next SetUp.
        if (firstTouch) {
            firstTouch = false;
            set_Perfect(true);
        }
        waterIdle->volume = waterHit->volume = 0.5f;
    } else {
        if (perfect) set_Perfect(false);
        waterHit->volume = 0;
        waterIdle->volume = 1;
    }
}

}  // namespace games::powerwash
