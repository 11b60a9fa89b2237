/*
 * Checks how JSON clip files become clips, and what a caller gets when one cannot be read.
 * ClipFile::Load takes a path and ClipFile::Parse takes text plus the name to put in its messages;
 * both give a ClipFileLoad that tests true on success and otherwise carries an error text. The
 * good path runs on a fixture file, the malformed cases on text written in the test. The last test
 * goes through the engine's AnimationSystem, which hands out the same clips when a path is asked
 * for again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipFile.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

const std::string kFixture = std::string(KUROKUMO_TEST_DIR) + "/fixtures/two_clips.json";

// Compares by the angle between the two, because a rotation interpolated between keys and one
// converted straight from Euler angles can differ by rounding.
bool SameRotation(const Quat& a, const Quat& b) {
    return Angle(a, b) < 1e-3f;
}

TEST(ClipFile, ReadsClipsWithTheirTracksAndEulerKeysInDegrees) {
    const ClipFileLoad load = ClipFile::Load(kFixture);
    // Stops the test here on failure, since the lines below index into the clips; the same goes
    // for the size checks.
    ASSERT_TRUE(load) << load.error;
    ASSERT_EQ(load.clips.size(), 2u);

    const Clip& wave = *load.clips[0];
    EXPECT_EQ(wave.name(), "wave");
    EXPECT_FLOAT_EQ(wave.length(), 1.0f);
    EXPECT_EQ(wave.wrapMode(), WrapMode::Loop);
    ASSERT_EQ(wave.tracks().size(), 2u);
    const BoneTrack& arm = wave.tracks()[0];
    EXPECT_EQ(arm.bone(), "arm");
    EXPECT_TRUE(SameRotation(arm.RotationAt(0.5f), EulerToQuat({0, 0, 90})));
    // Half the time gives half the turn: 45 degrees at 0.25 s against 90 at 0.5 s.
    EXPECT_TRUE(SameRotation(arm.RotationAt(0.25f), EulerToQuat({0, 0, 45})));
    EXPECT_EQ(arm.PositionAt(0.7f), Vec3(0.2f, 1.4f, 0.0f));
    EXPECT_TRUE(SameRotation(wave.tracks()[1].RotationAt(0.0f), EulerToQuat({10, 20, 0})));
    // A track without position keys has to say so, or a player could not tell "leave the position
    // alone" from "move it to zero".
    EXPECT_FALSE(wave.tracks()[1].animatesPosition());

    const Clip& crouch = *load.clips[1];
    EXPECT_EQ(crouch.wrapMode(), WrapMode::Once);  // when the file names none
    EXPECT_FALSE(crouch.tracks()[0].animatesRotation());
    // Approximate, because the height comes out of float arithmetic and 0.8 has no exact binary
    // form.
    EXPECT_NEAR(crouch.tracks()[0].PositionAt(0.2f).y, 0.8f, 1e-5f);
}

TEST(ClipFile, MalformedContentNamesTheFileAndTheEntry) {
    struct Case {
        const char* text;
        // A fragment looked for anywhere in the message, so a row may leave out the file name or
        // the JSON parser's own wording at the end.
        const char* error;
    };
    // Messages count clips and keys from 1 and switch to the clip's name once it is known: the
    // lone 7 is "clip 1", later faults are in "clip 'a'". The two huge lengths fail at different
    // stages: 1e400 overflows a double and is refused as JSON, while 1e300 fits a double but not a
    // float and is refused as a length. Key times must rise strictly, so a second key at 0.5 after
    // one at 0.5 is an error.
    const Case cases[] = {
        {R"({"clips": [)", "bad.json: not valid JSON: "},
        {R"({"clips": [{"name": "a", "length": 1e400}]})", "bad.json: not valid JSON: "},
        {R"([])", "bad.json: expected an object with a \"clips\" list"},
        {R"({"clips": {}})", "bad.json: expected an object with a \"clips\" list"},
        {R"({"clips": [], "extra": 1})", "bad.json: top level: unknown field \"extra\""},
        {R"({"clips": [7]})", "bad.json: clip 1: expected an object"},
        {R"({"clips": [{"length": 1, "bones": {}}]})", "bad.json: clip 1: \"name\" must be a non-empty text"},
        {R"({"clips": [{"name": "", "length": 1, "bones": {}}]})",
         "bad.json: clip 1: \"name\" must be a non-empty text"},
        {R"({"clips": [{"name": "a", "bones": {}}]})",
         "bad.json: clip 'a': \"length\" must be a positive number of seconds"},
        {R"({"clips": [{"name": "a", "length": 0, "bones": {}}]})",
         "clip 'a': \"length\" must be a positive number"},
        {R"({"clips": [{"name": "a", "length": "1", "bones": {}}]})",
         "clip 'a': \"length\" must be a positive number"},
        {R"({"clips": [{"name": "a", "length": 1e300, "bones": {}}]})",
         "clip 'a': \"length\" must be a positive number"},
        {R"({"clips": [{"name": "a", "length": 1, "wrapMode": "Bounce", "bones": {}}]})",
         "clip 'a': \"wrapMode\" must be \"Once\", \"Loop\", \"PingPong\" or \"ClampForever\", not "
         "\"Bounce\""},
        {R"({"clips": [{"name": "a", "length": 1}]})",
         "clip 'a': \"bones\" must be an object of bone tracks"},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {}, "loop": true}]})",
         "clip 'a': unknown field \"loop\""},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {"spine": []}}]})",
         "clip 'a', bone 'spine': expected an object with \"rotation\" and/or \"position\""},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {"spine": {}}}]})",
         "clip 'a', bone 'spine': needs \"rotation\" or \"position\" keys"},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {"spine": {"postion": []}}}]})",
         "clip 'a', bone 'spine': unknown field \"postion\""},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {"spine": {"rotation": []}}}]})",
         "clip 'a', bone 'spine' rotation: expected a list of keys [time, x, y, z]"},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {"spine": {"rotation": [[0, 1, 2]]}}}]})",
         "clip 'a', bone 'spine' rotation key 1: expected [time, x, y, z] in numbers"},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {"spine": {"position": [[0, 1, "2", 3]]}}}]})",
         "clip 'a', bone 'spine' position key 1: expected [time, x, y, z] in numbers"},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {"spine": {"rotation": [[0, 0, 0, 0], [1.5, 0, 0, 0]]}}}]})",
         "clip 'a', bone 'spine' rotation key 2: time 1.5 is outside the clip's 0..1"},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {"spine": {"rotation": [[0.5, 0, 0, 0], [0.5, 0, 0, 0]]}}}]})",
         "clip 'a', bone 'spine' rotation key 2: time 0.5 is not after the previous key's 0.5"},
        {R"({"clips": [{"name": "a", "length": 1, "bones": {}}, {"name": "a", "length": 2, "bones": {}}]})",
         "bad.json: clip 'a': name used twice"},
    };
    for (const Case& c : cases) {
        const ClipFileLoad load = ClipFile::Parse(c.text, "bad.json");
        EXPECT_FALSE(load) << c.text;
        // A failed load gives no partial result. In the last row the first clip "a" is fine by
        // itself, yet the repeated name leaves the list empty.
        EXPECT_TRUE(load.clips.empty()) << c.text;
        EXPECT_NE(load.error.find(c.error), std::string::npos) << c.text << "\n  gave: " << load.error;
    }
}

TEST(ClipFile, AMissingFileIsAnErrorNamingIt) {
    const ClipFileLoad load = ClipFile::Load("no/such/clips.json");
    EXPECT_FALSE(load);
    // Compared whole, unlike the fragments above, because this message has no part that comes from
    // the JSON parser.
    EXPECT_EQ(load.error, "no/such/clips.json: cannot open the clip file");
}

TEST(ClipFile, TheSystemReadsAFileOnceAndSharesItsClips) {
    Engine engine;
    auto& animation = engine.Service<AnimationSystem>();
    const ClipFileLoad first = animation.LoadClips(kFixture);
    const ClipFileLoad second = animation.LoadClips(kFixture);
    ASSERT_TRUE(first) << first.error;
    ASSERT_TRUE(second) << second.error;
    // Compares the pointers, not the contents: a second read of the file would give equal clips at
    // another address and fail here.
    EXPECT_EQ(first.clips[0], second.clips[0]);
    EXPECT_FALSE(animation.LoadClips("no/such/clips.json"));
}

}  // namespace
}  // namespace engine
