#include "platform/ui/UiRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/base/Utf8.h"

namespace tf {
namespace {

// dst + (src - dst) * alpha / 255, exact to rounding.
inline std::uint8_t Mix(std::uint8_t dst, std::uint8_t src, unsigned alpha) {
  const unsigned t = src * alpha + dst * (255u - alpha) + 128u;
  return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

inline void Blend(std::uint8_t* pixel, const std::array<std::uint8_t, 4>& color, unsigned alpha) {
  if (alpha == 0) return;
  if (alpha >= 255) {
    pixel[0] = color[0];
    pixel[1] = color[1];
    pixel[2] = color[2];
    return;
  }
  pixel[0] = Mix(pixel[0], color[0], alpha);
  pixel[1] = Mix(pixel[1], color[1], alpha);
  pixel[2] = Mix(pixel[2], color[2], alpha);
}

// `pixels` pixels from `pixel` on, all blended with the same colour and alpha: sixteen at a time
// over a pattern of the colour, in 16-bit lanes (the sums of Mix stay below 2^16), which the
// compiler turns into vector code; a veil over the whole screen is most of a frame's UI.
void BlendSpan(std::uint8_t* pixel, int pixels, const std::array<std::uint8_t, 4>& color, unsigned alpha) {
  if (alpha == 0 || pixels <= 0) return;
  constexpr int kChunk = 16;
  std::array<std::uint8_t, kChunk * 3> pattern{};
  for (int i = 0; i < kChunk; ++i) std::memcpy(pattern.data() + 3 * i, color.data(), 3);
  const size_t bytes = static_cast<size_t>(pixels) * 3;
  size_t at = 0;
  if (alpha >= 255) {
    // The first pixels from the pattern, then copies of what is done, doubling.
    std::memcpy(pixel, pattern.data(), std::min(bytes, pattern.size()));
    for (size_t done = std::min(bytes, pattern.size()); done < bytes;) {
      const size_t n = std::min(done - done % 3, bytes - done);
      std::memcpy(pixel + done, pixel, n);
      done += n;
    }
    return;
  }
  const std::uint16_t a = static_cast<std::uint16_t>(alpha), rest = static_cast<std::uint16_t>(255u - alpha);
  for (; at + pattern.size() <= bytes; at += pattern.size()) {
    std::uint8_t* chunk = pixel + at;
    for (size_t k = 0; k < pattern.size(); ++k) {
      const std::uint16_t t = static_cast<std::uint16_t>(pattern[k] * a + chunk[k] * rest + 128u);
      chunk[k] = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
    }
  }
  for (size_t k = 0; at + k < bytes; ++k) pixel[at + k] = Mix(pixel[at + k], pattern[k], alpha);
}

// How much of the pixel span [p, p + 1) lies inside [low, high).
inline float Overlap(float p, float low, float high) { return std::clamp(std::min(p + 1.0f, high) - std::max(p, low), 0.0f, 1.0f); }

bool IsSpace(char c) { return c == ' '; }

}  // namespace

UiRasterizer::UiRasterizer() : regular_(Font::Load(Font::kRegularPath)) {
  if (regular_) bold_ = Font::Load(Font::kBoldPath);  // one log line when the fonts are missing
}

UiRasterizer::UiRasterizer(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

void UiRasterizer::Draw(const UiDrawList& list, Framebuffer& frame) {
  Prepare(list, frame);
  DrawRows(frame, 0, frame.height);
}

void UiRasterizer::Prepare(const UiDrawList& list, const Framebuffer& frame) {
  items_.clear();
  if (frame.width <= 0 || frame.height <= 0) return;
  const UiViewport viewport = UiViewport::Fit(static_cast<float>(frame.width), static_cast<float>(frame.height));
  for (const UiDrawCommand& command : list.commands) {
    if (command.kind == UiDrawCommand::Kind::Rect) {
      Item rect;
      rect.rect = viewport.ToScreen(command.rect);
      rect.radius = command.cornerRadius * viewport.scale;
      rect.color = command.color;
      items_.push_back(rect);
    } else if (regular_) {
      LayOutText(command, viewport, frame);
    }
  }
}

void UiRasterizer::DrawRows(Framebuffer& frame, int from, int to) const {
  from = std::max(from, 0);
  to = std::min(to, frame.height);
  if (from >= to) return;
  for (const Item& item : items_) {
    if (item.glyph != nullptr) {
      BlitGlyph(item, frame, from, to);
    } else {
      FillRect(item, frame, from, to);
    }
  }
}

// Row by row: edge pixels get their covered fraction, corner pixels the fraction inside the
// corner's circle (by distance to its centre), the rest the plain colour.
void UiRasterizer::FillRect(const Item& item, Framebuffer& frame, int from, int to) const {
  const UiRect& rect = item.rect;
  const Color& color = item.color;
  if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  const float x0 = rect.x, y0 = rect.y, x1 = rect.right(), y1 = rect.bottom();
  const float r = std::clamp(item.radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const auto bytes = color.ToBytes();
  const float alpha = color.a * 255.0f;
  const int top = std::max(from, static_cast<int>(std::floor(y0)));
  const int bottom = std::min(to, static_cast<int>(std::ceil(y1)));
  const int left = std::max(0, static_cast<int>(std::floor(x0)));
  const int right = std::min(frame.width, static_cast<int>(std::ceil(x1)));
  for (int y = top; y < bottom; ++y) {
    const float rowCover = Overlap(static_cast<float>(y), y0, y1);
    const float centreY = static_cast<float>(y) + 0.5f;
    const float dy = std::max({y0 + r - centreY, centreY - (y1 - r), 0.0f});
    // Inside the straight part of the row every pixel but the two ends is fully covered.
    const float inset = dy > 0.0f ? r - std::sqrt(std::max(0.0f, r * r - dy * dy)) : 0.0f;
    const int solidLeft = std::max(left, static_cast<int>(std::ceil(x0 + inset + 0.5f)));
    const int solidRight = std::min(right, static_cast<int>(std::floor(x1 - inset - 0.5f)));
    std::uint8_t* row = frame.Pixel(0, y);
    const unsigned solidAlpha = static_cast<unsigned>(std::lround(alpha * rowCover));
    auto edgePixel = [&](int x) {
      const float centreX = static_cast<float>(x) + 0.5f;
      float cover = Overlap(static_cast<float>(x), x0, x1) * rowCover;
      const float dx = std::max({x0 + r - centreX, centreX - (x1 - r), 0.0f});
      if (dx > 0.0f && dy > 0.0f) cover *= std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      Blend(row + x * 3, bytes, static_cast<unsigned>(std::lround(alpha * cover)));
    };
    if (solidLeft >= solidRight) {
      for (int x = left; x < right; ++x) edgePixel(x);
      continue;
    }
    for (int x = left; x < solidLeft; ++x) edgePixel(x);
    BlendSpan(row + solidLeft * 3, solidRight - solidLeft, bytes, solidAlpha);
    for (int x = solidRight; x < right; ++x) edgePixel(x);
  }
}

void UiRasterizer::LayOutText(const UiDrawCommand& command, const UiViewport& viewport, const Framebuffer& frame) {
  Font& font = command.bold && bold_ ? *bold_ : *regular_;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(command.fontSize) * viewport.scale)));
  const UiRect box = viewport.ToScreen(command.rect);
  BreakLines(font, command.text, pixelSize, box.width, !command.singleLine);
  const Font::Metrics metrics = font.GetMetrics(pixelSize);

