/*
 * Stacks segments upwards and drops the oldest, while each new PropLine fills its slots with
 * kernels from the pool. Cutting a line sets its kernels flying and destroys them a little later.
 * The generator and the pool are reached through their static instances, so both must exist before
 * a PropLine is created.
 */
#include "games/ballgames/cornpipe/track.hpp"

namespace games::cornpipe {

namespace {
constexpr float kernel_life = 2;
constexpr float greatest_swerve = 8;
constexpr int circle_kernels = 12;
}  // namespace

void PipeGenerator::GenerateBlock() {
    if (finishSpawned) return;
    // Makes room before adding: with maxLength 3 and three segments standing, the lowest goes and
    // the count returns to 3. maxLength must be at least 1, as front() needs a segment.
    if (std::ssize(listOfGeneratedPipes) >= maxLength) {
        destroy(listOfGeneratedPipes.front());
        listOfGeneratedPipes.erase(listOfGeneratedPipes.begin());
    }
    const Template& chosen = spawnFinish ? finishPipe : rng().pick(pipePrefabs);
    // Once the finish is laid, further calls return at the top. SpawnFinish by itself just changes
    // what the next call lays.
    finishSpawned = spawnFinish;
    listOfGeneratedPipes.emplace_back(instantiate(chosen, lastSpawnPoint, no_rotation, &object()));
    lastSpawnPoint.y += pipeLength;
}

void PipeGenerator::Startpipe() {
    for (int i = 0; i < startLength; ++i) GenerateBlock();
}

void PipeGenerator::on_frame() {
    if (input().key_pressed(Key::Jump)) GenerateBlock();
}

void Pipe::GenerateProps() {
    const Vec3 centre = object().position();
    for (int i = 0; i < circle_kernels; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / circle_kernels;
        const Vec3 place{centre.x + std::sin(to_radians(angle)), centre.y + std::cos(to_radians(angle)),
                         centre.z};
        instantiate(PipeGenerator::instance->selectedProp, place, no_rotation);
    }
}

Vec3 Pipe::RandomCircle(Vec3 center, float radius, float angle) {
    return {center.x + radius * std::sin(to_radians(angle)), center.y + radius * std::cos(to_radians(angle)),
            center.z};
}

void PropLine::on_create() {
    for (Object* slot : object().children()) {
        Object& prop = PropPool::instance->GetProp();
        // The kernel stays the pool's child and is merely posed at the slot, so destroying the
        // segment leaves it alive.
        prop.set_position(slot->position()).set_rotation(slot->rotation()).set_active(true);
        propsList.emplace_back(prop.get<Body>());
    }
}

void PropLine::Cut() {
    const Vec3 centre = object().position();
    for (const Ref<Body>& prop : propsList) {
        if (!prop) continue;
        prop->set_enabled(true);
        prop->is_kinematic = false;
        const Vec3 outwards = unit(prop->object().position() - centre);
        const Vec3 swerve{rng().between(-greatest_swerve, greatest_swerve),
                          rng().between(-greatest_swerve, greatest_swerve),
                          rng().between(-greatest_swerve, greatest_swerve)};
        const Vec3 direction = euler(swerve) * outwards;
        // `outwards` has length 1 and turning keeps it, so a force of 100 gives a speed of 90 to
        // 110.
        prop->velocity = direction * explosionForce * rng().between(0.9f, 1.1f);
        prop->angular_velocity = direction * explosionForce * rng().between(-1.5f, 1.5f);
        // The timer is the pool's, since this line may go with its segment before the time is up.
        PropPool::instance->call_after(kernel_life,
                                       [kernel = Ref<Object>(prop->object())] { destroy(kernel); });
    }
}

Object& PropPool::GetProp() {
    if (!listOfProps.empty()) {
        // Copied before the erase, which would leave a reference to the front element dangling.
        const Ref<Object> spare = listOfProps.front();
        listOfProps.erase(listOfProps.begin());
        return *spare;
    }
    ++propAmount;
    return instantiate(PipeGenerator::instance->selectedProp, &object());
}

void PropPool::ReturnProp(Object& prop) {
    prop.set_parent(&object());
    auto& body = prop.get<Body>();
    body.is_kinematic = true;
    body.set_enabled(false);
    prop.set_active(false);
    listOfProps.emplace_back(prop);
}

}  // namespace games::cornpipe
