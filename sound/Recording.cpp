// Decoding WAV and Ogg Vorbis recordings.
#include "sound/Recording.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vorbis/vorbisfile.h>

namespace tandoro {

namespace {

// Turns a WAV or Ogg Vorbis file into mono 16-bit samples held in memory. DecodeRecording checks
// the file's size and kind, then picks the decoder by the first four bytes: DecodeWave walks the
// chunks of a file read whole, while DecodeVorbis opens the path itself and reads block by block.
// Both average the channels of a frame into one sample, and both give an empty result for what
// they refuse. Little reads the WAV header's numbers, lowest byte first, and leaves bounds to its
// callers: bytes 44 AC in hex give AC44, which is 44100.
std::uint32_t Little(const std::string& bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

DecodedRecording DecodeWave(const std::string& wave)
{
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bits = 0;
    // The chunks start after the 12 bytes of RIFF, length and WAVE; each has a 4-byte id and a
    // 4-byte size before its body.
    for (std::size_t at = 12; at + 8 <= wave.size();) {
        const std::string id = wave.substr(at, 4);
        const std::uint32_t size = Little(wave, at + 4, 4);
        if (id == "fmt " && at + 24 <= wave.size()) {
            // Format 1 is plain PCM; any other encoding is refused.
            if (Little(wave, at + 8, 2) != 1)
                return {};
            channels = Little(wave, at + 10, 2);
            rate = Little(wave, at + 12, 4);
            bits = Little(wave, at + 22, 2);
        } else if (id == "data") {
            // Also refuses a data chunk that comes before any fmt chunk, since channels is then
            // still 0. This keeps frameBytes below from being 0.
            if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000 || (bits != 8 && bits != 16))
                return {};
            // A data chunk that claims more than the file holds ends with the file.
            const std::size_t end = std::min<std::size_t>(wave.size(), at + 8 + std::size_t{size});
            const std::size_t frameBytes = channels * bits / 8;
            // The division drops an incomplete last frame: 16-bit stereo has 4 bytes a frame, so
            // 10 bytes of data make 2 frames.
            const std::size_t frames = (end - (at + 8)) / frameBytes;
            if (frames == 0 || frames > std::size_t{rate} * MaxRecordingSeconds)
                return {};
            DecodedRecording decoded;
            decoded.SampleRate = static_cast<int>(rate);
            decoded.Samples.reserve(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                int sum = 0;
                for (std::uint32_t c = 0; c < channels; ++c) {
                    const std::size_t p = at + 8 + f * frameBytes + c * bits / 8;
                    // 8-bit samples are unsigned around 128, 16-bit ones signed.
                    sum += bits == 8 ? (static_cast<unsigned char>(wave[p]) - 128) * 256
                                     : static_cast<std::int16_t>(Little(wave, p, 2));
                }
                // The mean of the channels cannot leave the 16-bit range: 1000 and -500 give 250.
                decoded.Samples.push_back(static_cast<std::int16_t>(sum / static_cast<int>(channels)));
            }
            return decoded;
        }
        // Chunks are padded to an even length that their size does not count: a size of 5 moves on
        // by 8 + 5 + 1 = 14 bytes.
        at += 8 + std::size_t{size} + (size & 1);
    }
    return {};
}

DecodedRecording DecodeVorbis(const std::filesystem::path& file)
{
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0)
        return {};
    DecodedRecording decoded;
    const vorbis_info* info = ov_info(&vorbis, -1);
    const int channels = info != nullptr ? info->channels : 0;
    if (info == nullptr || channels < 1 || channels > 8 || info->rate < 8000 || info->rate > 192000) {
        // Once ov_fopen has succeeded, every way out has to pass ov_clear, which also closes the
        // file.
        ov_clear(&vorbis);
        return {};
    }
    const std::size_t limit = static_cast<std::size_t>(info->rate) * MaxRecordingSeconds;
    std::vector<std::int16_t> frame(4096);
    int section = 0;
    for (;;) {
        // Asks for little-endian, 2-byte, signed samples. The result is a count of bytes, 0 at the
        // end of the stream and negative on an error.
        const long got = ov_read(&vorbis, reinterpret_cast<char*>(frame.data()),
                                 static_cast<int>(frame.size() * sizeof(std::int16_t)), 0, 2, 1, &section);
        if (got == 0)
            break;
        // A damaged or overlong stream is given up whole, not cut short.
        if (got < 0 || decoded.Samples.size() > limit) {
            decoded = {};
            break;
        }
        // Bytes become interleaved values: 8 bytes of stereo are 4 values and make 2 mono samples.
        const std::size_t values = static_cast<std::size_t>(got) / sizeof(std::int16_t);
        for (std::size_t v = 0; v + static_cast<std::size_t>(channels) <= values;
             v += static_cast<std::size_t>(channels)) {
            int sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += frame[v + static_cast<std::size_t>(c)];
            decoded.Samples.push_back(static_cast<std::int16_t>(sum / channels));
        }
        decoded.SampleRate = static_cast<int>(info->rate);
    }
    ov_clear(&vorbis);
    if (decoded.Samples.empty())
        return {};
    return decoded;
}

}  // namespace

DecodedRecording DecodeRecording(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size is checked before anything is read, which bounds the memory a WAV file takes below.
    // The error code keeps a missing file from throwing.
    if (error || size > MaxRecordingFileBytes || !std::filesystem::is_regular_file(file, error))
        return {};
    std::ifstream in(file, std::ios::binary);
    std::string head(4, '\0');
    if (!in.read(head.data(), 4))
        return {};
    if (head == "OggS")
        return DecodeVorbis(file);
    if (head != "RIFF")
        return {};
    // The first four bytes are already consumed, and DecodeWave counts its offsets from the start
    // of the file.
    in.seekg(0);
    const std::string wave((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (wave.size() < 12 || wave.compare(8, 4, "WAVE") != 0)
        return {};
    return DecodeWave(wave);
}

}  // namespace tandoro
