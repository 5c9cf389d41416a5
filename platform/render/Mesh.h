#pragma once
#include <span>

#include "platform/base/Math.h"

namespace tf {

// The shapes a MeshRenderer can draw, each in a unit cell centred on the origin (a box of side
// 1, a gem reaching 0.5 along each axis, a quad of side 1 in the x-z plane facing up).
// Gem is an octahedron; CutGem a cut stone: a flat octagonal table on top, a crown of two rings
// of facets down to the girdle (0.5 out, at the middle) and a pavilion of eight narrowing to a
// point at the bottom, each facet flat so the light tells them apart.
enum class Mesh { Box, Gem, Quad, CutGem };

// One flat triangle of a mesh with its outward normal. `twoSided` faces are drawn from both
// sides (the quad); the others only when they face the eye.
struct MeshTriangle {
  Vector3 a, b, c;
  Vector3 normal;
  bool twoSided = false;
};

// The triangles of a mesh kind; the storage is static and lives for the process.
std::span<const MeshTriangle> MeshTriangles(Mesh mesh);

}  // namespace tf
