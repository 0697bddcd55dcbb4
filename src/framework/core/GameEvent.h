#pragma once
// Base class of every event record carried by the event bus (EventMgr). Polymorphic, so the bus
// can find the run-time class of an event it receives as a GameEvent.

namespace ph {

class GameEvent {
public:
    GameEvent() = default;
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;
    virtual ~GameEvent() = default;
};

}  // namespace ph
