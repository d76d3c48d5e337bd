#include "out_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "canvas/offscreen.h"
#include "jobs.h"

namespace cli::draw {

namespace fs = std::filesystem;

namespace {

constexpr int kTemporaryNameTries = 100;  // names taken by stale files of killed runs

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
    throw JobError("cannot write " + path + ": " + reason);
}

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The file the picture replaces: `path` itself, or the file a link there points to, so that a
// link keeps pointing at the new picture.
fs::path targetOf(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path resolved = fs::canonical(path, ec);
    if (ec) fail(path, "it is a link to nothing (" + ec.message() + ")");
    return resolved;
}

// Creates a new file beside the target (O_EXCL: no one else's) and answers its name.
std::string createTemporary(const std::string& path, const fs::path& target, int& fd) {
    // A hidden name: a folder's listing does not show a picture being written.
    std::string hidden = ".";
    hidden += target.filename().string();
    const std::string stem = (folderOf(target) / hidden).string();
    int error = 0;
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        const std::string name =
            stem + "." + std::to_string(::getpid()) + "-" + std::to_string(i) + ".tmp";
        // Mode 0666 less the umask: the picture gets the permissions any new file gets.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return name;
        error = errno;
        if (error != EEXIST) break;
    }
    fail(path, std::strerror(error));
}

// Every byte, or the reason it could not be written (a full disk, a file size limit).
int writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

void checkOutPath(const std::string& path) {
    if (path.empty()) throw JobError("\"out\" must name a file");
    if (!fs::path(path).has_filename()) fail(path, "it names a folder, not a file");
    const fs::path target = targetOf(path);
    const fs::path folder = folderOf(target);
    std::error_code ec;
    const fs::file_status folderStatus = fs::status(folder, ec);
    if (!fs::exists(folderStatus)) {
        fail(path, ec && ec != std::errc::no_such_file_or_directory
                       ? folder.string() + ": " + ec.message()
                       : "the folder " + folder.string() + " does not exist");
    }
    if (!fs::is_directory(folderStatus)) fail(path, folder.string() + " is not a folder");
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status)) fail(path, "it is a folder");
    // A device, a pipe or a socket is never replaced by a picture.
    if (fs::exists(status) && !fs::is_regular_file(status)) fail(path, "it is not a regular file");
}

void writePng(const canvas::Surface& surface, const std::string& path) {
    checkOutPath(path);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = surface.encodePng();
    } catch (const std::runtime_error& e) {
        fail(path, e.what());
    }
    const fs::path target = targetOf(path);
    int fd = -1;
    const std::string temporary = createTemporary(path, target, fd);
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        fail(path, std::strerror(error));
    }
}

}  // namespace cli::draw
