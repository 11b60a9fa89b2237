/*
 * Reads whole files as bytes and decides whether a name is a plain file name.
 */
#include "engine/content/ContentFile.h"

#include <fstream>
#include <iterator>

namespace engine {

ReadError ReadContentFile(const std::filesystem::path& file, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return file.string() + ": no such file";
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": cannot be opened";
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return file.string() + ": cannot be read";
    return std::nullopt;
}

bool IsPlainContentName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the searched set; without it the view would end after
    // the backslash. Refusing a leading dot also refuses "..".
    return !name.empty() && name.front() != '.' && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
