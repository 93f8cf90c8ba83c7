// mmdiv's costs on generated data, for bench/mmdiv.sh: the distance
// computation beside a plain loop of the same arithmetic, the file report
// (whose bytes the script writes again with cat), and the peak memory per table cell.
// A benchmark, not a test: it prints numbers and checks nothing.
//
//   mmdiv_bench compute S T        both transformations and all pairs
//   mmdiv_bench report S T [COPY]  the whole program to a file report
//                                  (Sjøvold, or Hartman with
//                                  LUM_BENCH_HARTMAN set); COPY keeps
//                                  the report
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "mmdiv.h"
#include "testing/session.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The same data in every run: N sides from 20 to 200, K from 0 to N, Ф
// from -0.30 to 0.89 in hundredths.
struct Generator {
  unsigned long long state = 88172645463325252ull;
  unsigned next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<unsigned>(state >> 16);
  }
};

struct Cell {
  int k, n;
  int phiHundredths;
};

template <typename F>
void forEachCell(int samples, int traits, F f) {
  Generator g;
  for (int s = 1; s <= samples; ++s)
    for (int t = 1; t <= traits; ++t) {
      const int n = 20 + static_cast<int>(g.next() % 181);
      const int k = static_cast<int>(g.next() % (n + 1));
      const int phi = static_cast<int>(g.next() % 120) - 30;
      f(s, t, Cell{k, n, phi});
    }
}

long peakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// --- The computation.

// The program's own routines, as the reports call them.
double programPairs(const lum::mmd::TransformedData& data) {
  double check = 0;
  for (const auto& [i, j] : lum::mmd::pairOrder(data.samples())) {
    lum::mmd::PairSums sums(i, j);
    const lum::mmd::PairStep step(data, i, j);
    for (int t = 1; t <= data.traits(); ++t) sums.add(step(t));
    check += sums.summary().mmd;
  }
  return check;
}

// The same arithmetic as a plain loop: single-precision tables, each value
// evaluated in double and stored in single precision, double sums, no
// checks. A sample's size A depends on the sample alone and is taken once.
struct PlainTables {
  int samples, traits;
  std::vector<float> k, n, phi, theta, size;
  float& at(std::vector<float>& v, int s, int t) { return v[static_cast<size_t>(s) * (traits + 1) + t]; }
};

double plainPairs(PlainTables& p, bool hartman) {
  double check = 0;
  for (int i = 1; i <= p.samples; ++i)
    for (int j = i + 1; j <= p.samples; ++j) {
      double sd = 0, sv = 0, sc = 0;
      for (int t = 1; t <= p.traits; ++t) {
        const double diff = static_cast<double>(p.at(p.theta, i, t)) - p.at(p.theta, j, t);
        const float d2 = static_cast<float>(diff * diff);
        const float v = hartman
                            ? static_cast<float>(1 / (p.at(p.n, i, t) + 0.5) + 1 / (p.at(p.n, j, t) + 0.5))
                            : static_cast<float>(1.0 / p.at(p.size, i, t) + 1.0 / p.at(p.size, j, t));
        const float d = static_cast<float>(static_cast<double>(d2) - v);
        const float c = static_cast<float>(static_cast<double>(d2) / v);
        sd += d;
        sv += static_cast<double>(v) * v;
        sc += c;
      }
      check += static_cast<float>(sd / p.traits) + 0 * sv * sc;
    }
  return check;
}

void plainTransform(PlainTables& p, bool hartman) {
  for (int s = 1; s <= p.samples; ++s)
    for (int t = 1; t <= p.traits; ++t) {
      const double k = p.at(p.k, s, t), n = p.at(p.n, s, t);
      if (hartman) {
        const double a = 1 - 2 * k / (n + 1), b = 1 - 2 * (k + 1) / (n + 1);
        p.at(p.theta, s, t) = static_cast<float>(0.5 * std::atan(a / std::sqrt(1 - a * a)) +
                                                 0.5 * std::atan(b / std::sqrt(1 - b * b)));
      } else {
        const float pr = static_cast<float>((k + 0.375) / (n + 0.75));
        const double x = 1 - 2.0 * pr;
        p.at(p.theta, s, t) = static_cast<float>(std::atan(x / std::sqrt(1 - x * x)));
        const float half = static_cast<float>(std::nearbyint(n / 2));
        p.at(p.size, s, t) = static_cast<float>(n * n / (2.0 * half * p.at(p.phi, s, t) + n) + 0.5);
      }
    }
}

