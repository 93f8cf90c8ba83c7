#include "common/report_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/fields.h"
#include "platform/cp866.h"
#include "platform/interrupt.h"

namespace lum {

// A thread that writes one block at a time to a file while the program's
// thread fills the next. It takes no signal.
class ReportFile::BlockWriter {
 public:
  explicit BlockWriter(std::FILE* file) : file_(file), thread_(startWithoutSignals([this] { run(); })) {}
  ~BlockWriter() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  // Waits for the block in hand; the errno of a write that failed, once
  // failed for good, or 0.
  int finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return size_ == 0; });
    return error_;
  }
  // Takes `n` bytes at `data` to write, which stay untouched until the next
  // finish(); the block before must be finished.
  void hand(const char* data, std::size_t n) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      data_ = data;
      size_ = n;
    }
    changed_.notify_all();
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stop_ || size_ != 0; });
      if (size_ == 0) return;  // stopped with nothing in hand
      const char* data = data_;
      const std::size_t n = size_;
      const bool failed = error_ != 0;
      lock.unlock();
      int err = 0;
      // After a failure the blocks are dropped: the program fails on it.
      if (!failed && std::fwrite(data, 1, n, file_) != n) err = errno != 0 ? errno : EIO;
      lock.lock();
      if (err != 0) error_ = err;
      size_ = 0;
      changed_.notify_all();
    }
  }

  std::FILE* file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  int error_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

ReportFile::ReportFile() = default;

ReportFile::~ReportFile() { abandon(); }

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
  struct stat st {};
  regular_ = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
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

void ReportFile::failWrite(int err) {
  abandon();
  fail(errorFromErrno(err), name_);
}

void ReportFile::finishBlock() {
  if (!writer_) return;
  if (const int err = writer_->finish()) failWrite(err);
}

void ReportFile::writeBytes(std::string_view bytes) {
  if (!file_) return;
  finishBlock();
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failWrite(errno);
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
  if (regular_ && n > 0 && n >= kBlock / 2) {
    // A block goes to the writer, and the block it had is the buffer now.
    if (!writer_) {
      try {
        if (!inHand_) inHand_ = std::make_unique<char[]>(kBlock);
        writer_ = std::make_unique<BlockWriter>(file_);
      } catch (const std::system_error&) {
        // No thread to be had: the blocks are written here.
        regular_ = false;
        writeOut();
        return;
      }
    }
    finishBlock();
    writer_->hand(buffer_.get(), n);
    std::swap(buffer_, inHand_);
    next_ = buffer_.get();
    end_ = next_ + kBlock;
    return;
  }
  next_ = buffer_.get();
  writeBytes(std::string_view(buffer_.get(), n));
}

void ReportFile::close() {
  if (!file_) return;
  writeOut();
  finishBlock();
  writer_.reset();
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
  // What the writer has and what the buffer holds are kept as far as they
  // can be written.
  if (writer_) writer_->finish();
  writer_.reset();
  if (used() > 0) (void)!std::fwrite(buffer_.get(), 1, used(), file_);
  std::fclose(file_);
  file_ = nullptr;
  next_ = end_ = nullptr;
  bufferColumn_ = 1;
}

}  // namespace lum
