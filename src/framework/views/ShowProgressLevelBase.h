#pragma once
// What the download popup (DownLoadingAssetsTipView) watches while a level's files come: how far
// the downloads are (0..1), whether one of them has failed and how to start the failed ones
// again, and the action that opens the level once everything is there. The kinds of level each
// have their source (src/screens/levels/ShowProgressLevel*.h); the popup holds the one it was
// shown with as a shared pointer to this base, and the source holds its files by shared pointer.

#include <functional>

namespace ph {

class ShowProgressLevelBase {
public:
    using Action = std::function<void()>;

    virtual ~ShowProgressLevelBase() = default;

    // The action that opens the level; empty when the source opens nothing.
    virtual const Action& OpenLevelActon() const = 0;
    // Moves the level's waiting downloads to the front of the download queue.
    virtual void OnShow() = 0;
    // How far the level's downloads are, 0..1.
    virtual float GetProgress() const = 0;
    // Whether the latest run of one of the missing files failed (a retry may be waiting).
    virtual bool HasFailed() const { return false; }
    // Starts the failed files again at once, at the front of the queue.
    virtual void Retry() {}

    void Show() { OnShow(); }
    // Runs the open action when there is one.
    void OpenLevel() {
        if (const Action& open = OpenLevelActon()) open();
    }
};

}  // namespace ph
