#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace vm {

// A folder that outlives the sessions of one test.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("vellmoor-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path;
};

}  // namespace vm
