#pragma once
// A decoration of a picture's scene that sends copies of a template along a fixed chain of
// points, one after another at random intervals, each turning at every corner (fish swimming
// through the water). Nothing calls it: it sets itself up when its object first runs (Start) and
// spawns for as long as it lives.
//
// Start: the segment vectors d_i = points[i+1] - points[i] (2D), the signed turn at each inner
// corner by GetIncludedAngle(d_i, d_i+1), `aripartTransforms` (the points from the second on) and
// `aripartAngle` (the turns), then the spawn routine: for ever, wait a random time between
// `minTime` and `maxTime` seconds, then NewAripart. So the first walker comes after the first
// wait, never at start, and at most one walker comes a frame (a wait of 0 s still lasts until the
// next frame). Every Update runs `actions`, the per-frame updates of the live walkers (see
// Aripart), in the order they were spawned.
//
// The line's object owns the walkers' objects (its children); its action list owns the walkers.
// A path of fewer than two points, or no template, is reported and spawns nothing.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Routine.h"
#include "engine/objects/Transform.h"
#include "play/feedback/Aripart.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class AripartLine : public engine::Component {
public:
    // The object copied for each walker; a copy starts where it stands, with its rotation. It may
    // be inactive (hidden where it stands): the copies are activated.
    engine::Ref<engine::GameObject> taget;
    // The path, first point = start.
    std::vector<engine::Ref<engine::Transform>> points;
    // World units per second.
    float speed = 2;
    // Degrees per second.
    float anglesSpeed = 45;
    // Bounds of the wait between two walkers, seconds.
    float minTime = 3;
    float maxTime = 6;
    // The per-frame updates of the live walkers, run every frame.
    AripartActions actions;
    // The points each walker heads for: the path without its first point (set at Start).
    std::vector<engine::Ref<engine::Transform>> aripartTransforms;
    // The turn at each inner corner, degrees, positive counter-clockwise (set at Start).
    std::vector<float> aripartAngle;

    // The signed angle from segment `a` to segment `b`, degrees: acos of the dot product of the
    // two directions, converted as × 180 / 3.1415, positive when the cross product
    // a.x × b.y - a.y × b.x is positive and negative otherwise. The cosine is clamped to [-1, 1]
    // first, since rounding can take it just past 1 for segments in line (whose turn is 0); a
    // segment of no length turns by 0.
    static float GetIncludedAngle(engine::Vector2 a, engine::Vector2 b);

    // Spawns one walker now: an active copy of `taget` under this object, keeping its world
    // position and rotation, walking `aripartTransforms` with the turns of `aripartAngle`. Null
    // (reported) without a template.
    std::shared_ptr<Aripart> NewAripart();

    // The field list of object trees: taget, points, speed, anglesSpeed, minTime, maxTime (the
    // rest is worked out at Start).
    static void BindFields(AripartLine& line, engine::FieldVisitor& fields);
    // Registers the component type "AripartLine"; safe to call again.
    static void Register();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine SpawnRoutine();

    // The path's segment vectors (set at Start).
    std::vector<engine::Vector2> segments_;
};

}  // namespace ph
