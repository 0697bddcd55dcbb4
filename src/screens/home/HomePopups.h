#pragma once
// The table of the home popups for the queue (PopupWindowsMgr): each popup class with its place in
// the order, how often it may appear and its readiness test. The popups themselves come with their
// screens; until then each answers not ready, so the queue offers none of them. It also connects
// the new-picture tables' entry (NewMapPopupTables::TryShowView) to the queue.

namespace ph {

// Puts the home popups' table in place and NewMapPopupTables::TryShowView onto
// PopupWindowsMgr::TryShowViewIfAny; safe to call again.
void RegisterHomePopups();

}  // namespace ph
