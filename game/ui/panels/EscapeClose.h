#pragma once
// Escape (or a phone's back key) closes the dialog on top, as its close button
// would. Dialogs that wait for an answer (an event, its result, a notice, the
// tutorial, a new family) stay, and the main screen has nothing to close.
namespace hl {

class PanelManager;

// True when a dialog was closed.
bool CloseTopDialog(PanelManager& panels);

}  // namespace hl
