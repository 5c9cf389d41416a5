#include "platform/render/Mesh.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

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

// A triangle of a convex shape around the origin, wound and facing outwards.
MeshTriangle Outward(Vector3 a, Vector3 b, Vector3 c) {
  Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
  if (glm::dot(normal, a + b + c) < 0.0f) return {a, c, b, -normal, false};
  return {a, b, c, normal, false};
}

constexpr int kCutGemSides = 8;
constexpr size_t kCutGemTriangles = (kCutGemSides - 2) + 4 * kCutGemSides + kCutGemSides;

// A ring of the stone's outline, `turned` half a side or not.
std::array<Vector3, kCutGemSides> Ring(float radius, float height, bool turned) {
  std::array<Vector3, kCutGemSides> ring{};
  const float step = glm::two_pi<float>() / kCutGemSides;
  for (int i = 0; i < kCutGemSides; ++i) {
    const float at = step * (static_cast<float>(i) + (turned ? 0.5f : 0.0f));
    ring[static_cast<size_t>(i)] = {radius * std::cos(at), height, radius * std::sin(at)};
  }
  return ring;
}

// From the top: the table, a gently sloping upper crown (its facets catch the light towards an
// eye above the board), a steep lower crown down to the girdle, and the pavilion to the point.
// Each ring is turned half a side against the next, so every facet is a triangle of its own.
std::array<MeshTriangle, kCutGemTriangles> MakeCutGem() {
  const auto table = Ring(0.22f, 0.5f, true);
  const auto crown = Ring(0.4f, 0.36f, false);
  const auto girdle = Ring(0.5f, 0.0f, true);
  const Vector3 culet{0.0f, -0.5f, 0.0f};
  std::array<MeshTriangle, kCutGemTriangles> t{};
  size_t n = 0;
  for (size_t i = 1; i + 1 < kCutGemSides; ++i) t[n++] = Outward(table[0], table[i], table[i + 1]);
  for (size_t i = 0; i < kCutGemSides; ++i) {
    const size_t next = (i + 1) % kCutGemSides, previous = (i + kCutGemSides - 1) % kCutGemSides;
    t[n++] = Outward(crown[i], crown[next], table[i]);
    t[n++] = Outward(table[i], crown[next], table[next]);
    t[n++] = Outward(crown[i], girdle[previous], girdle[i]);
    t[n++] = Outward(crown[i], girdle[i], crown[next]);
    t[n++] = Outward(girdle[i], culet, girdle[next]);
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
  static const auto cutGem = MakeCutGem();
  switch (mesh) {
    case Mesh::Box: return box;
    case Mesh::Gem: return gem;
    case Mesh::Quad: return quad;
    case Mesh::CutGem: return cutGem;
  }
  return {};
}

}  // namespace tf
