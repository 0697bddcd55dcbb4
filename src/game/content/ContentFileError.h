#pragma once
// The failure of reading a content file the game takes from outside (a level catalogue, a
// positions file): a typed error that names the file, thrown by the parsers of those files.

#include <stdexcept>
#include <string>
#include <utility>

namespace ph {

// A catalogue or positions file that cannot be read, naming the file.
class ContentFileError : public std::runtime_error {
public:
    ContentFileError(std::string file, const std::string& why)
        : std::runtime_error(file + ": " + why), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;  // the file (path or address) that could not be read
};

}  // namespace ph
