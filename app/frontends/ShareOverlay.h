#pragma once

namespace tf {

// The share sheet of the window and the terminal: an overlay over the running scene with
// "Copy link" (the shared text to the clipboard), "Open image" (the picture in the system's
// viewer) and "Cancel". Installs itself as the ShareSheet presenter.
void InstallShareOverlay();

}  // namespace tf
