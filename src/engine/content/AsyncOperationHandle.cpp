/*
 * Carries the end of an asset load to those waiting for it. An AssetOperation leaves None once,
 * for Succeeded or Failed, and later attempts to end it do nothing. Handles and tasks wait through
 * callbacks queued on it, while an OperationCompleter ends it or abandons it when destroyed.
 */
#include "engine/content/AsyncOperationHandle.h"

#include "engine/core/Guard.h"

namespace engine {
namespace detail {

void AssetOperation::Succeed(Asset asset) {
    if (done()) return;
    result_ = std::move(asset);
    status_ = AsyncOperationStatus::Succeeded;
    Finish();
}

void AssetOperation::Fail(std::string error) {
    if (done()) return;
    error_ = std::move(error);
    status_ = AsyncOperationStatus::Failed;
    Finish();
}

void AssetOperation::Finish() {
    // Held for the whole loop, because a callback may release the last handle and the members are
    // still used afterwards.
    std::shared_ptr<AssetOperation> self = shared_from_this();
    std::vector<Callback> callbacks;
    // The list is emptied before the callbacks run. One added from inside a callback finds the
    // operation done and runs at once, so the vector being walked never changes.
    callbacks.swap(callbacks_);
    for (Callback& callback : callbacks) {
        Guarded([this] { return "A completion callback of the load of " + address_; },
                [&] { callback(self); });
    }
}

void AssetOperation::Abandon(std::string error) {
    if (done()) return;
    error_ = std::move(error);
    status_ = AsyncOperationStatus::Failed;
    // Whatever the callbacks captured is destroyed on return, when the operation already reads as
    // failed and its list is empty.
    std::vector<Callback> dropped;
    dropped.swap(callbacks_);
}

void AssetOperation::OnCompleted(Callback callback) {
    if (!callback) return;
    if (done()) {
        callback(shared_from_this());
        return;
    }
    callbacks_.push_back(std::move(callback));
}

OperationCompleter::~OperationCompleter() {
    // The pointer is null after a move or after Succeed or Fail, so only a completer still holding
    // an unfinished operation abandons it.
    if (op_ && !op_->done()) op_->Abandon("the load of " + op_->address() + " was abandoned");
}

void OperationCompleter::Succeed(Asset asset) {
    // The pointer is cleared before the callbacks run, so a second call and the destructor find
    // nothing to end.
    if (op_) std::exchange(op_, nullptr)->Succeed(std::move(asset));
}

void OperationCompleter::Fail(std::string error) {
    if (op_) std::exchange(op_, nullptr)->Fail(std::move(error));
}

}  // namespace detail

AsyncOperationHandle<void>::AsyncOperationHandle(std::shared_ptr<detail::AssetOperation> op)
    : claim_(op ? std::make_shared<Claim>(Claim{std::move(op)}) : nullptr) {}

const Asset& AsyncOperationHandle<void>::Result() const {
    static const Asset kNone;
    if (!IsValid() || op()->status() != AsyncOperationStatus::Succeeded) return kNone;
    return op()->result();
}

void AsyncOperationHandle<void>::Completed(std::function<void(const AsyncOperationHandle&)> callback) const {
    if (!IsValid() || !callback) return;
    // The callback gets a handle of its own, so a caller that dropped every handle still hears.
    claim_->op->OnCompleted(
        [callback = std::move(callback)](const std::shared_ptr<detail::AssetOperation>& op) {
            callback(AsyncOperationHandle(op));
        });
}

Task<void> AsyncOperationHandle<void>::AsTask() const {
    if (!IsValid()) return Task<void>::CompletedTask();
    TaskCompletionSource<void> done;
    claim_->op->OnCompleted(
        [done](const std::shared_ptr<detail::AssetOperation>&) mutable { done.TrySetResult(); });
    return done.task();
}

void AsyncOperationHandle<void>::Release() {
    // Clears the pointer inside the shared claim, not the claim itself, which is how the copies
    // become invalid too. Handles built separately from the same operation have their own claim
    // and stay valid.
    if (claim_) claim_->op.reset();
}

}  // namespace engine
