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

$drive - <<EOF
play map=Pizzeria mode=0 bots=1
overview
play map=NewMap mode=0 bots=1
overview
play map=MagicCastle3 mode=0 bots=1
overview
play map=MagicCastle2 mode=0 bots=1
overview
play map=MagicCastle mode=0 bots=1
overview
play map=Pallidors mode=0 bots=1
overview
play map=Ocean mode=OceanSurvival bots=0
overview
play map=TurretArena mode=Arena bots=0
overview
play map=TankArena mode=Arena bots=0
overview
play map=FirstIsland mode=0 bots=1
overview
play map=Arena mode=Arena bots=0
overview
play map=Arena2 mode=Arena bots=0
overview
play map=Arena3 mode=Arena bots=0
overview
play map=Arena4 mode=Arena bots=0
overview
play map=TarviaDefend3 mode=DefendBeach bots=1,1
overview
play map=TarviaBeach mode=DefendBeach bots=1,1
overview
play map=TarviaDefend2 mode=DefendBeach bots=1,1
overview
play map=Dropout mode=DropOutGame bots=1
overview
play map=Maze mode=MazeGame bots=1
wait 3
overview
play map=TankLand3 mode=TankAttack bots=0
overview
play map=TankLand mode=TankAttack bots=0
overview
play map=TankLand2 mode=TankAttack bots=0
overview
play map=Frontline mode=DefendBeach bots=1,1
overview
play map=WorldTest mode=0 bots=1
overview
play map=Tarvian mode=0 bots=1
overview
play map=BuildingLava mode=BaseBuilding bots=0
overview
play map=BuildingFlat mode=BaseBuilding bots=0
overview
play map=TeamArena1 mode=TeamDeathMatch bots=1,1
overview
play map=TeamArena2 mode=0 bots=1
overview
play map=MP_SkyWorld mode=TankAttack bots=0
overview
play map=Fyndle1 mode=0 bots=1
overview
play map=Tarvo_Dust mode=0 bots=1
overview
play map=TurretDefence mode=DefendBeach bots=1,1
overview
play map=RandomIsland mode=OceanSurvival bots=0
overview
play map=DoubleIsland mode=OceanSurvival bots=0
overview
picture $work/campaign.png
sheet $sheet 6
EOF
