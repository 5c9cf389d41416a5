#include "platform/render/EdgeSmoothing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tf {
namespace {

// Below this brightness step (of 255) nothing is touched: the background's slow blend and the
// light's shading across one face stay exact.
constexpr int kMinContrast = 16;
// Where an edge along a row is sampled each way, nearest first, ever further apart: a long
// shallow step is found in a few looks. An edge down a column is followed kReach rows, which
// bounds how many rows a band must draw beyond its own.
constexpr std::array<int, 6> kRowSteps{1, 2, 4, 6, 9, 12};

inline int Luma(const std::uint8_t* p) { return (p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8; }

// How far towards the pixel across the edge one blends, in 256ths, standing `near` of
// `near + far` steps from the nearer end of a stair step: half way at its end, none in its
// middle.
constexpr int kMostSteps = 13;
constexpr auto kStepBlend = [] {
  std::array<std::array<std::uint8_t, kMostSteps + 1>, kMostSteps + 1> table{};
  for (int near = 1; near <= kMostSteps; ++near) {
    for (int far = near; far <= kMostSteps; ++far) table[near][far] = static_cast<std::uint8_t>(128 - (256 * near + (near + far) / 2) / (near + far));
  }
  return table;
}();
// How far a pixel blends, in 256ths, by how much it stands out of its neighbourhood (0..64 of
// its range): three quarters of a smoothstep, squared, so only a real outlier moves much.
constexpr int kLoneLevels = 64;
constexpr auto kLoneBlend = [] {
  std::array<std::uint8_t, kLoneLevels + 1> table{};
  for (int q = 0; q <= kLoneLevels; ++q) {
    const double t = static_cast<double>(q) / kLoneLevels, smooth = (3.0 - 2.0 * t) * t * t;
    table[static_cast<size_t>(q)] = static_cast<std::uint8_t>(0.75 * smooth * smooth * 256.0 + 0.5);
  }
  return table;
}();

// kLoneLevels / (12 range) in 65536ths, so the level is a multiply instead of a division.
constexpr auto kLoneScale = [] {
  std::array<int, 256> table{};
  for (int range = 1; range < 256; ++range) table[static_cast<size_t>(range)] = (kLoneLevels * 65536 + 12 * range - 1) / (12 * range);
  return table;
}();

constexpr int kBlock = 16;  // pixels whose brightness is worked out together
constexpr int kWindowRows = 2 * EdgeSmoothing::kReach + 1;

// The rows around the one being smoothed, with their brightness worked out a block at a time
// when first asked for: edges are a few pixels of each row, and the pixels near an edge ask for
// the same neighbours many times over. The rows are a ring, so each row's brightness is worked
// out once while the rows around it are smoothed.
class Picture {
 public:
  Picture(const EdgeSmoothing::Rows& rows, std::vector<std::uint8_t>& scratch)
      : rows_(rows), blocks_((rows.width + kBlock - 1) / kBlock), stride_(static_cast<size_t>(blocks_) * (kBlock + 1)) {
    scratch.assign(stride_ * kWindowRows, 0);
    slots_ = scratch.data();
    slotRow_.fill(-1);
  }
  int width() const { return rows_.width; }
  int ClampX(int x) const { return std::clamp(x, 0, rows_.width - 1); }
  // Row y of the frame; outside the rows held (only ever past the frame's own edges) the
  // nearest one.
  int ClampY(int y) const { return std::clamp(y, rows_.top, rows_.bottom - 1); }
  const std::uint8_t* Row(int y) const { return rows_.rgb + static_cast<size_t>(ClampY(y) - rows_.top) * static_cast<size_t>(rows_.width) * 3; }

  // Rows y - kReach .. y + kReach become dy = -kReach .. kReach.
  void Centre(int y) {
    for (int dy = -EdgeSmoothing::kReach; dy <= EdgeSmoothing::kReach; ++dy) {
      const int row = ClampY(y + dy);
      const size_t slot = static_cast<size_t>(row % kWindowRows);
      std::uint8_t* luma = slots_ + stride_ * slot;
      if (slotRow_[slot] != row) {
        slotRow_[slot] = row;
        std::memset(luma + static_cast<size_t>(blocks_) * kBlock, 0, static_cast<size_t>(blocks_));
      }
      const size_t i = static_cast<size_t>(dy + EdgeSmoothing::kReach);
      luma_[i] = luma;
      rgb_[i] = Row(row);
    }
  }
  // The brightness of row dy from the centre, as far as it is worked out.
  const std::uint8_t* ReadyLuma(int dy) const { return luma_[static_cast<size_t>(dy + EdgeSmoothing::kReach)]; }
  // The pixels of row dy from the centre.
  const std::uint8_t* Rgb(int dy) const { return rgb_[static_cast<size_t>(dy + EdgeSmoothing::kReach)]; }
  // The brightness of row dy from the centre, worked out at least over columns [x0, x1] (which
  // must lie inside the row).
  const std::uint8_t* Luma(int dy, int x0, int x1) {
    const size_t i = static_cast<size_t>(dy + EdgeSmoothing::kReach);
    std::uint8_t* luma = luma_[i];
    std::uint8_t* ready = luma + static_cast<size_t>(blocks_) * kBlock;
    for (int block = x0 / kBlock; block <= x1 / kBlock; ++block) {
      if (ready[block] != 0) continue;
      ready[block] = 1;
      const std::uint8_t* rgb = rgb_[i];
      for (int k = block * kBlock, end = std::min(rows_.width, k + kBlock); k < end; ++k) {
        luma[k] = static_cast<std::uint8_t>(tf::Luma(rgb + 3 * k));
      }
    }
    return luma;
  }

 private:
  const EdgeSmoothing::Rows& rows_;
  int blocks_;
  size_t stride_;  // a slot: a row's brightness, then which of its blocks are worked out
  std::uint8_t* slots_ = nullptr;
  std::array<int, kWindowRows> slotRow_{};  // the frame row each slot holds
  std::array<std::uint8_t*, kWindowRows> luma_{};  // by dy + kReach
  std::array<const std::uint8_t*, kWindowRows> rgb_{};
};

// Pixel x of the centre row into `out`. With `rowsReady` the brightness of every row within
// kReach is already worked out as far as the walks along the edge look (kRowSteps.back() + 1
// columns either side).
template <bool rowsReady>
void SmoothPixel(Picture& p, int x, std::uint8_t* out) {
  const int width = p.width();
  const int left = std::max(0, x - 1), right = std::min(width - 1, x + 1);
  const std::uint8_t* up = rowsReady ? p.ReadyLuma(-1) : p.Luma(-1, left, right);
  const std::uint8_t* row = rowsReady ? p.ReadyLuma(0) : p.Luma(0, left, right);
  const std::uint8_t* down = rowsReady ? p.ReadyLuma(1) : p.Luma(1, left, right);
  const std::uint8_t* here = p.Rgb(0) + static_cast<size_t>(x) * 3;
  const int m = row[x], n = up[x], s = down[x], w = row[left], e = row[right];
  const int hi = std::max({m, n, s, w, e});
  const int range = hi - std::min({m, n, s, w, e});
  if (range < std::max(kMinContrast, hi / 8)) {
    std::memcpy(out, here, 3);
    return;
  }
  const int nw = up[left], ne = up[right], sw = down[left], se = down[right];
  // Brightness bending down the columns means an edge running along the row.
  const int downColumns = std::abs(nw + sw - 2 * w) + 2 * std::abs(n + s - 2 * m) + std::abs(ne + se - 2 * e);
  const int alongRows = std::abs(nw + ne - 2 * n) + 2 * std::abs(w + e - 2 * m) + std::abs(sw + se - 2 * s);
  const bool edgeAlongRow = downColumns >= alongRows;

  // The neighbour across the edge: on the side of the larger step.
  const int before = edgeAlongRow ? n : w, after = edgeAlongRow ? s : e;
  const bool towardsBefore = std::abs(before - m) >= std::abs(after - m);
  const int across = towardsBefore ? before : after;
  const int ax = edgeAlongRow ? 0 : (towardsBefore ? left - x : right - x);
  const int ay = edgeAlongRow ? (towardsBefore ? -1 : 1) : 0;

  // Walk along the edge both ways to where the pair of pixels straddling it stops looking like
  // this spot: the ends of this stair step. In twice the brightness: the pair's sum against the
  // sum across the edge here, ended by a change of a quarter of the step across it.
  const int edgeSum = m + across;
  const int step = std::abs(across - m);
  int back = 0, fore = 0, endBack = 0, endFore = 0;
  if (edgeAlongRow) {
    static_assert(kRowSteps.back() + 1 <= kMostSteps);
    const int from = std::max(0, x - kRowSteps.back()), to = std::min(width - 1, x + kRowSteps.back());
    const std::uint8_t* a = rowsReady ? p.ReadyLuma(0) : p.Luma(0, from, to);
    const std::uint8_t* b = rowsReady ? p.ReadyLuma(ay) : p.Luma(ay, from, to);
    auto walk = [&](int sign, int& end) {
      for (const int i : kRowSteps) {
        const int sx = p.ClampX(x + sign * i);
        end = a[sx] + b[sx] - edgeSum;
        if (2 * std::abs(end) >= step) return i;
      }
      return kRowSteps.back() + 1;
    };
    back = walk(-1, endBack);
    fore = walk(1, endFore);
  } else {
    const int column = x + ax, from = std::min(x, column), to = std::max(x, column);
    auto walk = [&](int sign, int& end) {
      for (int i = 1; i <= EdgeSmoothing::kReach; ++i) {
        const std::uint8_t* luma = rowsReady ? p.ReadyLuma(sign * i) : p.Luma(sign * i, from, to);
        end = luma[x] + luma[column] - edgeSum;
        if (2 * std::abs(end) >= step) return i;
      }
      return EdgeSmoothing::kReach + 1;
    };
    back = walk(-1, endBack);
    fore = walk(1, endFore);
  }
  const int nearerEnd = back < fore ? endBack : endFore;
  int blend = 0;
  // Blend only on the side of the step where the edge crosses this pixel.
  if ((2 * m < edgeSum) != (nearerEnd < 0)) blend = kStepBlend[static_cast<size_t>(std::min(back, fore))][static_cast<size_t>(std::max(back, fore))];

  // A lone pixel that stands out of its neighbourhood (a thin sliver, a corner) blends too.
  const int standsOut = std::abs(2 * (n + s + w + e) + nw + ne + sw + se - 12 * m);  // 12 times its distance from the mean
  blend = std::max(blend, static_cast<int>(kLoneBlend[static_cast<size_t>(std::min(kLoneLevels, (standsOut * kLoneScale[static_cast<size_t>(range)]) >> 16))]));

  const std::uint8_t* other = p.Rgb(ay) + static_cast<size_t>(x + ax) * 3;
  for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>((here[k] * (256 - blend) + other[k] * blend + 128) >> 8);
}

#if defined(__SSE2__)
// One bit per byte of 16, set where no channel steps by kMinContrast or more to its left, right,
// upper or lower neighbour: then no pixel whose bytes are all set can pass SmoothPixel's test,
// since a brightness step is never larger than the largest channel step.
inline unsigned Flat16(const std::uint8_t* up, const std::uint8_t* row, const std::uint8_t* down) {
  const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
  const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row - 3));
  const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3));
  const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(up));
  const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(down));
  const __m128i hi = _mm_max_epu8(_mm_max_epu8(_mm_max_epu8(c, w), _mm_max_epu8(e, n)), s);
  const __m128i lo = _mm_min_epu8(_mm_min_epu8(_mm_min_epu8(c, w), _mm_min_epu8(e, n)), s);
  const __m128i over = _mm_subs_epu8(_mm_subs_epu8(hi, lo), _mm_set1_epi8(kMinContrast - 1));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())));
}
#endif

