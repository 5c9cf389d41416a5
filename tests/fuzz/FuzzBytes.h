#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace tf {

// Takes typed values off the front of a fuzz input, for targets that build records (rows of a
// table) rather than read one text. Past the end every value reads as zero or empty, so any
// input decodes to something.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }

  std::uint8_t Byte() { return empty() ? 0 : data_[at_++]; }

  std::int64_t Int64() {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | Byte();
    return static_cast<std::int64_t>(value);
  }

  // Any 64-bit pattern, NaNs and infinities included.
  double Double() {
    const std::int64_t bits = Int64();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // A length byte, then that many bytes (fewer at the end of the input).
  std::string Text() {
    const std::size_t length = Byte();
    return Take(length < left() ? length : left());
  }

  // Everything not yet taken.
  std::string Rest() { return Take(left()); }

 private:
  std::size_t left() const { return size_ - at_; }
  std::string Take(std::size_t count) {
    std::string text(reinterpret_cast<const char*>(data_) + at_, count);
    at_ += count;
    return text;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;  // never past size_
};

}  // namespace tf
