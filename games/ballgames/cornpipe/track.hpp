#pragma once

#include "games/common/game.hpp"

namespace games::cornpipe {

/// Builds the pipe a segment at a time, keeping the last few, until the finish closes it.
/// A new one is made for every round.
class PipeGenerator : public Behaviour {
public:
    static inline Ref<PipeGenerator> instance;

    /// Segments kept.
    int maxLength = 3;
    /// Segments built when a round starts.
    int startLength = 3;
    Template finishPipe;
    std::vector<Template> pipePrefabs;
    /// The kernel.
    Template selectedProp;
    /// The height of a segment.
    float pipeLength = 10;
    bool spawnFinish = false;
    /// The track is complete.
    bool finishSpawned = false;
    Vec3 lastSpawnPoint{};
    std::vector<Ref<Object>> listOfGeneratedPipes;

    void GenerateBlock();
    void Startpipe();
    void SpawnFinish() { spawnFinish = true; }
    void destroypipe() { destroy(object()); }

private:
    void on_create() override { instance = *this; }
    void on_frame() override;
};

/// On each segment.
class Pipe : public Behaviour {
public:
    Ref<Object> spawnPoint;

    /// Twelve kernels in a circle round the segment's position.
    void GenerateProps();
    static Vec3 RandomCircle(Vec3 center, float radius, float angle);
};

/// A ring of kernels. Its children are the slots; the kernels come from the pool.
class PropLine : public Behaviour {
public:
    float explosionForce = 100;
    std::vector<Ref<Body>> propsList;

    /// Flings the kernels off.
    void Cut();

private:
    void on_create() override;
};

/// Keeps the round's kernels, so that they outlive the segments they grew on.
class PropPool : public Behaviour {
public:
    static inline Ref<PropPool> instance;

    /// Kernels made by the pool.
    int propAmount = 0;
    /// Spare kernels.
    std::vector<Ref<Object>> listOfProps;

    Object& GetProp();
    void ReturnProp(Object& prop);
    void destroyprops() { destroy(object()); }

private:
    void on_create() override { instance = *this; }
};

}  // namespace games::cornpipe