int compute(int samples, int traits) {
  lum::SampleTraitMatrix k(samples, traits), n(samples, traits), phi(samples, traits);
  PlainTables p;
  p.samples = samples;
  p.traits = traits;
  const size_t cells = static_cast<size_t>(samples + 1) * (traits + 1);
  for (auto* v : {&p.k, &p.n, &p.phi, &p.theta, &p.size}) v->assign(cells, 0);
  forEachCell(samples, traits, [&](int s, int t, Cell c) {
    k(s, t) = p.at(p.k, s, t) = static_cast<float>(c.k);
    n(s, t) = p.at(p.n, s, t) = static_cast<float>(c.n);
    phi(s, t) = p.at(p.phi, s, t) = static_cast<float>(c.phiHundredths / 100.0);
  });
  const double work = 2.0 * samples * (samples - 1) / 2 * traits;  // pair-traits, both methods

  // A small table is a few milliseconds of work: it is timed again, taking
  // the best time of each, until some 2·10^7 pair-traits are done.
  const int rounds = std::max(1, static_cast<int>(2e7 / work));
  double program = 1e300, plain = 1e300, check = 0;
  for (int round = 0; round < rounds; ++round) {
    auto t0 = Clock::now();
    check += programPairs(lum::mmd::transformSjovold(k, n, phi));
    check += programPairs(lum::mmd::transformHartman(k, n));
    program = std::min(program, seconds(t0));

    t0 = Clock::now();
    plainTransform(p, false);
    check += plainPairs(p, false);
    plainTransform(p, true);
    check += plainPairs(p, true);
    plain = std::min(plain, seconds(t0));
  }

  std::printf("%.4f %.4f %g\n", program / work * 1e6, plain / work * 1e6, check * 0);
  return 0;
}

// --- The file report.

void writeData(const std::filesystem::path& dir, int samples, int traits) {
  std::FILE* fk = std::fopen((dir / "k.txt").c_str(), "wb");
  std::FILE* fn = std::fopen((dir / "n.txt").c_str(), "wb");
  std::FILE* ff = std::fopen((dir / "f.txt").c_str(), "wb");
  forEachCell(samples, traits, [&](int, int, Cell c) {
    std::fprintf(fk, "%d\r\n", c.k);
    std::fprintf(fn, "%d\r\n", c.n);
    std::fprintf(ff, "%s%d.%02d\r\n", c.phiHundredths < 0 ? "-" : "", std::abs(c.phiHundredths) / 100,
                 std::abs(c.phiHundredths) % 100);
  });
  std::fclose(fk);
  std::fclose(fn);
  std::fclose(ff);
}

// The program from its menu through the data dialog and Sjøvold to the
// output bar, and with `file` on to the file report. Returns the time from
// the output bar's F4 to the end of the report (the whole run without one).
double runProgram(int samples, int traits, bool file, const char* keep, long* lines, long* bytes,
                  long* peak) {
  using namespace lum::testing;
  Session s;
  writeData(s.dir(), samples, traits);
  s.keys({Enter, Enter});
  s.line(std::to_string(samples)).line(std::to_string(traits)).line("k.txt").line("n.txt").line("f.txt");
  s.keys({ch('n'), ch(std::getenv("LUM_BENCH_HARTMAN") ? '2' : '1')});
  if (file) s.keys({F4, ch('y')}).line("report.txt");
  auto t0 = Clock::now();
  // The report's clock starts as the output bar takes F4.
  s.backend().onWaitKey = [&](const lum::Key& k) {
    if (k == F4) t0 = Clock::now();
  };
  s.run(lum::RunMmdiv, "MMDIV");
  const double took = seconds(t0);
  if (peak) *peak = peakRssKb();
  if (file) {
    const std::string report = readFileBytes(s.dir() / "report.txt");
    *bytes = static_cast<long>(report.size());
    *lines = 0;
    for (char c : report) *lines += c == '\n';
    if (keep) writeFileBytes(keep, report);
  }
  return took;
}

int report(int samples, int traits, const char* keep) {
  // A run on one cell first, so that what every run needs (the screen, the
  // buffers) is in the figure before the tables are.
  long before = 0;
  runProgram(1, 1, false, nullptr, nullptr, nullptr, &before);
  long lines = 0, bytes = 0;
  long peak = 0;
  // The report itself is timed, from F4 on: never the difference of two
  // runs, whose noise alone could make it negative.
  const double report = runProgram(samples, traits, true, keep, &lines, &bytes, &peak);
  const double cells = static_cast<double>(samples + 1) * (traits + 1);
  std::printf("%.4f %ld %ld %.1f\n", report, lines, bytes, (peak - before) * 1024.0 / cells);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: mmdiv_bench compute|report S T [COPY]\n");
    return 2;
  }
  const std::string mode = argv[1];
  const int samples = std::atoi(argv[2]), traits = std::atoi(argv[3]);
  if (mode == "compute") return compute(samples, traits);
  return report(samples, traits, argc > 4 ? argv[4] : nullptr);
}
