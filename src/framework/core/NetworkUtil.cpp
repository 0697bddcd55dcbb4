/*
 * Reduces the engine's reachability state to a yes or no, asked afresh each call.
 */
#include "framework/core/NetworkUtil.h"

#include "engine/core/Application.h"

namespace ph {

bool NetworkUtil::IsNetAvaliable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

bool NetworkUtil::IsNoNet() {
    return !IsNetAvaliable();
}

}  // namespace ph
