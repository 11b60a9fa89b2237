/*
 * Tests how WAV bytes become clips, mostly on files built in memory. Good files come from
 * EncodeWav or are put together from chunks; bad ones are a good file with some bytes changed.
 * DecodeWav must give either a clip or one error text that starts with the name it was passed. The
 * helpers below write header fields at byte offsets and serve both kinds of file. The last two
 * tests turn to the clip class itself: loading from disk and building from samples.
 */
#include "engine/audio/WavCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The same six values also serve as six mono frames. They include both ends of the range, 1 and
// -1.
const std::vector<float> kStereoSamples{0.0f, 0.5f, -0.5f, 1.0f, 0.25f, -1.0f};  // three L/R frames

// Low byte first, the order RIFF files use: 0x4000 is stored as 00 40. The vector is not grown, so
// both bytes must already exist.
void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    PutU16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// A chunk with a tag, a size and a body, padded to an even size.
Bytes Chunk(const char* tag, const Bytes& body) {
    // Takes exactly four characters and no closing zero, so a shorter tag has to be filled up, as
    // in "fmt " with its space.
    Bytes chunk(tag, tag + 4);
    chunk.resize(8);
    // The size counts the body without the padding byte: a 3-byte body records 3, though the chunk
    // takes 8 + 3 + 1 = 12 bytes.
    PutU32(chunk, 4, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() & 1) chunk.push_back(0);
    return chunk;
}

TEST(WavDecode, ReadsEveryPcmLayoutBack) {
    struct Case {
        int channels;
        int rate;
        int bits;
        float tolerance;
    };
    // The tolerances follow the sample size: one 8-bit step is 1/128, about 0.008, and one 16-bit
    // step is 1/32768, about 0.00003.
    const Case cases[] = {{1, 22050, 16, 1e-4f}, {2, 44100, 16, 1e-4f}, {1, 8000, 8, 1e-2f}, {2, 48000, 8, 1e-2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.channels << " ch, " << c.rate << " Hz, " << c.bits << " bit");
        const Bytes file = EncodeWav(kStereoSamples, {c.channels, c.rate, c.bits});
        const AudioClipLoad loaded = DecodeWav(file, "good.wav");
        ASSERT_TRUE(loaded) << loaded.error;
        EXPECT_EQ(loaded.clip->channels(), c.channels);
        EXPECT_EQ(loaded.clip->sampleRate(), c.rate);
        EXPECT_EQ(loaded.clip->frameCount(), kStereoSamples.size() / static_cast<std::size_t>(c.channels));
        ASSERT_EQ(loaded.clip->samples().size(), kStereoSamples.size());
        for (std::size_t i = 0; i < kStereoSamples.size(); ++i)
            EXPECT_NEAR(loaded.clip->samples()[i], kStereoSamples[i], c.tolerance) << "sample " << i;
    }
}

TEST(WavDecode, EightBitSamplesAreUnsignedAroundTheMiddle) {
    Bytes file = EncodeWav(std::vector<float>{0.0f, 0.0f, 0.0f}, {1, 8000, 8});
    const std::size_t data = 44;  // after the plain header
    // The middle, 0x80, is silence. 0x00 is 128 steps below it, -1.0, while 0xFF is only 127
    // above, so 8-bit sound never quite reaches 1.0.
    file[data] = 0x00;
    file[data + 1] = 0x80;
    file[data + 2] = 0xFF;
    const AudioClipLoad loaded = DecodeWav(file, "u8.wav");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.clip->samples(), (std::vector<float>{-1.0f, 0.0f, 127.0f / 128.0f}));
}

TEST(WavDecode, SkipsUnknownChunksWithOddSizesAndReadsExtensiblePcm) {
    // fmt in the extensible layout (sub-format PCM), then an odd-sized LIST chunk, then data.
    Bytes format(40, 0);
    // This tag marks the extensible layout; the real encoding, 1 for PCM, stands at offset 24,
    // where the sub-format begins.
    PutU16(format, 0, 0xFFFE);
    PutU16(format, 2, 1);
    PutU32(format, 4, 16000);
    // Bytes per second: 16000 frames of one 2-byte sample.
    PutU32(format, 8, 32000);
    PutU16(format, 12, 2);
    PutU16(format, 14, 16);
    // The extension's size: the 18 bytes up to here and these 22 make up the 40-byte body.
    PutU16(format, 16, 22);
    PutU16(format, 24, 1);
    Bytes samples(4);
    // Samples are signed and scaled by 32768: 0x4000 is 16384, so 0.5, and 0xC000 reads as -16384.
    PutU16(samples, 0, 0x4000);  // 0.5
    PutU16(samples, 2, 0xC000);  // -0.5
    // The RIFF size is left at 0 and the file must still load, so the decoder may not rely on that
    // field.
    Bytes file{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // The 3-byte LIST body is followed by a padding byte. A reader that skipped only 3 bytes would
    // look for the next tag one byte early and miss the data chunk.
    for (const Bytes& chunk : {Chunk("fmt ", format), Chunk("LIST", Bytes(3, 'x')), Chunk("data", samples)})
        file.insert(file.end(), chunk.begin(), chunk.end());

    const AudioClipLoad loaded = DecodeWav(file, "extensible.wav");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.clip->sampleRate(), 16000);
    EXPECT_EQ(loaded.clip->samples(), (std::vector<float>{0.5f, -0.5f}));
}

