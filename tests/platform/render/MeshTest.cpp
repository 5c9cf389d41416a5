// The meshes are closed shapes within their unit cell, every face turned outwards, so the
// renderer's back-face test never opens a hole in them.
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace tf {
namespace {

using Corner = std::tuple<float, float, float>;
Corner Key(Vector3 v) { return {v.x, v.y, v.z}; }

TEST(MeshTest, SolidMeshesAreClosedAndFaceOutwards) {
  for (const Mesh mesh : {Mesh::Box, Mesh::Gem, Mesh::CutGem}) {
    SCOPED_TRACE(static_cast<int>(mesh));
    // Every edge of a closed shape is walked once each way by the two faces that share it.
    std::map<std::pair<Corner, Corner>, int> edges;
    for (const MeshTriangle& t : MeshTriangles(mesh)) {
      const Vector3 corners[3] = {t.a, t.b, t.c};
      for (int i = 0; i < 3; ++i) {
        const Vector3 p = corners[i], q = corners[(i + 1) % 3];
        ++edges[{Key(p), Key(q)}];
        for (float v : {p.x, p.y, p.z}) EXPECT_LE(std::abs(v), 0.5f + 1e-6f);
      }
      EXPECT_NEAR(glm::length(t.normal), 1.0f, 1e-5f);
      EXPECT_GT(std::abs(glm::dot(glm::normalize(glm::cross(t.b - t.a, t.c - t.a)), t.normal)), 0.999f) << "flat: the normal is the face's";
      EXPECT_GT(glm::dot(t.normal, (t.a + t.b + t.c) / 3.0f), 0.0f) << "facing out";
    }
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1);
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "an open edge";
    }
  }
}

TEST(MeshTest, TheCutGemHasAFlatTableOnTopAndAPointBelow) {
  float top = -1.0f, bottom = 1.0f;
  int tableFaces = 0;
  for (const MeshTriangle& t : MeshTriangles(Mesh::CutGem)) {
    for (const Vector3 v : {t.a, t.b, t.c}) {
      top = std::max(top, v.y);
      bottom = std::min(bottom, v.y);
    }
    if (t.normal == kUp) ++tableFaces;
  }
  EXPECT_FLOAT_EQ(top, 0.5f);
  EXPECT_FLOAT_EQ(bottom, -0.5f);
  EXPECT_GE(tableFaces, 1);
  EXPECT_GE(MeshTriangles(Mesh::CutGem).size(), 32u) << "facets enough to catch the light";
}

}  // namespace
}  // namespace tf
