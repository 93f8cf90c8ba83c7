#include "terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termcap.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <exception>
#include <stdexcept>
#include <string>

#include "cp866.h"
#include "interrupt.h"
#include "key_decoder.h"

namespace lum {

namespace {

// --- Signal-time state. The handlers only note the end (interrupt.h) and
// wake the key wait through the self-pipe; everything else happens at the
// program's next step boundary, or in a loop's own check.

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::atomic<int> gChildHasTerminal{0};  // between suspend() and resume()
std::atomic<int> gResized{0};           // SIGWINCH seen, not yet read
std::atomic<int> gWakeFd{-1};           // write end of the self-pipe
std::atomic<long> gSignalTime{0};       // when the first ending signal came (monotonic seconds)
struct sigaction gCursesWinch {};       // ncurses' own SIGWINCH handler

// The backend that holds the terminal, for the atexit and terminate hooks.
TerminalBackend* gActive = nullptr;
std::terminate_handler gOldTerminate = nullptr;

void wake() {
  int fd = gWakeFd.load();
  if (fd >= 0) {
    char b = 1;
    ssize_t r = write(fd, &b, 1);  // non-blocking: a full pipe already wakes
    (void)r;
  }
}

long monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec);
}

long monotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

long millisecondsSince(long then) { return monotonicMilliseconds() - then; }

// Records the end of the program; false if it had been asked for already.
bool noteEnd(int sig) {
  if (!requestEnd(sig)) return false;
  gSignalTime.store(monotonicSeconds());
  return true;
}

// How long a program may take to reach a step boundary after the first
// signal before it counts as stuck: a loop that neither steps nor checks
// the end (interrupt.h) still ends.
constexpr unsigned kStuckSeconds = 1;

// What a program that no longer reaches a step boundary gets: the tty modes
// and the normal screen back, then the signal's default action. Only
// async-signal-safe calls.
termios gShellModes{};
bool gHaveShellModes = false;
char gResetBytes[256];
std::size_t gResetLength = 0;

void forceEnd(int sig) {
  if (gHaveShellModes) tcsetattr(STDIN_FILENO, TCSANOW, &gShellModes);
  if (gResetLength) {
    ssize_t r = write(STDOUT_FILENO, gResetBytes, gResetLength);
    (void)r;
  }
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  raise(sig);  // delivered as this handler returns
}

extern "C" void onEndSignal(int sig) {
  int saved = errno;
  bool child = gChildHasTerminal.load();
  // Ctrl+C and Ctrl+\ typed while a child program has the terminal are its.
  if (!(child && (sig == SIGINT || sig == SIGQUIT))) {
    // The first signal is taken at the next step boundary, and the alarm
    // ends a program that reaches none. A second signal a few seconds after
    // the first ends a program stuck on its way out; a quick double Ctrl+C
    // still lets the first one unwind and close the files.
    if (noteEnd(sig)) {
      if (!child) alarm(kStuckSeconds);
    } else if (!child && monotonicSeconds() - gSignalTime.load() >= 3) {
      forceEnd(sig);
    }
    wake();
  }
  errno = saved;
}

// The alarm after the first signal: a program that has not taken the end
// by now is stuck in a loop without a step boundary.
extern "C" void onStuckAlarm(int) {
  if (endRequested() && !endTaken() && !gChildHasTerminal.load()) forceEnd(endSignal());
}

// Wraps ncurses' SIGWINCH handler so that a resize also wakes the key wait.
extern "C" void onWinch(int sig, siginfo_t* info, void* context) {
  int saved = errno;
  gResized.store(1);
  if (gCursesWinch.sa_flags & SA_SIGINFO) {
    if (gCursesWinch.sa_sigaction) gCursesWinch.sa_sigaction(sig, info, context);
  } else if (gCursesWinch.sa_handler != SIG_DFL && gCursesWinch.sa_handler != SIG_IGN) {
    gCursesWinch.sa_handler(sig);
  }
  wake();
  errno = saved;
}

void restoreAtExit() {
  if (gActive) gActive->shutdown();
}

