/*
 * Gives file-based tests a scratch folder that lasts as long as one object, and helpers that write
 * and read whole files without changing a byte.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace lagwell::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        mPath = std::filesystem::temp_directory_path() / ("lagwell-app-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal instead of throwing, since an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps line ends as the caller spelled them on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace lagwell::test
