/*
 * Answers questions about the shared list Character::chars: how many characters pass a test, which
 * ones they are and how near the closest is. It can also remove those that pass. The Character
 * methods supply a small predicate, and the helper templates walk the list, passing over empty
 * entries before the predicate sees them. Nothing is cached, so an answer holds only until the
 * list or a character changes.
 */
#include <algorithm>
#include <iterator>
#include <limits>

#include "game/characters/character.h"
#include "game/modes/ai/character_ai.h"

namespace skerry::game {
namespace {

template <class Test>
int countWhere(Test test) {
    return static_cast<int>(std::ranges::count_if(Character::chars, [&](const auto& ch) { return ch && test(*ch); }));
}

template <class Test>
std::vector<Ref<Character>> listWhere(Test test) {
    std::vector<Ref<Character>> found;
    std::ranges::copy_if(Character::chars, std::back_inserter(found), [&](const auto& ch) { return ch && test(*ch); });
    return found;
}

template <class Test>
void removeWhere(Test test) {
    // The matches are copied out first, because after the erase there would be no way to reach
    // them, and the loop below then does not depend on the shared list staying unchanged. The test
    // runs twice per character and must answer alike both times.
    const std::vector<Ref<Character>> doomed = listWhere(test);
    // Empty entries are dropped here too, whatever the test.
    std::erase_if(Character::chars, [&](const auto& ch) { return !ch || test(*ch); });
    for (const Ref<Character>& ch : doomed) {
        ch->setEnabled(false);
        ch->object()->setActive(false);
        ch->object()->destroy();
    }
}

/// The smallest squared distance from `p` to a character that passes `test`, each axis weighted by `axes`.
template <class Test>
float nearestSquared(Vec3 p, Test test, Vec3 axes = kOne) {
    // Without a match the result stays at the largest float, so the range checks below come out
    // false for an empty list.
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Character>& ch : Character::chars) {
        // The weights apply before squaring: an offset of (3, 4, 0) gives 25 with axes (1, 1, 1)
        // but 9 with (1, 0, 1).
        if (ch && test(*ch)) nearest = std::min(nearest, lengthSquared((ch->object()->position() - p) * axes));
    }
    return nearest;
}

// Lets the dead count as well, unlike the tests below.
bool anybody(const Character&) {
    return true;
}

bool living(const Character& ch) {
    return ch.isAlive();
}

bool livingBesidesPlayer(const Character& ch) {
    return ch.isAlive() && !ch.myPC;
}

}  // namespace

float Character::findMinDistSQUAREToAnyCharAliveExceptTeam(Vec3 p, AITeam team) {
    return nearestSquared(p, [&](const Character& ch) { return ch.isAlive() && ch.team != team; });
}

float Character::findMinDistSQUAREToAnyChar(Vec3 p) {
    return nearestSquared(p, anybody);
}

float Character::findMinDistXZSQUAREToAnyChar(Vec3 p) {
    return nearestSquared(p, anybody, flat(kOne));
}

bool Character::isAnyAliveCharWithinRange(Vec3 p, float dst) {
    // Both sides are squared, which spares a root. The comparison is strict: with dst 5, a
    // character 4 away passes (16 < 25) and one exactly 5 away does not.
    return nearestSquared(p, living) < square(dst);
}

bool Character::isAnyCharWithinRange(AITeam t, Vec3 p, float dst) {
    return nearestSquared(p, [&](const Character& ch) { return ch.isAlive() && ch.team == t; }) < square(dst);
}

int Character::countAlives() {
    return countWhere(living);
}

int Character::countDeads() {
    return countWhere([](const Character& ch) { return !ch.isAlive(); });
}

int Character::countAlivesExceptPlayer() {
    return countWhere(livingBesidesPlayer);
}

int Character::countAlivesExceptPlayerOrQueen() {
    // Only a character whose AI has a leader is left out; one without any AI is counted.
    return countWhere([](const Character& ch) { return livingBesidesPlayer(ch) && !(ch.myAI && ch.myAI->myLeader); });
}

int Character::countTeamLiveOrDead(AITeam t) {
    return countWhere([&](const Character& ch) { return ch.team == t; });
}

int Character::countTeamAlive(AITeam t) {
    return countWhere([&](const Character& ch) { return ch.isAlive() && ch.team == t; });
}

int Character::countTeamAliveExceptPlayer(AITeam t) {
    return countWhere([&](const Character& ch) { return livingBesidesPlayer(ch) && ch.team == t; });
}

int Character::findIndexInTeamExceptPlayer(Ref<Character> ch) {
    const auto isTeammate = [&](const Ref<Character>& other) {
        return other && !other->myPC && other->team == ch->team;
    };
    // Counts the teammates that stand before ch in the list. For the list player, A, B, enemy, C,
    // all but the enemy on one team, C gets 2. A ch that is not in the list gets the size of the
    // whole team without players. It must not be null, since its team is read.
    return static_cast<int>(std::count_if(chars.begin(), std::find(chars.begin(), chars.end(), ch), isTeammate));
}

Ref<Character> Character::getFirstAI() {
    const auto bot = std::ranges::find_if(chars, [](const Ref<Character>& ch) { return ch && ch->myAI; });
    return bot == chars.end() ? nullptr : *bot;
}

std::vector<Ref<Character>> Character::getAliveCharsExceptPlayer() {
    return listWhere(livingBesidesPlayer);
}

std::vector<Ref<Character>> Character::getAliveCharsAIs() {
    return listWhere([](const Character& ch) { return ch.isAlive() && ch.myAI; });
}

std::vector<Ref<Character>> Character::getAliveCharsAIsFromTeam(AITeam t) {
    return listWhere([&](const Character& ch) { return ch.isAlive() && ch.myAI && ch.team == t; });
}

std::vector<Ref<Character>> Character::getDeadCharsExceptPlayer() {
    return listWhere([](const Character& ch) { return !ch.isAlive() && !ch.myPC; });
}

std::vector<Ref<Character>> Character::getCharactersInRange(Vec3 pos, float radius) {
    // Measured from the eyes, not from the object's position, and the dead and the player are
    // included.
    return listWhere([&](const Character& ch) { return distanceSquared(ch.lastEyes, pos) < square(radius); });
}

void Character::removeAllCharactersExceptTeam(AITeam team) {
    // The player goes as well when on another team.
    removeWhere([&](const Character& ch) { return ch.team != team; });
}

void Character::removeAllAIs() {
    // The test is the lack of a player component, so characters without an AI are removed too.
    removeWhere([](const Character& ch) { return !ch.myPC; });
}

}  // namespace skerry::game
