#include "services/cloud/FirebaseUtil.h"

namespace ph {

bool FirebaseUtil::HasFirebaseInit() { return false; }

void FirebaseUtil::CrashReportLog(std::string_view) {}

}  // namespace ph
