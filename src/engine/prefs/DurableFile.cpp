/*
 * Reads, replaces and sets aside files through POSIX descriptors, so that each step can be checked
 * and synced. A save goes through WriteAndSync on a temporary file, then a rename, then
 * SyncDirectory; keeping that order is what leaves a whole file under the name throughout.
 * SetAside ends with the same directory sync. Errors travel as text, with an empty optional or
 * string for success: Failure puts the path in its message, while Problem leaves it out for the
 * reader's caller to add.
 */
#include "engine/prefs/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string Failure(std::string_view step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// Closes on scope exit unless released; close errors matter only where the caller checks them.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Forgets the descriptor even when close fails, so the destructor cannot close that number
    // again after another open has been given it.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

std::optional<std::string> WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return Failure("cannot write", path, errno);
        }
        // write may take only part of what it is given, so the loop goes on with the rest: 10
        // bytes with 4 written leaves 6.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::string Problem(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

std::string TooLarge(std::size_t maxBytes) {
    return "holds more than the " + std::to_string(maxBytes) + " bytes such a file may have";
}

// Meant for modes that already failed S_ISREG. Links do not appear here because open and fstat
// follow them.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

// A bare name such as "a.json" has an empty parent, which could not be opened as a directory; "."
// stands for it.
std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

// Syncing a file does not store its name. A new link or a rename lives in the directory, which
// needs its own fsync to outlast a crash.
std::optional<std::string> SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return Failure("cannot open directory", directory, errno);
    if (::fsync(fd.get()) != 0) return Failure("cannot sync directory", directory, errno);
    return std::nullopt;
}

std::optional<std::string> WriteAndSync(const std::filesystem::path& temporary, std::string_view contents) {
    // Whatever has the name (a crashed save's leftover, a pipe, a link elsewhere) is replaced,
    // never opened: a pipe would block the save and a link would carry it out of the directory.
    ::unlink(temporary.c_str());
    // O_EXCL makes the open fail if something took the name again after the unlink, instead of
    // writing into it.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) return Failure("cannot create", temporary, errno);
    if (auto error = WriteAll(fd.get(), contents, temporary)) return error;
    // Must come before the caller's rename, or a crash could leave the new name on a file whose
    // data never reached the disk.
    if (::fsync(fd.get()) != 0) return Failure("cannot sync", temporary, errno);
    // Closed by hand because some file systems report a failed write only at close, which the
    // destructor would ignore.
    if (fd.Close() != 0) return Failure("cannot close", temporary, errno);
    return std::nullopt;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead read;
    // Without O_NONBLOCK a named pipe would hold the open until someone writes to it.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        // ENOTDIR means that a part of the path is itself a file, so nothing can exist beneath it;
        // that counts as missing too.
        if (errno == ENOENT || errno == ENOTDIR) {
            read.missing = true;
        } else {
            read.error = Problem("cannot be opened", errno);
        }
        return read;
    }
    struct stat status {};
    // Examines the open descriptor rather than the path, so what is checked is the very file that
    // is read below.
    if (::fstat(fd.get(), &status) != 0) {
        read.error = Problem("cannot be examined", errno);
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.error = std::string("is ") + KindOf(status.st_mode) + ", not a regular file";
        return read;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        read.error = TooLarge(maxBytes);
        return read;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            read.error = Problem("cannot be read", errno);
            // Drops the part already read, so an error never comes with half a file.
            read.contents.clear();
            break;
        }
        read.contents.append(buffer, static_cast<std::size_t>(got));
        // It may grow after the size was looked at.
        if (read.contents.size() > maxBytes) {
            read.error = TooLarge(maxBytes);
            read.contents.clear();
            break;
        }
    }
    return read;
}

std::optional<std::string> WriteFileDurably(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path directory = DirectoryOf(file);
    std::error_code created;
    std::filesystem::create_directories(directory, created);
    if (created) return "cannot create directory " + directory.string() + ": " + created.message();

    // The temporary stays in the same directory because rename cannot cross file systems: "a.json"
    // is written as "a.json.tmp".
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (auto error = WriteAndSync(temporary, contents)) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, since the unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure("cannot replace", file, error);
    }
    // By now the new contents are in place; an error from here means only that the rename may not
    // survive a crash.
    return SyncDirectory(directory);
}

SetAsideResult SetAside(const std::filesystem::path& file) {
    const std::filesystem::path directory = DirectoryOf(file);
    // With ".damaged-1" and ".damaged-2" taken, two links fail with EEXIST and the third keeps the
    // file as ".damaged-3".
    for (int counter = 1;; ++counter) {
        std::filesystem::path candidate = file;
        candidate += ".damaged-" + std::to_string(counter);
        // The link fails on a name in use before it fails for any other reason.
        if (::link(file.c_str(), candidate.c_str()) == 0) {
            if (auto error = SyncDirectory(directory)) return {{}, *error};
            return {candidate, {}};
        }
        // rename would silently replace an existing file, so it may run only after link has failed
        // for a reason other than a taken name.
        if (errno == EEXIST) continue;
        // No hard link to be had (a directory, or a file system without them): move it instead.
        if (::rename(file.c_str(), candidate.c_str()) != 0) return {{}, Failure("cannot rename", file, errno)};
        if (auto error = SyncDirectory(directory)) return {{}, *error};
        return {candidate, {}};
    }
}

}  // namespace engine
