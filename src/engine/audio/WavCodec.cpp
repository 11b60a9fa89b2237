/*
 * Translates between WAV bytes and float samples. Decoding checks the header, walks the chunk list
 * to find the format and the data, validates the format, and only then converts the samples and
 * passes them to AudioClip::FromSamples. Each step reports trouble as a text that DecodeWav
 * prefixes with the sound's name. Encoding writes the plain PCM layout in one pass, with sizes
 * computed up front.
 */
#include "engine/audio/WavCodec.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kPlainFormatSize = 16;     // bytes of the fmt chunk up to bitsPerSample
constexpr std::size_t kExtensibleFormatSize = 26;  // ... up to the sub-format's code
constexpr std::uint32_t kMaxSampleRate = 768000;  // Hz

// Little-endian whatever the host's byte order: 0x44 0xAC reads as 0xAC44, or 44100. The Read
// helpers do not check bounds; callers make sure the bytes exist.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The upper half is widened before the shift, so a set top bit does not overflow a signed int.
    return static_cast<std::uint32_t>(ReadU16(bytes, at)) | static_cast<std::uint32_t>(ReadU16(bytes, at + 2)) << 16;
}

std::string_view ReadTag(std::span<const std::uint8_t> bytes, std::size_t at) {
    return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

// A chunk tag fit for an error line.
std::string Printable(std::string_view tag) {
    std::string text(tag);
    // isprint is undefined for negative values, which a plain char can hold.
    for (char& c : text) c = std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return text;
}

struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
};

// `data` is a view into the caller's bytes, not a copy, and is valid only as long as they are.
struct Chunks {
    std::optional<FormatChunk> format;
    std::optional<std::span<const std::uint8_t>> data;
};

// Returns the reason the chunk list is broken, or nothing.
std::optional<std::string> ReadChunks(std::span<const std::uint8_t> bytes, Chunks& chunks) {
    // Skips the "RIFF" tag, the file size and the "WAVE" tag. The stated file size is not compared
    // with the real one.
    std::size_t at = 12;
    // Whatever follows the two chunks we need is not read, so trailing junk does no harm.
    while (at + 8 <= bytes.size() && !(chunks.format && chunks.data)) {
        const std::string_view id = ReadTag(bytes, at);
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps `body` within the file, so the subtraction cannot wrap, while
        // adding `size` to `body` could where size_t has 32 bits.
        if (size > bytes.size() - body) return "chunk '" + Printable(id) + "' runs past the end of the file";
        const auto content = bytes.subspan(body, size);
        // The first chunk of each kind counts; repeats and unknown tags are stepped over. The two
        // may come in either order.
        if (id == "fmt " && !chunks.format) {
            if (size < kPlainFormatSize) return std::string("format chunk too short");
            FormatChunk format{ReadU16(content, 0), ReadU16(content, 2), ReadU32(content, 4), ReadU16(content, 12),
                               ReadU16(content, 14)};
            if (format.encoding == kFormatExtensible) {
                if (size < kExtensibleFormatSize) return std::string("extensible format chunk too short");
                // The extensible form keeps its real encoding in the first two bytes of the
                // sub-format, so PCM wrapped this way passes CheckFormat like plain PCM.
                format.encoding = ReadU16(content, 24);
            }
            chunks.format = format;
        } else if (id == "data" && !chunks.data) {
            chunks.data = content;
        }
        // A 5-byte chunk with its body at 20 puts the next header at 26. If the final pad byte is
        // missing, `at` lands one past the end and the loop stops.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

// Once this passes, blockAlign is 1, 2 or 4, so DecodeWav can divide by it, and the sample rate
// fits an int.
std::optional<std::string> CheckFormat(const FormatChunk& format) {
    if (format.encoding != kFormatPcm)
        return "unsupported encoding " + std::to_string(format.encoding) + " (only PCM is supported)";
    if (format.channels != 1 && format.channels != 2)
        return std::to_string(format.channels) + " channels (1 or 2 supported)";
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return std::to_string(format.bitsPerSample) + " bits per sample (8 or 16 supported)";
    if (format.sampleRate == 0 || format.sampleRate > kMaxSampleRate)
        return "sample rate " + std::to_string(format.sampleRate) + " Hz out of range";
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes.
    const int frameBytes = format.channels * format.bitsPerSample / 8;
    if (format.blockAlign != frameBytes)
        return "block align " + std::to_string(format.blockAlign) + " does not match " + std::to_string(frameBytes) +
               "-byte frames";
    return std::nullopt;
}

// 8-bit samples are unsigned with silence at 128: 0 becomes -1, and 255 about 0.992. 16-bit
// samples are signed: bytes 0x00 0x80 read as 0x8000, which is -32768 and becomes -1.
std::vector<float> DecodeSamples(std::span<const std::uint8_t> data, int bitsPerSample) {
    std::vector<float> samples;
    if (bitsPerSample == 8) {
        samples.reserve(data.size());
        for (std::uint8_t byte : data) samples.push_back((static_cast<float>(byte) - 128.0f) / 128.0f);
    } else {
        samples.reserve(data.size() / 2);
        for (std::size_t at = 0; at + 1 < data.size(); at += 2)
            samples.push_back(static_cast<float>(static_cast<std::int16_t>(ReadU16(data, at))) / 32768.0f);
    }
    return samples;
}

void WriteU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void WriteU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    WriteU16(out, value & 0xFFFF);
    WriteU16(out, value >> 16);
}

void WriteTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

AudioClipLoad DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name) {
    const auto fail = [&](const std::string& why) { return AudioClipLoad{nullptr, "sound '" + name + "': " + why}; };
    // Covers the tag reads at 0 and 8, which need bytes 0 to 11.
    if (bytes.size() < 12) return fail("too short for a WAV header");
    if (ReadTag(bytes, 0) != "RIFF") return fail("not a RIFF file");
    if (ReadTag(bytes, 8) != "WAVE") return fail("not a WAVE file");
    Chunks chunks;
    if (auto broken = ReadChunks(bytes, chunks)) return fail(*broken);
    if (!chunks.format) return fail("no format chunk");
    if (!chunks.data) return fail("no data chunk");
    // Must come before the modulo below, which would divide by zero on a block align of 0.
    if (auto unsupported = CheckFormat(*chunks.format)) return fail(*unsupported);
    const FormatChunk& format = *chunks.format;
    if (chunks.data->empty()) return fail("no samples");
    if (chunks.data->size() % format.blockAlign != 0)
        return fail("data size " + std::to_string(chunks.data->size()) + " is not a whole number of " +
                    std::to_string(format.blockAlign) + "-byte frames");
    return AudioClip::FromSamples(name, static_cast<int>(format.sampleRate), format.channels,
                                  DecodeSamples(*chunks.data, format.bitsPerSample));
}

