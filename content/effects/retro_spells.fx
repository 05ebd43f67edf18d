# The spells of the arena's and the bunker's old-fashioned foes.

effect Swig
  pop flask 1-14 at=0,-100 turn=0>140:out size=1.1
  aura drop 3-16 n=5 life=7 at=14,-84 area=8,4 by=0,80 turn=90
  sound fxBubble 2

effect ClassicAttackPotion red
  use Swig 1
  use Boost 4

effect ClassicMagicPotion blue
  use Swig 1
  use Glitter 2 look=violet
  use Boost 7

effect ClassicMaxPotion gold
  use Swig 3 size=1.4
  use Mend 11 look=heal
  use Twinkle 17

effect ClassicMegalixir gold
  show rays 10-52 at=230,120 size=2 spin=2
  show flask 2-52 at=230,200>230,120@20:out>230,120 size=2.4 turn=0>0@22>170@36:inOut>180
  aura drop 34-62 n=30 life=13 at=230,170 area=130,10 by=0,230 turn=90 look=red,gold,green,blue,violet
  use Mend 52 on=allies look=heal
  sound fxChime 6,34

effect ClassicBulbBlast gold
  spike lotus 2-42 in=8 size=.7>1.2@34>1.2 pulse=.06 period=5
  use Charge 17 at=0,-50 look=thunder
  beam pillar 34-48 size=.8,.6 look=thunder
  use Zaps 36 on=body size=1.5 look=thunder

effect ClassicBulbSplash blue
  spike lotus 2-44 in=8 size=.7>1.2@34>1.2 pulse=.06 period=5
  aura bubble 10-34 n=8 at=0,-50 look=water
  spike spout 34-52 size=1.2 look=water
  use Splash 34 size=1.4 look=water

effect ClassicDragonFlame fire
  storm comet 1-30 on=body at=-180,-110 n=3 radius=20>80 orbit=20 aim size=.7
  shot comet 33 in=5 on=body from=-180,-110 size=2.2 trail=3
  spike Fire 33-58 on=feet n=3 step=44,0 size=.8~1.1
  use Boom 33 on=body
  sound fxBlaze 4

effect ClassicEruption fire
  show puddle 1-42 size=1.4 look=lava
  spike crown 3-22 size=1.4 look=lava
  spike Fire 4-38 size=.9,1.5
  spray blob 6-36 n=16 life=16 at=0,-80 look=lava size=.6
  sound fxBlaze 4

effect ClassicFireRain fire
  tint #9c2020 1-50 alpha=.22
  shot flame 12 in=9 n=40 over=26 at=770,330 area=200,70 from=-90,-520 turn=-90 size=1~1.6
  use Flames 16,24,35 on=foes

effect ClassicHandBomb bomb
  show bomb 1-2 fade=0,0
  use Boom 3 size=1.2
  burst chip 3 n=8 look=shadow reach=100~170 spin=20

effect ClassicHaunt violet
  spike tomb 1-68 at=-70,0
  show haze 4-70 at=0,-70 size=2.2 look=shadow fade=10,14
  shot ghost 12,19,26,32,39 in=9 out=9 on=body from=-150~150,-130 arc=-40 aim=no then=-90~90,-90 size=1.5 fade=3,6 look=white
  ring ring 12,19,26,32 on=body
  use Gloom 39 on=body look=dark
  sound fxDark 8,24

effect ClassicPlantSpikes leaf
  spike spike 1-44 on=feet n=5 over=6 step=30,0 fan=12 size=.9~1.3
  use Soil 2,7 on=feet
  sound fxStab 2,5,8

effect ClassicPlantSpikes2 leaf
  spike bramble 4-48 n=7 over=10 step=62,0 at=770,290 area=10,20 size=.9~1.2
  spike spike 4-48 n=9 over=10 step=50,0 at=770,400 area=10,24 turn=-12~12 size=.9~1.4 look=bio
  use Soil 5,13 on=foefeet
  sound fxStab 5,9,13

effect ClassicQuake stone
  show crack 1-42 size=1.6
  spike crag 3-38 n=5 step=38,0 fan=16 size=.6~1.1 look=earth,stone
  use Rubble 4 size=1.2

effect ClassicRazorLeaf leaf
  shot leaf 4,7 in=3 out=5 n=2 on=body step=0,30 from=-260,-20 then=200,10 size=2 trail=2
  use Cut 3,6 on=body turn=-20~20
  aura leaf 8-36 n=6 on=body by=20,70 spin=10

effect ClassicRockslide earth
  shot boulder,rock 21,27,32 in=12 out=14 n=2 at=0,-40 area=30,14 from=-300,-440 aim=no spin=16 then=190,-40 gravity=70 size=.6~.9 look=earth,stone fade=0,5
  use Rubble 21,27,32
  sound fxRumble 6

effect ClassicSnow ice
  pop cloud 1-56 n=3 step=150,0 at=770,80 size=1.2 look=steam
  aura flake 4-58 n=50 life=24 at=770,110 area=220,10 by=0,320 wobble=12,0 spin=6 size=.8~1.4
  fall snowball 32 on=foes from=0,-260 size=2 out=1
  use Shatter 32 on=foes

effect ClassicTentacles flesh
  spike tentacle 8-54 n=4 over=3 step=42,0 fan=-12 size=.9~1.25 wobble=5,0 period=14
  use Soil 1,8
  use Thump 10 on=body

effect ClassicTornado steam
  spike Twister 1-34 in=6 at=-260,0>0,0@18:out>70,0 size=1.1,1.3
  storm chip 8-33 n=7 at=-130,-80>0,-100@18:out>70,-160 radius=80,20 orbit=30 look=earth
  use Swirl 18 on=body
  sound fxGale 1

effect ClassicVines bio
  spike bramble 12-56 n=2 step=70,0 fan=-30 size=1.1
  spike vine 13-56 at=0,8 size=1.1 look=leaf
  pop blossom 24-54 n=3 area=40,40 at=0,-110 look=red
  use Soil 2,12
  use Foliage 15 on=body
