#include "common/report_file.h"

#include <cerrno>

#include "common/fields.h"
#include "platform/cp866.h"

namespace lum {

std::optional<ErrorKind> ReportFile::tryOpen(std::string_view nameCp866, Mode mode) {
  close();
  const std::string name = trimBlanks(nameCp866);
  if (name.empty()) return ErrorKind::BadFileName;
  const std::string path = fileNameToSystem(name);
  std::FILE* f = std::fopen(path.c_str(), mode == Mode::Create ? "wb" : "ab");
  if (!f) {
    // A missing directory on the way to a new file is a bad path.
    if (errno == ENOENT) return ErrorKind::PathNotFound;
    return errorFromErrno(errno);
  }
  // Unbuffered below: the blocks come whole from the buffer here.
  std::setvbuf(f, nullptr, _IONBF, 0);
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBlock);
  next_ = buffer_.get();
  end_ = next_ + kBlock;
  file_ = f;
  name_ = name;
  bufferColumn_ = 1;
  return std::nullopt;
}

void ReportFile::open(std::string_view nameCp866, Mode mode) {
  if (const auto refused = tryOpen(nameCp866, mode)) fail(*refused, trimBlanks(nameCp866));
}

void ReportFile::writeBytes(std::string_view bytes) {
  if (!file_) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    const int err = errno;
    abandon();
    fail(errorFromErrno(err), name_);
  }
}

void ReportFile::putLarge(std::string_view bytes) {
  writeOut();
  if (bytes.size() >= kBlock) {
    writeBytes(bytes);
  } else {
    std::memcpy(buffer_.get(), bytes.data(), bytes.size());
    next_ = buffer_.get() + bytes.size();
  }
}

void ReportFile::writeOut() {
  const std::size_t n = used();
  next_ = buffer_.get();
  writeBytes(std::string_view(buffer_.get(), n));
}

void ReportFile::close() {
  if (!file_) return;
  writeOut();
  std::FILE* f = file_;
  file_ = nullptr;
  next_ = end_ = nullptr;
  bufferColumn_ = 1;
  errno = 0;
  bool ok = std::fflush(f) == 0 && !std::ferror(f);
  int err = errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) fail(errorFromErrno(err != 0 ? err : EIO), name_);
}

void ReportFile::abandon() noexcept {
  if (!file_) return;
  // What the buffer holds is kept as far as it can be written.
  if (used() > 0) (void)!std::fwrite(buffer_.get(), 1, used(), file_);
  std::fclose(file_);
  file_ = nullptr;
  next_ = end_ = nullptr;
  bufferColumn_ = 1;
}

}  // namespace lum
