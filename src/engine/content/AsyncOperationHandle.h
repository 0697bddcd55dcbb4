#pragma once
// Handles of asynchronous asset loads. A handle says how its load stands (in progress, succeeded,
// failed), gives the loaded asset, runs callbacks when the load ends and can be awaited:
//
//   auto handle = engine::Addressables::LoadAssetAsync<engine::Sprite>("Props/coin");
//   handle.Completed([](const auto& h) { if (h.Status() == AsyncOperationStatus::Succeeded) Use(h.Result());
//   }); engine::SpritePtr coin = co_await handle;   // inside a Task or Routine; null when the load failed
//
// A handle keeps its asset loaded for as long as any copy of it lives, or until Release() is
// called on one of the copies (then every copy is invalid). Loads of one address and type share
// one operation, so the asset is loaded once while any handle to it lives. Main thread only.
//
// (No coroutine is defined in this header: clang 14 cannot build inline coroutines with the
// sanitizers of the dev preset, so typed tasks are completed from callbacks.)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/Asset.h"

namespace engine {

enum class AsyncOperationStatus {
    None,       // still running (or an invalid handle)
    Succeeded,  // the asset is loaded
    Failed,     // the load failed; Error() says why
};

namespace detail {

// The shared state of one load.
class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
public:
    using Callback = std::function<void(const std::shared_ptr<AssetOperation>&)>;

    explicit AssetOperation(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    AsyncOperationStatus status() const { return status_; }
    bool done() const { return status_ != AsyncOperationStatus::None; }
    const Asset& result() const { return result_; }
    const std::string& error() const { return error_; }

    // Ends the operation (only the first call counts): sets the outcome, then runs the callbacks
    // in the order they were added. A callback that throws is logged; the others still run.
    void Succeed(Asset asset);
    void Fail(std::string error);
    // Runs `callback` when the operation ends; at once when it already has.
    void OnCompleted(Callback callback);
    // Fails the operation without running its callbacks (they are dropped): for a load whose
    // result can no longer arrive because the frame loop is going away. Coroutines waiting for it
    // are destroyed as abandoned.
    void Abandon(std::string error);

private:
    void Finish();

    std::string address_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    Asset result_;
    std::string error_;
    std::vector<Callback> callbacks_;
};

// Ends an operation from the frame loop. Dropped without having ended it (the frame loop went
// away before the result arrived), it abandons the operation, so nothing waits for it for ever.
class OperationCompleter {
public:
    explicit OperationCompleter(std::shared_ptr<AssetOperation> op) : op_(std::move(op)) {}
    OperationCompleter(OperationCompleter&&) noexcept = default;
    OperationCompleter& operator=(OperationCompleter&&) = delete;
    ~OperationCompleter();

    const std::shared_ptr<AssetOperation>& op() const { return op_; }
    void Succeed(Asset asset);
    void Fail(std::string error);

private:
    std::shared_ptr<AssetOperation> op_;
};

}  // namespace detail

template <typename T = void>
class AsyncOperationHandle;

// A handle whose asset type is not fixed at compile time (tables of handles keep these).
template <>
class AsyncOperationHandle<void> {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::AssetOperation> op);

    // False for a default handle and after Release().
    bool IsValid() const { return op() != nullptr; }
    bool IsDone() const { return IsValid() && op()->done(); }
    AsyncOperationStatus Status() const { return IsValid() ? op()->status() : AsyncOperationStatus::None; }
    // The loaded asset; empty unless the load succeeded.
    const Asset& Result() const;
    // Why the load failed; empty otherwise.
    std::string Error() const { return IsValid() ? op()->error() : std::string(); }
    // The address the handle loads.
    std::string address() const { return IsValid() ? op()->address() : std::string(); }

    // Runs `callback` on the main thread when the load ends; at once when it already has.
    // Nothing for an invalid handle.
    void Completed(std::function<void(const AsyncOperationHandle&)> callback) const;
    // A task that completes (never faults) when the load ends; completed already for an invalid handle.
    Task<void> AsTask() const;
    auto operator co_await() const { return AsTask().operator co_await(); }

    // Gives up this handle's hold on the asset: this handle and its copies become invalid. When
    // no other handle holds the asset, the loader forgets it (it lives on only where something
    // else still holds it). Nothing for an invalid handle.
    void Release();

    // The same load as a typed handle.
    template <typename T>
    AsyncOperationHandle<T> Convert() const {
        return AsyncOperationHandle<T>(*this);
    }

private:
    struct Claim {
        std::shared_ptr<detail::AssetOperation> op;
    };
    detail::AssetOperation* op() const { return claim_ ? claim_->op.get() : nullptr; }

    std::shared_ptr<Claim> claim_;
};

// A handle of a load of T.
template <typename T>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(AsyncOperationHandle<> untyped) : untyped_(std::move(untyped)) {}

    bool IsValid() const { return untyped_.IsValid(); }
    bool IsDone() const { return untyped_.IsDone(); }
    AsyncOperationStatus Status() const { return untyped_.Status(); }
    // The loaded asset; null unless the load succeeded.
    AssetPtr<T> Result() const { return untyped_.Result().template As<T>(); }
    std::string Error() const { return untyped_.Error(); }
    std::string address() const { return untyped_.address(); }

    void Completed(std::function<void(const AsyncOperationHandle&)> callback) const {
        if (!callback) return;
        untyped_.Completed([callback = std::move(callback)](const AsyncOperationHandle<>& h) {
            callback(AsyncOperationHandle(h));
        });
    }
    // A task giving the asset (null when the load failed) once the load ends; completed at once
    // when it already has.
    Task<AssetPtr<T>> AsTask() const {
        if (!IsValid()) return Task<AssetPtr<T>>::FromResult(nullptr);
        TaskCompletionSource<AssetPtr<T>> result;
        untyped_.Completed([result](const AsyncOperationHandle<>& h) mutable {
            result.TrySetResult(h.Result().template As<T>());
        });
        return result.task();
    }
    auto operator co_await() const { return AsTask().operator co_await(); }

    void Release() { untyped_.Release(); }
    const AsyncOperationHandle<>& Untyped() const { return untyped_; }
    operator AsyncOperationHandle<>() const { return untyped_; }

private:
    AsyncOperationHandle<> untyped_;
};

}  // namespace engine
