/*
 * Follows objects and components through their lives: waking, starting, updating, delayed calls,
 * tasks, copying, reparenting, scenes, pooling and destruction. Most tests use components that
 * write each callback into one shared journal, then compare the entries in order, so a missing,
 * repeated or misplaced callback shows up. Stepping the world matters, because starts, deferred
 * destruction and scene changes wait for it. The last tests cover the parsing of content, the
 * clock and the frame rate.
 */
#include "engine/scene/pool.h"
#include "support/test_world.h"

namespace skerry::engine {
namespace {

using Journal = std::vector<std::string>;
// Shared by all tests in the process, so entries left by one are still there for the next until
// they are taken or cleared.
Journal journal;

// Empties the journal as it returns it, so each check sees just what happened since the one
// before.
Journal takeJournal() {
    return std::exchange(journal, {});
}

/// Writes its life into the journal.
class Probe : public Component {
public:
    int number = 0;
    // Not listed in describe(), so content cannot set it and a copy starts again from 0.
    int runTimeState = 0;
    Ref<Object> other;
    std::vector<Ref<Probe>> friends;
    Event poked;
    // Runs inside the callback, after its entry is written, so that a test can change the world
    // while it is waking or, with the next one, being destroyed.
    std::function<void()> whenEnabled;
    std::function<void()> whenDestroyed;

    // Names what content may set and what an event binding may call. Copies carry over the fields
    // listed here.
    static void describe(Fields<Probe>& fields) {
        fields.add("number", &Probe::number).add("other", &Probe::other).add("friends", &Probe::friends);
        fields.add("poked", &Probe::poked).operation("note", &Probe::note).operation("add", &Probe::add);
    }

    void note(const std::string& what) { journal.push_back(object()->name + " " + what); }
    void add(int amount) { number += amount; }
    void ring() { note("ring"); }
    void knock() { note("knock"); }

    Task pause() {
        co_await waitSeconds(1);
        note("paused");
    }
    // Runs up to its first co_await as soon as it is started. It writes "framed" a frame later,
    // then waits for the inner task, whose "paused" therefore comes before "ended".
    Task errand() {
        note("began");
        co_await nextFrame();
        note("framed");
        co_await pause();
        note("ended");
    }

    void onCreate() override { note("create"); }
    void onEnable() override {
        note("enable");
        if (whenEnabled) whenEnabled();
    }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override {
        note("destroy");
        if (whenDestroyed) whenDestroyed();
    }
};

class Late : public Component {
public:
    Ref<Object> missing;
    // With the reference unset, the other branch reads a name through it and raises an error, so
    // one class serves as both the failing and the working component.
    void onUpdate() override { journal.emplace_back(missing ? "late" : missing->name); }
};

class Early : public Component {
public:
    // Updates before components that declare no order, even if it was added after them.
    static constexpr int kExecutionOrder = -1;

private:
    void onUpdate() override { journal.emplace_back("early"); }
};

/// Known to content by a name that C++ keeps for itself.
class Renamed : public Component {
public:
    static constexpr std::string_view kContentName = "re__named";
};

/// Hears scenes come and go.
class SceneWatcher : public Component, public SceneListener {
public:
    void onEnable() override { Scenes::addListener(this); }
    // The list was given a bare pointer to this component, so it must be taken out before the
    // component goes.
    void onDisable() override { Scenes::removeListener(this); }
    void onSceneLoaded(Scene& scene, LoadMode mode) override {
        journal.push_back(format("{} {}", mode == LoadMode::Single ? "single" : "added", scene.name()));
    }
    void onSceneUnloaded(const std::string& name) override { journal.push_back("gone " + name); }
};

class SceneCore : public testing::Test {
protected:
    SceneCore() { registerComponents<Probe, Renamed>(); }

    /// A probe that has started, with nothing in the journal yet.
    Ref<Probe> settledProbe(std::string_view description = "{name: A, Probe: {}}") {
        // The step lets the probe start, and clearing afterwards drops its create, enable and
        // start entries. An inactive probe stays unstarted.
        const auto probe = world.spawn<Probe>(description);
        world.step();
        journal.clear();
        return probe;
    }

