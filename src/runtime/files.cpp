#include "runtime/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace vm {
namespace fs = std::filesystem;
namespace {

std::function<std::error_code(WriteStep)> writeInterceptor;

class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    bool open(const fs::path& path, int flags) {
        return (number_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644)) >= 0;
    }
    bool flush() const { return ::fsync(number_) == 0; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int number_ = -1;
};

std::error_code attempt(WriteStep step, const std::function<bool()>& action) {
    if (const std::error_code error = writeInterceptor ? writeInterceptor(step) : std::error_code()) return error;
    return action() ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path, std::size_t mostBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > mostBytes) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return {};
    return bytes;
}

std::error_code writeFileSafely(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path temporary = path.string() + ".tmp" + std::to_string(::getpid());
    std::error_code error;
    fs::create_directories(folder, error);

    Descriptor file;
    if (!error)
        error =
            attempt(WriteStep::Create, [&] { return file.open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW); });
    if (!error) error = attempt(WriteStep::Write, [&] { return file.write(bytes); });
    if (!error) error = attempt(WriteStep::Flush, [&] { return file.flush(); });
    if (!error) error = attempt(WriteStep::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; });
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts only once its folder is on disk; not every file system can be asked.
    if (Descriptor entry; entry.open(folder, O_RDONLY | O_DIRECTORY)) entry.flush();
    return {};
}

std::error_code setFileAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".bad";
    for (int number = 2; fs::exists(aside, error); ++number) aside = path.string() + ".bad" + std::to_string(number);
    fs::rename(path, aside, error);
    return error;
}

void interceptWrites(std::function<std::error_code(WriteStep)> interceptor) {
    writeInterceptor = std::move(interceptor);
}

}  // namespace vm
