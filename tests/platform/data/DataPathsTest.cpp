/*
 * Checks where the user data and cache folders lie for given environment variables, and how temp
 * folders are made. Variables are changed through a guard that restores them at the end of its
 * scope, as the environment is shared by the whole process. One table of cases serves both folder
 * functions, which differ in the variable they read and in the path under HOME.
 */
#include "platform/data/DataPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tf {
namespace {
namespace fs = std::filesystem;

// Sets or unsets a variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  // The old value is copied before the change, since setenv may invalidate the pointer getenv
  // returned. nullopt unsets the variable, which is not the same as setting it empty.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Keeps the pointer alone, so the name must outlive the guard; literals do.
  const char* name_;
  std::optional<std::string> old_;
};

struct FolderCase {
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::string expected;  // "<temp>" stands for the temp directory
};

void ExpectFolders(const char* xdgName, fs::path (*folder)(), const std::string& underHome) {
  // A relative or empty XDG value is ignored and HOME is used; with HOME unset or empty too, the
  // temp folder is the last resort. A trailing slash must not double up in the result.
  const std::vector<FolderCase> cases = {
      {"/xdg/data", "/home/ann", "/xdg/data/tilefall"},
      {"/xdg/data/", "/home/ann", "/xdg/data/tilefall"},
      {"relative/data", "/home/ann", "/home/ann/" + underHome + "/tilefall"},
      {"", "/home/ann", "/home/ann/" + underHome + "/tilefall"},
      {std::nullopt, "/home/ann", "/home/ann/" + underHome + "/tilefall"},
      {"relative/data", std::nullopt, "<temp>/tilefall"},
      {std::nullopt, "", "<temp>/tilefall"},
      {std::nullopt, std::nullopt, "<temp>/tilefall"},
  };
  const std::string temp = fs::temp_directory_path().string();
  for (const FolderCase& c : cases) {
    // Both guards end with the loop pass, so no case sees the values of the one before.
    ScopedEnv xdg(xdgName, c.xdg);
    ScopedEnv home("HOME", c.home);
    std::string expected = c.expected;
    if (expected.starts_with("<temp>")) expected = (fs::path(temp) / "tilefall").string();
    EXPECT_EQ(folder().string(), expected)
        << xdgName << "=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
  }
}

TEST(DataPathsTest, UserDataFolderFollowsXdgThenHomeThenTemp) {
  ExpectFolders("XDG_DATA_HOME", &DataPaths::UserDataFolder, ".local/share");
}

TEST(DataPathsTest, CacheFolderFollowsXdgThenHomeThenTemp) {
  ExpectFolders("XDG_CACHE_HOME", &DataPaths::CacheFolder, ".cache");
}

TEST(DataPathsTest, FoldersAreNotCreated) {
  const fs::path base = DataPaths::MakeTempFolder("tf_paths_");
  ScopedEnv xdgData("XDG_DATA_HOME", base.string());
  ScopedEnv xdgCache("XDG_CACHE_HOME", base.string());
  EXPECT_FALSE(fs::exists(DataPaths::UserDataFolder()));
  EXPECT_FALSE(fs::exists(DataPaths::CacheFolder()));
  fs::remove_all(base);
}

TEST(DataPathsTest, UnusableTmpdirStillGivesAFallback) {
  // temp_directory_path fails when TMPDIR names no folder, so the fallback to /tmp has to come
  // from UserDataFolder itself.
  ScopedEnv tmpdir("TMPDIR", "/nonexistent/tilefall-tmp");
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv home("HOME", std::nullopt);
  EXPECT_EQ(DataPaths::UserDataFolder(), fs::path("/tmp/tilefall"));
}

TEST(DataPathsTest, MakeTempFolderCreatesDistinctEmptyFolders) {
  const fs::path first = DataPaths::MakeTempFolder("tf_test_");
  const fs::path second = DataPaths::MakeTempFolder("tf_test_");
  EXPECT_NE(first, second);
  for (const fs::path& folder : {first, second}) {
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
    EXPECT_TRUE(folder.filename().string().starts_with("tf_test_")) << folder;
  }
  fs::remove_all(first);
  fs::remove_all(second);
}

TEST(DataPathsTest, MakeTempFolderKeepsASlashyPrefixInsideTemp) {
  // Slashes turn into underscores, "../up/" giving ".._up_"; otherwise the path would climb out of
  // the temp folder.
  const fs::path folder = DataPaths::MakeTempFolder("../up/");
  EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
  EXPECT_TRUE(folder.filename().string().starts_with(".._up_")) << folder;
  fs::remove_all(folder);
}

TEST(DataPathsTest, MakeTempFolderThrowsWhenTheFolderCannotBeMade) {
  const std::string tooLong(300, 'x');  // over NAME_MAX, so mkdtemp fails even for root
  EXPECT_THROW(DataPaths::MakeTempFolder(tooLong), fs::filesystem_error);
}

}  // namespace
}  // namespace tf
