#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// The packaged text resources (levels, tables, texts) by plain name.
class Resources {
 public:
  // root is the assets/Game/Resources folder.
  explicit Resources(std::filesystem::path root);

  // LoadText on the running game's resources.
  static std::optional<std::string> Load(std::string_view name);
  // The running game's resources folder (for authoring tools that write level files).
  static std::filesystem::path Folder();

  // The override for the name if there is one, else the bytes of root/<name>.json, else of
  // root/<name>.txt; nullopt when neither is a readable file. A name that could reach outside
  // the root (empty, absolute, or holding '/', '\', ".." or a NUL) always gives nullopt.
  std::optional<std::string> LoadText(std::string_view name) const;

  // Text returned for the name in place of its file until ClearOverrides; a later override of
  // the same name replaces the earlier. Throws std::invalid_argument for a name LoadText refuses.
  void Override(std::string name, std::string text);
  void ClearOverrides() { overrides_.clear(); }

  const std::filesystem::path& root() const { return root_; }

  // The name rule LoadText and Override apply.
  static bool IsSafeName(std::string_view name);

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace tf