void restoreOnTerminate() {
  if (gActive) gActive->shutdown();
  if (gOldTerminate) gOldTerminate();
  std::abort();
}

// DOS colour numbers (blue 1, red 4, brown 6) to curses' (red 1, blue 4).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Bytes this thread has written so far (the terminal output of a call is the
// difference around it). ncurses writes to the descriptor itself, below
// stdio, so this is the one place that sees all of it.
long bytesWrittenSoFar() {
  int fd = open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char buf[512];
  ssize_t n = read(fd, buf, sizeof buf - 1);
  close(fd);
  if (n <= 0) return 0;
  buf[n] = '\0';
  const char* w = std::strstr(buf, "wchar:");
  return w ? std::strtol(w + 6, nullptr, 10) : 0;
}

[[noreturn]] void cannotUse(const std::string& why) {
  throw std::runtime_error("cannot use the terminal (" + why + ")");
}

// Whether the terminal that TERM names can place the cursor: a terminal
// that cannot ("dumb") would show the screen as a stream of garbage. Looked
// up before ncurses starts, as newterm() already writes to the terminal.
bool terminalPlacesCursor() {
  const char* term = std::getenv("TERM");
  if (!term || !*term || tgetent(nullptr, term) != 1) return false;
  const char* cup = tigetstr("cup");
  return cup && cup != reinterpret_cast<const char*>(-1) && *cup;
}

}  // namespace

struct TerminalBackend::Curses {
  SCREEN* screen = nullptr;
  bool colour = false;   // the terminal has colours
  bool sixteen = false;  // ... and 16 foregrounds with a pair for each combination
  int backgrounds = 8;   // 16 where it has a pair for every background too

  // The curses attributes and colour pair of a cell's attribute; false
  // where the character itself cannot be shown (black on black).
  bool look(std::uint16_t a, attr_t& attrs, short& pair) const {
    const Colour c = Colour::fromAttribute(a);
    int fg = c.fg & 15;
    // A bright background is shown as itself where the terminal has the
    // pairs; a terminal of eight colours can only show its dark half.
    int bg = c.bg < backgrounds ? c.bg : c.bg & 7;
    attrs = c.fg >= 16 ? A_BLINK : A_NORMAL;
    pair = 0;
    if (!colour) {
      if (bg != 0) attrs |= A_REVERSE;
      if (fg >= 8) attrs |= A_BOLD;
      return fg != 0 || bg != 0;
    }
    if (sixteen) {
      pair = static_cast<short>(1 + fg + 16 * bg);
      return true;
    }
    // Eight colours: bright foregrounds are bold. The terminal's 63 pairs
    // leave out black on black: it is a blank on black, and dark grey on
    // black is dim light grey.
    if (fg >= 8) {
      attrs |= A_BOLD;
      fg -= 8;
    }
    int i = fg + 8 * bg;
    if (i != 0) {
      pair = static_cast<short>(i);
      return true;
    }
    pair = 7;
    if (attrs & A_BOLD) {
      attrs = (attrs & ~A_BOLD) | A_DIM;
      return true;
    }
    return false;
  }

  void initColours() {
    if (!has_colors() || start_color() == ERR) return;
    colour = true;
    sixteen = COLORS >= 16 && COLOR_PAIRS > 128;
    backgrounds = sixteen && COLOR_PAIRS > 256 ? 16 : 8;
    int fgs = sixteen ? 16 : 8;
    for (int bg = 0; bg < backgrounds; ++bg) {
      for (int fg = 0; fg < fgs; ++fg) {
        short f = static_cast<short>(kCursesColour[fg & 7] + (fg & 8));
        short b = static_cast<short>(kCursesColour[bg & 7] + (bg & 8));
        if (sixteen) {
          init_pair(static_cast<short>(1 + fg + 16 * bg), f, b);
        } else if (fg + 8 * bg != 0) {
          init_pair(static_cast<short>(fg + 8 * bg), f, b);
        }
      }
    }
  }
};

