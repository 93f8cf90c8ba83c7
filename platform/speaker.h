// Sounds: the beep, tones of a frequency and a length, and the background
// melody written in music-macro notation.
#pragma once

#include <string_view>
#include <vector>

namespace lum {

// The clock tick that tone lengths are counted in.
inline constexpr double kTicksPerSecond = 18.2;

struct Note {
  double hz = 0;        // 0 for a pause
  double seconds = 0;   // the note's whole length
  double sounding = 0;  // how long it sounds (7/8 of its length in normal articulation)
  bool operator==(const Note&) const = default;
};

// Parses music-macro notation: O (octave), L (length), A-G with "#"/"+"/"-",
// an optional length after the note and dots, P pauses, T (tempo), MN/ML/MS
// articulation, MB/MF. Octave 3 starts at middle C (o3 A is 440 Hz); the
// tempo is 120 quarter notes a minute until a T says otherwise.
std::vector<Note> parseMusicMacro(std::string_view text);

// The melody of the move and rename services and of the calculator.
std::vector<Note> jingleMelody();

class Speaker {
 public:
  virtual ~Speaker() = default;
  // A tone; the program waits for its length.
  virtual void tone(double hz, double ticks) = 0;
  // Starts the melody in the background and returns at once.
  virtual void playBackground(const std::vector<Note>& melody) = 0;
  // Ends the melody (the program ends or starts another).
  virtual void stopBackground() = 0;
};

// Silent: there is no sound device. Tones still take their length unless
// `instant` (a test setting).
class SilentSpeaker : public Speaker {
 public:
  explicit SilentSpeaker(bool instant) : instant_(instant) {}
  void tone(double hz, double ticks) override;
  void playBackground(const std::vector<Note>&) override {}
  void stopBackground() override {}

 private:
  bool instant_;
};

// Keeps what was asked, for tests.
class RecordingSpeaker : public Speaker {
 public:
  struct Tone {
    double hz;
    double ticks;
  };
  void tone(double hz, double ticks) override { tones.push_back({hz, ticks}); }
  void playBackground(const std::vector<Note>& melody) override {
    melodies.push_back(melody);
    playing = true;
  }
  void stopBackground() override { playing = false; }
  std::vector<Tone> tones;
  std::vector<std::vector<Note>> melodies;
  bool playing = false;
};

}  // namespace lum
