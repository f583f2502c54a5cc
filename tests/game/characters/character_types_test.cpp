#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "game/characters/blocky_character.h"
#include "game/modules.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/appearance/character_colors_sci_fi.h"
#include "game/player/appearance/character_full_body_skins.h"
#include "support/test_range.h"

namespace skerry::game {
namespace {

using enum CharacterType;

/// What dresses a kind of character.
enum class Look { Clothes, FullBodySkin, Blocky, SciFi, None };

struct CastMember {
    int edition;  ///< One whose cast holds it.
    CharacterType type;
    CharacterType rig;  ///< What the animator makes of its bones.
    std::string_view hand;
    Look look;
    bool addons;
    bool wand = false;  ///< And a broom.
};

// Every kind of character, in a cast where it is found.
constexpr auto kCast = std::to_array<CastMember>({
    {0, Default, Default, "bb_male_RightHand", Look::Clothes, false},
    {1, Brompels, Brompels, "Hand_R", Look::FullBodySkin, true},
    {0, Queen, Queen, "Chr_RightHand", Look::None, false},
    {2, Blocky, Blocky, "Hand_Right_jnt", Look::Blocky, false},
    {6, SciFi, SciFi, "Bip001_R_Hand", Look::SciFi, false},
    {10, Bunny, Bunny, "hand_r", Look::FullBodySkin, true},
    {10, Plombus, Default, "hand_r", Look::FullBodySkin, true},
    {12, Default, Default, "hand_r", Look::FullBodySkin, true},
    {11, PallidorDarkWitch, PallidorDarkWitch, "R_Hand", Look::FullBodySkin, false},
    {11, PallidorSoldierHead1, PallidorSoldierHead1, "Hand_R", Look::FullBodySkin, false},
    {11, PallidorSoldierHead2, PallidorSoldierHead1, "Hand_R", Look::FullBodySkin, false},
    {11, PallidorSoldierHead3, PallidorSoldierHead1, "Hand_R", Look::FullBodySkin, false},
    {11, PallidorSoldierHead4, PallidorSoldierHead1, "Hand_R", Look::FullBodySkin, false},
    {13, Magican1, Magican1, "Wizards_weaponR", Look::FullBodySkin, false, true},
    {13, Magican2, Magican1, "Wizards_weaponR", Look::FullBodySkin, false, true},
    {13, Magican3, Magican1, "Wizards_weaponR", Look::FullBodySkin, false, true},
    {13, Queen, Queen, "Chr_RightHand", Look::None, false, true},
    {3, FyndleCharacter, Default, "bb_male_RightHand", Look::Clothes, false},
});

bool isFound(const Ref<Object>& part) {
    return part != nullptr;
}

CharacterType rigOf(const CharacterAnimator& rig) {
    if (rig.bMagican()) return Magican1;
    if (rig.bPallidorSoldier()) return PallidorSoldierHead1;
    if (rig.bWitch()) return PallidorDarkWitch;
    if (rig.bSciFi()) return SciFi;
    if (rig.bQueen()) return Queen;
    if (rig.bBrompels()) return Brompels;
    if (rig.bBunny()) return Bunny;
    return rig.bBlocky() ? Blocky : Default;
}

void expectClothes(const Character& ch, const Object& body, bool fyndle) {
    const Ref<CharacterClothes> clothes = ch.get<CharacterClothes>();
    ASSERT_TRUE(clothes);
    EXPECT_TRUE(body.findDescendant("bb_male_body"));
    EXPECT_TRUE(body.findDescendant("Head_High") && body.findDescendant("Head_Low"));
    EXPECT_EQ(clothes->bFyndle, fyndle);
}

void expectFullBodySkins(const Character& ch, const Object& body) {
    const Ref<CharacterFullBodySkins> skins = ch.get<CharacterFullBodySkins>();
    ASSERT_TRUE(skins);
    ASSERT_TRUE(skins->bodyMat);
    // The team's look finds the body by the name of its material.
    const auto meshes = body.getAllInChildren<SkinnedMeshRenderer>();
    EXPECT_TRUE(std::ranges::any_of(meshes, [&](const SkinnedMeshRenderer* mesh) {
        return mesh->sharedMaterial()->name.starts_with(skins->bodyMat->name);
    }));
    skins->SetSkin(CharacterFullBodySkins::kGreen);
    EXPECT_EQ(skins->GetSkinId(), CharacterFullBodySkins::kGreen);
    if (const Ref<Object> hat = body.findDescendant("Wizards_hat_01")) {
        EXPECT_EQ(hat->get<MeshRenderer>()->sharedMaterial()->mainTexture(), skins->texGreen);
    }
}

void expectBlockySkins(const Character& ch) {
    const Ref<BlockyCharacter> blocky = ch.get<BlockyCharacter>();
    ASSERT_TRUE(blocky);
    EXPECT_FALSE(blocky->skins.empty());
    EXPECT_TRUE(std::ranges::all_of(blocky->skins, isFound));
    EXPECT_FALSE(blocky->zombieTextures.empty());
}

void expectSciFiArmour(const Character& ch, const Object& body) {
    const Ref<CharacterColorsSciFi> armour = ch.get<CharacterColorsSciFi>();
    ASSERT_TRUE(armour);
    armour->setLegsColor(Color::red);
    armour->setTorsoColor(Color::red);
    armour->setHeadColor(Color::red);
    for (const char* part : {"Trooper_Legs", "Trooper_Torso", "Trooper_Head"}) {
        const Ref<Object> found = body.findDescendant(part);
        ASSERT_TRUE(found) << part;
        EXPECT_EQ(found->get<Renderer>()->sharedMaterial()->getColor("_MaskedColorB"), Color::red) << part;
    }
}

void expectDressable(const Character& ch, const CastMember& member) {
    const Object& body = *ch.object();
    switch (member.look) {
        case Look::Clothes: expectClothes(ch, body, member.type == FyndleCharacter); break;
        case Look::FullBodySkin: expectFullBodySkins(ch, body); break;
        case Look::Blocky: expectBlockySkins(ch); break;
        case Look::SciFi: expectSciFiArmour(ch, body); break;
        case Look::None: EXPECT_FALSE(body.findDescendant("bb_male_body")); break;
    }
}

void expectAddons(const Character& ch, bool wearsAddons) {
    const Ref<CharacterAddons> addons = ch.get<CharacterAddons>();
    if (!wearsAddons) return;
    ASSERT_TRUE(addons);
    ASSERT_FALSE(addons->cats.empty());
    for (const AddonCategory& category : addons->cats) {
        EXPECT_GT(category.list.size(), 1) << category.name;
        for (size_t i = 1; i < category.list.size(); ++i) EXPECT_TRUE(category.list[i].go) << category.list[i].name;
    }
}

/// Standing, each kind wears a helmet upright and round its head, as the human does.
void expectHelmetSeated(const Character& ch) {
    ch.ca->setHelmet(ItemType::Helmet_M88);
    ASSERT_TRUE(ch.ca->curHelmet);
    const Ref<Object> helmet = ch.ca->curHelmet->findChild("Helmet");
    ASSERT_TRUE(helmet);
    const Object& body = *ch.object();
    // Within the nod of a standing clip.
    const float leastCosine = std::cos(glm::radians(15.f));
    EXPECT_GT(dot(helmet->up(), body.up()), leastCosine);
    EXPECT_GT(dot(helmet->forward(), body.forward()), leastCosine);
    const Ref<Object> head = ch.get<Animator>()->bone(HumanBone::Head);
    const Ref<SphereCollider> skull = head->get<SphereCollider>();
    ASSERT_TRUE(skull);
    EXPECT_LT(distance(helmet->position(), head->toWorldPoint(skull->center())),
              skull->radius() * head->worldScale().y);
}

class CharacterTypes : public testing::TestWithParam<int> {};

TEST_P(CharacterTypes, EachHasTheBonesAndPartsTheGameLooksFor) {
    const int edition = GetParam();
    launchEdition = edition;
    TestRange range;
    CharactersManager& cast = *CharactersManager::instance;
    for (const CastMember& member : kCast) {
        if (member.edition != edition) continue;
        SCOPED_TRACE(nameOf(member.type) + " in edition " + std::to_string(edition));
        const Ref<Character> ch = cast.spawnCharacter(member.type, {2, 0, 0}, false, false)->get<Character>();
        ASSERT_EQ(cast.characters.at(ch->characterIndex)->get<CharacterTypeInfo>()->type, member.type);
        range.step();
        EXPECT_EQ(rigOf(*ch->ca), member.rig) << nameOf(rigOf(*ch->ca));
        ch->setWeaponNow(WeaponManager::Singleton->instanceWeaponForitemType(ItemType::WP_Ak47));
        ASSERT_TRUE(ch->lastHandBone);
        const Ref<Object> hand =
            ch->lastHandBone->name == "MyGunBoneFixDummy" ? ch->lastHandBone->parent() : ch->lastHandBone;
        EXPECT_EQ(hand->name, member.hand);
        EXPECT_EQ(ch->curWeapon->object()->parent(), ch->lastHandBone);
        // Shots leave from the muzzle, which in the editions of wands is the tip of the character's own wand.
        ASSERT_TRUE(ch->curWeaponMuzzle);
        EXPECT_EQ(ch->curWeaponMuzzle->name, member.wand ? "Muzzle3" : "Muzzle");
        EXPECT_EQ(ch->object()->findChild("Miotla") != nullptr, member.wand);
        expectDressable(*ch, member);
        expectAddons(*ch, member.addons);
        expectHelmetSeated(*ch);
        ch->object()->destroyNow();
    }
}

/// A frame beside the character's root, whose body is as big as the human's whatever its model's scale.
struct Frame {
    Vec3 at;
    Quat turn;
    float scale;
};

Frame frameOf(const Object& object, const Object& root) {
    const Quat back = conjugate(root.rotation());
    return {back * (object.position() - root.position()), back * object.rotation(), object.worldScale().x};
}

void expectSameFrame(const Frame& mount, const Frame& human) {
    EXPECT_LT(angleBetween(mount.turn, human.turn), 0.5f);
    EXPECT_NEAR(mount.scale / human.scale, 1, 0.01f);
    EXPECT_LT(distance(mount.at, human.at), 0.005f);
}

// Every weapon is posed for the human's right hand, so the mount that a kind hangs it on lies as that hand does: at
// rest, and as the clips bend the wrist.
TEST_P(CharacterTypes, EachHangsAWeaponWhereTheHumansHandHoldsIt) {
    const int edition = GetParam();
    launchEdition = edition;
    TestRange range;
    const Ref<Animator> human = range.spawn<Animator>("{use: Human}");
    const auto humanHand = [&] { return frameOf(*human->bone(HumanBone::RightHand), *human->object()); };
    const Frame humanAtRest = humanHand();
    CharactersManager& cast = *CharactersManager::instance;
    for (const CastMember& member : kCast) {
        if (member.edition != edition) continue;
        SCOPED_TRACE(nameOf(member.type) + " in edition " + std::to_string(edition));
        const Ref<Character> ch = cast.spawnCharacter(member.type, {2, 0, 0}, false, false)->get<Character>();
        ch->setWeaponNow(WeaponManager::Singleton->instanceWeaponForitemType(ItemType::WP_Ak47));
        ASSERT_TRUE(ch->lastHandBone);
        const Object& root = *ch->object();
        {
            SCOPED_TRACE("at rest");
            expectSameFrame(frameOf(*ch->lastHandBone, root), humanAtRest);
        }
        const Ref<Animator> animator = ch->get<Animator>();
        for (const auto& [clip, time] : {std::pair{"RifleAim", 0.f}, {"Draw", 0.f}, {"Strike", 0.3f}, {"Run", 0.6f}}) {
            SCOPED_TRACE(clip);
            animator->showClip(*Clip::find(clip), time);
            human->showClip(*Clip::find(clip), time);
            expectSameFrame(frameOf(*ch->lastHandBone, root), humanHand());
        }
        ch->object()->destroyNow();
    }
}

// The spine takes its share of the look's pitch in every bone that it bends, the Brompels' in one bone alone. A
// magician's spine is tipped back by as much while he aims his wand, and his upper chest bends as any other.
TEST_P(CharacterTypes, EachRaisesItsGunByTheShareOfEveryBoneItBends) {
    const int edition = GetParam();
    launchEdition = edition;
    TestRange range;
    CharactersManager& cast = *CharactersManager::instance;
    constexpr float kLookUp = -40;
    constexpr float kShareOfEachBone = 0.31f;
    for (const CastMember& member : kCast) {
        if (member.edition != edition) continue;
        SCOPED_TRACE(nameOf(member.type) + " in edition " + std::to_string(edition));
        const Ref<Character> ch = cast.spawnCharacter(member.type, {2, 0, 0}, false, false)->get<Character>();
        range.step();
        ch->setWeaponNow(WeaponManager::Singleton->instanceWeaponForitemType(ItemType::WP_Ak47));
        const auto riseAfterLooking = [&](float pitch) {
            for (int frame = 0; frame < 100; ++frame) {
                ch->inp->pitch = pitch;
                ch->bOnGround = true;
                range.step();
            }
            return glm::degrees(std::asin(ch->getMuzzleRay(ch->curWeaponMuzzle).direction.y));
        };
        const float level = riseAfterLooking(0);
        // The witch's chest takes both shares, but each about its own sideways axis after the twist that it takes
        // with it, so while she aims standing her gun rises by the cosines of one and of both twists.
        constexpr float kStandingTwist = glm::radians(25.f);
        const float bentBones = member.rig == Brompels ? 1
                                : member.rig == PallidorDarkWitch
                                    ? std::cos(kStandingTwist) + std::cos(2 * kStandingTwist)
                                    : 2;
        EXPECT_NEAR(riseAfterLooking(kLookUp) - level, -kLookUp * kShareOfEachBone * bentBones, 1.5f);
        ch->object()->destroyNow();
    }
}

// Each kind's clips lean to meet the twist and tip that the game gives its spine for the stance, so that a gun held up
// to aim, or a magician's wand, points where the character looks, as the human's does.
TEST_P(CharacterTypes, EachAimsWhereItLooks) {
    const int edition = GetParam();
    launchEdition = edition;
    TestRange range;
    CharactersManager& cast = *CharactersManager::instance;
    constexpr float kFewDegrees = 4;
    for (const CastMember& member : kCast) {
        if (member.edition != edition) continue;
        for (const ItemType gun : {ItemType::WP_Ak47, ItemType::WP_Makarov}) {
            for (const bool crouching : {false, true}) {
                SCOPED_TRACE(nameOf(member.type) + " in edition " + std::to_string(edition) + " with " + nameOf(gun) +
                             (crouching ? ", crouching" : ", standing"));
                const Ref<Character> ch = cast.spawnCharacter(member.type, {2, 0, 0}, false, false)->get<Character>();
                range.step();
                ch->setWeaponNow(WeaponManager::Singleton->instanceWeaponForitemType(gun));
                for (int frame = 0; frame < 100; ++frame) {
                    ch->inp->pitch = 0;
                    ch->bOnGround = true;
                    ch->bCrouch = crouching;
                    range.step();
                }
                const Vec3 aim = ch->getMuzzleRay(ch->curWeaponMuzzle).direction;
                const Vec3 looks = ch->object()->forward();
                const float off = glm::degrees(std::acos(std::clamp(dot(normalized(aim), looks), -1.f, 1.f)));
                EXPECT_LT(off, kFewDegrees);
                ch->object()->destroyNow();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casts, CharacterTypes, testing::Values(0, 1, 2, 3, 6, 10, 11, 12, 13));

}  // namespace
}  // namespace skerry::game