class TerminalBackend::CountedOutput {
 public:
  explicit CountedOutput(TerminalBackend& t) : t_(t), before_(t.bytesFile_ ? bytesWrittenSoFar() : 0) {}
  ~CountedOutput() { t_.countBytes(before_); }
  CountedOutput(const CountedOutput&) = delete;
  CountedOutput& operator=(const CountedOutput&) = delete;

 private:
  TerminalBackend& t_;
  long before_;
};

TerminalBackend::TerminalBackend(TooSmallMessage tooSmall) : tooSmall_(std::move(tooSmall)) {
  // Nothing is written before these: a program started without a terminal
  // leaves no escape sequence in the file it writes to.
  if (!isatty(STDIN_FILENO)) cannotUse("standard input is not a terminal");
  if (!isatty(STDOUT_FILENO)) cannotUse("standard output is not a terminal");
  const char* counter = std::getenv("LUM_TTY_BYTES");
  if (counter && *counter) bytesFile_ = counter;
  CountedOutput counted(*this);

  // The character type only: numbers keep the C locale's decimal point.
  if (const char* old = std::setlocale(LC_CTYPE, nullptr)) {
    std::string saved = old;
    pushUndo([saved] { std::setlocale(LC_CTYPE, saved.c_str()); });
  }
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
      if (std::setlocale(LC_CTYPE, name)) break;
  }

  if (pipe2(signalPipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    unwind();
    throw std::runtime_error("cannot create the signal pipe");
  }
  gWakeFd.store(signalPipe_[1]);
  pushUndo([this] {
    gWakeFd.store(-1);
    close(signalPipe_[0]);
    close(signalPipe_[1]);
    signalPipe_[0] = signalPipe_[1] = -1;
  });

  // Installed before ncurses starts, so that ncurses leaves them alone.
  clearEndRequest();
  breakPolled_ = false;
  for (int sig : kEndSignals) {
    struct sigaction act {
    }, old{};
    act.sa_handler = onEndSignal;
    sigemptyset(&act.sa_mask);
    // No SA_RESTART: a call that blocks (open of a FIFO, a write to a full
    // pipe, a wait) returns EINTR, and its caller ends the program.
    act.sa_flags = 0;
    sigaction(sig, &act, &old);
    pushUndo([sig, old] { sigaction(sig, &old, nullptr); });
  }
  {
    struct sigaction act {
    }, old{};
    act.sa_handler = onStuckAlarm;
    sigemptyset(&act.sa_mask);
    sigaction(SIGALRM, &act, &old);
    // The alarm goes with the terminal: a program started next never gets it.
    pushUndo([old] {
      alarm(0);
      sigaction(SIGALRM, &old, nullptr);
    });
  }

  gOldTerminate = std::set_terminate(restoreOnTerminate);
  pushUndo([] { std::set_terminate(gOldTerminate); });
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(restoreAtExit) == 0;
  gActive = this;
  pushUndo([this] {
    if (gActive == this) gActive = nullptr;
  });

  startCurses();
  startFlusher();
}

