// A family's recording decoded into memory: a WAV file of PCM samples or an Ogg Vorbis file,
// as mono 16-bit samples, without Qt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tandoro {

struct DecodedRecording {
    std::vector<std::int16_t> Samples;
    int SampleRate = 0;
};

// The most a recording may last when decoded, in seconds: a sentence, not a song.
constexpr int MaxRecordingSeconds = 30;
// The largest file opened, in bytes, as a picture set reads them.
constexpr std::uintmax_t MaxRecordingFileBytes = 16u * 1024 * 1024;

// The recording's samples, its channels mixed to one; empty (no samples, rate 0) for a file
// that is no recording the game can play, or one longer than MaxRecordingSeconds.
DecodedRecording DecodeRecording(const std::filesystem::path& file);

}  // namespace tandoro
