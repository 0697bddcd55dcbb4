#pragma once
// Files for content tests: text files, PNG bytes of one colour, zip files written with libzip
// (any entry names, unsafe ones included), and a temporary content folder with its own catalogue.

#include <zip.h>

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

// Writes a zip of the entries (name, bytes), in order, replacing the file.
inline void WriteZip(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    std::filesystem::create_directories(file.parent_path());
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("cannot create " + file.string());
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source != nullptr) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to " + file.string());
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace test_support