// Expects interleaved samples and clips those outside [-1, 1]. Channel count and bit depth are
// preconditions, checked by assert only.
std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, const PcmFormat& format) {
    assert(format.channels == 1 || format.channels == 2);
    assert(format.bitsPerSample == 8 || format.bitsPerSample == 16);
    const std::uint32_t sampleBytes = static_cast<std::uint32_t>(format.bitsPerSample / 8);
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(format.channels) * sampleBytes;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size()) * sampleBytes;
    std::vector<std::uint8_t> out;
    // 44 header bytes: 12 for RIFF, 24 for the format chunk and 8 for the data chunk's tag and
    // size; one more for a possible pad byte.
    out.reserve(44 + dataSize + 1);
    WriteTag(out, "RIFF");
    // Counts what follows this field, pad byte included: 5 data bytes give 36 + 5 + 1 = 42 in a
    // file of 50.
    WriteU32(out, 36 + dataSize + (dataSize & 1));
    WriteTag(out, "WAVE");
    WriteTag(out, "fmt ");
    WriteU32(out, kPlainFormatSize);
    WriteU16(out, kFormatPcm);
    WriteU16(out, static_cast<std::uint32_t>(format.channels));
    WriteU32(out, static_cast<std::uint32_t>(format.sampleRate));
    // Bytes per second: 22050 Hz in 4-byte frames is 88200.
    WriteU32(out, static_cast<std::uint32_t>(format.sampleRate) * blockAlign);
    WriteU16(out, blockAlign);
    WriteU16(out, static_cast<std::uint32_t>(format.bitsPerSample));
    WriteTag(out, "data");
    // The pad byte is left out here; ReadChunks adds it back from the odd size.
    WriteU32(out, dataSize);
    for (float sample : samples) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        if (format.bitsPerSample == 8) {
            // -1, 0 and 1 become 1, 128 and 255. The decoder divides by 128, not 127, so 1 reads
            // back as about 0.992.
            out.push_back(static_cast<std::uint8_t>(std::lround(clipped * 127.0f) + 128));
        } else {
            // Going through int16_t keeps the two's complement bits: -1 becomes -32767, stored as
            // 0x8001.
            WriteU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.0f))));
        }
    }
    if (dataSize & 1) out.push_back(0);
    return out;
}

}  // namespace engine
