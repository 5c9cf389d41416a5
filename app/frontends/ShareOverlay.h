#pragma once

namespace tf {

// The share sheet of the window and the terminal: an overlay under the OverlayRoot, over the
// running scene and kept across scene changes, with "Copy link" (the shared text to the
// clipboard), "Open image" (the picture in the system's viewer) and "Cancel". Installs itself
// as the ShareSheet presenter.
void InstallShareOverlay();

}  // namespace tf
