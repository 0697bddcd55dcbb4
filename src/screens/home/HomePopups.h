#pragma once
// The table of the home popups for the queue (PopupWindowsMgr): each popup class with its place in
// the order, how often it may appear and its readiness test: the new picture and the new daily
// event with their own; the subscriber's daily coins answer not ready until their screen exists.
// It also connects the new-picture tables' entry (NewMapPopupTables::TryShowView) to the queue,
// and holds the rule for when the home asks the queue at all (AskHomePopups).

namespace ph {

// Puts the home popups' table in place and NewMapPopupTables::TryShowView onto AskHomePopups;
// safe to call again.
void RegisterHomePopups();

// Asks the queue for its next popup (PopupWindowsMgr::TryShowViewIfAny) unless another view covers
// the home shell (a level, a popup) or the shell shows its store tab: no home popup may appear
// then, and the popups' refusals for those states are not logged for a request that could not
// succeed. The shell's next show or tab change asks again.
void AskHomePopups();

}  // namespace ph
