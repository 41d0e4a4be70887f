// A slow waltz in D minor for celesta, harp, strings and bass: 32 bars, 72 seconds.

#include <array>
#include <sstream>
#include <string>

#include "tools/synth/instruments.h"
#include "tools/synth/reverb.h"
#include "tools/synth/sounds.h"

namespace latchkey::synth {
namespace {

constexpr int kQuavers = 6;        // in a bar
constexpr double kQuaver = 0.375;  // seconds
constexpr double kBar = kQuavers * kQuaver;

// Each part has one word for each quaver: a note, "-" to hold the last one, or "." for a rest.
struct Bar {
  const char* bass;
  const char* harp;
  const char* tune;
};

// clang-format off
constexpr std::array<Bar, 32> kScore{{
    // The theme, which ends on a question.
    {"D2",  "D3  A3 F4  E4 F4  A3",  "A4 -  D5 -  E5 -"},    // Dm9
    {"D2",  "D3  A3 F4  C4 F4  A3",  "F5 -  -  E5 D5 -"},    // Dm7
    {"Bb1", "Bb2 F3 D4  A3 D4  F3",  "A5 -  -  -  F5 -"},    // Bbmaj7
    {"F2",  "F3  A3 C4  E4 C4  A3",  "C5 -  -  -  .  ."},    // Fmaj7
    {"G2",  "G3  Bb3 D4 F4 D4  Bb3", "Bb4 - D5 -  G5 -"},    // Gm7
    {"F2",  "F3  A3 D4  F4 D4  A3",  "F5 -  -  E5 D5 -"},    // Dm/F
    {"A1",  "A2  E3 D4  A3 D4  E3",  "E5 -  -  -  D5 -"},    // Asus4
    {"A1",  "A2  E3 C#4 A3 E4  A3",  "E5 -  -  -  .  ."},    // A
    // The theme again, turning to the major.
    {"D2",  "D3  A3 F4  E4 F4  A3",  "A4 -  D5 -  E5 -"},    // Dm9
    {"C2",  "C3  A3 F4  D4 F4  A3",  "F5 -  -  G5 A5 -"},    // Dm/C
    {"Bb1", "Bb2 F3 D4  A3 D4  F3",  "D6 -  -  -  C6 -"},    // Bbmaj7
    {"A1",  "A2  F3 C4  F4 C4  F3",  "A5 -  -  -  F5 -"},    // F/A
    {"G2",  "G3  Bb3 D4 F4 D4  Bb3", "G5 -  -  A5 Bb5 -"},   // Gm7
    {"C2",  "C3  G3 E4  Bb3 E4 G3",  "G5 -  -  -  E5 -"},    // C7
    {"F2",  "F3  A3 C4  G4 C4  A3",  "F5 -  -  -  -  -"},    // Fadd9
    {"F2",  "F3  A3 C4  F4 A4  -",   ".  .  .  .  C5 -"},    // F
    // The middle, falling by steps.
    {"Bb1", "Bb2 F3 D4  A3 D4  F3",  "D5 -  F5 -  A5 -"},    // Bbmaj7
    {"C2",  "C3  G3 E4  D4 E4  G3",  "G5 -  -  -  -  -"},    // Cadd9
    {"A1",  "A2  E3 C4  G3 C4  E3",  "C5 -  E5 -  G5 -"},    // Am7
    {"D2",  "D3  A3 F4  D4 F4  A3",  "F5 -  -  -  -  -"},    // Dm
    {"G2",  "G3  Bb3 D4 G4 D4  Bb3", "Bb4 - D5 -  F5 -"},    // Gm7
    {"C2",  "C3  G3 E4  C4 E4  G3",  "E5 -  -  D5 C5 -"},    // C
    {"Bb1", "Bb2 F3 D4  A3 D4  F3",  "D5 -  -  -  F5 -"},    // Bbmaj7
    {"A1",  "A2  E3 C#4 G3 C#4 E3",  "E5 -  -  -  .  ."},    // A7
    // The close, and four bars' rest for the tune before it comes round again.
    {"D2",  "D3  A3 F4  E4 F4  A3",  "A4 -  D5 -  E5 -"},    // Dm9
    {"Bb1", "Bb2 F3 D4  A3 D4  F3",  "F5 -  -  E5 D5 -"},    // Bbmaj7
    {"G2",  "G3  Bb3 D4 E4 D4  Bb3", "G5 -  -  F5 E5 -"},    // Gm6
    {"A1",  "A2  E3 C#4 G3 C#4 E3",  "E5 -  -  -  C#5 -"},   // A7
    {"D2",  "D3  A3 F4  D4 F4  A3",  "D5 -  -  -  -  -"},    // Dm
    {"Bb1", "Bb2 F3 D4  F4 A4  -",   ".  .  .  .  .  ."},    // Bbmaj7
    {"G2",  "G3  Bb3 D4 F4 A4  -",   ".  .  .  .  .  ."},    // Gm9
    {"A1",  "A2  E3 D4  E4 A4  -",   ".  .  .  .  .  ."},    // Asus4
}};
// clang-format on

struct Note {
  std::string name;
  int quaver = 0;
  int length = 1;
};

std::vector<Note> notesOf(const char* part) {
  std::vector<Note> notes;
  std::istringstream words(part);
  int quaver = 0;
  for (std::string word; words >> word; ++quaver) {
    if (word == "-") {
      ++notes.back().length;
    } else if (word != ".") {
      notes.push_back({word, quaver});
    }
  }
  return notes;
}

// A player leans on the first beat, and swells towards the middle of each phrase of four bars.
double emphasis(std::size_t bar, int quaver) {
  constexpr std::array<double, kQuavers> kBeats{1, 0.68, 0.84, 0.7, 0.8, 0.62};
  constexpr std::array kPhrase{0.88, 0.96, 1.0, 0.82};
  return kBeats.at(quaver) * kPhrase.at(bar % kPhrase.size());
}

void addBar(Track& track, std::size_t number) {
  const Bar& bar = kScore.at(number);
  const double start = static_cast<double>(number) * kBar;
  track.add(play(bass(), bar.bass, kBar - 0.2), start, 0.3);

  for (const Note& note : notesOf(bar.harp)) {
    // The strings ring on to the end of their chord.
    const double at = note.quaver * kQuaver;
    track.add(play(harp(), note.name, kBar - at - 0.2), start + at,
              0.3 * emphasis(number, note.quaver), -0.45 + 0.1 * note.quaver);
    // The string players hold the chord's second and third notes, one on either side.
    if (note.quaver == 1 || note.quaver == 2) {
      track.add(play(strings(), note.name, kBar - 0.6), start, 0.06, note.quaver == 1 ? 0.7 : -0.7);
    }
  }
  for (const Note& note : notesOf(bar.tune)) {
    // A hair behind the beat, as a hand would be.
    track.add(play(celesta(), note.name, note.length * kQuaver),
              start + note.quaver * kQuaver + 0.012, 0.42 * emphasis(number, note.quaver), 0.2);
  }
}

}  // namespace

Track music() {
  Track track(kScore.size() * kBar, Ending::loops);
  for (std::size_t bar = 0; bar < kScore.size(); ++bar) addBar(track, bar);
  addReverb(track, 2.8, 0.5);
  return track;
}

}  // namespace latchkey::synth
