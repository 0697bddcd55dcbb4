/*
 * Prepares a chain of points once in Start, then runs two independent paths of control. The spawn
 * routine keeps creating walkers after random waits, while Update steps the ones already
 * registered in `actions`. Both rest on the lists that Start fills, so those must be complete
 * before the routine starts. The target points and turns are worked out once and handed to each
 * new walker.
 */
#include "play/feedback/AripartLine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ObjectTree.h"

namespace ph {

float AripartLine::GetIncludedAngle(engine::Vector2 a, engine::Vector2 b) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // Dividing by a zero length would give NaN directions, and with them a NaN turn.
    if (lengthA == 0 || lengthB == 0) return 0;
    const engine::Vector2 na = a / lengthA;
    const engine::Vector2 nb = b / lengthB;
    const float dot = na.x * nb.x + na.y * nb.y;
    // Both vectors have length 1 here, so the two magnitudes barely change the value.
    const float cosine = std::clamp(nb.magnitude() * dot / na.magnitude(), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 180.0f / 3.1415f;
    // For a = (1, 0) and b = (0, 1) the dot product is 0 and the cross product 1, giving about
    // +90; with b = (0, -1) it is about -90.
    return na.x * nb.y - na.y * nb.x > 0 ? angle : -angle;
}

void AripartLine::Start() {
    std::vector<engine::Ref<engine::Transform>> path;
    // Dropping empty references first makes the neighbours adjacent: A, missing, C becomes the
    // single segment A to C.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i]) {
            path.push_back(points[i]);
        } else {
            engine::Console::LogError("AripartLine " + name() + ": point " + std::to_string(i) +
                                      " is missing and is left out of the path");
        }
    }
    segments_.clear();
    // Writing `i + 1 < size` keeps an empty path out of the loop; `size - 1` would wrap around,
    // being unsigned.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        segments_.push_back(path[i + 1]->position().xy() - path[i]->position().xy());
    }
    aripartAngle.clear();
    // Four points give three segments and two turns, as the first and last points have no corner.
    for (std::size_t i = 0; i + 1 < segments_.size(); ++i) {
        aripartAngle.push_back(GetIncludedAngle(segments_[i], segments_[i + 1]));
    }
    // An empty path must not be advanced by one, since that would pass its end.
    aripartTransforms.assign(path.begin() + (path.empty() ? 0 : 1), path.end());
    if (path.size() < 2 || !taget) {
        engine::Console::LogError("AripartLine " + name() + " has " +
                                  (taget ? "fewer than two points" : "no template") + ": it sends nothing");
        return;
    }
    StartCoroutine(SpawnRoutine());
}

engine::Routine AripartLine::SpawnRoutine() {
    for (;;) {
        // The bounds are read again each round, so a changed value counts from the next wait.
        const float wait = engine::Random::Range(minTime, maxTime);
        // Either wait ends in a later frame, so walkers never pile up within one frame.
        if (wait > 0) {
            co_await engine::WaitForSeconds(wait);
        } else {
            co_await engine::NextFrame();
        }
        NewAripart();
    }
}

std::shared_ptr<Aripart> AripartLine::NewAripart() {
    const engine::GameObject* original = taget.get();
    if (original == nullptr) {
        engine::Console::LogError("AripartLine " + name() + " has no template to copy");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*original, transform(), true);
    if (copy == nullptr) return nullptr;
    // A scene keeps its template hidden (inactive); the walkers show.
    copy->SetActive(true);
    return Aripart::Create(copy, aripartTransforms, aripartAngle, speed, anglesSpeed, actions);
}

void AripartLine::Update() {
    actions.Run();
}

void AripartLine::BindFields(AripartLine& line, engine::FieldVisitor& fields) {
    fields.Ref("taget", line.taget);
    fields.RefList("points", line.points);
    fields.Field("speed", line.speed);
    fields.Field("anglesSpeed", line.anglesSpeed);
    fields.Field("minTime", line.minTime);
    fields.Field("maxTime", line.maxTime);
}

void AripartLine::Register() {
    engine::ComponentRegistry::Instance().Register<AripartLine>("AripartLine", &AripartLine::BindFields);
}

}  // namespace ph
