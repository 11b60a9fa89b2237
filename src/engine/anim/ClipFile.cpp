/*
 * Turns JSON text into clips, checking values before they are used. Load reads a file and hands
 * its text to Parse, which goes down through ReadClip, ReadTrack and ReadKeys. These throw
 * EntryError with a text that says where they are, and Parse turns the first one into a one-line
 * error, so a caller gets the whole set or no clips. The checks establish what Clip and BoneTrack
 * merely assert: a positive length and strictly increasing key times.
 */
#include "engine/anim/ClipFile.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

namespace engine {

namespace {

using nlohmann::json;

// Thrown inside this file only: the entry that is wrong and what is wrong with it.
struct EntryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refusing unknown fields makes a misspelt optional one, such as "wrapmode", an error instead of a
// silent default.
void RequireOnlyKeys(const json& object, std::initializer_list<std::string_view> allowed,
                     const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) throw EntryError(where + ": unknown field \"" + key + "\"");
    }
}

// A number that fits a float; the conversion of a larger one would be undefined.
bool IsFloat(const json& value) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
}

// Stream formatting keeps messages short: 0.5 prints as "0.5", where std::to_string would give
// "0.500000".
std::string Seconds(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A key is [time, x, y, z], its time inside the clip and after the key before it.
template <class Key, class Convert>
std::vector<Key> ReadKeys(const json& keys, float length, const std::string& where, Convert convert) {
    // An empty list is refused because sampling a track needs at least one key.
    if (!keys.is_array() || keys.empty())
        throw EntryError(where + ": expected a list of keys [time, x, y, z]");
    std::vector<Key> read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const json& key = keys[i];
        // Counted from 1 for the reader of the message, so keys[0] is "key 1".
        const std::string at = where + " key " + std::to_string(i + 1);
        if (!key.is_array() || key.size() != 4 || !IsFloat(key[0]) || !IsFloat(key[1]) || !IsFloat(key[2]) ||
            !IsFloat(key[3])) {
            throw EntryError(at + ": expected [time, x, y, z] in numbers");
        }
        const float time = key[0].get<float>();
        if (time < 0.0f || time > length) {
            throw EntryError(at + ": time " + Seconds(time) + " is outside the clip's 0.." + Seconds(length));
        }
        // Compared as floats, the type the track stores, so two times that differ only beyond
        // float precision are refused as well. Times 0, 0.5, 0.5 fail at key 3.
        if (!read.empty() && time <= read.back().time) {
            throw EntryError(at + ": time " + Seconds(time) + " is not after the previous key's " +
                             Seconds(read.back().time));
        }
        // The caller's convert makes the stored value: Euler degrees become a quaternion for
        // rotations, positions pass through unchanged.
        read.push_back({time, convert(Vec3(key[1].get<float>(), key[2].get<float>(), key[3].get<float>()))});
    }
    return read;
}

BoneTrack ReadTrack(const std::string& bone, const json& track, float length, const std::string& where) {
    if (!track.is_object())
        throw EntryError(where + ": expected an object with \"rotation\" and/or \"position\"");
    RequireOnlyKeys(track, {"rotation", "position"}, where);
    // Together with the empty-list check in ReadKeys, this means each track that loads has at
    // least one key.
    if (!track.contains("rotation") && !track.contains("position")) {
        throw EntryError(where + ": needs \"rotation\" or \"position\" keys");
    }
    std::vector<RotationKey> rotations;
    std::vector<PositionKey> positions;
    if (track.contains("rotation")) {
        rotations = ReadKeys<RotationKey>(track["rotation"], length, where + " rotation",
                                          [](const Vec3& degrees) { return EulerToQuat(degrees); });
    }
    if (track.contains("position")) {
        positions = ReadKeys<PositionKey>(track["position"], length, where + " position",
                                          [](const Vec3& position) { return position; });
    }
    return BoneTrack(bone, std::move(rotations), std::move(positions));
}

std::shared_ptr<const Clip> ReadClip(const json& entry, std::size_t index) {
    // Until the name is known to be good, errors can only give the clip's place in the list; after
    // that they give its name.
    std::string where = "clip " + std::to_string(index + 1);
    if (!entry.is_object()) throw EntryError(where + ": expected an object");
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
        throw EntryError(where + ": \"name\" must be a non-empty text");
    }
    const std::string name = entry["name"].get<std::string>();
    where = "clip '" + name + "'";
    RequireOnlyKeys(entry, {"name", "length", "wrapMode", "bones"}, where);
    // The sign is tested after conversion to float, so a tiny length such as 1e-50, which becomes
    // 0, is refused too.
    if (!entry.contains("length") || !IsFloat(entry["length"]) || entry["length"].get<float>() <= 0.0f) {
        throw EntryError(where + ": \"length\" must be a positive number of seconds");
    }
    const float length = entry["length"].get<float>();
    // Used when the file gives no wrapMode.
    WrapMode wrapMode = WrapMode::Once;
    if (entry.contains("wrapMode")) {
        const json& mode = entry["wrapMode"];
        // A value that is not text ends up as nullopt, so it gets the same error as an unknown
        // name.
        const auto known = mode.is_string() ? WrapModeFromName(mode.get<std::string>()) : std::nullopt;
        if (!known) {
            throw EntryError(
                where + ": \"wrapMode\" must be \"Once\", \"Loop\", \"PingPong\" or \"ClampForever\", not " +
                mode.dump());
        }
        wrapMode = *known;
    }
    // The object must be there but may be empty; such a clip has a length and moves no bones.
    if (!entry.contains("bones") || !entry["bones"].is_object()) {
        throw EntryError(where + ": \"bones\" must be an object of bone tracks");
    }
    std::vector<BoneTrack> tracks;
    for (const auto& [bone, track] : entry["bones"].items()) {
        tracks.push_back(ReadTrack(bone, track, length, where + ", bone '" + bone + "'"));
    }
    return std::make_shared<const Clip>(name, length, wrapMode, std::move(tracks));
}

}  // namespace

// Failures come back in the error text, headed by the file's path, which Parse receives as its
// source name.
ClipFileLoad ClipFile::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, file.string() + ": cannot open the clip file"};
    std::ostringstream text;
    // An empty file yields empty text, which Parse then reports as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

ClipFileLoad ClipFile::Parse(std::string_view text, const std::string& source) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {  // parse errors, and numbers too large to hold
        // Drop the library's "[json.exception...] " prefix; the position and reason remain.
        const std::string what = error.what();
        const auto reason = what.find("] ");
        return {
            {},
            source + ": not valid JSON: " + (reason == std::string::npos ? what : what.substr(reason + 2))};
    }
    if (!document.is_object() || !document.contains("clips") || !document["clips"].is_array()) {
        return {{}, source + ": expected an object with a \"clips\" list"};
    }
    ClipFileLoad load;
    std::unordered_set<std::string> names;
    // Only EntryError is caught below, so the readers must check a value's type before each get; a
    // type error from the JSON library would escape Parse.
    try {
        RequireOnlyKeys(document, {"clips"}, "top level");
        const json& clips = document["clips"];
        for (std::size_t i = 0; i < clips.size(); ++i) {
            auto clip = ReadClip(clips[i], i);
            // ClipPlayer finds states by clip name, so a second clip of the same name would
            // replace the first there.
            if (!names.insert(clip->name()).second)
                throw EntryError("clip '" + clip->name() + "': name used twice");
            load.clips.push_back(std::move(clip));
        }
    } catch (const EntryError& error) {
        // Clips read before the bad entry are dropped with the local load.
        return {{}, source + ": " + error.what()};
    }
    return load;
}

}  // namespace engine
