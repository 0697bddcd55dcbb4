#pragma once
// The addressable asset cache. Placeholder until the asset manager exists: the start-up cache
// counts as finished unless a test says otherwise.

namespace ph {

class GameAssetMgr {
public:
    static bool IsCacheFinish() { return cacheFinished_; }
    static void SetCacheFinishedForTests(bool finished) { cacheFinished_ = finished; }

private:
    static inline bool cacheFinished_ = true;
};

}  // namespace ph
