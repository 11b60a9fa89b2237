/*
 * Turns a text file into a list of bodies, one line at a time. Blank lines and those starting with
 * # are passed over, and the first line that fails to parse ends the read. Bodies read before it
 * stay in the result, so a caller has to check the error before using them.
 */
#include "BenchWorld.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bench {

namespace {

// Fields are split at whitespace: kind, origin, three rotation columns, then the sizes for that
// kind. A static line needs 16 fields, a box 17, a player or enemy 15; anything after them is
// ignored.
bool ParseBody(const std::string& line, BenchBody& body) {
    std::istringstream in(line);
    std::string kind;
    engine::Vec3 columns[3];
    in >> kind >> body.origin.x >> body.origin.y >> body.origin.z;
    for (engine::Vec3& column : columns) in >> column.x >> column.y >> column.z;
    if (!in) return false;
    // Columns rounded to text give a quaternion slightly off unit length.
    body.rotation = glm::normalize(glm::quat_cast(glm::mat3(columns[0], columns[1], columns[2])));
    if (kind == "static" || kind == "box") {
        body.kind = kind == "static" ? BenchBody::Kind::Static : BenchBody::Kind::Box;
        in >> body.halfExtents.x >> body.halfExtents.y >> body.halfExtents.z;
        if (body.kind == BenchBody::Kind::Box) in >> body.mass;
    } else if (kind == "player" || kind == "enemy") {
        body.kind = kind == "player" ? BenchBody::Kind::Player : BenchBody::Kind::Enemy;
        in >> body.radius >> body.cylinder;
    } else {
        return false;
    }
    return static_cast<bool>(in);
}

}  // namespace

BenchWorld ReadBenchWorld(const std::string& path) {
    BenchWorld world;
    std::ifstream file(path);
    if (!file) {
        world.error = "cannot open " + path;
        return world;
    }
    std::string line;
    // Skipped lines are counted too, so the number in the error matches a text editor's.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        BenchBody body;
        if (!ParseBody(line, body)) {
            world.error = path + ":" + std::to_string(number) + ": not a body line";
            return world;
        }
        world.bodies.push_back(body);
    }
    return world;
}

std::string BenchWorldPath(const std::string& name) {
    const char* folder = std::getenv("KUROKUMO_BENCH_WORLDS");
    return std::string(folder ? folder : KUROKUMO_SOURCE_DIR "/../shared/bench") + "/" + name;
}

}  // namespace bench
