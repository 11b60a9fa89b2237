/*
 * Loads scenes from the fixture content and inspects the live objects that result: hierarchy,
 * bound fields, wake-up order and prefab copies. The first tests go straight through
 * LoadSceneFile, then fetch objects by path and components by type from the fixture's engine. The
 * scene list tests take the longer way, registering names with the scene manager before loading by
 * name, and the last of them builds its own engine for each faulty list.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/content/SceneList.h"

namespace engine::testing {
namespace {

// One bound covers the length of the whole difference, not each axis. The components are printed
// by hand because EXPECT_NEAR itself would report just the distance.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << actual.x << "," << actual.y << "," << actual.z;
}

class SceneLoad : public ContentTest {
protected:
    // Takes the bare scene name, without folder or extension. It has to return void, since
    // ASSERT_FALSE leaves by a plain return; that return ends Load and not the calling test, whose
    // body carries on after the recorded failure.
    void Load(const std::string& name) {
        const auto error = LoadSceneFile(engine.scene(), resources, resources.contentRoot() / "scenes" / (name + ".json"));
        ASSERT_FALSE(error) << *error;
    }
};

TEST_F(SceneLoad, NestedObjectsKeepTheirHierarchyPropertiesAndPose) {
    Load("Level");
    std::vector<std::string> roots;
    for (GameObject* root : engine.scene().roots()) roots.push_back(root->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"World", "Hero"}));

    GameObject& world = Object("World");
    EXPECT_EQ(world.tag(), "Respawn");
    EXPECT_EQ(world.layer(), 9);
    EXPECT_EQ(engine.scene().FindWithTag("Respawn"), &world);
    ExpectNear(world.transform().localScale(), {2, 2, 2});
    ExpectNear(world.transform().forward(), kRight);  // yaw 90

    // Children take local poses: A sits at the parent's origin, B is switched off.
    Transform* b = world.transform().Find("Path/B");
    // B is reached from World's transform because this lookup also returns objects that are
    // switched off. The ASSERT protects the dereference below.
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->gameObject().activeSelf());
    // True just when A and its ancestors are all switched on, so this covers Path and World as
    // well.
    EXPECT_TRUE(Object("World/Path/A").activeInHierarchy());
    ExpectNear(Object("World/Path/A").transform().position(), {1, 2, 3});
}

TEST_F(SceneLoad, FieldsOfEveryKindAreBoundAndUnsetFieldsKeepTheirDefaults) {
    Load("Level");
    const Mover& guard = Get<Mover>("World/Guard");
    EXPECT_FLOAT_EQ(guard.speed, 7.5f);
    EXPECT_EQ(guard.count, -2);
    EXPECT_TRUE(guard.flying);
    EXPECT_EQ(guard.clip, "run");
    ExpectNear(guard.offset, {0, 1, 0});
    EXPECT_EQ(guard.tint, Vec4(1, 0, 0, 0.5f));
    // The rotation is judged by what it does to a vector. A quaternion and its negation are the
    // same rotation, so comparing components could fail on an equal one.
    ExpectNear(guard.turn * kForward, kRight);
    EXPECT_EQ(guard.gait, Gait::Sneak);
    EXPECT_TRUE(guard.clips.empty());
    // Loading the same name again yields the same pointer, so equality here means the field holds
    // the shared template and not a copy.
    EXPECT_EQ(guard.effect, resources.Load("FX_Dust"));
    ASSERT_NE(guard.hitSound, nullptr);
    EXPECT_EQ(guard.hitSound->name, "clang");

    // References resolve by path, forwards as well as backwards, inactive targets included.
    EXPECT_EQ(guard.target, &Object("Hero"));
    EXPECT_EQ(guard.bone, &Object("World/Path/A").transform());
    GameObject* b = &Object("World").transform().Find("Path/B")->gameObject();
    // The size is asserted first because the indexing below would otherwise run past the end.
    ASSERT_EQ(guard.waypoints.size(), 3u);
    EXPECT_EQ(guard.waypoints[0], &Object("World/Path/A"));
    // A null entry keeps its place in the list, which is why B is still found at index 2.
    EXPECT_EQ(guard.waypoints[1], nullptr);
    EXPECT_EQ(guard.waypoints[2], b);
    EXPECT_EQ(guard.guards[0], &Object("Hero"));
    EXPECT_EQ(guard.guards[1], b);

    const Mover& hero = Get<Mover>("Hero");
    // A Mover made outside the engine supplies the expected defaults, so these checks stay right
    // when a default in the class changes.
    const Mover defaults;
    EXPECT_EQ(hero.gait, Gait::Run);  // by number
    EXPECT_FLOAT_EQ(hero.speed, defaults.speed);
    EXPECT_EQ(hero.clip, defaults.clip);
    EXPECT_EQ(hero.offset, defaults.offset);
    EXPECT_EQ(hero.clips, defaults.clips);
    EXPECT_EQ(hero.target, nullptr);
}

TEST_F(SceneLoad, ComponentsWakeOnlyAfterEveryReferenceIsBound) {
    Load("Level");
    // Guard comes first in the file and names Hero, which comes later.
    EXPECT_EQ(Get<Mover>("World/Guard").targetAtAwake, "Hero");

    const Follower& follower = Get<Follower>("Hero");
    EXPECT_EQ(follower.mover, Object("World/Guard").GetComponent<Mover>());
    EXPECT_FALSE(follower.enabled());
    // A count of zero shows the Follower was not enabled even briefly during loading; enabled()
    // alone would miss an enable that was undone straight away.
    EXPECT_EQ(follower.enableCalls, 0);
    EXPECT_NE(Object("Hero").GetComponent<Marker>(), nullptr);
}

// Arena holds two instances of one prefab, one plain and one with overrides. Values are checked on
// both, since an override that leaked into the prefab or its sibling would show on the plain one.
TEST_F(SceneLoad, PrefabInstancesAreIndependentCopiesWithTheirOverrides) {
    Load("Arena");
    GameObject& plain = Object("Ninja");
    GameObject& boss = Object("Boss");
    const Mover& plainMover = *plain.GetComponent<Mover>();
    const Mover& bossMover = *boss.GetComponent<Mover>();

    EXPECT_EQ(plain.tag(), "Enemy");
    EXPECT_FLOAT_EQ(plainMover.speed, 4.0f);
    EXPECT_EQ(boss.tag(), "NinjaAI");
    ExpectNear(boss.transform().position(), {5, 0, 0});
    EXPECT_FLOAT_EQ(bossMover.speed, 9.0f);
    EXPECT_EQ(bossMover.clip, "walk");  // not overridden, so the prefab's value

    // The prefab's own references point into each copy.
    EXPECT_EQ(plainMover.bone, plain.transform().Find("root/head"));
    EXPECT_EQ(bossMover.bone, boss.transform().Find("root/head"));
    // An override's reference is a path of the scene.
    EXPECT_EQ(bossMover.target, &plain);

    GameObject& bossHead = boss.transform().Find("root/head")->gameObject();
    EXPECT_EQ(bossHead.layer(), 4);
    EXPECT_FALSE(bossHead.activeSelf());
    EXPECT_EQ(plain.transform().Find("root/head")->gameObject().layer(), 0);
    EXPECT_TRUE(plain.transform().Find("root/head")->gameObject().activeSelf());

    // Scene objects can reach into an instance, under its overridden name.
    EXPECT_EQ(Get<Follower>("Watcher").mover, &bossMover);
    EXPECT_EQ(Get<Mover>("Watcher").bone, boss.transform().Find("root/head"));
}

TEST_F(SceneLoad, SceneListRegistersScenesInOrderAndBuildsThemOnLoad) {
    // The call returns an error when it fails, so false means success. It succeeds although Broken
    // has a faulty component: the fault comes to light when that scene is loaded, further down.
    ASSERT_FALSE(RegisterSceneList(engine));
    SceneManager& scenes = engine.scenes();
    EXPECT_EQ(scenes.sceneCount(), 3);
    EXPECT_EQ(scenes.IndexOf("Level"), 0);
    EXPECT_EQ(scenes.IndexOf("Arena"), 1);

    ASSERT_FALSE(scenes.LoadNow("Arena"));
    EXPECT_NE(engine.scene().Find("Boss"), nullptr);
    ASSERT_FALSE(scenes.LoadNow("Level"));
    // Loading Level replaced Arena's objects instead of adding to them.
    EXPECT_EQ(engine.scene().Find("Boss"), nullptr);
    EXPECT_EQ(Get<Mover>("World/Guard").targetAtAwake, "Hero");

    const auto error = scenes.LoadNow("Broken");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("Broken.json: object 'Bad': component 'Mover' field 'speed'"), std::string::npos) << *error;
    // Level was loaded just before, so zero also means that its objects are gone: a failed load
    // does not bring the previous scene back.
    EXPECT_EQ(engine.scene().objectCount(), 0u) << "a failed load builds nothing";
}

TEST_F(SceneLoad, BadSceneListsAreRefusedWithTheirReason) {
    const struct {
        // A folder below fixtures that serves as the content root for one case.
        const char* root;
        const char* message;
    } cases[] = {
        {"lists/missing", "scene 'Gone' has no file"},
        {"lists/notalist", "expected a JSON list of scene names"},
        {"lists/badname", "\"../Level\" is not a plain scene name"},
        {"lists/twice", "'Level' is listed twice"},
        {"lists/absent", "scenes.json: no such file"},
    };
    for (const auto& c : cases) {
        // A new engine for each case keeps the scene count at zero to begin with and carries no
        // content root over from the case before.
        Engine fresh;
        fresh.Service<Resources>().SetContentRoot(std::string(KUROKUMO_TEST_DIR "/fixtures/") + c.root);
        const auto error = RegisterSceneList(fresh);
        ASSERT_TRUE(error) << c.root;
        EXPECT_NE(error->find(c.message), std::string::npos) << *error;
        // A bad list registers nothing at all, not even its good entries: in lists/twice the first
        // 'Level' does not count either.
        EXPECT_EQ(fresh.scenes().sceneCount(), 0) << c.root;
    }
}

}  // namespace
}  // namespace engine::testing