void TerminalBackend::startCurses() {
  // ncurses installs handlers for job control and resizes; they go back to
  // what they were once ncurses is gone.
  struct sigaction oldTstp {
  }, oldWinch{};
  sigaction(SIGTSTP, nullptr, &oldTstp);
  sigaction(SIGWINCH, nullptr, &oldWinch);
  pushUndo([oldTstp, oldWinch] {
    sigaction(SIGTSTP, &oldTstp, nullptr);
    sigaction(SIGWINCH, &oldWinch, nullptr);
  });

  gHaveShellModes = tcgetattr(STDIN_FILENO, &gShellModes) == 0;
  auto* c = terminalPlacesCursor() ? new Curses : nullptr;
  if (c) c->screen = newterm(nullptr, stdout, stdin);
  if (!c || !c->screen) {
    delete c;
    unwind();
    const char* term = std::getenv("TERM");
    cannotUse(std::string("TERM=") + (term ? term : ""));
  }
  curses_ = c;
  set_term(c->screen);
  // The bytes endwin() would send, for forceEnd: attributes off, cursor
  // shown, keypad off, normal screen. Terminfo padding ($<5>) is dropped.
  gResetLength = 0;
  for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const char* seq = tigetstr(cap);
    if (!seq || seq == reinterpret_cast<const char*>(-1)) continue;
    for (const char* p = seq; *p && gResetLength < sizeof gResetBytes; ++p) {
      if (p[0] == '$' && p[1] == '<') {
        while (*p && *p != '>') ++p;
        if (!*p) break;
        continue;
      }
      gResetBytes[gResetLength++] = *p;
    }
  }
  // endwin() restores the tty modes, keypad, cursor, colours and the normal
  // screen as they were before newterm; it undoes everything set below.
  pushUndo([this] {
    if (!suspended_) endwin();
    delscreen(curses_->screen);
    delete curses_;
    curses_ = nullptr;
  });

  cbreak();  // keeps ISIG: Ctrl+C is SIGINT
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  typeahead(-1);  // keys are read by the backend, never by ncurses
  curs_set(0);
  leaveok(stdscr, TRUE);
  c->initColours();

  struct sigaction wrap {};
  sigaction(SIGWINCH, nullptr, &gCursesWinch);
  wrap.sa_sigaction = onWinch;
  sigemptyset(&wrap.sa_mask);
  wrap.sa_flags = SA_RESTART | SA_SIGINFO;
  sigaction(SIGWINCH, &wrap, nullptr);
  pushUndo([] { sigaction(SIGWINCH, &gCursesWinch, nullptr); });

  repaintAll_ = true;
}

TerminalBackend::~TerminalBackend() { shutdown(); }

void TerminalBackend::unwind() {
  while (!undo_.empty()) {
    auto undo = std::move(undo_.back());
    undo_.pop_back();
    undo();
  }
}

void TerminalBackend::shutdown() {
  if (undo_.empty()) return;
  CountedOutput counted(*this);
  unwind();
  suspended_ = false;
  gChildHasTerminal.store(0);
}

void TerminalBackend::countBytes(long before) {
  if (!bytesFile_) return;
  bytesWritten_ += bytesWrittenSoFar() - before;
}

// --- Output.

void TerminalBackend::present(const Screen& screen) {
  std::lock_guard<std::mutex> lock(mutex_);
  offered_ = false;
  show(screen);
}

void TerminalBackend::offer(const Screen& screen) {
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = screen;
    if (!offered_) {
      offered_ = true;
      offeredSince_ = monotonicMilliseconds();
      wake = true;
    }
  }
  // Only the first change after a screen went out wakes the flusher.
  if (wake) flusherWake_.notify_one();
}

// Sends an offered screen once the program has gone on working for a while
// after its first change without presenting: a line written before long
// work (a wait line, a blocked printer) reaches the terminal without the
// program asking, and a screen drawn quickly never shows half drawn. The
// thread sleeps while nothing is offered.
void TerminalBackend::flushOffered() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopFlusher_) {
    if (!offered_) {
      flusherWake_.wait(lock, [this] { return stopFlusher_ || offered_; });
      continue;
    }
    const long wait = offeredSince_ + kFlushAfterMs - monotonicMilliseconds();
    if (wait > 0) {
      flusherWake_.wait_for(lock, std::chrono::milliseconds(wait));
      continue;
    }
    offered_ = false;
    show(pending_);
  }
}

void TerminalBackend::show(const Screen& screen) {
  for (int r = 1; r <= kRows && !repaintAll_; ++r) {
    if (dirty_[r - 1]) continue;
    for (int c = 1; c <= kColumns; ++c) {
      if (!(screen.cell(r, c) == last_.cell(r, c))) {
        dirty_[r - 1] = true;
        break;
      }
    }
  }
  last_ = screen;
  if (!curses_ || suspended_) return;
  {
    CountedOutput counted(*this);
    render();
  }
  if (bytesFile_) {
    int fd = open(bytesFile_, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      char text[32];
      int n = std::snprintf(text, sizeof text, "%ld\n", bytesWritten_);
      ssize_t r = write(fd, text, static_cast<size_t>(n));
      (void)r;
      close(fd);
    }
  }
}

