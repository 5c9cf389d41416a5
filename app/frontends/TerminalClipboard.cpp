/*
 * Encodes text as base64 inside a clipboard escape sequence and writes it straight to standard
 * output.
 */
#include "app/frontends/TerminalClipboard.h"

#include <unistd.h>

namespace tf {
namespace {

// Base64 of RFC 4648 with padding: a dozen lines, not worth a library for one sequence.
std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t left = bytes.size() - at;
    // Three bytes make 24 bits, read as four 6-bit digits; missing bytes count as zero. "Hi" gives
    // 0x486900, digits 18, 6 and 36, then padding: "SGk=".
    unsigned int group = static_cast<unsigned char>(bytes[at]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[at + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[at + 2]);
    out += kDigits[(group >> 18) & 63];
    out += kDigits[(group >> 12) & 63];
    out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    out += left > 2 ? kDigits[group & 63] : '=';
  }
  return out;
}

}  // namespace

std::string TerminalClipboard::Sequence(std::string_view text) { return "\x1b]52;c;" + Base64(text) + "\x07"; }

void TerminalClipboard::Set(const std::string& text) {
  const std::string sequence = Sequence(text);
  const char* data = sequence.data();
  size_t size = sequence.size();
  // One write may take only part of the sequence, so the rest is offered again; on an error the
  // remainder is dropped without a report.
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size);
    if (written <= 0) return;
    data += written;
    size -= static_cast<size_t>(written);
  }
}

}  // namespace tf
