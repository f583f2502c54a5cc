/*
 * Lays tracks as pairs of rail points and joins them into a road with a skirt down each side.
 * `SingleTrack` works like a pen: `saveStep` records both rails and moves on, and the pieces built
 * from it leave position, heading and `curH` to the next piece, so their order shapes the track.
 * `generateTrack` then appends the recorded steps to the mesh buffer, which the mesh methods clear
 * beforehand.
 */
#include <algorithm>

#include "game/meshgen/procedural_generator_library.h"

namespace skerry::game {
namespace {

using Library = ProceduralGeneratorLibrary;

constexpr float kLaneWidth = 40;
// A random lane saves at most 1212 steps, and its 1211 stretches take 12 points each, 14532 in
// all. Four lanes reach 58128, within `kMaxPoints`; five could reach 72660 and give no mesh.
constexpr int kTestLanes = 4;
constexpr float kSkirtFoot = -50;

}  // namespace

void Library::SingleTrack::setupSpan(float span, Vec3 basePoint) {
    atA = basePoint - Vec3{0, 0, span / 2};
    atB = basePoint + Vec3{0, 0, span / 2};
}

void Library::SingleTrack::saveStep() {
    // This overwrites the height of the base point, so only its x and z matter.
    atA.y = atB.y = curH;
    verticesA.push_back(atA);
    verticesB.push_back(atB);
    atA += stepVec * stepSize;
    atB += stepVec * stepSize;
}

void Library::SingleTrack::addStraight(int extraSteps) {
    // Two steps are the least, enough for one stretch of road; 10 extra steps save 12, and a
    // negative number counts as 0.
    for (int i = 0; i < std::max(extraSteps, 0) + 2; ++i) saveStep();
}

void Library::SingleTrack::addUp(float deltaH) {
    saveStep();
    curH += deltaH;
    saveStep();
}

void Library::SingleTrack::addMultiUp(int steps, float stepDeta) {
    // The rise follows the save, so four steps of 1 from height 0 save 0, 1, 2 and 3; the climb to
    // 4 shows only when the next piece saves a step.
    for (int i = 0; i < steps; ++i) {
        saveStep();
        curH += stepDeta;
    }
}

void Library::SingleTrack::addJaw(float h, int midExtraSteps) {
    // Each `addUp` saves a step before and after its change, so a height of 2 without extra steps
    // saves 0, 2, 2, 0 from level 0, and `curH` ends where it began.
    addUp(h);
    for (int i = 0; i < midExtraSteps; ++i) saveStep();
    addUp(-h);
}

void Library::SingleTrack::addChangeZ(float delta, int steps) {
    for (int i = 0; i < steps; ++i) {
        // Normalizing keeps each step `stepSize` long. The new heading outlasts the call, so later
        // pieces follow it.
        stepVec = normalized(stepVec + Vec3{0, 0, delta / static_cast<float>(steps)});
        addStraight(0);
    }
}

void Library::SingleTrack::createExampleTrackRandomJaws() {
    addStraight(10);
    for (int piece = 0; piece < 100; ++piece) {
        const int percent = Random::range(0, 100);
        if (percent < 40)
            addMultiUp(4, percent < 20 ? 1.f : -1.f);
        else
            addStraight(10);
    }
}

void Library::SingleTrack::createExampleTrack() {
    addStraight(30);
    addChangeZ(0.5f, 10);
    addJaw(2, 0);
    addStraight(0);
    addJaw(1, 5);
    addStraight(2);
    for (float rise : {-1.f, -1.f, -1.f, 1.f}) addUp(rise);
    addStraight(3);

    for (int piece = 0; piece < 50; ++piece) {
        switch (Random::range(0, 100) / 10) {
            case 0: addChangeZ(1, 10); break;
            case 1: addChangeZ(-1, 10); break;
            case 2: addStraight(5); break;
            case 3: addJaw(1, 5); break;
            case 5:
            case 6: addUp(5); break;
            default: addStraight(10);
        }
    }
}

void Library::generateTrack(const SingleTrack& t) {
    // Starting at 1 pairs each step with the one before, so a track with fewer than two steps adds
    // nothing.
    for (size_t k = 1; k < t.verticesA.size(); ++k) {
        const Vec3 a0 = t.verticesA[k - 1];
        const Vec3 a1 = t.verticesA[k];
        const Vec3 b0 = t.verticesB[k - 1];
        const Vec3 b1 = t.verticesB[k];
        addQuadInv(a0, a1, b1, b0);
        addQuad(a0, a1, getWithY(a1, kSkirtFoot), getWithY(a0, kSkirtFoot));
        addQuadInv(b0, b1, getWithY(b1, kSkirtFoot), getWithY(b0, kSkirtFoot));
    }
}

std::shared_ptr<Mesh> Library::CreateMeshTrack_TestSingle(Vec3 v) {
    clearMeshData();
    SingleTrack track(v, kLaneWidth);
    track.createExampleTrack();
    generateTrack(track);
    return generateVeyraMesh("TrackMesh");
}

std::shared_ptr<Mesh> Library::CreateMeshTrack_TestMulti(Vec3 v) {
    clearMeshData();
    for (int lane = 0; lane < kTestLanes; ++lane) {
        // Lanes are spaced by their own width, so neighbours meet at the edge: with `v` at the
        // origin, lane 0 starts from z -20 to 20 and lane 1 from 20 to 60.
        SingleTrack track(v + Vec3{0, 0, static_cast<float>(lane) * kLaneWidth}, kLaneWidth);
        track.createExampleTrackRandomJaws();
        generateTrack(track);
    }
    return generateVeyraMesh("TrackMesh");
}

Ref<Object> Library::CreateTestTrack(Vec3 v) {
    return createSceneObjectForMeshAndColor(CreateMeshTrack_TestMulti(v), "TrackTest", Color{0, 1, 0, 1}, kArenaLayer);
}

}  // namespace skerry::game
