// A report file: the lines of a report written to a file the user named,
// as CP866 bytes with CR LF line ends.
//
// Lines gather in a buffer of the object's own and go to the file in large
// blocks. The file is flushed and closed by close(), by opening another file
// through the same object, and by the destructor, so that a report that
// is abandoned (a report key, a failure, the start of another program)
// keeps every line it wrote.
//
// The blocks of a regular file go out from a thread of the object's own
// while the next block fills, so that making the lines and the system's
// copy of the bytes overlap; a write the system refused is the failure at
// the next block or at close(). Any other file (a FIFO, a device) is
// written by the program's own thread, where Ctrl+C interrupts a write that
// blocks.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/line_sink.h"

namespace lum {

// Where a report goes: the F4, F5 and F6 of the output bars.
enum class OutputTarget { File, Screen, Printer };

class ReportFile : public LineSink {
 public:
  enum class Mode {
    Create,  // created anew, replacing a file of that name
    Append,  // appended to, created when missing
  };

  ReportFile();
  ~ReportFile() override;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Opens the file by its name as typed (CP866, a path may be part of it;
  // leading and trailing blanks are dropped), closing an open one first.
  // A name that cannot be opened gives the failure it stands for (an empty
  // name is BadFileName) and leaves no file open.
  std::optional<ErrorKind> tryOpen(std::string_view nameCp866, Mode mode = Mode::Create);
  // The same, ending the program with the standard failure on a refusal.
  void open(std::string_view nameCp866, Mode mode = Mode::Create);

  bool isOpen() const { return file_ != nullptr; }
  // The name as typed (without the blanks around it).
  const std::string& name() const { return name_; }

  void put(std::string_view cp866) override {
    if (!file_) return;
    if (cp866.size() > static_cast<std::size_t>(end_ - next_)) {
      putLarge(cp866);
    } else {
      copyShort(next_, cp866.data(), cp866.size());
      next_ += cp866.size();
    }
    bufferColumn_ += static_cast<int>(cp866.size());
  }
  void endLine() override {
    write(kBufferedLineEnd);
    bufferColumn_ = 1;
  }
  int column() const override { return bufferColumn_; }

  // Writes out what is left and closes; a write that failed is the
  // standard failure. Nothing happens when no file is open.
  void close();
  // Writes out and closes without failing (on the way out of a report).
  void abandon() noexcept;

 private:
  static constexpr std::size_t kBlock = 1 << 17;

  class BlockWriter;

  void putLarge(std::string_view bytes);
  // Writes the buffer out; a write that failed is the standard failure.
  void writeOut();
  void writeBytes(std::string_view bytes);
  // Waits for the block the writer has in hand; a write of it that failed
  // is the standard failure.
  void finishBlock();
  // The standard failure for a write that failed with `err`, the file
  // abandoned first.
  [[noreturn]] void failWrite(int err);

  // The bytes of the buffer not yet written out.
  std::size_t used() const { return static_cast<std::size_t>(next_ - buffer_.get()); }

  std::unique_ptr<char[]> buffer_;
  std::FILE* file_ = nullptr;
  std::string name_;
  bool regular_ = false;  // a regular file: its blocks go to the writer
  // The writer and the block it has in hand, made at the first full block.
  std::unique_ptr<BlockWriter> writer_;
  std::unique_ptr<char[]> inHand_;
};

}  // namespace lum
