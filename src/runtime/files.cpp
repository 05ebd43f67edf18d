/*
 * Reads whole files and replaces them through a temporary that is created, written, flushed and
 * renamed in that order, the first failing step ending the chain. The temporary's name carries the
 * writer's process id, which is how a later clean-up tells a dead process's leftovers from a write
 * still going on. Copies and files set aside get a free name beside the original. An optional
 * interceptor, shared by all writes, can fail any of the four steps.
 */
#include "runtime/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>

namespace vm {
namespace fs = std::filesystem;
namespace {

std::function<std::error_code(WriteStep)> writeInterceptor;

constexpr std::string_view kTemporaryMark = ".tmp";

// Process 412 writing `a.dat` uses `a.dat.tmp412`. It stands in the same folder, because a rename
// cannot cross file systems.
fs::path temporaryFor(const fs::path& path, pid_t writer) {
    return path.string().append(kTemporaryMark).append(std::to_string(writer));
}

// The writer of a temporary file, from its name; nothing for any other file.
std::optional<pid_t> writerOf(const std::string& name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(mark + kTemporaryMark.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    // The whole rest of the name must be a positive number, so `a.tmp`, `a.tmp12x` and `a.tmp0`
    // are not ours. Zero and negative ids would make `kill` ask about process groups.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || writer <= 0) return {};
    return writer;
}

bool isRunning(pid_t process) {
    // Signal 0 sends nothing and only asks. Any error but ESRCH, such as lacking permission, still
    // means that the process exists.
    return process == ::getpid() || ::kill(process, 0) == 0 || errno != ESRCH;
}

fs::path freeNameBeside(const fs::path& path, std::string_view suffix) {
    std::error_code error;
    fs::path beside = path.string().append(suffix);
    // The status of the link itself is asked, so a link whose target is gone also counts as taken.
    for (int number = 2; fs::exists(fs::symlink_status(beside, error)); ++number)
        beside = path.string().append(suffix).append(std::to_string(number));
    return beside;
}

// Owns one file descriptor and closes it on every way out. Open it once only: `open` overwrites
// the number without closing an earlier one.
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
            // An interrupted call is tried again, and a partial write goes on with the bytes that
            // are left.
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int number_ = -1;
};

// The interceptor goes first, and its error skips the action. The action must end on the system
// call that failed, since errno is read right after it.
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
    // A file that shrank since its size was taken falls short here and gives nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return {};
    return bytes;
}

std::error_code writeFileSafely(const fs::path& path, std::string_view bytes) {
    // A bare file name has no parent, so the current folder stands in for it.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path temporary = temporaryFor(path, ::getpid());
    std::error_code error;
    fs::create_directories(folder, error);

    // The temporary's name can be guessed, so whatever stands there already is unlinked rather than written through:
    // a link planted there would carry the write to its target. Should anything come back in between, the write fails.
    Descriptor file;
    if (!error)
        error = attempt(WriteStep::Create, [&] {
            return (::unlink(temporary.c_str()) == 0 || errno == ENOENT) &&
                   file.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        });
    if (!error) error = attempt(WriteStep::Write, [&] { return file.write(bytes); });
    if (!error) error = attempt(WriteStep::Flush, [&] { return file.flush(); });
    if (!error) error = attempt(WriteStep::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; });
    // Up to here `path` has not been touched, so dropping the temporary leaves the old file as it
    // was.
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
    fs::rename(path, freeNameBeside(path, ".bad"), error);
    return error;
}

fs::path keepCopyAside(const fs::path& path, std::string_view suffix, std::error_code& error) {
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        error = std::make_error_code(std::errc::io_error);
        return {};
    }
    const fs::path copy = freeNameBeside(path, suffix);
    error = writeFileSafely(copy, *bytes);
    return error ? fs::path() : copy;
}

int removeAbandonedWrites(const fs::path& folder, fs::file_time_type::duration settled) {
    int removed = 0;
    std::error_code error;
    const fs::file_time_type now = fs::file_time_type::clock::now();
    // A folder that cannot be opened gives an empty loop and a result of 0.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = writerOf(entry.path().filename().string());
        if (!writer || isRunning(*writer) || entry.symlink_status(error).type() != fs::file_type::regular) continue;
        // A zero `settled` skips the age test.
        if (settled != fs::file_time_type::duration{} && now - entry.last_write_time(error) < settled) continue;
        removed += fs::remove(entry.path(), error) ? 1 : 0;
    }
    return removed;
}

void interceptWrites(std::function<std::error_code(WriteStep)> interceptor) {
    writeInterceptor = std::move(interceptor);
}

}  // namespace vm
