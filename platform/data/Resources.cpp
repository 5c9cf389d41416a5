/*
 * Turns a plain name into the text of a packaged resource, looking at the overrides first and then
 * at the files under the root. The static calls go through the instance held by Services, while
 * LoadText and Override work on their own object and share one name rule, so a name that cannot be
 * loaded cannot be overridden either.
 */
#include "platform/data/Resources.h"

#include <cassert>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/services/Services.h"

namespace tf {
namespace {
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}
}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Resources::Folder() {
  assert(Services::Current().resources && "The game has no Resources: WireServices makes them from resourcesRoot");
  return Services::Current().resources->root();
}

std::optional<std::string> Resources::Load(std::string_view name) {
  assert(Services::Current().resources && "The game has no Resources: WireServices makes them from resourcesRoot");
  return Services::Current().resources->LoadText(name);
}

bool Resources::IsSafeName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the set; without it the view would end before it.
  if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return !std::filesystem::path(name).has_root_path();
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
  if (!IsSafeName(name)) return std::nullopt;
  if (auto found = overrides_.find(name); found != overrides_.end()) return found->second;
  // The first regular file decides: when NAME.json exists but cannot be read, the result is
  // nullopt and NAME.txt is not tried.
  for (const char* extension : {".json", ".txt"}) {
    std::filesystem::path file = root_ / (std::string(name) + extension);
    std::error_code error;
    // With an error code, a failing lookup counts as no file instead of throwing.
    if (std::filesystem::is_regular_file(file, error)) return ReadFile(file);
  }
  return std::nullopt;
}

void Resources::Override(std::string name, std::string text) {
  if (!IsSafeName(name)) throw std::invalid_argument("Resources: \"" + name + "\" is not a plain resource name");
  overrides_.insert_or_assign(std::move(name), std::move(text));
}

}  // namespace tf
