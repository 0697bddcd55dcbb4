#include "play/feedback/Aripart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/objects/Runtime.h"

namespace ph {

void AripartActions::Add(Action action) {
    entries_.push_back({std::move(action), true});
    ++live_;
}

bool AripartActions::Remove(const Action& action) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (!it->live || !(it->action == action)) continue;
        --live_;
        if (running_) {
            // The entry may be the one running: it stays until the run ends.
            it->live = false;
            holes_ = true;
        } else {
            entries_.erase(it);
        }
        return true;
    }
    return false;
}

void AripartActions::Run() {
    if (running_) return;
    running_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (!entry.live) continue;
        engine::Guarded("A path walker's update", [&entry] { entry.action(); });
    }
    running_ = false;
    if (holes_) Compact();
}

void AripartActions::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.live; }),
                   entries_.end());
    holes_ = false;
}

std::shared_ptr<Aripart> Aripart::Create(engine::GameObject* object,
                                         const std::vector<engine::Ref<engine::Transform>>& points,
                                         const std::vector<float>& angles, float speed, float anglesSpeed,
                                         AripartActions& updateActions) {
    auto walker = std::make_shared<Aripart>();
    walker->InitData(object, points, angles, speed, anglesSpeed, updateActions);
    return walker;
}

void Aripart::InitData(engine::GameObject* object, const std::vector<engine::Ref<engine::Transform>>& path,
                       const std::vector<float>& angles, float walkSpeed, float turnSpeed,
                       AripartActions& lineActions) {
    taget = object;
    points = path;
    Angles = angles;
    speed = walkSpeed;
    anglesSpeed = turnSpeed;
    updateActions = &lineActions;
    // The list's entry holds the walker. The walker keeps only the entry's identity (a delegate
    // with the same key), not the entry itself, which would hold the walker in a cycle.
    lineActions.Add(AripartActions::Action::Make(this, [self = shared_from_this()] { self->Update(); }));
    registered_ = AripartActions::Action::Make(this, [] {});
    for (const engine::Ref<engine::Transform>& point : points) actions.push_back({point});
}

void Aripart::Update() {
    if (Done()) return;
    // Kept alive to the end of this update, whatever the list does with its entry.
    const std::shared_ptr<Aripart> self = shared_from_this();
    engine::GameObject* object = taget.get();
    if (object == nullptr || object->isDestroying()) {
        Finish();
        return;
    }
    engine::Transform& walker = *object->transform();
    if (!actions.empty() && RunMove(walker)) return;
    if (!actions2.empty()) RunTurn(walker);
}

bool Aripart::RunMove(engine::Transform& walker) {
    const engine::Transform* point = actions.front().target.get();
    if (point != nullptr) {
        const engine::Vector3 d = point->position() - walker.position();
        const float distance = d.magnitude();
        const float step = speed * engine::Time::deltaTime();
        // At the point itself there is no direction to move in: it counts as reached.
        if (distance > 0 && distance >= step * 2) {
            walker.SetPosition(walker.position() + d * (step / distance));
            return false;
        }
    }
    // Reached (a point that no longer exists counts as reached).
    actions.pop_front();
    if (!Angles.empty()) {
        const float turn = Angles.front();
        Angles.erase(Angles.begin());
        actions2.push_back({TurnTarget(walker.eulerAnglesZ(), turn), turn > 0 ? 1.0f : -1.0f});
    }
    if (actions.empty()) {
        Finish();
        return true;
    }
    return false;
}

void Aripart::RunTurn(engine::Transform& walker) {
    const Turn& turn = actions2.front();
    const float step = anglesSpeed * engine::Time::deltaTime();
    if (AngleDistance(walker.eulerAnglesZ(), turn.target) >= step * 2) {
        walker.RotateAround(walker.position(), {0, 0, 1}, step * turn.direction);
    } else {
        actions2.pop_front();
    }
}

void Aripart::Finish() {
    actions.clear();
    actions2.clear();
    AripartActions* list = std::exchange(updateActions, nullptr);
    if (engine::GameObject* object = taget.get(); object != nullptr && !object->isDestroying()) {
        engine::Destroy(object);
    }
    // Last: the list's entry may be what keeps this walker alive.
    if (list != nullptr) list->Remove(registered_);
}

float Aripart::TurnTarget(float eulerZ, float turn) {
    float target = eulerZ + turn;
    if (target > 360) {
        target -= 360;
    } else if (target < 0) {
        target += 360;
    }
    return target;
}

float Aripart::AngleDistance(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

}  // namespace ph