// Columns [from, to) of the centre row y: sixteen pixels (48 bytes) at a time where each has a
// neighbour on both sides within the row, only those of them that could be on an edge looked
// at closely; pixel by pixel elsewhere.
void SmoothColumns(Picture& p, int y, int from, int to, std::uint8_t* out) {
  int x = from;
#if defined(__SSE2__)
  const std::uint8_t* up = p.Row(y - 1);
  const std::uint8_t* row = p.Row(y);
  const std::uint8_t* down = p.Row(y + 1);
  for (; x < std::max(from, 1) && x < to; ++x) SmoothPixel<false>(p, x, out + static_cast<size_t>(x) * 3);
  for (; x + kBlock <= std::min(to, p.width() - 1); x += kBlock) {
    const size_t at = static_cast<size_t>(x) * 3;
    const std::uint64_t flat = Flat16(up + at, row + at, down + at) | std::uint64_t{Flat16(up + at + 16, row + at + 16, down + at + 16)} << 16 |
                               std::uint64_t{Flat16(up + at + 32, row + at + 32, down + at + 32)} << 32;
    std::memcpy(out + at, row + at, 48);
    if (flat == 0xFFFFFFFFFFFFull) continue;
    const int lookFrom = std::max(0, x - kRowSteps.back() - 1), lookTo = std::min(p.width() - 1, x + kBlock + kRowSteps.back());
    for (int dy = -EdgeSmoothing::kReach; dy <= EdgeSmoothing::kReach; ++dy) p.Luma(dy, lookFrom, lookTo);
    // The lowest bit of each pixel's three set where any of them is clear: one bit per pixel
    // that could be on an edge, visited in order.
    const std::uint64_t rough = ~flat & 0xFFFFFFFFFFFFull;
    for (std::uint64_t left = (rough | rough >> 1 | rough >> 2) & 0x249249249249ull; left != 0; left &= left - 1) {
      const int k = std::countr_zero(left) / 3;
      SmoothPixel<true>(p, x + k, out + at + static_cast<size_t>(k) * 3);
    }
  }
#endif
  for (; x < to; ++x) SmoothPixel<false>(p, x, out + static_cast<size_t>(x) * 3);
}