    TestWorld world;
};

TEST_F(SceneCore, AComponentWakesWithItsObjectAndStartsOnlyWhileEnabled) {
    const auto probe = world.spawn<Probe>("{name: A, active: false, Probe: {enabled: false}}");
    world.step();
    EXPECT_EQ(takeJournal(), Journal{});

    probe->object()->setActive(true);
    world.step();
    // Activating the object creates the component, but it stays disabled, so neither enable nor
    // start follows.
    EXPECT_EQ(takeJournal(), Journal{"A create"});

    probe->setEnabled(true);
    // Enabling is announced at once, while the start waits for the next step.
    EXPECT_EQ(takeJournal(), Journal{"A enable"});
    world.step(2);
    probe->object()->setActive(false);
    probe->object()->setActive(true);
    world.step();
    // Two steps give one start, and switching the object off and on again does not bring a second.
    EXPECT_EQ(takeJournal(), (Journal{"A start", "A disable", "A enable"}));
}

TEST_F(SceneCore, ACallbackMaySwitchItsOwnObjectOffAgain) {
    const auto probe = settledProbe("{name: A, active: false, Probe: {}, children: [{name: B, Probe: {}}]}");
    probe->whenEnabled = [&] { probe->object()->setActive(false); };
    probe->object()->setActive(true);
    world.step();
    // The parent is off again before its child's turn comes, so B does not wake at all, and A does
    // not start.
    EXPECT_EQ(takeJournal(), (Journal{"A create", "A enable", "A disable"}));
}

TEST_F(SceneCore, DestructionWaitsForTheFramesEndAndTakesTheChildrenThatWereNotRescued) {
    const auto probe = settledProbe("{name: A, Probe: {}, children: [{name: B, Probe: {}}, {name: C, Probe: {}}]}");
    const auto doomed = probe->object()->findChild("B");
    const auto rescued = probe->object()->findChild("C");
    // Runs while A is being destroyed, before its children are. Moving C to the top level at that
    // point must be enough to save it.
    probe->whenDestroyed = [&] { rescued->setParent(nullptr); };

    probe->object()->destroy();
    // Asking twice must not run the callbacks twice. The reference stays valid until the step
    // ends.
    probe->object()->destroy();
    EXPECT_TRUE(probe);
    world.step();
    EXPECT_EQ(takeJournal(), (Journal{"A disable", "A destroy", "B disable", "B destroy"}));
    EXPECT_FALSE(probe || doomed);
    EXPECT_TRUE(rescued->isActive());

    // Four new objects are likely to take over the freed storage, and the old references must not
    // point at them.
    world.spawn("{children: [{}, {}, {}]}");
    EXPECT_FALSE(probe || doomed) << "a reference came back to life with a reused cell";
}

TEST_F(SceneCore, UpdatesRunInExecutionOrderAndAnExceptionStopsOnlyItsOwnCallback) {
    const auto object = world.spawn("{name: A}");
    object->add<Late>();
    object->add<Late>()->missing = object;
    object->add<Early>();
    world.step();
    // The first Late throws on its empty reference, yet the second still runs. Early comes first
    // although it was added last.
    EXPECT_EQ(takeJournal(), (Journal{"early", "late"}));
    EXPECT_EQ(world.takeErrors(), Journal{"used an empty reference"});
}

TEST_F(SceneCore, DelayedCallsStackOutlastDeactivationAndAreCancelledByTheirFunction) {
    const auto probe = settledProbe();
    probe->callAfter(1, &Probe::ring);
    probe->callAfter(1, &Probe::ring);
    probe->callEvery(0.25f, 0.5f, &Probe::knock);
    probe->object()->setActive(false);
    journal.clear();
    world.run(1);
    // Knocks fall at 0.25 and 0.75 seconds, and the two rings at 1. Being inactive does not hold
    // them up, and scheduling the same function twice calls it twice.
    EXPECT_EQ(takeJournal(), (Journal{"A knock", "A knock", "A ring", "A ring"}));

    probe->callAfter(1, &Probe::ring);
    // Cancelling goes by function, so the ring scheduled just before stays pending.
    probe->cancelCalls(&Probe::knock);
    EXPECT_FALSE(probe->isCallPending(&Probe::knock));
    world.run(2);
    EXPECT_EQ(takeJournal(), Journal{"A ring"});
}

TEST_F(SceneCore, DelayedCallsAndTasksDieWithTheirObject) {
    const auto probe = settledProbe();
    probe->callAfter(0.5f, &Probe::ring);
    probe->callEvery(0.1f, 0.1f, &Probe::knock);
    probe->startTask(probe->errand());
    probe->object()->destroy();
    // The first knock is due after 0.1 seconds, about six frames on, but the object is gone at the
    // end of the first, so neither knock nor ring is written.
    world.run(2);
    // The task's next frame comes before the end of the frame in which the object goes.
    EXPECT_EQ(takeJournal(), (Journal{"A began", "A framed", "A disable", "A destroy"}));
}

TEST_F(SceneCore, ATaskBeginsAtOnceAwaitsOthersAndStopsWithItsObject) {
    const auto probe = settledProbe();
    probe->startTask(probe->errand());
    EXPECT_EQ(takeJournal(), Journal{"A began"});
    world.run(0.9f);
    EXPECT_EQ(takeJournal(), Journal{"A framed"});
    // The one-second wait began a frame after the start, so it is still running at 0.9 seconds and
    // over by 1.1.
    world.run(0.2f);
    EXPECT_EQ(takeJournal(), (Journal{"A paused", "A ended"}));

    probe->startTask(probe->errand());
    world.step(2);
    // Unlike delayed calls, a task is ended by deactivation and does not resume when the object is
    // active again.
    probe->object()->setActive(false);
    probe->object()->setActive(true);
    journal.clear();
    world.run(2);
    EXPECT_EQ(takeJournal(), Journal{});
}

TEST_F(SceneCore, ACopyRemapsInnerReferencesAndBindingsButNotOuterOnesOrRunTimeState) {
    // The text contains a closing bracket followed by a quote, which would end a raw string
    // without the y delimiter.
    const auto original = settledProbe(R"y({name: A, Probe: {number: 7, friends: [B], poked: "B:Probe.add(2)"},
                                            children: [{name: B, Probe: {}}]})y");
    original->other = world.spawn("{name: Outside}");
    original->runTimeState = 5;