void TerminalBackend::startFlusher() {
  stopFlusher_ = false;
  flusher_ = startWithoutSignals([this] { flushOffered(); });
  pushUndo([this] {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopFlusher_ = true;
    }
    flusherWake_.notify_all();
    if (flusher_.joinable()) flusher_.join();
  });
}

void TerminalBackend::render() {
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  if (rows < kRows || cols < kColumns) {
    showsTooSmall_ = true;
    werase(stdscr);
    for (int i = 0; i < 2 && i < rows; ++i) {
      const std::wstring& line = tooSmall_.lines[static_cast<std::size_t>(i)];
      int len = static_cast<int>(line.size());
      int y = rows >= 2 ? rows / 2 - 1 + i : 0;
      int x = len < cols ? (cols - len) / 2 : 0;
      mvwaddnwstr(stdscr, y, x, line.c_str(), len < cols ? len : cols);
    }
    curs_set(0);
    leaveok(stdscr, TRUE);
    wrefresh(stdscr);
    return;
  }
  if (showsTooSmall_ || repaintAll_) {
    showsTooSmall_ = false;
    repaintAll_ = false;
    dirty_.fill(true);
    werase(stdscr);  // beyond 80x25 on a larger terminal
    clearok(curscr, TRUE);
  }
  cchar_t line[kColumns];
  wchar_t glyph[2] = {0, 0};
  for (int r = 1; r <= kRows; ++r) {
    if (!dirty_[r - 1]) continue;
    dirty_[r - 1] = false;
    for (int c = 1; c <= kColumns; ++c) {
      const Cell& cell = last_.cell(r, c);
      attr_t attrs;
      short pair;
      bool visible = curses_->look(cell.attr, attrs, pair);
      glyph[0] = visible ? static_cast<wchar_t>(kCp866Glyphs[cell.ch]) : L' ';
      setcchar(&line[c - 1], glyph, attrs, pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, r - 1, 0, line, kColumns);
  }
  // Column 81 is "after column 80": the cursor shows on column 80.
  int col = last_.column() > kColumns ? kColumns : last_.column();
  wmove(stdscr, last_.row() - 1, col - 1);
  // A hidden cursor is left where the update ends: no bytes to move it.
  leaveok(stdscr, cursorWanted_ ? FALSE : TRUE);
  curs_set(cursorWanted_ ? 1 : 0);
  wrefresh(stdscr);
}

void TerminalBackend::bell() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!curses_ || suspended_) return;
  CountedOutput counted(*this);
  beep();
}

void TerminalBackend::showCursor(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  cursorWanted_ = on;
  if (!curses_ || suspended_ || showsTooSmall_) return;
  CountedOutput counted(*this);
  leaveok(stdscr, on ? FALSE : TRUE);
  curs_set(on ? 1 : 0);
}

void TerminalBackend::suspend() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!curses_ || suspended_) return;
  CountedOutput counted(*this);
  def_prog_mode();
  endwin();
  suspended_ = true;
  gChildHasTerminal.store(1);
}

void TerminalBackend::resume() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!curses_ || !suspended_) return;
  CountedOutput counted(*this);
  gChildHasTerminal.store(0);
  suspended_ = false;
  input_.clear();  // what the child left unread is not ours
  reset_prog_mode();
  // A terminating signal that came while the child ran is the program's now.
  if (endRequested() && !endTaken()) alarm(kStuckSeconds);
  // Whatever the child left on the terminal goes: everything is redrawn.
  repaintAll_ = true;
  render();
}

// --- Keys.

void TerminalBackend::drainPipe() {
  char buf[64];
  while (signalPipe_[0] >= 0 && read(signalPipe_[0], buf, sizeof buf) > 0) {
  }
}

