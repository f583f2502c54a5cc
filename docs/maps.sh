#!/bin/sh
# Draws docs/maps.jpg: every map of the catalogue from straight above, in the catalogue's order, each started in a mode
# that offers it. Run it from the repository after a build: docs/maps.sh [SHEET]
set -e
drive=build/bin/skerry-drive
sheet=${1:-docs/maps.jpg}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The campaign's island is generated as the edition that plays it generates it.
$drive --edition 7 - <<EOF
play map=RandomIsland_Zembra mode=CoopZombies bots=0
overview $work/campaign.png
EOF

# Map, mode and bots, one map a line; the maze lays out its walls in its first seconds.
maps='Pizzeria 0 1
NewMap 0 1
MagicCastle3 0 1
MagicCastle2 0 1
MagicCastle 0 1
Pallidors 0 1
Ocean OceanSurvival 0
TurretArena Arena 0
TankArena Arena 0
FirstIsland 0 1
Arena Arena 0
Arena2 Arena 0
Arena3 Arena 0
Arena4 Arena 0
TarviaDefend3 DefendBeach 1,1
TarviaBeach DefendBeach 1,1
TarviaDefend2 DefendBeach 1,1
Dropout DropOutGame 1
Maze MazeGame 1
TankLand3 TankAttack 0
TankLand TankAttack 0
TankLand2 TankAttack 0
Frontline DefendBeach 1,1
WorldTest 0 1
Tarvian 0 1
BuildingLava BaseBuilding 0
BuildingFlat BaseBuilding 0
TeamArena1 TeamDeathMatch 1,1
TeamArena2 0 1
MP_SkyWorld TankAttack 0
Fyndle1 0 1
Tarvo_Dust 0 1
TurretDefence DefendBeach 1,1
RandomIsland OceanSurvival 0
DoubleIsland OceanSurvival 0'

echo "$maps" | while read -r map mode bots; do
    echo "play map=$map mode=$mode bots=$bots"
    [ "$map" = Maze ] && echo "wait 3"
    echo overview
done > "$work/script.play"
printf 'picture %s\nsheet %s 6\n' "$work/campaign.png" "$sheet" >> "$work/script.play"
$drive "$work/script.play"
