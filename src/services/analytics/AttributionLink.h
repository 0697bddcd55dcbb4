#pragma once
// Links the cloud analytics to the attribution SDK once the cloud backend is ready: the analytics'
// app-instance id becomes the attribution session callback parameter "user_pseudo_id", so the
// attribution reports can be matched with the analytics events of the same install.
// The start-up calls it (GameManager::LinkCloudIDToAttribution); it owns nothing.

namespace ph {

class AttributionLink {
public:
    // The session callback parameter that carries the id.
    static constexpr const char* kUserPseudoId = "user_pseudo_id";

    // Asks the cloud analytics for its app-instance id. The answer comes on a worker thread; when
    // the request neither failed nor was cancelled and the id is not empty, the debug log gets
    // "AppInstanceId:" + id there, and the main thread's queue gets the action that hands the id to
    // the attribution SDK. Otherwise nothing happens. Main thread.
    static void LinkCloudIDToAttribution();
};

}  // namespace ph