  const int column = static_cast<int>(command.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(command.alignment) / 3;     // upper, middle, lower
  const float blockHeight = metrics.lineHeight * static_cast<float>(lines_.size());
  const float top = row == 0 ? box.y : row == 1 ? box.y + (box.height - blockHeight) * 0.5f : box.bottom() - blockHeight;
  // Only a single line is clipped to its rect; wrapped text may run past the bottom.
  const float clipLeft = command.singleLine ? box.x : 0.0f;
  const float clipRight = command.singleLine ? box.right() : static_cast<float>(frame.width);

  float penX = box.x;
  float baseline = top + metrics.ascender;
  for (const Line& line : lines_) {
    penX = column == 0 ? box.x : column == 1 ? box.x + (box.width - line.width) * 0.5f : box.right() - line.width;
    // A line that is too long for its field shows its end, where the caret is.
    if (command.singleLine && command.caret && line.width > box.width) penX = box.right() - line.width;
    const std::string_view text = std::string_view(command.text).substr(line.begin, line.end - line.begin);
    LayOutRun(font, text, pixelSize, penX, baseline, clipLeft, clipRight, command.color, frame);
    penX += line.width;
    baseline += metrics.lineHeight;
  }
  if (command.caret) {
    const float caretBaseline = baseline - metrics.lineHeight;
    const float width = std::max(1.0f, std::round(kCaretWidth * viewport.scale));
    Item caret;
    caret.rect = {std::min(penX + 1.0f, clipRight - width), caretBaseline - metrics.ascender * 0.9f, width,
                  (metrics.ascender * 0.9f + metrics.descender * 0.6f)};
    caret.color = command.color;
    items_.push_back(caret);
  }
}

// Fills lines_ with the text's lines: broken at '\n', and when `wrap`, before the first word
// that would take a line past maxWidth (a single word wider than that gets a line of its own).
void UiRasterizer::BreakLines(Font& font, std::string_view text, int pixelSize, float maxWidth, bool wrap) {
  lines_.clear();
  size_t start = 0;
  while (true) {
    const size_t newline = std::min(text.find('\n', start), text.size());
    Line line{start, start, 0.0f};
    for (size_t at = start; at < newline;) {
      size_t wordEnd = at;
      while (wordEnd < newline && !IsSpace(text[wordEnd])) ++wordEnd;
      const float width = font.Measure(text.substr(line.begin, wordEnd - line.begin), pixelSize);
      if (wrap && line.end > line.begin && width > maxWidth) {
        lines_.push_back(line);
        line = {at, wordEnd, font.Measure(text.substr(at, wordEnd - at), pixelSize)};
      } else {
        line.end = wordEnd;
        line.width = width;
      }
      at = wordEnd;
      while (at < newline && IsSpace(text[at])) ++at;
    }
    lines_.push_back(line);
    if (newline >= text.size()) break;
    start = newline + 1;
  }
}

void UiRasterizer::LayOutRun(Font& font, std::string_view text, int pixelSize, float penX, float baseline, float clipLeft,
                             float clipRight, const Color& color, const Framebuffer& frame) {
  const int minX = std::max(0, static_cast<int>(std::ceil(clipLeft)));
  const int maxX = std::min(frame.width, static_cast<int>(std::floor(clipRight)));
  const int base = static_cast<int>(std::lround(baseline));
  for (size_t at = 0; at < text.size();) {
    const Font::Glyph& glyph = font.GetGlyph(Utf8::Next(text, at), pixelSize);
    Item item;
    item.glyph = &glyph;
    item.color = color;
    item.x = static_cast<int>(std::lround(penX)) + glyph.left;
    item.y = base - glyph.top;
    item.fromX = std::max(minX, item.x);
    item.toX = std::min(maxX, item.x + glyph.width);
    if (item.fromX < item.toX && glyph.height > 0) items_.push_back(item);
    penX += glyph.advance;
  }
}

void UiRasterizer::BlitGlyph(const Item& item, Framebuffer& frame, int from, int to) const {
  const Font::Glyph& glyph = *item.glyph;
  const auto bytes = item.color.ToBytes();
  const unsigned alpha = bytes[3];
  const int fromY = std::max(from, item.y), toY = std::min(to, item.y + glyph.height);
  for (int y = fromY; y < toY; ++y) {
    const std::uint8_t* coverage = glyph.coverage.data() + static_cast<size_t>(y - item.y) * static_cast<size_t>(glyph.width);
    std::uint8_t* row = frame.Pixel(0, y);
    for (int x = item.fromX; x < item.toX; ++x) Blend(row + x * 3, bytes, (coverage[x - item.x] * alpha + 127u) / 255u);
  }
}

}  // namespace tf
