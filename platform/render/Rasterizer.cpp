/*
 * Each draw call queues a single item in the batch and has it filled and dropped at once, so later
 * items are tested against the depths that earlier ones left in the frame.
 */
#include "platform/render/Rasterizer.h"

namespace tf {

Rasterizer::Rasterizer(Framebuffer& frame, float verticalFovDegrees, float nearClip, float farClip) : frame_(frame) {
  // Three rgb bytes go with one depth value; a frame whose buffers disagree gets its depths made
  // before any drawing tests against them.
  if (frame.depth.size() != frame.rgb.size() / 3) frame.MakeDepth();
  batch_.Begin(frame.width, frame.height, verticalFovDegrees, nearClip, farClip);
}

void Rasterizer::ClearVerticalGradient(Vector3 top, Vector3 bottom) {
  batch_.SetBackground(top, bottom);
  batch_.ClearRows(Target(), 0, frame_.height);
}

void Rasterizer::DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Rgb color, float opacity) {
  batch_.AddTriangle(a, b, c, color, opacity);
  batch_.FillAndDrop(Target());
}

void Rasterizer::DrawParticle(Vector3 center, float radius, Vector3 color, float alpha) {
  batch_.AddSplat(center, radius, color, alpha);
  batch_.FillAndDrop(Target());
}

}  // namespace tf
