/*
 * Runs the base Init first, then queues the record's save.
 */
#include "game/config/MainMapPopupWindowsData.h"

namespace ph {

void MainMapPopupWindowsData::Init() {
    NativeDataBase<MainMapPopupWindowsData>::Init();
    Save();
}

}  // namespace ph
