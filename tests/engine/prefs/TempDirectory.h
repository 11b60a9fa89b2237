/*
 * Gives a test a directory of its own for as long as the object lives. The constructor creates it
 * under a unique name and the destructor deletes it, so stores and streams that use it should be
 * gone first. The member read and write helpers resolve a name inside it and pass on to the static
 * ones, which take any path.
 */
#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

class TempDirectory {
  public:
    TempDirectory() {
        // mkdtemp needs the six X's at the end and replaces them in place, so the path is stored
        // after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "kurokumo-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do. Links are removed, not followed.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same directory a second time, while the other object might still be
    // using it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void Write(std::string_view name, std::string_view contents) const { WriteFile(path_ / name, contents); }
    std::string Read(std::string_view name) const { return ReadFile(path_ / name); }

    static void WriteFile(const std::filesystem::path& file, std::string_view contents) {
        // The unnamed stream is flushed and closed at the end of this statement, so the contents
        // can be read back at once.
        std::ofstream(file, std::ios::binary) << contents;
    }

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // File names in the directory, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order; sorting lets tests compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
