#pragma once
// Files for content tests: text files and PNG bytes of one colour.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Image.h"

namespace test_support {

inline void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The bytes of a PNG of one colour.
inline std::string PngBytes(engine::Color32 color, int width, int height,
                            const std::filesystem::path& scratch) {
    const auto file = scratch / "png-scratch.png";
    std::filesystem::create_directories(scratch);
    if (!engine::Image(width, height, color).SavePng(file)) throw std::runtime_error("cannot write a PNG");
    return ReadTextFile(file);
}

}  // namespace test_support
