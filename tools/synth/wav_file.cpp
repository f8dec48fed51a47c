#include "wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace synth {
namespace {

void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::int16_t ToPcm(float x) {
    const double v = std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0;
    return static_cast<std::int16_t>(std::lround(v));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Stereo& sound, std::string& error) {
    const std::uint32_t frames = static_cast<std::uint32_t>(sound.Frames());
    const std::uint32_t dataBytes = frames * 4;
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, 2);  // stereo
    Put32(bytes, kRate);
    Put32(bytes, kRate * 4);
    Put16(bytes, 4);   // bytes per frame
    Put16(bytes, 16);  // bits per sample
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        Put16(bytes, static_cast<std::uint16_t>(ToPcm(sound.left[i])));
        Put16(bytes, static_cast<std::uint16_t>(ToPcm(sound.right[i])));
    }
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace synth
