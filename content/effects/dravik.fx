# Dravik's blades rise from under the target's feet.

effect Tremor earth
  show crack 1-36
  spike stoneblade 2-34 turn=6
  spike crag 3-31 n=2 step=84,0 fan=50 size=.42 at=0,6
  use Rubble 3

effect Quake earth
  show crack 1-57 size=1.7
  spike crag 5-52 n=4 step=58,0 fan=17 size=.9~1.1 at=0,-10 over=3
  spike stoneblade 3-55 size=1.45
  spike crag 7-50 n=3 step=62,0 fan=24 size=.5 at=0,14
  use Rubble 4,8 size=1.3
  use Dust 41 look=sand size=1.2

effect Cataclysm earth
  show crack 1-48 size=2.4 look=lava
  show glow 1-30 size=3,1 look=lava
  spike crag 6-44 n=2 step=220,0 fan=56 size=1.1
  spike greatblade 3-44 in=3 size=1.15 wobble=2,0 period=3
  spray rock 5 n=6 size=.35~.6 reach=180~320 gravity=260 spin=12 out=24
  use Rubble 5,28 size=1.6
  ring ripple 6 size=4 look=sand
  sound fxRumble 2

effect Geyser water
  show puddle 1-34 size=.3>1.1@6>1.1
  spike spout 4-30 pulse=.05 period=5
  use Splash 5
  spray drop 8-30 n=14 life=13 at=0,-170 reach=50~90 aim

effect Flood water
  show puddle 1-39 size=.4>1.5@6>1.5
  spike spout 5-32 n=2 step=110,0 fan=30 size=.6 pulse=.06 period=5
  spike trident 4-36 size=1.15
  storm gyre 6-32 n=3 radius=0 step=0,-62 at=0,-110 size=.8 pulse=.15 period=8
  use Splash 5,12 size=1.2

effect Torrent water
  show puddle 1-51 size=.5>2.2@6>2.2
  spike spout 6-42 n=4 step=78,0 fan=13 size=.8~1.1 pulse=.06 period=5 over=3
  spike waveblade 3-44 in=3 size=1.15
  storm drop 6-40 n=12 at=0,-20 by=0,-280 radius=110,26 orbit=22 aim
  use Splash 5,30 size=1.7
  sound fxWave 3

effect Tundra ice
  show mist 1-40 size=.8
  spike icedagger 2-36 size=1.1
  spike crystal 4-33 n=2 step=70,0 fan=60 size=.45
  use Shatter 4 at=0,-60
  aura flake 8-38 n=7 at=0,-130 by=0,70 spin=6 size=.5~.8

effect IceBerg ice
  show mist 1-54 size=1.3
  spike crystal 4-36 n=4 step=56,0 fan=22 size=.9~1.3 at=0,-6
  spike glaive 2-37 size=1.1
  use Shatter 4 at=0,-50
  pop glint 18-28 at=14,-310 size=.7 spin=5
  use Shatter 33 n=3 step=0,-100 at=0,-160 over=3 size=1.2
  sound fxIce 2

effect FireSpire fire
  show crack 1-42 look=lava
  spike Fire 4-38 n=2 step=64,0 fan=26 size=.55
  spike spire 2-40 size=1.1
  use Flames 4 at=0,-50
  aura flame 6-42 n=10 at=0,-70 size=.4~.7

effect LavaLance lava
  show puddle 1-55 size=.4>1.8@6>1.8
  spike Fire 4-42 n=3 step=70,0 fan=16 size=.8~1 look=fire
  spike lance 2-44 size=1.15
  spray blob 4 n=12 reach=140~260 gravity=200 size=.5~1 out=22
  use Flames 4,34 at=0,-90 size=1.4 look=fire
  sound fxBlaze 3

effect Nettle bio
  spike nettle 3-40 size=1.15 turn=-3>3>0
  spike nettle 5-37 n=2 step=56,0 fan=70 size=.55
  use Soil 3
  use Foliage 5 at=0,-70
  aura bubble 10-42 n=6 at=0,-60 look=venom size=.4~.7

effect Nettle2 bio
  spike bramble 3-52 n=3 step=62,0 fan=24 size=1~1.2 look=leaf
  spike nettle 11-54 n=4 step=48,0 fan=22 size=1~1.35 at=0,8
  use Soil 3,11 size=1.3
  use Foliage 5,13 at=0,-90 size=1.3
  slash claws 13 at=0,-90 turn=-70
  use Fumes 16 at=0,-70 look=venom

