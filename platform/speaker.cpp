/*
 * Turns music-macro text into a list of timed notes, and makes a silent tone last as long as a
 * sounding one. The parser is a single pass whose octave, length, tempo and articulation carry
 * over from note to note until changed. Characters it does not know, spaces included, are skipped.
 */
#include "speaker.h"

#include <cctype>
#include <cmath>

#include "interrupt.h"

namespace lum {

namespace {

int readNumber(std::string_view t, std::size_t& i, int fallback) {
  // With no digit here the index stays put, so the fallback holds and the character is read as the
  // next command.
  if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return fallback;
  int v = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) v = v * 10 + (t[i++] - '0');
  return v;
}

}  // namespace

std::vector<Note> parseMusicMacro(std::string_view text) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::vector<Note> notes;
  int octave = 4, length = 4, tempo = 120;
  double articulation = 7.0 / 8.0;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
    if (c == 'O') {
      octave = readNumber(text, i, octave);
    } else if (c == 'L') {
      length = readNumber(text, i, length);
    } else if (c == 'T') {
      tempo = readNumber(text, i, tempo);
    } else if (c == '<') {
      --octave;
    } else if (c == '>') {
      ++octave;
    } else if (c == 'M' && i < text.size()) {
      // The second letter is consumed even when it changes nothing, so the B of MB is not played
      // as a note.
      char m = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
      if (m == 'N') articulation = 7.0 / 8.0;
      if (m == 'L') articulation = 1.0;
      if (m == 'S') articulation = 3.0 / 4.0;
    } else if ((c >= 'A' && c <= 'G') || c == 'P' || c == 'N') {
      double hz = 0;
      if (c == 'N') {
        int n = readNumber(text, i, 0);
        if (n > 0) hz = 440.0 * std::pow(2.0, (n - 46) / 12.0);
      } else if (c != 'P') {
        int semitone = kSemitone[c - 'A'];
        if (i < text.size() && (text[i] == '#' || text[i] == '+'))
          ++semitone, ++i;
        else if (i < text.size() && text[i] == '-')
          --semitone, ++i;
        // Octave 3 starts at middle C: o3 A is A4, 440 Hz.
        int midi = 12 * (octave + 2) + semitone;
        // With o3 A, midi is 12 * 5 + 9 = 69, hence 440 Hz; twelve more doubles it.
        hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
      }
      int len = readNumber(text, i, length);
      if (len <= 0) len = length;
      double seconds = (60.0 / tempo) * 4.0 / len;
      // Each dot adds half of the previous addition: a quarter at tempo 120 is 0.5 s, with one dot
      // 0.75, with two 0.875.
      double dotted = seconds;
      while (i < text.size() && text[i] == '.') dotted += (seconds /= 2.0), ++i;
      notes.push_back(Note{hz, dotted, hz > 0 ? dotted * articulation : 0});
    }
  }
  return notes;
}

std::vector<Note> jingleMelody() {
  const std::string_view a = "o4 L4 E D", b = "o3 L8 B o4 L8 C L4 D", c = "o4 L8 C o3 L8 B L4 A";
  std::string whole = "MB ";
  whole += a;
  whole += ' ';
  whole += b;
  whole += ' ';
  whole += b;
  whole += ' ';
  whole += c;
  return parseMusicMacro(whole);
}

void SilentSpeaker::tone(double, double ticks) {
  if (instant_ || ticks <= 0) return;
  // 18.2 ticks make a wait of one second.
  sleepUnlessEnded(ticks / kTicksPerSecond);
}

}  // namespace lum
