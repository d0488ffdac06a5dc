// A picture set's folder of a test's own, made in a fresh temporary folder and removed after.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace tandoro::test {

// The bytes of a WAV file of mono 16-bit samples: frames samples of a tone, or silence.
inline std::string WaveBytes(int sampleRate, int frames, double hertz = 440.0, int channels = 1)
{
    const auto little = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    std::string data;
    for (int f = 0; f < frames; ++f) {
        const double phase = 2.0 * 3.14159265358979 * hertz * f / sampleRate;
        const auto sample = static_cast<std::int16_t>(12000.0 * std::sin(phase));
        for (int c = 0; c < channels; ++c)
            data += little(static_cast<std::uint16_t>(sample), 2);
    }
    const auto blockAlign = static_cast<std::uint32_t>(2 * channels);
    return "RIFF" + little(static_cast<std::uint32_t>(36 + data.size()), 4) + "WAVE" + "fmt " + little(16, 4)
        + little(1, 2) + little(static_cast<std::uint32_t>(channels), 2)
        + little(static_cast<std::uint32_t>(sampleRate), 4)
        + little(static_cast<std::uint32_t>(sampleRate) * blockAlign, 4) + little(blockAlign, 2)
        + little(16, 2) + "data" + little(static_cast<std::uint32_t>(data.size()), 4) + data;
}

class SetFolder {
public:
    SetFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tandoro-set-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_root = pattern;
    }
    ~SetFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    SetFolder(const SetFolder&) = delete;
    SetFolder& operator=(const SetFolder&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    // Writes the file, making its folders, relative to the root.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const
    {
        const std::filesystem::path file = m_root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path m_root;
};

}  // namespace tandoro::test