effect LightBlade holy
  show glow 1-14 at=-110,-130 size=.4>1.4
  pop sword 2-11 at=-110,-130 turn=-130>50:out size=1.2 fade=0,0
  shot sword 15 in=3 out=10 from=-110,-130 size=1.2 trail=3 fade=0,6
  slash slit 15 turn=50 size=1.3
  use Radiance 15
  sound fxChime 2

effect HolySword holy
  show Sigil 1-52 size=.4>1.3@10:out>1.3
  beam shaft 4-30 in=8 size=1.6,1.4
  show holysword 3-20 at=0,-150>0,-190:out fade=8,0
  fall holysword 25 in=4 out=25 from=0,-200 at=0,10 fade=0,8 trail=2
  beam pillar 24-42 size=1.2 alpha=.7
  use Radiance 25 at=0,-60 size=1.7
  spray feather 25 n=10 look=white reach=120~220 gravity=90 spin=9 out=26
  sound fxChime 3
  sound fxMetal 25

effect Temper2 fire
  pop anvil 2-50 at=70,50 size=1.1
  pop sword 5-44 at=70,-18 size=.7 pulse=.02 fade=0,0
  show hammer 8-20 at=150,-50 size=.8 turn=40>70@14:out>-8@17:in>20 fade=2,0
  show hammer 21-32 at=150,-50 size=.8 turn=20>70@26:out>-8@29:in>20 fade=0,0
  show hammer 33-46 at=150,-50 size=.8 turn=20>80@38:out>-8@41:in>20 fade=0,3
  use Sparks 17,29,41 at=70,-20
  show sword 45-58 at=70,-18>0,-60@50:out>0,-70 turn=0>-90@50:out>-90 size=.7>1 look=steel fade=0,5
  use Boost 48 look=red
  sound fxMetal 17,29,41

effect DravikSwordSpin $weapon
  show Eddy 1-38 at=60,70 size=1>2.6@7:out>2.8,2.2 alpha=.6 fade=2,7
  storm cut 1-38 n=3 at=60,70 radius=40>170,110@7>190,120 orbit=34 aim size=1.3 trail=2
  show sword 1-38 at=60,70 spin=47 size=1.5 look=steel trail=3 fade=0,4
  use Cut 7,14,22,30 on=foes turn=0~180
  use Sparks 10,18,26 on=foes
  sound fxGale 1

effect SwordFromHeaven
  fall skysword 8 in=7 out=50 from=-60,-700 turn=-5 fade=0,10
  use Rubble 8 size=1.5 look=stone
  use Pow 8 at=0,-40 size=1.5

# The sky splits, swords fall on the foes, and the last is as tall as the stage.
effect Ragnarok fire
  tint #1c0818 100-212 alpha=.45 fade=8,24
  show sky 1-116 look=doom fade=6,10
  show bigsun 8-112 at=500,300>500,210 size=1.5 spin=.4 look=lava fade=12,8
  show rays 36-112 at=500,225 size=4.4 spin=-.5 fade=6,8
  show void 14-112 at=250,170>500,240@40:out>500,210 size=4 look=fire fade=10,8
  show peaks 1-116 look=shadow at=0,90>0,130 fade=6,10
  show cloud 4-112 n=5 step=270,0 area=20,40 at=500,60 by=-90,0 size=1.6~2.1 look=shadow fade=8,8
  use Strike 33,52,70 at=150~850,400 size=1.1
  show skysword 40-100 n=6 step=190,0 at=500,-30>500,230@62:out>500,250@88>500,800:in size=.5 over=10 fade=0,0
  show skysword 56-112 at=500,-40>500,380@82:out>500,360@102>500,1100:in size=.95 fade=0,0
  sheet dot 4-200 n=70 at=500,420 by=60,-260 life=30
  use SwordFromHeaven 120 at=640,280 size=.7
  use SwordFromHeaven 123 at=900,310 size=.7
  use SwordFromHeaven 130 at=690,410 size=.8
  use SwordFromHeaven 133 at=860,420 size=.8
  show crack 153-205 at=770,360 size=4 look=lava fade=0,12
  fall skysword 153 in=8 out=44 at=770,370 from=0,-900 size=1.8 fade=0,12
  spike Fire 154-196 n=6 step=84,0 at=770,400 area=0,20 size=.9~1.4
  use BigBoom 153 at=770,310 size=1.3
  flash #ffffff 153 out=9
  use Boost 210 on=allies look=gold
  ring ring 223 on=allies size=1.5 out=8 look=gold
  sound fxRumble 4,60
  sound fxFall 112,140
