// Renders the sound effects' recipe (sound/effects/effects.txt) into WAV files, one per line.
//
//   make_effects RECIPE OUTPUT_FOLDER
//
// Writes OUTPUT_FOLDER/<name>.wav for every effect; exits 1 on a line it cannot read.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
// The level rises in a straight line over the first 6 ms and falls to zero over the last 12, so a
// note neither starts nor stops with a step, which would be heard as a click.
constexpr double AttackMs = 6.0;
constexpr double ReleaseMs = 12.0;
// The octave above each note, relative to it.
constexpr double OctaveLevel = 0.25;
// How fast a note fades: it falls to 1/e of its level in this part of its length.
constexpr double DecayShare = 0.35;

// One sine tone with its octave. StartMs counts from the start of the effect, so notes may overlap
// or leave gaps; Level is a share of full scale.
struct Note {
    double Frequency = 0;
    double StartMs = 0;
    double LengthMs = 0;
    double Level = 0;
};

// The level at ms after the note's own start, as the product of three factors. For a 160 ms note,
// 3 ms in: attack 0.5, decay exp(-3/56) = 0.95, release 1, so about 0.47.
double Envelope(const Note& note, double ms)
{
    if (ms < 0 || ms >= note.LengthMs)
        return 0;
    const double attack = std::min(1.0, ms / AttackMs);
    const double decay = std::exp(-ms / (note.LengthMs * DecayShare));
    const double release = std::min(1.0, (note.LengthMs - ms) / ReleaseMs);
    return attack * decay * release;
}

std::vector<std::int16_t> Render(const std::vector<Note>& notes)
{
    double endMs = 0;
    for (const Note& note : notes)
        endMs = std::max(endMs, note.StartMs + note.LengthMs);
    // Rounded up so the last part of a sample is kept: 160 ms gives 7056 samples, 161 ms gives
    // 7100.1 and so 7101.
    const auto count = static_cast<std::size_t>(std::ceil(endMs * SampleRate / 1000.0));
    std::vector<double> mix(count, 0.0);
    for (const Note& note : notes) {
        for (std::size_t i = 0; i < count; ++i) {
            // Time from the note's start, negative before it. The phase is taken from this too, so
            // every note begins at a zero crossing.
            const double ms = 1000.0 * static_cast<double>(i) / SampleRate - note.StartMs;
            const double envelope = Envelope(note, ms);
            if (envelope == 0)
                continue;
            const double t = ms / 1000.0;
            const double phase = 2 * std::numbers::pi * note.Frequency * t;
            // Dividing by 1.25 keeps tone and octave together within the note's Level. Overlapping
            // notes add up and may still pass 1, hence the clamp below.
            mix[i] += note.Level * envelope * (std::sin(phase) + OctaveLevel * std::sin(2 * phase))
                / (1 + OctaveLevel);
        }
    }
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767));
    return samples;
}

// Low byte first, as WAV wants it on any machine: 44100 is 0xAC44 and goes out as 44 AC 00 00.
void Put(std::ostream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's head, then the samples.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // the format chunk's size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, SampleRate, 4);
    Put(out, SampleRate * 2, 4);  // bytes a second
    Put(out, 2, 2);               // bytes a frame
    Put(out, 16, 2);              // bits a sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (std::int16_t sample : samples)
        Put(out, static_cast<std::uint16_t>(sample), 2);
    // Closed before the test, so a failure to flush the last bytes is reported too.
    out.close();
    return static_cast<bool>(out);
}

// "659 0 160 0.40"; false for anything else.
bool ReadNote(const std::string& text, Note& note)
{
    std::istringstream in(text);
    // Takes any word after the fourth number; finding one refuses the note.
    std::string rest;
    return static_cast<bool>(in >> note.Frequency >> note.StartMs >> note.LengthMs >> note.Level)
        && !(in >> rest) && note.Frequency > 0 && note.Frequency < SampleRate / 2.0 && note.StartMs >= 0
        && note.LengthMs > 0 && note.Level > 0 && note.Level <= 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_effects RECIPE OUTPUT_FOLDER\n";
        return 1;
    }
    std::ifstream recipe(argv[1]);
    if (!recipe) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(recipe, line)) {
        ++lineNumber;
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name))
            continue;
        std::vector<Note> notes;
        std::string noteText;
        // The stream stands just after the name, so the rest of the line splits at the bars: "ping
        // 659 0 160 0.40 | 880 80 160 0.40" gives two notes and 240 ms.
        while (std::getline(fields, noteText, '|')) {
            Note note;
            if (!ReadNote(noteText, note)) {
                std::cerr << argv[1] << ":" << lineNumber << ": not a note: '" << noteText << "'\n";
                return 1;
            }
            notes.push_back(note);
        }
        if (notes.empty()) {
            std::cerr << argv[1] << ":" << lineNumber << ": " << name << " has no notes\n";
            return 1;
        }
        // A name used twice overwrites the earlier file. Files written before a bad line stay.
        const std::string path = std::string(argv[2]) + "/" + name + ".wav";
        if (!WriteWav(path, Render(notes))) {
            std::cerr << path << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