    const auto copy = instantiate(original);
    // The binding must call the copied B, so add(2) raises that one's number to 2 and leaves the
    // original's at 0.
    copy->poked.fire();
    EXPECT_EQ(copy->number, 7);
    EXPECT_EQ(copy->runTimeState, 0);
    // The object outside is not part of the copy, so both probes refer to the same one.
    EXPECT_EQ(copy->other, original->other);
    EXPECT_EQ(copy->friends[0]->object()->parent(), copy->object());
    EXPECT_EQ(copy->friends[0]->number, 2);
    EXPECT_EQ(original->friends[0]->number, 0);
}

TEST_F(SceneCore, ReparentingKeepsOrDropsTheWorldPoseThroughAScaledParent) {
    const auto parent = world.spawn("{at: [10, 0, 0], turn: 90, scale: 0.01}");
    const auto child = world.spawn("{at: [10, 1, 2], turn: [-90, 0, 0], scale: 3}");
    child->setParent(parent);
    EXPECT_LT(distance(child->position(), Vec3(10, 1, 2)), 1e-4f);
    // The child lies 1 up and 2 along z from the parent. Undoing the parent's quarter turn makes
    // the 2 along z into -2 along x, and dividing by the scale of 0.01 gives -200 and 100.
    EXPECT_LT(distance(child->localPosition(), Vec3(-200, 100, 0)), 1e-2f);
    EXPECT_LT(distance(child->worldScale(), Vec3(3)), 1e-4f);

    child->setYaw(40);
    // Angles are read back as positive, so the pitch of -90 appears as 270. The yaw is meant in
    // the world, not within the turned parent.
    EXPECT_LT(distance(child->angles(), Vec3(270, 40, 0)), 0.05f);

    // Passing false keeps the local values instead, so the old local position now counts as the
    // world position.
    child->setParent(nullptr, false);
    EXPECT_LT(distance(child->position(), Vec3(-200, 100, 0)), 1e-2f);
    EXPECT_THROW(child->setParent(child), std::logic_error);
}

TEST_F(SceneCore, ASingleLoadDestroysTheOldScenesFirstAndAdditiveOnesArriveInOrder) {
    settledProbe("{name: Old, Probe: {}}");
    Scenes::load("ProbeStage");
    Scenes::load("ProbeAnnex", LoadMode::Additive);
    Scenes::unload("NeverLoaded");
    // Loads are queued until the step, and unloading a scene that is not there does nothing.
    EXPECT_EQ(takeJournal(), Journal{});
    world.step();
    EXPECT_EQ(takeJournal(),
              (Journal{"Old disable", "Old destroy", "Stage create", "Stage enable", "Annex create", "Annex enable"}));

    Scenes::setActive(*Scenes::find("ProbeAnnex"));
    // A new object goes into the active scene, so this one disappears with the annex. The main
    // scene then becomes active again.
    const auto guest = Object::create("Guest");
    Scenes::unload("ProbeAnnex");
    world.step();
    EXPECT_FALSE(guest);
    EXPECT_EQ(Scenes::active().name(), "ProbeStage");
}

TEST_F(SceneCore, EachLoadIsAnnouncedAfterItsObjectsWakeAndBeforeTheNextLoad) {
    const auto watcher = world.spawn<SceneWatcher>();
    // The single load below destroys the other scenes, and the watcher has to outlive them to hear
    // about it.
    Scenes::persistent().adopt(*watcher->object());
    Scenes::load("ProbeAnnex", LoadMode::Additive);
    Scenes::load("ProbeStage", LoadMode::Additive);
    Scenes::unload("ProbeAnnex");
    Scenes::load("ProbeAnnex");
    takeJournal();
    world.step();
    // The unnamed scene held the watcher until it moved to the persistent one.
    EXPECT_EQ(takeJournal(), (Journal{"Annex create", "Annex enable", "added ProbeAnnex", "Stage create",
                                      "Stage enable", "added ProbeStage", "Annex disable", "Annex destroy",
                                      "gone ProbeAnnex", "Stage disable", "Stage destroy", "gone ", "gone ProbeStage",
                                      "Annex create", "Annex enable", "single ProbeAnnex"}));
    // Objects wake during the step that loads them but start in the next one.
    world.step();
    EXPECT_EQ(takeJournal(), (Journal{"Annex start"}));
}

TEST_F(SceneCore, TheMainAndTheActiveSceneAreKeptApartAndListedInLoadingOrder) {
    Scenes::load("ProbeStage");
    Scenes::load("ProbeAnnex", LoadMode::Additive);
    world.step();
    Scenes::setActive(*Scenes::find("ProbeAnnex"));
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : Scenes::loaded()) names.push_back(scene->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Persistent", "ProbeStage", "ProbeAnnex"}));
    // Making the annex active changes where new objects go but leaves the main scene as it was.
    EXPECT_EQ(Scenes::main().name(), "ProbeStage");
    EXPECT_EQ(Object::create("Guest")->scene().name(), "ProbeAnnex");
    takeJournal();
}

TEST_F(SceneCore, SearchesByNameAndTagSeeActiveObjectsAndChildLookUpsSeeAll) {
    const auto root = world.spawn(R"(
name: Root
tag: Crate
Probe: {}
children:
  - {name: Hidden, tag: Crate, active: false, Probe: {}, children: [{name: Deep, Probe: {}}]}
  - {name: Shown, tag: Crate, Probe: {}}
)");
    // Hidden is inactive itself, and Deep is inactive through it. Searches therefore find the
    // probes of Root and Shown, 2 of them, and all 4 only when asked for inactive ones too.
    EXPECT_EQ(findObject("Hidden"), nullptr);
    EXPECT_EQ(findObjects("Deep", true).size(), 1u);
    EXPECT_EQ(findTagged("Crate"), (std::vector<Ref<Object>>{root, root->findChild("Shown")}));
    EXPECT_EQ(root->findChild("Hidden/Deep")->name, "Deep");
    EXPECT_EQ(root->findDescendant("Deep"), root->findChild("Hidden/Deep"));
    EXPECT_EQ(findComponents<Probe>().size(), 2u);
    EXPECT_EQ(findComponents<Probe>(true).size(), 4u);
    // The count includes the root's own probe, next to that of Shown.
    EXPECT_EQ(root->getAllInChildren<Probe>().size(), 2u);
    takeJournal();
}

TEST_F(SceneCore, ChildOrderStaysAsSetThroughMovesAndCopies) {
    const auto root = world.spawn("{name: Root, children: [{name: A}, {name: B}, {name: C}]}");
    const auto order = [](const Ref<Object>& parent) {
        std::string names;
        for (const Ref<Object>& child : parent->children()) names += child->name;
        return names;
    };
    root->findChild("C")->setSiblingIndex(0);
    EXPECT_EQ(order(root), "CAB");
    root->findChild("A")->setParent(nullptr);
    EXPECT_EQ(order(root), "CB");
    findObject("A")->setParent(root);
    // A comes back at the end, not at its former place.
    EXPECT_EQ(order(root), "CBA");
    EXPECT_EQ(order(instantiate(root)), "CBA");
    EXPECT_EQ(root->child(1)->siblingIndex(), 1);
    // An index past the last child gives an empty reference instead of an error.
    EXPECT_EQ(root->child(3), nullptr);
}

TEST_F(SceneCore, AComponentIsRemovedAtTheFramesEndOrAtOnce) {
    const auto probe = settledProbe();
    probe->destroy();
    probe->destroy();
    // The component is still there and has heard nothing yet, though destroy was called twice. Its
    // object stays when it goes.
    EXPECT_TRUE(probe);
    EXPECT_EQ(takeJournal(), Journal{});
    world.step();
    EXPECT_EQ(takeJournal(), (Journal{"A disable", "A destroy"}));
    EXPECT_FALSE(probe);
    EXPECT_EQ(findObject("A")->get<Probe>(), nullptr);

    const auto second = findObject("A")->add<Probe>();
    EXPECT_EQ(takeJournal(), (Journal{"A create", "A enable"}));
    second->destroyNow();
    EXPECT_EQ(takeJournal(), (Journal{"A disable", "A destroy"}));
    EXPECT_FALSE(second);

    const auto object = findObject("A");
    object->destroyNow();
    EXPECT_FALSE(object);
    EXPECT_EQ(findObject("A"), nullptr);
}

TEST_F(SceneCore, ThePoolHandsBackAReleasedObjectWithWhatWasAddedToIt) {
    const auto original = Templates::get("ProbePair");
    const auto first = Pool::spawn(original, kZero, kNoRotation);
    first->add<Early>();
    Pool::release(first);
    // Releasing twice must not store the object twice. If it did, both spawns below would return
    // it, and two users would share one object.
    Pool::release(first);
    EXPECT_FALSE(first->isActive());

    EXPECT_EQ(Pool::spawn(original, kUp, kNoRotation), first);
    EXPECT_TRUE(first->isActive() && first->get<Early>());
    EXPECT_NE(Pool::spawn(original, kUp, kNoRotation), first);
}

TEST_F(SceneCore, UsingATemplateAppliesParametersOverridesAndTheNearestReferences) {
    const auto root = world.spawn(R"(
children:
  - {use: ProbePair, name: First}
  - {use: ProbePair, name: Second, with: {count: 4}, set: {Twin: {Probe: {friends: [First/Twin, self]}}}}
)");
    const auto second = root->findChild("Second")->get<Probe>();
    const auto twin = root->findChild("Second/Twin")->get<Probe>();
    // Without "with" the parameter keeps its default of 1, while 4 reaches both the template's
    // root and, negated, its twin.
    EXPECT_EQ(root->findChild("First")->get<Probe>()->number, 1);
    EXPECT_EQ(second->number, 4);
    EXPECT_EQ(twin->number, -4);
    // Both copies have a Twin, and the reference written in the template must find the one in its
    // own copy.
    EXPECT_EQ(second->other, twin->object());
    EXPECT_EQ(twin->friends, (std::vector{root->findChild("First/Twin")->get<Probe>(), twin}));
}

TEST_F(SceneCore, FaultyContentNamesItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[]{
        {"Prob: {}", "test:2: unknown component 'Prob'"},
        {"Probe: {numbr: 1}", "test:2: unknown field 'numbr'"},
        {"Probe: {number: many}", "test:2: expected a whole number"},
        {"Probe: {other: Nobody}", "test:2: unknown reference 'Nobody'"},
        {"Probe: {poked: Probe.jump}", "test:2: unknown operation 'jump'"},
        {"use: Nothing", "test:2: unknown template 'Nothing'"},
        {"children: [{use: ProbePair, with: {cont: 1}}]", "test:2: unknown parameter 'cont'"},
        {"at: [1, 2]", "test:2: expected 3 numbers"},
        {"name: Again", "test:2: 'name' is given twice"},
    };
    for (const auto& [line, message] : cases) {
        try {
            // The name takes the first line, so the faulty entry always stands on the second, as
            // the expected messages say.
            world.spawn(format("name: Faulty\n{}", line));
            ADD_FAILURE() << "accepted " << line;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
        // An error may come when the object is already partly built, and that part must be gone
        // again, without its probe having woken.
        EXPECT_TRUE(findObjects("Faulty", true).empty()) << line;
    }
    EXPECT_EQ(takeJournal(), Journal{});
}

TEST_F(SceneCore, ContentNamesAClassByItsContentNameAlone) {
    const auto renamed = world.spawn<Renamed>("{name: A, re__named: {}}");
    EXPECT_EQ(renamed->typeName(), "re__named");
    // The class is registered, yet its C++ name is unknown to look-ups.
    EXPECT_EQ(findComponentType("Renamed"), nullptr);
}

TEST(Time, TheScaleStretchesEngineTimeButNotTheRealClock) {
    TestWorld world;
    for (const float scale : {1.f, 0.5f, 0.f, 2.f}) {
        Time::timeScale = scale;
        const float engineBefore = Time::now();
        const double realBefore = Time::real();
        world.run(1);
        // A run of 1 lasts one real second, sixty frames, at every scale. At scale 0.5 engine time
        // moves by 0.5 and at 0 it stands still.
        EXPECT_NEAR(Time::now() - engineBefore, scale, 1e-3f) << scale;
        EXPECT_NEAR(Time::delta(), scale / 60, 1e-5f) << scale;
        EXPECT_NEAR(Time::real() - realBefore, 1, 1e-3) << scale;
    }
    // The scale is static and would otherwise carry over into later tests.
    Time::timeScale = 1;
}

TEST(FramePacer, TheTargetFrameRateKeepsWithinTheCap) {
    // Neither -1 nor 0 asks for a rate, so both give the cap of 60 frames a second. A target of 30
    // lengthens the frame, and 120 is held to the cap.
    const std::vector<std::pair<int, float>> cases{{-1, 1.f / 60}, {0, 1.f / 60}, {30, 1.f / 30}, {120, 1.f / 60}};
    for (const auto& [target, frame] : cases) {
        Application::targetFrameRate = target;
        EXPECT_FLOAT_EQ(FramePacer::shortestFrame(), frame) << target;
    }
    Application::targetFrameRate = -1;
}

}  // namespace
}  // namespace skerry::engine