TEST(WavDecode, MalformedFilesGiveOneErrorNamingTheFile) {
    // Offsets in a plain 44-byte header: 20 format tag, 22 channels, 24 rate, 32 block align,
    // 34 bits, 36 "data", 40 data size, 44 samples.
    const Bytes good = EncodeWav(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}, {2, 22050, 16});
    // Each damage function edits a copy of the 52-byte good file: 44 bytes of header and two
    // 4-byte frames. The reason is compared in full, so rewording a decoder message means changing
    // it here too.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    // Some rows depend on their exact numbers. Rate 0xFFFFFFFF must be printed unsigned, not as
    // -1. Chunk size 0xFFFFFFF0 added to its body offset of 20 wraps to 4 in 32 bits, so the bound
    // must not be tested on such a sum. A data size of 6 is one and a half frames. The binary tag
    // is written as two literals because "\x02ab" would be read as one long hex number; its
    // unprintable bytes appear as '?' in the message.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "too short for a WAV header"},
        {"cut in the header", [](Bytes& b) { b.resize(10); }, "too short for a WAV header"},
        {"not RIFF", [](Bytes& b) { std::memcpy(b.data(), "RIFX", 4); }, "not a RIFF file"},
        {"not WAVE", [](Bytes& b) { std::memcpy(b.data() + 8, "AVI ", 4); }, "not a WAVE file"},
        {"no format", [](Bytes& b) { std::memcpy(b.data() + 12, "junk", 4); }, "no format chunk"},
        {"no data", [](Bytes& b) { std::memcpy(b.data() + 36, "junk", 4); }, "no data chunk"},
        {"short format", [](Bytes& b) { PutU32(b, 16, 14); }, "format chunk too short"},
        {"float samples", [](Bytes& b) { PutU16(b, 20, 3); }, "unsupported encoding 3 (only PCM is supported)"},
        {"no channels", [](Bytes& b) { PutU16(b, 22, 0); }, "0 channels (1 or 2 supported)"},
        {"six channels", [](Bytes& b) { PutU16(b, 22, 6); }, "6 channels (1 or 2 supported)"},
        {"24-bit", [](Bytes& b) { PutU16(b, 34, 24); }, "24 bits per sample (8 or 16 supported)"},
        {"zero rate", [](Bytes& b) { PutU32(b, 24, 0); }, "sample rate 0 Hz out of range"},
        {"absurd rate", [](Bytes& b) { PutU32(b, 24, 0xFFFFFFFF); }, "sample rate 4294967295 Hz out of range"},
        {"block align", [](Bytes& b) { PutU16(b, 32, 3); }, "block align 3 does not match 4-byte frames"},
        {"data past the end", [](Bytes& b) { PutU32(b, 40, 1000); }, "chunk 'data' runs past the end of the file"},
        {"binary chunk tag", [](Bytes& b) { std::memcpy(b.data() + 12, "\x01\x02" "ab", 4); PutU32(b, 16, 999); },
         "chunk '??ab' runs past the end of the file"},
        {"huge chunk", [](Bytes& b) { PutU32(b, 16, 0xFFFFFFF0); }, "chunk 'fmt ' runs past the end of the file"},
        {"half a frame", [](Bytes& b) { PutU32(b, 40, 6); }, "data size 6 is not a whole number of 4-byte frames"},
        {"no samples", [](Bytes& b) { PutU32(b, 40, 0); }, "no samples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = good;
        c.damage(file);
        const AudioClipLoad loaded = DecodeWav(file, "bad.wav");
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.error, std::string("sound 'bad.wav': ") + c.reason);
    }
}

TEST(AudioClipLoad, ReadsAFileAndNamesAMissingOne) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "kurokumo_audio_load";
    // Does not fail if the folder is left over from an earlier run.
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "beep.wav";
    const Bytes bytes = EncodeWav(std::vector<float>(441, 0.25f), {1, 44100, 16});
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it. Binary mode keeps the bytes from being translated on platforms
    // that change line ends.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));

    const AudioClipLoad loaded = AudioClip::Load(file);
    ASSERT_TRUE(loaded) << loaded.error;
    // 441 frames at 44100 Hz are 0.01 s.
    EXPECT_DOUBLE_EQ(loaded.clip->length(), 0.01);
    EXPECT_EQ(loaded.clip->name(), file.string());

    const AudioClipLoad missing = AudioClip::Load(dir / "missing.wav");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "sound '" + (dir / "missing.wav").string() + "': cannot open the file");
}

TEST(AudioClipFromSamples, RejectsClipsTheMixerCannotPlay) {
    struct Case {
        int rate;
        int channels;
        std::size_t samples;
        const char* reason;
    };
    // Each row breaks one rule only: 6 samples do fill whole frames of 3 channels, so the channel
    // count alone is at fault, while 3 samples in 2 channels are one and a half frames.
    const Case cases[] = {{100, 1, 0, "no samples"},
                          {0, 1, 4, "sample rate 0 Hz"},
                          {100, 3, 6, "3 channels (1 or 2 supported)"},
                          {100, 2, 3, "samples do not fill whole frames"}};
    for (const Case& c : cases) {
        const AudioClipLoad made = AudioClip::FromSamples("tone", c.rate, c.channels, std::vector<float>(c.samples));
        EXPECT_FALSE(made);
        EXPECT_EQ(made.error, std::string("sound 'tone': ") + c.reason);
    }
}

}  // namespace
}  // namespace engine