void SmoothRow(Picture& p, const EdgeSmoothing::Rows& in, int y, std::uint8_t* out) {
  const int width = p.width();
  int from = 0, to = width;
  if (in.spans != nullptr) {
    // Nothing but the background lies beyond what was drawn on this row and the rows beside it.
    from = width;
    to = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      const size_t row = static_cast<size_t>(p.ClampY(y + dy) - in.top) * 2;
      from = std::min(from, in.spans[row]);
      to = std::max(to, in.spans[row + 1]);
    }
    from = std::max(0, from - 1);
    to = std::min(width, to + 1);
  }
  const std::uint8_t* row = p.Row(y);
  if (from >= to) {
    std::memcpy(out, row, static_cast<size_t>(width) * 3);
    return;
  }
  p.Centre(y);
  std::memcpy(out, row, static_cast<size_t>(from) * 3);
  SmoothColumns(p, y, from, to, out);
  std::memcpy(out + static_cast<size_t>(to) * 3, row + static_cast<size_t>(to) * 3, static_cast<size_t>(width - to) * 3);
}

}  // namespace

void EdgeSmoothing::Smooth(const Rows& in, std::uint8_t* out, int from, int to, std::vector<std::uint8_t>& scratch) {
  if (in.width <= 0 || in.top >= in.bottom) return;
  Picture picture(in, scratch);
  for (int y = from; y < to; ++y) SmoothRow(picture, in, y, out + static_cast<size_t>(y) * static_cast<size_t>(in.width) * 3);
}

}  // namespace tf
