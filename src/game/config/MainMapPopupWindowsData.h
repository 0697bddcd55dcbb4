#pragma once
// The local record of the home screen's new-picture popup ("NativeData/MainMapPopupWindowsData.json"):
// which find-it picture the popup last announced, and the first new picture of an updated find-it
// catalogue. The catalogue update sets tabLevel; the popup reads both and sets scheduleIndex when it
// shows. The record is saved (batched) whenever it is loaded, so its file exists from the first load.

#include "framework/storage/NativeDataBase.h"

namespace ph {

class MainMapPopupWindowsData : public NativeDataBase<MainMapPopupWindowsData> {
public:
    int scheduleIndex = -1;  // 0-based find-it index of the picture the popup last announced
    int tabLevel = -1;       // 1-based find-it number of the first new picture (-1: none)

    // Queues the record for the batched save.
    void Init() override;

    template <typename V>
    void Fields(V& v) {
        v("scheduleIndex", scheduleIndex);
        v("tabLevel", tabLevel);
    }
};

}  // namespace ph
