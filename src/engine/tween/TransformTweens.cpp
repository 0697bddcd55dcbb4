/*
 * Builds tweens that write a transform's position, scale or z rotation. Plain moves, scales and
 * turns hand a getter and a setter to To. Paths, shakes and punches instead pair a startup
 * closure, which captures the start value, with an apply closure that turns progress into a value,
 * and Driven registers the pair with the TweenManager. The two closures share their data through a
 * shared_ptr that startup fills, so startup has to run before apply. The closures hold the
 * transform as a raw pointer, so every tween made here needs its SetTarget call.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/objects/Transform.h"
#include "engine/tween/DriverTweenCore.h"
#include "engine/tween/To.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

// The setters run only while the transform is alive: the tween's target is checked first.

Tween Driven(Transform* transform, std::function<void(bool)> startup, std::function<void(double)> apply,
             float duration) {
    auto core = std::make_shared<DriverTweenCore>(std::move(startup), std::move(apply), duration);
    // The manager keeps its own reference, so the tween plays on even when the caller drops the
    // returned handle.
    TweenManager::Add(core);
    return Tween(std::move(core)).SetTarget(transform);
}

// A transform property as a read and a write closure, so that one path routine and one shake
// routine serve several properties.
struct Accessors {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

Accessors WorldPosition(Transform* t) {
    return {[t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }};
}
Accessors LocalPosition(Transform* t) {
    return {[t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }};
}
Accessors LocalScale(Transform* t) {
    return {[t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }};
}

// The start is read in startup rather than here, so a path begins wherever the transform is once
// the delay is over.
Tween PathOf(Transform* t, Accessors a, std::vector<Vector3> points, float duration, PathType type) {
    auto path = std::make_shared<TweenPath>();
    auto startup = [get = a.get, path, points = std::move(points), type](bool relative) {
        const Vector3 start = get();
        std::vector<Vector3> through{start};
        // Relative points are offsets from the start, not from each other: a start x of 1 with
        // points 2 and 3 goes through 1, 3 and 4.
        for (const Vector3& p : points) through.push_back(relative ? start + p : p);
        *path = TweenPath(std::move(through), type);
    };
    auto apply = [set = a.set, path](double progress) { set(path->Evaluate(progress)); };
    return Driven(t, std::move(startup), std::move(apply), duration);
}

// Offsets at evenly spaced keys, from nothing back to nothing.
std::vector<Vector3> ShakeKeys(float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    // At least two steps, so that one key lies between the two resting ends; a negative vibrato or
    // duration counts as zero. A vibrato of 10 over 0.5 seconds gives 5 steps and 6 keys.
    const int steps =
        std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> keys(static_cast<std::size_t>(steps) + 1);
    float angle = Random::Range(0.0f, 360.0f);
    // The first and last keys are skipped and keep their default value, which is what brings the
    // shake back to its base.
    for (int k = 1; k < steps; ++k) {
        // With 5 steps the fading sizes are 0.8, 0.6, 0.4 and 0.2. Without fading, full size holds
        // until the last step, which alone leads back to rest.
        const float size = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(steps) : 1.0f;
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // z shares the cosine with x, so the two swing together.
        keys[static_cast<std::size_t>(k)] = {c * strength.x * size, s * strength.y * size,
                                             c * strength.z * size};
        // Half a turn plus the stray: 0 alternates between two opposite directions, while 90 puts
        // the next one 90 to 270 degrees further on.
        angle += 180.0f + Random::Range(-randomness, randomness);
    }
    return keys;
}

Tween ShakeOf(Transform* t, Accessors a, float duration, Vector3 strength, int vibrato, float randomness,
              bool fadeOut) {
    struct Shake {
        Vector3 base;
        std::vector<Vector3> keys;
    };
    auto shake = std::make_shared<Shake>();
    // The keys are drawn here, so random numbers are consumed when the tween starts, not when it
    // is made. The unnamed flag is the relative option, which a shake ignores.
    auto startup = [get = a.get, shake, duration, strength, vibrato, randomness, fadeOut](bool) {
        shake->base = get();
        shake->keys = ShakeKeys(duration, strength, vibrato, randomness, fadeOut);
    };
    auto apply = [set = a.set, shake](double progress) {
        const auto& keys = shake->keys;
        const auto last = static_cast<double>(keys.size() - 1);
        // Progress becomes a position among the keys: with 6 keys, 0.5 gives 2.5, halfway between
        // keys 2 and 3.
        const double along = std::clamp(progress, 0.0, 1.0) * last;
        // At progress 1 the index would be the last key, with no next one to blend towards.
        // Stopping one short makes u equal 1 there, which yields the last key itself.
        const auto i = std::min(static_cast<std::size_t>(along), keys.size() - 2);
        const auto u = static_cast<float>(along - static_cast<double>(i));
        set(shake->base + keys[i] + (keys[i + 1] - keys[i]) * u);
    };
    return Driven(t, std::move(startup), std::move(apply), duration).SetEase(Ease::Linear);
}

// A single strength leaves z still.
Vector3 Flat(float strength) {
    return {strength, strength, 0};
}

}  // namespace

Tween Move(Transform* t, Vector3 end, float duration) {
    auto a = WorldPosition(t);
    return To(std::move(a.get), std::move(a.set), end, duration).SetTarget(t);
}

namespace {

// One axis (0 = x, 1 = y) of the world or local position.
Tween AxisMove(Transform* t, int axis, bool local, float end, float duration) {
    auto read = [t, local] { return local ? t->localPosition() : t->position(); };
    return To([read, axis] { return axis == 0 ? read().x : read().y; },
              [t, read, axis, local](float v) {
                  // The whole position is read again at each write, so an x tween and a y tween
                  // can run together without undoing each other.
                  Vector3 p = read();
                  (axis == 0 ? p.x : p.y) = v;
                  if (local) {
                      t->SetLocalPosition(p);
                  } else {
                      t->SetPosition(p);
                  }
              },
              end, duration)
        .SetTarget(t);
}

}  // namespace

Tween MoveX(Transform* t, float endX, float duration) { return AxisMove(t, 0, false, endX, duration); }

Tween MoveY(Transform* t, float endY, float duration) { return AxisMove(t, 1, false, endY, duration); }

Tween LocalMove(Transform* t, Vector3 end, float duration) {
    auto a = LocalPosition(t);
    return To(std::move(a.get), std::move(a.set), end, duration).SetTarget(t);
}

Tween LocalMoveX(Transform* t, float endX, float duration) { return AxisMove(t, 0, true, endX, duration); }

Tween LocalMoveY(Transform* t, float endY, float duration) { return AxisMove(t, 1, true, endY, duration); }

Tween Scale(Transform* t, float end, float duration) {
    // Unlike the single strength of a shake, a single scale sets z too.
    return Scale(t, Vector3{end, end, end}, duration);
}

Tween Scale(Transform* t, Vector3 end, float duration) {
    auto a = LocalScale(t);
    return To(std::move(a.get), std::move(a.set), end, duration).SetTarget(t);
}

Tween RotateZ(Transform* t, float endDegrees, float duration) {
    // A start read as 350 with an end of 10 turns back through 340 degrees.
    return To([t] { return t->eulerZ(); }, [t](float z) { t->SetEulerZ(z); }, endDegrees, duration)
        .SetTarget(t);
}

Tween LocalRotateZ(Transform* t, float endDegrees, float duration) {
    return To([t] { return t->localEulerZ(); }, [t](float z) { t->SetLocalEulerZ(z); }, endDegrees, duration)
        .SetTarget(t);
}

Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type) {
    return PathOf(t, WorldPosition(t), std::move(points), duration, type);
}

Tween LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type) {
    return PathOf(t, LocalPosition(t), std::move(points), duration, type);
}

Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakeOf(t, WorldPosition(t), duration, strength, vibrato, randomness, fadeOut);
}

Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakePosition(t, duration, Flat(strength), vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    return ShakeOf(t, LocalScale(t), duration, strength, vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Flat(strength), vibrato, randomness, fadeOut);
}

Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto base = std::make_shared<Vector3>();
    const float swings = static_cast<float>(std::max(1, vibrato));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    auto startup = [t, base](bool) { *base = t->localScale(); };
    auto apply = [t, base, punch, swings, elasticity](double progress) {
        const auto p = static_cast<float>(std::clamp(progress, 0.0, 1.0));
        // Each swing is half a sine wave, outward and backward in turn, shrunk by 1 - p. With 2
        // swings and an elasticity of 0.5, p = 0.25 gives 0.75 of the punch and p = 0.75 gives
        // -0.125. At p = 1 the factor is 0, so the scale lands on the base.
        float wave = std::sin(std::numbers::pi_v<float> * swings * p);
        if (wave < 0) wave *= elasticity;
        t->SetLocalScale(*base + punch * ((1 - p) * wave));
    };
    return Driven(t, std::move(startup), std::move(apply), duration).SetEase(Ease::Linear);
}

}  // namespace engine::tween