bool TerminalBackend::pollKey(Key& out) {
  // Once: a caller draining the keys must not get Break for ever.
  if (endRequested() && !breakPolled_) {
    breakPolled_ = true;
    out = Key::extended(KeyCode::Break);
    return true;
  }
  if (!curses_ || suspended_) return false;
  // With nothing read and no resize, the terminal is looked at only every
  // few milliseconds: a key is still served at the first step boundary
  // after that, which a user sees as at once.
  if (input_.empty() && !gResized.load() && !keyLook_.due()) return false;
  return readOne(out);
}

Key TerminalBackend::waitKey(const Screen&) {
  for (;;) {
    if (endRequested()) return Key::extended(KeyCode::Break);
    if (!curses_ || suspended_) return Key::extended(KeyCode::Break);
    Key k;
    if (readOne(k)) return k;
    // The start of a sequence waits for its rest no longer than the escape
    // delay; after it the bytes are taken as they are (a lone Esc).
    int timeout = -1;
    if (!input_.empty()) {
      timeout = static_cast<int>(kEscapeDelayMs - millisecondsSince(lastInput_));
      if (timeout < 1) timeout = 1;
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe_[0], POLLIN, 0}};
    int n = poll(fds, 2, timeout);
    if (n > 0 && (fds[1].revents & POLLIN)) drainPipe();
    // The terminal has gone (hang-up): the program ends as for SIGHUP.
    if (n > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fds[0].revents & POLLIN))
      noteEnd(SIGHUP);
  }
}

void TerminalBackend::readInput() {
  for (;;) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0 || !(in.revents & (POLLIN | POLLHUP | POLLERR))) return;
    char buf[256];
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
      // End of input, or a terminal that went away.
      noteEnd(SIGHUP);
      wake();
      return;
    }
    input_.append(buf, static_cast<std::size_t>(n));
    lastInput_ = monotonicMilliseconds();
    if (static_cast<std::size_t>(n) < sizeof buf) return;
  }
}

bool TerminalBackend::readOne(Key& out) {
  if (gResized.exchange(0)) onResize();
  readInput();
  while (!input_.empty()) {
    const bool moreMayCome = millisecondsSince(lastInput_) < kEscapeDelayMs;
    const DecodedKey d = decodeKey(input_, moreMayCome);
    if (d.status == DecodedKey::NeedMore) return false;
    input_.erase(0, d.length);
    // Keys typed while the size message shows are not the program's.
    if (d.status == DecodedKey::Done && !showsTooSmall_) {
      out = d.key;
      return true;
    }
  }
  return false;
}

std::string screenAsText(const Screen& screen) {
  auto shows = [&](int r, int c) {
    const Cell& cell = screen.cell(r, c);
    return cell.ch != ' ' || Colour::fromAttribute(cell.attr).bg != 0;
  };
  int lastRow = 0;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      if (shows(r, c)) lastRow = r;
  // DOS colour numbers to the terminal's (ANSI: red 1, blue 4).
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  std::string out;
  for (int r = 1; r <= lastRow; ++r) {
    int attr = -1;  // none yet
    std::string run;
    for (int c = 1; c <= kColumns; ++c) {
      const Cell& cell = screen.cell(r, c);
      if (cell.attr != attr) {
        out += cp866ToUtf8(run);
        run.clear();
        attr = cell.attr;
        const Colour colour = Colour::fromAttribute(cell.attr);
        const int fg = colour.fg & 15, bg = colour.bg;
        out += "\x1b[0;" + std::to_string(fg >= 8 ? 90 + kAnsi[fg - 8] : 30 + kAnsi[fg]) + ";" +
               std::to_string(bg >= 8 ? 100 + kAnsi[bg - 8] : 40 + kAnsi[bg]) +
               (colour.fg >= 16 ? ";5m" : "m");
      }
      run += static_cast<char>(cell.ch);
    }
    out += cp866ToUtf8(run) + "\x1b[0m\n";
  }
  return out;
}

void TerminalBackend::onResize() {
  // The terminal's new size for ncurses; a size big enough gets the whole
  // grid back, a small one the message.
  std::lock_guard<std::mutex> lock(mutex_);
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    resize_term(ws.ws_row, ws.ws_col);
  repaintAll_ = true;
  render();
}

}  // namespace lum
