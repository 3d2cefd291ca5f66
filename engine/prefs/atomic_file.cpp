/*
 * Reads whole files, replaces a file through a synced temporary and a rename, and moves or copies
 * a file to a numbered name beside it. The helpers mostly return 0 or an errno, so callers can
 * tell a taken name (EEXIST) from a real failure; the public functions put the reason into
 * `error`. Replacing depends on the order of steps: write and fsync the temporary, rename it, then
 * fsync the folder. Nothing is kept between calls.
 */
#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace sc {
namespace {

namespace fs = std::filesystem;

std::string Describe(std::string_view what, const fs::path& path, int err) {
  std::string out(what);
  out += " \"";
  out += path.string();
  out += "\": ";
  out += std::system_category().message(err);
  return out;
}

// Returns 0 or the errno of the first failure.
int WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write may take fewer bytes than asked: if 4 of 10 go out, `p` moves on by 4 and the loop
    // retries the remaining 6.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A zero-byte write makes no progress and would loop forever, so it is reported as a full
    // disk.
    if (n == 0) return ENOSPC;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

// Makes a rename inside `dir` durable.
int SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // errno is saved before close, which may overwrite it.
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err;
}

fs::path FolderOf(const fs::path& file) {
  fs::path dir = file.parent_path();
  // A bare name such as "a.json" has an empty parent path, which open would reject; "." names the
  // same folder.
  return dir.empty() ? fs::path(".") : dir;
}

// Writes, syncs and closes the temporary file; returns 0 or the errno, having described it.
int WriteTemporary(const fs::path& temp, std::string_view bytes, std::string& error) {
  // O_TRUNC empties a temporary left behind by an earlier crash. On failure the file may remain,
  // so the callers unlink it.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    int err = errno;
    error = Describe("cannot create", temp, err);
    return err;
  }
  int err = WriteAll(fd, bytes);
  if (err != 0) {
    error = Describe("cannot write", temp, err);
  } else if (::fsync(fd) != 0) {
    err = errno;
    error = Describe("cannot flush", temp, err);
  }
  // close can report a delayed write error (network file systems); it counts as a failure.
  if (::close(fd) != 0 && err == 0) {
    err = errno;
    error = Describe("cannot close", temp, err);
  }
  return err;
}

fs::path AsideName(const fs::path& file, int n) {
  fs::path target = file;
  // Appends to the whole name instead of replacing the extension: "a.json" with 2 gives
  // "a.json.corrupt-2".
  target += ".corrupt-" + std::to_string(n);
  return target;
}

constexpr int kMaxAsideAttempts = 100000;

// Renames `from` to `to` unless `to` exists (then fails with EEXIST). File systems without
// RENAME_NOREPLACE fall back to a check and a plain rename.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
    std::error_code ec;
    // If the check itself fails, the name counts as taken, since a plain rename would overwrite
    // whatever is there.
    if (fs::exists(to, ec) || ec) return EEXIST;
    rc = ::rename(from.c_str(), to.c_str());
  }
  return rc == 0 ? 0 : errno;
}

}  // namespace

ReadFileResult ReadWholeFile(const fs::path& file, std::string& out, std::string& error) {
  out.clear();
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadFileResult::Missing;
    error = Describe("cannot open", file, errno);
    return ReadFileResult::Failed;
  }
  struct stat info {};
  // Opening a folder read-only succeeds, so the kind of file has to be checked here.
  if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
    error = "\"" + file.string() + "\" is not a regular file";
    ::close(fd);
    return ReadFileResult::NotAFile;
  }
  // The size only saves reallocations; the loop below reads until end of file, even if the file
  // has grown since.
  out.reserve(static_cast<size_t>(info.st_size));
  char chunk[16384];
  while (true) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Describe("cannot read", file, errno);
      ::close(fd);
      return ReadFileResult::Failed;
    }
    if (n == 0) break;
    out.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadFileResult::Ok;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, std::string& error) {
  const fs::path dir = FolderOf(file);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = Describe("cannot create the folder", dir, ec.value());
    return false;
  }
  // The temporary sits beside the target because rename cannot cross file systems.
  fs::path temp = file;
  temp += ".tmp";
  if (WriteTemporary(temp, bytes, error) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    error = Describe("cannot replace", file, errno);
    ::unlink(temp.c_str());
    return false;
  }
  // Without this the rename may not survive a power cut. The new file is already in place; a
  // failure here still reports false so the caller keeps the store dirty and writes again.
  if (int err = SyncDirectory(dir); err != 0) {
    error = Describe("cannot flush the folder", dir, err);
    return false;
  }
  return true;
}

fs::path SetFileAside(const fs::path& file, std::string& error) {
  for (int n = 1; n <= kMaxAsideAttempts; ++n) {
    fs::path target = AsideName(file, n);
    int err = RenameNoReplace(file, target);
    if (err == 0) {
      // The result is ignored: the rename has already happened, so the new path is correct either
      // way.
      SyncDirectory(FolderOf(file));
      return target;
    }
    // Only a taken name moves on to the next number; other errors would recur for each one.
    if (err != EEXIST) {
      error = Describe("cannot rename", file, err);
      return {};
    }
  }
  error = "no free name to keep \"" + file.string() + "\" aside";
  return {};
}

fs::path CopyFileAside(const fs::path& file, std::string_view bytes, std::string& error) {
  fs::path temp = file;
  temp += ".corrupt.tmp";
  // The temporary is written once, at the first free number, and reused if another process takes
  // that name before the rename.
  bool written = false;
  for (int n = 1; n <= kMaxAsideAttempts; ++n) {
    fs::path target = AsideName(file, n);
    std::string existing;
    std::string readError;
    ReadFileResult read = ReadWholeFile(target, existing, readError);
    if (read == ReadFileResult::Ok && existing == bytes) {
      if (written) ::unlink(temp.c_str());
      return target;
    }
    // Different contents, a folder or an unreadable entry all mean the number is taken.
    if (read != ReadFileResult::Missing) continue;
    if (!written && WriteTemporary(temp, bytes, error) != 0) {
      ::unlink(temp.c_str());
      return {};
    }
    written = true;
    int err = RenameNoReplace(temp, target);
    if (err == 0) {
      SyncDirectory(FolderOf(file));
      return target;
    }
    if (err != EEXIST) {
      ::unlink(temp.c_str());
      error = Describe("cannot keep a copy of", file, err);
      return {};
    }
  }
  if (written) ::unlink(temp.c_str());
  error = "no free name to keep a copy of \"" + file.string() + "\"";
  return {};
}

}  // namespace sc
