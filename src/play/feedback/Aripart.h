#pragma once
// One walker of a path (see AripartLine): a copy of the line's template that moves towards each
// point of the path in turn, turning at every inner corner, and is destroyed once it has reached
// the last point. Walkers are plain objects run every frame from their line's action list
// (AripartActions): the walker registers its own update there, the list's entry owns the walker,
// and the walker unregisters itself when it is done. The walker's object is the line's (a child of
// the line's object, destroyed with it).
//
// Each update runs the first pending move and then the first pending turn, so a walker turns
// while it heads for the next point:
// - Move towards a point: d = point - walker (world, 3D). While |d| >= speed × dt × 2 the walker
//   moves by speed × dt along d; otherwise the point counts as reached (the walker is not put on
//   it): the move is dropped, and when turns remain the next turn is queued towards
//   t = the walker's z angle (in [0, 360)) + the turn, brought once into 0..360 (minus 360 above
//   360, plus 360 below 0). After the last point both queues are emptied, the update is
//   unregistered and the object destroyed.
// - Turn towards t: while the walker's z angle is at least anglesSpeed × dt × 2 from t it turns
//   about its own position and forward axis by anglesSpeed × dt (clockwise for a negative turn);
//   then the turn is dropped. The distance is measured around the circle, so a target of 359.98
//   reached from 0.01 is close, not a whole turn away.

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

namespace ph {

// The per-frame actions of a line's walkers, called in the order added. An action may add or
// remove actions while the list runs: one added is first called in the next run, one removed is
// not called again, and the one running stays alive until it returns.
class AripartActions {
public:
    using Action = engine::Delegate<void()>;

    // Appends an action (an equal one may be added twice).
    void Add(Action action);
    // Removes the first equal action still registered; false when there is none.
    bool Remove(const Action& action);
    // Calls every registered action once; an action that throws is logged and the rest still run.
    void Run();
    // The actions still registered.
    int Count() const { return live_; }

private:
    struct Entry {
        Action action;
        bool live = true;
    };
    // Closes the holes left by removals made while the list ran.
    void Compact();

    // In call order; removed entries stay as holes while a run goes on. A deque keeps the entry
    // being called in place when an action appends another.
    std::deque<Entry> entries_;
    // The number of live entries.
    int live_ = 0;
    // Whether Run is calling the actions.
    bool running_ = false;
    // Whether removals during the run left holes.
    bool holes_ = false;
};

class Aripart : public std::enable_shared_from_this<Aripart> {
public:
    // A pending move: towards a point of the path.
    struct Move {
        engine::Ref<engine::Transform> target;
    };
    // A pending turn: towards `target` degrees (in 0..360), turning `direction` (+1
    // counter-clockwise, -1 clockwise).
    struct Turn {
        float target = 0;
        float direction = 1;
    };

    // The walker's object.
    engine::Ref<engine::GameObject> taget;
    // The points to reach, in order.
    std::vector<engine::Ref<engine::Transform>> points;
    // The turns still to queue, one per inner corner, degrees (positive counter-clockwise).
    std::vector<float> Angles;
    // World units per second.
    float speed = 0;
    // Degrees per second.
    float anglesSpeed = 0;
    // The pending moves, one per point not yet reached.
    std::deque<Move> actions;
    // The pending turns.
    std::deque<Turn> actions2;
    // The line's action list in which this walker's update is registered; null once done.
    AripartActions* updateActions = nullptr;

    // Makes a walker of `object`, set up with InitData.
    static std::shared_ptr<Aripart> Create(engine::GameObject* object,
                                           const std::vector<engine::Ref<engine::Transform>>& points,
                                           const std::vector<float>& angles, float speed, float anglesSpeed,
                                           AripartActions& updateActions);

    // Keeps the object, points and speeds, copies the angles, queues one move per point and
    // registers the per-frame update in `updateActions` (which then holds the walker).
    void InitData(engine::GameObject* object, const std::vector<engine::Ref<engine::Transform>>& points,
                  const std::vector<float>& angles, float speed, float anglesSpeed,
                  AripartActions& updateActions);

    // One frame: the first pending move, then the first pending turn. A walker whose object was
    // destroyed by someone else stops and unregisters.
    void Update();

    // Whether the walker has reached its last point (or lost its object) and unregistered.
    bool Done() const { return updateActions == nullptr; }

    // The turn queued when a corner is reached: `eulerZ` + `turn`, brought once into 0..360.
    static float TurnTarget(float eulerZ, float turn);
    // How far apart two angles are around the circle, in [0, 180].
    static float AngleDistance(float a, float b);

private:
    // Runs the move at the front; true when it finished the walker.
    bool RunMove(engine::Transform& walker);
    void RunTurn(engine::Transform& walker);
    // Empties both queues, unregisters the update and destroys the object.
    void Finish();

    // Equal to the update registered in the line's list (its identity, for removal; not callable).
    AripartActions::Action registered_;
};

}  // namespace ph
