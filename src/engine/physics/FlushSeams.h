#pragma once
// Private: contacts on the seam between flush static boxes. Near an edge of a static box, Bullet
// gives a contact normal tilted between the edge's two faces; where another static box covers
// one of those faces, the edge lies inside the level's surface, and the tilt would kick whatever
// slides over the seam. Such a contact takes the normal of the one face left open.
#include <btBulletCollisionCommon.h>

namespace engine {

// Lets the boxes of `world` smooth their seams while it runs collision detection (one world at a
// time per thread, for the length of the scope).
class SeamScope {
public:
    explicit SeamScope(btCollisionWorld& world);
    ~SeamScope();
    SeamScope(const SeamScope&) = delete;
    SeamScope& operator=(const SeamScope&) = delete;

private:
    btCollisionWorld* outer_;
};

// Static boxes that take part: their contacts are looked at as they are made.
void MarkSeamBox(btCollisionObject& object);

}  // namespace engine
