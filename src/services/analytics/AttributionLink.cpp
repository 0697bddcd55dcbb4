#include "services/analytics/AttributionLink.h"

#include <string>

#include "engine/async/MainThread.h"
#include "framework/core/GameLog.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/cloud/CloudAnalytics.h"

namespace ph {

void AttributionLink::LinkCloudIDToAttribution() {
    sdk::cloud::CloudAnalytics::Instance().GetAnalyticsInstanceIdAsync(
        [](const sdk::cloud::InstanceIdAnswer& answer) {
            // On the worker that answered: nothing here may touch game objects.
            if (answer.outcome != sdk::cloud::InstanceIdAnswer::Outcome::Completed || answer.id.empty())
                return;
            GAME_LOG("AppInstanceId:" + answer.id);
            // The engine's queue takes actions from any thread; the framework's (CoroutineTools) would
            // have to be looked up, and perhaps created, from this worker.
            engine::MainThread::Post(
                [id = answer.id] { sdk::attribution::AddSessionCallbackParameter(kUserPseudoId, id); });
        });
}

}  // namespace ph
