#pragma once

#include <string>

#include "engine/platform/bytes.h"
#include "game/prelude.h"

namespace skerry::game {

class Character;
class CharacterInput;
class NetVehicle;
class Weapon;
struct PlayerRecord;

/// Makes a character the puppet of a remote player: it glides after the server's records and presses the same buttons,
/// so that the ordinary character code walks, aims and fires it.
class NetPlayer : public Component {
public:
    int playerID = 0;
    Ref<Object> go;
    Ref<CharacterInput> inp;
    Ref<Character> ch;

    // What the last record said, and how far the puppet has come after it

    Vec3 tgPos;
    float tgYaw = 0;
    float tgPitch = 0;
    Vec3 angles;  ///< Only the yaw moves.
    int tgWeapon = -1;
    Vec3 lastMoveDelta;  ///< The way back along the last frame's step, of length 1 or 0.
    std::uint32_t tgFlags = 0;
    bool bMarkedForDelete = false;
    float timeSinceDeltaBecameZero = 0;  ///< Seconds for which it has stood still.
    std::string playerName;              ///< Empty until the server has told us.
    Ref<NetVehicle> myNetVehicle;
    Vec3 tgWpPos;              ///< Where the hook or the fishing float is...
    bool bHasTGWpPos = false;  ///< ...when it is out.
    Vec3 curWPPos;

    /// Reads the flagged parts of a record whose fixed fields are read, applying each as it comes. `isFirst` puts the
    /// puppet in its place at once, as a respawn does.
    void apply(PlayerRecord& record, ByteReader& in, bool isFirst);
    void makeSureThatTeamGameSkinIsSet();
    /// Removes the puppet.
    void Clear();

    void onUpdate() override;
    void onLateUpdate() override;

private:
    void applyParachute(const PlayerRecord& record);
    Ref<NetVehicle> applyVehicle(PlayerRecord& record, ByteReader& in);
    void applyTurret(PlayerRecord& record, ByteReader& in);
    void applyProp(PlayerRecord& record, ByteReader& in);
    void applyTeam(const PlayerRecord& record);
    void applyHealth(int health);

    bool has(std::uint32_t flag) const { return (tgFlags & flag) != 0; }
    void glide();
    void turn();
    void pressButtons();
    void moveThrownPart();
};

}  // namespace skerry::game
