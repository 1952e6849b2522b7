/*
 * Builds a 44-byte header and two bytes per sample in memory, then saves the lot at once.
 */
#include "assets/generator/wav_file.h"

#include "assets/generator/byte_writer.h"

#include <algorithm>
#include <cmath>

namespace gen {

void writeWav(const std::filesystem::path& file, const Samples& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    ByteWriter out;
    out.text("RIFF");
    // Leaves out this field and the tag before it: 44 - 8 = 36.
    out.u32le(36 + dataBytes);
    out.text("WAVE");
    out.text("fmt ");
    out.u32le(16);
    out.u16le(1);  // PCM
    out.u16le(1);  // mono
    out.u32le(kSampleRate);
    out.u32le(kSampleRate * 2);
    out.u16le(2);
    out.u16le(16);
    out.text("data");
    out.u32le(dataBytes);
    for (double s : samples) {
        // Scaling by 32767, not 32768, keeps 1.0 within 16 bits.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        out.u16le(static_cast<std::uint16_t>(v));
    }
    out.save(file);
}

}  // namespace gen
