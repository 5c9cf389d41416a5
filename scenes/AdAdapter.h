#pragma once

namespace tf {

class GameObject;

// The object "ShMaha" with the advertising adapter: made by the first scene of a run (the
// splash, or the scene a scenario starts in); it survives every later scene change.
GameObject& BuildAdAdapter();

}  // namespace tf
