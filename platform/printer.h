// The system printer: report lines go to it as CP866 bytes with CR LF line
// ends, through `lp` unless LUM_PRINTER names another command ("|cmd") or a
// file to append to (tests use a file).
#pragma once

#include <sys/types.h>

#include <string>

#include "line_sink.h"

namespace lum {

class Printer : public LineSink {
 public:
  // `device`: "" for lp, "|command" for a command, anything else a file.
  explicit Printer(std::string device) : device_(std::move(device)) {}
  ~Printer() override;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The device from the environment (LUM_PRINTER), else lp.
  static std::string deviceFromEnvironment();

  void put(std::string_view cp866) override;
  void endLine() override;
  int column() const override { return static_cast<int>(line_.size()) + 1; }
  int width() const override { return 80; }

  // Ends the print job: the last line out, the device closed. A printer
  // that failed is the standard failure.
  void finish();
  // Ends the job without failing (on the way out of a program).
  void abandon() noexcept;

 private:
  void open();
  void send(const std::string& bytes);
  bool closeDevice() noexcept;

  std::string device_;
  std::string line_;
  bool partial_ = false;  // something was put on the current line
  int fd_ = -1;
  pid_t child_ = -1;
};

// One print job of a report. However the report ends (finished, a report
// key that starts another, a failure) the job is ended, so that what was
// printed stays on paper and the next report starts a job of its own.
class PrintJob {
 public:
  explicit PrintJob(Printer& printer) : printer_(printer) {}
  ~PrintJob() {
    if (!finished_) printer_.abandon();
  }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  Printer& printer() { return printer_; }
  // Ends the job; a printer that failed is the standard failure.
  void finish() {
    finished_ = true;
    printer_.finish();
  }

 private:
  Printer& printer_;
  bool finished_ = false;
};

}  // namespace lum
