#pragma once
// The cloud backend wrapper: remote configuration, crash reports and the backend's ready flag.
// Over the local cloud stand-in of src/sdk/cloud.

#include <string>
#include <string_view>

namespace ph {

class FirebaseUtil {
public:
    // True once the backend's dependency check has passed.
    static bool HasFirebaseInit();
    // Adds a line to the crash reporter's log (a breadcrumb), once the backend is ready.
    static void CrashReportLog(std::string_view line);
};

}  // namespace ph
