/*
 * Checks how a list of draw items is merged into instanced batches under three groupings: solid
 * surfaces, blended surfaces and shadow depth. A test fills the item list in the order a frame
 * would, builds, and reads back which instances each batch covers. Every item carries its distance
 * as its z translation as well, so the instance matrices reveal which items were merged and in
 * what order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/DrawBatcher.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

class DrawBatcherTest : public ::testing::Test {
protected:
    // The first two looks differ in colour alone and can share a batch. The other two each change
    // one property that can split a batch: shading or double-sidedness.
    DrawBatcherTest() {
        boxLook.color = Color(1, 0, 0, 1);
        otherBoxLook.color = Color(0, 0, 1, 1);
        unlit.shading = Shading::Unlit;
        twoSided.doubleSided = true;
    }
    DrawItem Item(const Mesh& mesh, const Material& material, float distance, bool casts = true) const {
        return {&mesh, &material, glm::translate(Mat4(1.0f), Vec3(0, 0, distance)), distance, casts};
    }
    void Build(BatchGrouping grouping) {
        // Batches refer to instances by index, so both lists are emptied together before a rebuild
        // within the same test.
        batches.clear();
        instances.clear();
        batcher.Build(items, grouping, batches, instances);
    }
    std::vector<float> DistancesOf(const DrawBatch& batch) const {
        std::vector<float> distances;
        for (std::uint32_t i = 0; i < batch.instanceCount; ++i) {
            // Column 3 of a glm matrix is the translation, so its z is the distance given to
            // Item().
            distances.push_back(instances[batch.firstInstance + i].model[3].z);
        }
        return distances;
    }

    // Items hold pointers to these meshes and materials, so they must outlive the item list and
    // keep their addresses.
    Mesh box = MakePrimitiveMesh(PrimitiveType::Box);
    Mesh sphere = MakePrimitiveMesh(PrimitiveType::Sphere);
    Mesh plane = MakePrimitiveMesh(PrimitiveType::Plane);
    Material boxLook, otherBoxLook, unlit, twoSided;
    std::vector<DrawItem> items;
    DrawBatcher batcher;
    std::vector<DrawBatch> batches;
    std::vector<InstanceData> instances;
};

TEST_F(DrawBatcherTest, SolidSurfacesAlikeButForColourBecomeOneDrawNearestFirst) {
    // Nearest first, as the frame lists them.
    items = {Item(box, boxLook, 1), Item(sphere, boxLook, 2), Item(box, otherBoxLook, 3), Item(box, unlit, 4),
             Item(box, boxLook, 5), Item(box, twoSided, 6)};
    // The boxes at 1, 3 and 5 merge although other items lie between them. The sphere, the unlit
    // box and the two-sided box each stay alone, and batches follow the order of their first item.
    Build(BatchGrouping::Surfaces);
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].mesh, &box);
    EXPECT_EQ(DistancesOf(batches[0]), (std::vector<float>{1, 3, 5}));
    // Colour travels with the instance, which is what lets differently coloured boxes share one
    // draw.
    EXPECT_EQ(instances[batches[0].firstInstance + 1].color, otherBoxLook.color);
    EXPECT_EQ(batches[0].culling, FaceCulling::Back);
    EXPECT_EQ(batches[1].mesh, &sphere);
    EXPECT_EQ(DistancesOf(batches[2]), (std::vector<float>{4}));
    EXPECT_EQ(batches[2].material->shading, Shading::Unlit);
    EXPECT_EQ(batches[3].culling, FaceCulling::None);
}

TEST_F(DrawBatcherTest, SeeThroughSurfacesMergeOnlyWithTheirNeighbours) {
    // Farthest first: merging the two far boxes across the sphere would blend them wrongly.
    items = {Item(box, boxLook, 9), Item(box, otherBoxLook, 8), Item(sphere, boxLook, 7), Item(box, boxLook, 6)};
    // The boxes at 9 and 8 are neighbours and merge despite their colours. The sphere at 7 ends
    // that run, so the box at 6 starts a new batch.
    Build(BatchGrouping::Blended);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(DistancesOf(batches[0]), (std::vector<float>{9, 8}));
    EXPECT_EQ(batches[1].mesh, &sphere);
    EXPECT_EQ(DistancesOf(batches[2]), (std::vector<float>{6}));
}

TEST_F(DrawBatcherTest, ShadowCastersGroupByMeshAndOpenSurfacesCastFromBothSides) {
    items = {Item(box, boxLook, 1), Item(box, unlit, 2), Item(box, boxLook, 3, false), Item(plane, boxLook, 4),
             Item(box, twoSided, 5)};
    // The box at 3 casts no shadow and drops out. The unlit box joins the lit one, as shading does
    // not affect depth, while the two-sided box has the same mesh but needs other culling and so
    // its own batch.
    Build(BatchGrouping::Depth);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(DistancesOf(batches[0]), (std::vector<float>{1, 2}));
    EXPECT_EQ(batches[0].culling, FaceCulling::Back);
    EXPECT_EQ(batches[1].mesh, &plane);
    EXPECT_EQ(batches[1].culling, FaceCulling::None) << "an open surface lit from behind casts no shadow";
    EXPECT_EQ(batches[2].culling, FaceCulling::None);
}

TEST_F(DrawBatcherTest, NormalsOfAStretchedSurfaceStayPerpendicularToIt) {
    DrawItem stretched = Item(box, boxLook, 1);
    // Replaces the translation that Item() set, leaving a pure stretch along x.
    stretched.model = glm::scale(Mat4(1.0f), Vec3(4, 1, 1));
    items = {stretched};
    Build(BatchGrouping::Surfaces);
    // A 45° slope of the unit box becomes a shallow one; its normal must tilt towards up.
    const Vec3 tangent = Vec3(stretched.model * Vec4(1, -1, 0, 0));
    // The tangent becomes (4, −1, 0). The inverse transpose turns the normal into (0.25, 1, 0),
    // and the dot product is 1 − 1 = 0. The model matrix itself would give (4, 1, 0) and a dot
    // product of 15.
    const Vec3 normal = instances[0].normalMatrix * Vec3(1, 1, 0);
    EXPECT_NEAR(glm::dot(normal, tangent), 0.0f, 1e-5f);
}

TEST_F(DrawBatcherTest, TheMainPassBatchesOnlyInstancesInViewAndTheShadowPassEveryCaster) {
    items = {Item(box, boxLook, 1), Item(box, boxLook, 2), Item(box, otherBoxLook, 3), Item(box, boxLook, 4)};
    items[1].inView = items[3].inView = false;
    for (BatchGrouping grouping : {BatchGrouping::Surfaces, BatchGrouping::Blended}) {
        Build(grouping);
        std::vector<float> drawn;
        for (const DrawBatch& batch : batches) {
            for (float distance : DistancesOf(batch)) drawn.push_back(distance);
        }
        EXPECT_EQ(drawn, (std::vector<float>{1, 3}));
    }
    // Items out of view count here, because their shadows can still fall into view.
    Build(BatchGrouping::Depth);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(DistancesOf(batches[0]), (std::vector<float>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine
