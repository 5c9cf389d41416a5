#include "platform/render/Mesh.h"

#include <array>

namespace tf {
namespace {

// Two triangles per face from four corners given counter-clockwise seen from outside.
void AddFace(MeshTriangle* out, Vector3 normal, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, bool twoSided) {
  out[0] = {p0, p1, p2, normal, twoSided};
  out[1] = {p0, p2, p3, normal, twoSided};
}

std::array<MeshTriangle, 12> MakeBox() {
  std::array<MeshTriangle, 12> t{};
  const float h = 0.5f;
  AddFace(&t[0], {0, 1, 0}, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, false);
  AddFace(&t[2], {0, -1, 0}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, false);
  AddFace(&t[4], {1, 0, 0}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, false);
  AddFace(&t[6], {-1, 0, 0}, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, false);
  AddFace(&t[8], {0, 0, 1}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, false);
  AddFace(&t[10], {0, 0, -1}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, false);
  return t;
}

// An octahedron: the eight faces between the six axis tips.
std::array<MeshTriangle, 8> MakeGem() {
  std::array<MeshTriangle, 8> t{};
  const float h = 0.5f;
  const Vector3 top{0, h, 0}, bottom{0, -h, 0};
  const std::array<Vector3, 4> ring{Vector3{h, 0, 0}, Vector3{0, 0, h}, Vector3{-h, 0, 0}, Vector3{0, 0, -h}};
  for (size_t i = 0; i < 4; ++i) {
    const Vector3 a = ring[i], b = ring[(i + 1) % 4];
    t[i] = {top, a, b, glm::normalize(top + a + b), false};
    t[i + 4] = {bottom, b, a, glm::normalize(bottom + a + b), false};
  }
  return t;
}

std::array<MeshTriangle, 2> MakeQuad() {
  std::array<MeshTriangle, 2> t{};
  const float h = 0.5f;
  AddFace(&t[0], {0, 1, 0}, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, true);
  return t;
}

}  // namespace

std::span<const MeshTriangle> MeshTriangles(Mesh mesh) {
  static const auto box = MakeBox();
  static const auto gem = MakeGem();
  static const auto quad = MakeQuad();
  switch (mesh) {
    case Mesh::Box: return box;
    case Mesh::Gem: return gem;
    case Mesh::Quad: return quad;
  }
  return {};
}

}  // namespace tf
