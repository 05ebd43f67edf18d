# Attacks that any hero can learn.

effect Acid acid
  shot blob 5 in=4 n=3 from=-260,-80 area=14,14 arc=30 size=1.2
  use Goo 5
  aura drop 9-34 n=6 life=12 by=0,70 turn=90
  use Fumes 9 at=0,-20 size=.7

effect Sizzle
  use Goo 1 size=1.2
  use Fumes 4

effect Acid2 acid
  shot blob 4 in=3 n=4 on=foes area=40,30 from=-200,-260 size=1.5
  show puddle 5-35 on=foefeet size=1.3
  spike crown 4-20 on=foefeet size=1.2
  use Sizzle 5 on=foes

effect Air wind
  shot crescent 7 in=6 out=4 from=-300,0 then=90,0 trail=2 fade=1,3
  ring wave 7 n=2 fan=180 size=1.4
  use Swirl 7 size=.7

effect AirWave wind
  shot crescent 3,7 in=2 out=7 from=-200,0 then=220,0 size=1.7 trail=2 fade=0,5
  ring ring 3,7 size=1,2.2
  use Swirl 7

effect ShockWave wind
  ring ripple 2,8 at=770,330 size=6,4.4 out=16
  ring dome 3,9 at=770,280 size=3.6,2.6
  show wave 2-14,8-20 n=3 step=46,0 at=480,260>1080,260 size=3 fade=1,3
  use Dust 4,10 on=foefeet look=sand
  use Swirl 10 on=foes
  sound fxBoom 3

effect Gale wind
  show line 1-8 n=10 over=10 at=-240,0>240,-30 area=0,70
  storm crescent 2-20 n=3 radius=74,50 orbit=36 aim size=.7 trail=2
  use Swirl 6

effect Tempest wind
  show cloud 1-39 at=0,-270 size=1.3 look=smoke wobble=8,0
  spike Twister 4-38 in=10 size=1.4 look=teal
  aura rain 2-36 n=26 life=7 at=-40,-230 area=110,10 by=60,230 turn=75 look=ice fade=1,1
  storm crescent 10-34 n=4 at=0,-120 area=0,60 radius=120,30 orbit=34 aim size=.7
  use Swirl 15 on=body size=1.6
  sound fxGale 3

effect Bullet bomb
  shot slug 18 in=14 from=-760,0 look=steel size=.8
  show Exhaust 5-17 at=-770,0>-110,0 size=1.1 fade=0,0
  use Boom 18 size=.9
  sound fxShot 3

effect BigBullet bomb
  show Exhaust 5-23 at=-1020,0>-270,0 size=2.6 fade=0,0
  shot slug 24 in=20 at=-60,0 from=-780,0 look=gold size=2.1 wobble=0,3 period=3
  use BigBoom 24 size=.8
  sound fxRumble 2

effect Bubbles water
  show puddle 1-36
  aura bubble 1-38 n=22 life=16 area=50,8 by=0,-190 wobble=9,0 size=.6~1.8
  use Droplets 5,10,15 on=body area=30,36 size=.6
  sound fxBubble 1,9

effect BubbleRing water
  storm bubble 1-22 n=10 radius=130>110@14>10:in orbit=9 size=1.2 fade=4,0
  burst bubble 22 n=10 reach=90~150 out=18
  sound fxBubble 2,12

effect Whirlpool water
  show Eddy 1-30 on=feet size=.4,.15>2,.7@9:out>2,.7
  storm drop 3-28 n=12 at=0,50>0,-40 radius=96,28 orbit=26 aim
  show gyre 4-28 n=3 step=0,-40 pulse=.14 period=7
  use Splash 9 on=feet

effect Vortex water
  tint #0e2a62 1-46 alpha=.3
  show Eddy 1-46 at=770,340 size=1,.3>4.4,1.6@11:out>4.4,1.6
  spike Twister 8-42 in=6 at=770,380 size=2.3,1.9
  storm torpedo,drop,bubble 8-38 n=15 at=770,240 area=0,100 radius=220,50 orbit=17 aim size=.5~.8 look=orange,water,ice
  use Splash 11,30 on=foefeet size=1.4
  use Droplets 34 on=foes
  sound fxWave 2,30

effect Death dark
  show haze 1-50 size=3 look=shadow fade=8,12
  show reaper 2-46 at=-130,-10>-100,-50@16:out>-100,-50@21>-50,-30@25:in>-50,-70 size=1.1 fade=8,12
  show scythe 4-40 at=-70,-40 size=1.2 turn=-10>-70@20:out>80@25:in>90 fade=8,10
  slash cut 24 size=1.6 turn=60
  show ghost 26-52 by=20,-140 wobble=8,0 size=1.3 look=white fade=3,12
  sound fxDark 2
  sound fxSlash 23

effect ElectronGun plasma
  show atom 2-58 at=0,-250 size=.2>1.1@16:backOut>1.1 spin=11
  use Charge 8 at=0,-250
  show reticle 8-30 size=1.1,.4 pulse=.1 period=6
  beam pillar 28-56 size=.55,.42
  ring ripple 30,35,40,45,50 size=1.7
  use Zaps 30,40,50 on=body
  sound fxLaser 28,40

effect Energy teal
  beam pillar 1-18 size=.5,.35
  ring ripple 3,8 size=1.5
  use Zaps 3 on=body
  show glow 3-30 on=body size=1.6>.8 add fade=0,12
  aura hex,zap 4-44 n=14 life=16 at=0,-20 area=56,30 by=0,-120 size=.9~1.4 spin=5
  storm spark 6-40 on=body n=4 radius=50,16 orbit=14 size=.6 fade=3,8

effect EnergyBomb teal
  pop dome 1-22 at=0,-50 size=1.5
  use Boom 3 at=0,-50 size=1.2
  ring ripple 3,7 size=3
  aura hex,zap 8-46 n=12 at=0,-50 area=90,40 size=.4~.8 spin=6

effect EnergyBlast teal
  beam pillar 2-20 n=6 over=6 step=76,0 area=0,60 at=770,340 size=.6,1
  pop dome 3-26 on=foes size=1.2
  use Boom 4,7 on=foes area=30,20 size=.9
  aura hex,zap 10-51 n=24 at=770,310 area=210,70 size=.4~.9 spin=6
  sound fxLaser 2

effect FireSpin fire
  storm comet 1-34 n=5 at=770,330>770,250 radius=270,90>190,60@21>60,20 orbit=17 aim trail=2
  spike Twister 16-40 in=5 at=770,390 size=1.9,1.7 alpha=.85
  use Flames 21 on=foes size=1.4
  sound fxBlaze 4,18

effect HolyFire holy
  show Sigil 1-60 on=feet
  storm flame 3-35 n=7 on=feet at=0,-20 radius=96,30>90,28@27>10,4:in orbit=9 look=plasma,holy
  spike Fire 33-60 on=feet size=1.35
  spike Fire 34-56 on=feet size=.7 look=plasma
  use Radiance 35 size=1.4
  sound fxChime 4
  sound fxBlaze 33

effect Firecrackers red
  shot cracker 14 in=12 out=11 n=8 at=770,350 area=170,50 from=-520,-80 arc=170 aim=no turn=0>340~400@14>340~400
  use Muzzle 22 n=12 over=12 at=770,310 area=180,70
  burst spark 24,28 n=16 on=foes at=0,-60 reach=70~150 gravity=40 look=red,gold,teal
  use Confetti 20 on=foefeet
  aura clover 28-42 on=allies n=4 life=11 look=green

effect GaiaGlow heal
  show glow 1-30 size=.4>2
  spike sprout 2-34 on=feet size=1.3 look=leaf
  ring ring 9,13 size=1.5
  aura dot,leaf 6-38 n=12 at=0,30 wobble=10,0 size=.6
  use Foliage 9

effect GaiaBloom pink
  spike lotus 2-35 on=feet in=4 size=1.3
  beam shaft 5-28 on=feet size=1.2,.7 look=heal
  burst petal 7 n=14 reach=70~160 gravity=40 spin=14 out=26
  use Radiance 7 look=heal

effect GaiaBlossom pink
  tint #38b26c 1-72 alpha=.16
  spike flower 2-62 n=12 over=10 at=770,350 area=210,60 size=.5~.8 look=pink,gold,white,violet
  gather petal 26 in=18 n=18 at=770,260 reach=200~300 spin=12
  storm blossom 24-60 n=9 at=770,250 radius=20>190,130@36:out>210,140 orbit=3 size=2.4 spin=4 fade=1,12 look=pink,white
  use Radiance 28 on=foes look=heal
  burst petal 30 n=36 at=770,250 reach=140~380 gravity=90 spin=12 size=1~1.6 out=44
  sound fxLeaves 4

effect Geometry plasma
  show grid 1-42 size=.4>1.2@10:out>1.2 alpha=.6
  storm triangle,hex,cube 2-18 n=3 radius=130>90 orbit=14 spin=8
  shot triangle 19 in=4 from=-100,-70 size=1.4 look=gold
  shot hex 24 in=4 from=110,-60 size=1.6 look=pink
  shot cube 30 in=4 from=0,120 size=1.4 look=teal
  ring triangle 34 n=3 over=3 size=4 spin=6 out=9 look=gold,pink,teal
  use Pow 19,24,30,36
  sound fxBeep 19,24,30,36

effect Ivy leaf
  spike ivy 3-42 n=3 step=36,0 fan=14 size=.9~1.1 wobble=3,0
  use Soil 3
  use Foliage 5 on=body size=.8

effect Vines leaf
  spike vine 8-52 at=-56,0 turn=16 size=1.1
  spike vine 12-54 at=56,0 turn=-16 size=-1.1,1.1
  spike vine 16-56 at=-20,8 turn=-8 size=1.3
  spike vine 21-58 at=22,12 turn=6 size=-1.5,1.5
  use Soil 1,9,20
  use Foliage 10,18,23 on=body

effect LaserBlade plasma
  spike laser 2-40
  ring ripple 3 size=1.3
  use Zaps 4 on=body
  show Crackle 8-38 at=0,-110 size=.7
  sound fxLaser 2

effect LaserSword neon
  show Sigil 1-54 look=plasma
  spike laser 5-48 n=2 step=120,0 fan=44 size=.7 look=plasma
  spike lasersword 2-52 size=1.1
  use Zaps 4,16 on=body size=1.4
  show Crackle 8-48 n=2 step=0,110 at=0,-170
  sound fxLaser 2

effect Sand sand
  spike spout 3-26 size=.9,.8
  show mound 2-33 at=0,6
  use Dust 4
  spray dot 5-30 n=26 life=14 at=0,-120 reach=50~110 size=.5
  sound fxRock 3

effect SandDune sand
  spike dune 1-33 in=4 at=-70,10>10,10:out size=1.4,1.7
  use Dust 3,14 size=1.6
  spray dot,chip 5-32 n=30 life=14 at=40,-170 dir=290~360 reach=70~160 size=.6
  sound fxWave 2

effect Sawblade steel
  show saw 1-62 at=-420,-30>-110,-30@30>0,-50@38:in>10,-60@48>420,-30:in spin=38 look=red
  spray spark 4-30 n=14 life=7 at=-290,10 step=22,0 dir=190~240 reach=40~80 look=fire
  spray streak 36-54 n=22 life=8 at=0,-50 dir=190~290 aim look=fire
  use Cut 37,43 on=body turn=70~110
  sound fxDrill 4,36

effect Sawblades steel
  show saw 1-38 at=-300,-30>-40,-40:in spin=38 size=.8 look=blue fade=3,0
  show saw 1-38 at=300,-30>40,-40:in spin=-38 size=.8 look=gold fade=3,0
  storm saw 39-64 n=2 at=0,-50>0,-420:in radius=40,10>110,30 orbit=20 spin=38 size=.8 look=blue,gold fade=0,4
  spray streak 36-52 n=22 life=8 at=0,-50 aim look=fire
  use Cut 37 on=body n=2 fan=80 turn=90
  sound fxDrill 4,36

effect SlimeSword dark
  show px-sword 1-32 at=0,-130>0,-170 turn=-270>90@20:out>90 size=1.5 fade=3,0
  shot px-sword 36 in=3 out=10 from=0,-170 size=1.5
  use PixelHit 36

effect SnowBunny ice
  spike snowbunny 1-30 on=feet size=1.3 fade=0,0
  show snowbunny 23-48 on=feet at=0,0>-60,-70@29:out>-120,0@35:in>-180,-60@41:out>-240,0:in size=1.1 fade=2,6
  spray snowball 3 on=feet n=6 size=.4~.7
  use Shatter 3 on=body size=.8

effect SnowCat ice
  show mist 1-48 on=feet
  spike snowcat 1-46 on=feet size=1.6 turn=0>0@14>-6@20>6@26>0@32>0
  spray snowball 3 on=feet n=9 size=.5~.9 reach=120~220
  use Shatter 3 on=body size=1.2
  aura paw 12-48 on=body n=5 area=80,40 look=white
  sound fxMeow 14

effect TeraDrill earth
  show crack 4-62 size=.4>2@22>2
  use Soil 8,16
  spike drill 20-58 in=4 size=1.6 wobble=3,0 period=2 look=gold
  show gyre 24-52 n=3 step=0,-80 at=0,-130 pulse=.2 period=4 look=white
  spray chip 22-56 n=30 life=16 reach=130~260 spin=24 size=1~2
  use Rubble 23 size=1.7
  sound fxRumble 6
  sound fxDrill 20,36

effect PowerMetal red
  tint #120a24 1-106 alpha=.5
  beam shaft 6-102 n=3 step=260,0 at=500,450 size=2.4,1.4 wobble=70,0 period=36 look=red,gold,plasma
  fall speaker 14 n=2 step=250,0 out=88 at=400,360 size=1.3 pulse=.05 period=8
  pop guitar 12-102 at=390,200 size=1.5 turn=-24 wobble=0,9 period=8
  ring wave 22,30,39,47,55,64,72,81,91 at=540,250 by=380,0 size=3.4 out=16 look=plasma
  burst notes,note,zap 18-100 n=40 life=18 at=470,240 dir=-40~24 reach=300~520 size=1~1.5 look=gold,red,plasma
  spike Fire 56-100 n=2 step=440,0 at=400,400 size=.8 look=fire
  use Swirl 100 on=foes size=1.6
  use Pow 104 on=foes size=1.4
  sound fxRiff 14,47,81

effect Screamer dark
  tint #08040e 1-144 alpha=.82 fade=30,18
  pop eye 14-36 n=2 step=90,0 at=800,160 size=.4 look=red
  pop eye 44-80 n=2 step=110,0 at=330,220 size=.5 look=red
  show scream 84-119 at=500,220 size=1.2>2.1@87:out>2.3 wobble=7,5 period=3 look=red fade=0,6 if=flashes,blood
  pop censor 87-119 at=800,330 size=2 turn=-18 wobble=5,4 period=3 if=mature
  show censor-bar 90-119 at=800,330 size=2 turn=-18 wobble=5,4 period=3 fade=0,6 if=mature unless=borrowed
  pop censor-stamp 90-119 at=806,322 size=1.8 turn=-14 if=mature,borrowed
  show scream 120-140 at=770,230 size=.7>1.1 alpha=.6 look=red fade=4,10
  ring ring 121,126,131 at=770,260 size=5
  use Gloom 124 on=foes
  sound fxScream 85
  sound fxTick 10,24

# Help and hindrance.

effect Heal heal
  ring ripple 2,7 on=feet size=1.4
  use Mend 1
  use Twinkle 9

effect HealMore heal
  show Sigil 1-47 on=allyfeet
  pop cross 4-32 at=220,120 size=3.4 pulse=.08 period=10
  aura drop,spark 10-36 n=24 life=14 at=220,140 area=130,10 by=0,240 turn=90
  burst spark 32 n=12 at=220,120 reach=80~160 size=.7~1.1
  use Mend 32 on=allies size=1.2
  sound fxChime 4

effect Revive holy
  beam shaft 2-58 in=12 size=1.7,1.4
  show feather 4-44 at=0,-340>0,-50 wobble=34,0 period=22 turn=-20>20>-20>20 size=1.5 look=fire
  pop Wings 40-60 at=0,-80 size=1.4 look=white
  pop halo 46-62 at=0,-170
  use Radiance 51 at=0,-60 size=1.3
  sound fxChime 4,22

effect Purify ice
  show ripple 2-24 on=chosenfeet n=3 over=10 by=0,-170 size=1.1 look=white
  burst puff 18 on=chosen n=6 look=venom size=.6 gravity=-70 out=18 fade=0,10
  pop lotus 14-48 on=chosenfeet size=.8 look=white
  use Glitter 22 on=chosen
  use Radiance 22 on=chosen size=.8

effect Dispel violet
  pop dome 2-19 on=chosen size=1.05 fade=0,0
  storm rune1,rune2,rune3 2-20 on=chosen n=3 radius=90,26 orbit=-14
  burst shard,up 20 on=chosen n=10 reach=80~150 spin=18 gravity=60 out=13
  ring ring 20 on=chosen size=2
  sound fxShatter 20

effect Sharpen steel
  pop sword 1-32 on=chosen at=0,-90 turn=-20 size=.85
  show whetstone 2-16 on=chosen at=-40,-84>46,-116>-30,-88>50,-118 turn=40 size=.7
  spray spark 5,11 on=chosen at=20,-104 n=5 look=fire size=.6 reach=40~80 out=9
  use Twinkle 14 on=chosen at=64,-114
  use Boost 16 on=chosen look=red
  sound fxMetal 5,11

effect Protect blue
  show Sigil 1-44 on=allyfeet
  gather hex 22 in=18 on=allies n=8 size=.5 at=40,0
  pop shield 18-46 on=allies at=46,0 size=.9
  use Twinkle 28 on=allies at=30,-36
  use Boost 30 on=allies
  sound fxMetal 20

effect Barrier violet
  storm hex 2-38 on=allies n=8 radius=110,100>78,84 orbit=7 size=.7
  show dome 22-61 on=allies size=.6>1.1@40:backOut>1.1 fade=8,8
  show circle 30-58 on=allies at=70,0 size=.35,1
  use Boost 44 on=allies
  sound fxChime 4,22

effect Reflex wind
  show line 1-8 on=allies n=8 over=14 at=140,0>-140,0 area=0,60 turn=180
  show boot 2-28 on=allies at=-70,-90>30,-90@9:out>-20,-96@16:inOut>20,-100 size=.8 trail=3 look=teal
  use Boost 15 on=allies look=teal
  sound fxWhoosh 2,10

effect Guardian blue
  fall tower 14 out=22 at=56,0 from=0,-300 size=1.25
  pop Wings 16-36 at=56,-20 look=white size=.9
  use Dust 14 on=feet at=56,0 look=sand size=.6
  use Boost 20
  sound fxMetal 14

effect LockOn green
  show grid 1-40 size=.9 alpha=.5
  show brackets 2-43 size=2.2>1@16:out>1 turn=90>0@16:out>0
  show reticle 12-43 at=50,-40>-30,10@22:inOut>0,0@32:out>0,0 size=.8
  pop eye 30-43 at=0,-100 size=.55
  ring ring 36 size=1.4 out=7
  sound fxBeep 16,24,32,36

# Two of the party dance a sword dance with what they hold; a sword dances for one who is not in the party.
effect PartyTime gold
  aura balloon 1-51 n=7 life=34 area=90,10 at=0,-20 by=0,-230 wobble=8,0 size=.9 look=red,teal,gold,pink
  pop popper 14-44 at=-80,-40 turn=-15 look=pink
  pop popper 14-44 at=80,-40 turn=15 size=-1,1 look=teal
  show @weapon2 6-50 at=-120,0>-120,-80@10:backOut>-120,-66 turn=-26>26@18:sine>-26@30:sine>26@42:sine>0 wobble=0,12 period=12 fade=4,6 if=party2
  show sword 6-50 at=-120,0>-120,-80@10:backOut>-120,-66 turn=-116>-64@18:sine>-116@30:sine>-64@42:sine>-90 wobble=0,12 period=12 size=.95 look=steel fade=4,6 unless=party2
  show @weapon4 6-50 at=120,0>120,-80@10:backOut>120,-66 turn=26>-26@18:sine>26@30:sine>-26@42:sine>0 wobble=0,12 period=12 fade=4,6 if=party4
  show sword 6-50 at=120,0>120,-80@10:backOut>120,-66 turn=-64>-116@18:sine>-64@30:sine>-116@42:sine>-90 wobble=0,12 period=12 size=.95 look=steel fade=4,6 unless=party4
  use Confetti 37 n=2 step=140,0 at=0,-50
  sound fxFanfare 8

effect MusicalBlast gold
  tint #3f2170 1-98 alpha=.25
  fall drum 13 out=78 at=430,330 pulse=.07 period=8
  pop horn 15-92 n=2 step=50,90 at=440,230 size=-1.2,1.2 turn=10 pulse=.08 period=8
  pop guitar 21-92 at=570,250 turn=-50 size=.8 wobble=0,6 period=8 look=teal
  burst note,notes 16-92 n=46 life=24 at=400,220 dir=150~230 reach=160~340 wobble=0,12 look=gold,pink,teal,blue
  use Confetti 74 at=450,260 size=1.5
  use Boost 89 on=allies
  ring wave 89 at=450,250 size=4 look=gold
  sound fxFanfare 15,45,76

effect Bind steel
  shot chain 8 in=6 out=27 on=foes from=-300,-130 size=1.1 fade=0,5
  shot chain 10 in=6 out=25 on=foes from=300,-130 size=1.1 fade=0,5
  pop padlock 11-36 on=foes at=0,8
  use Wilt 12 on=foes look=violet
  sound fxMetal 8,11

effect Debilitate violet
  pop shield 2-31 on=foes at=0,-30 size=.8 wobble=2,0 period=3 look=blue fade=0,0
  show hammer 14-34 on=foes at=-110,-20 size=-.9,.9 turn=-40>-100@27:out>-6@32:in>-12
  show cracked 32-50 on=foes at=0,-30>0,20:in size=.8 look=blue fade=0,8
  use Thump 32 on=foes at=0,-30
  use Wilt 34 on=foes

effect Enfeeble violet
  pop sword 2-31 on=foes at=0,-40 turn=-90 size=.8 look=steel fade=0,0
  storm puff 8-32 on=foes n=5 at=0,-40 radius=70,30>20,10 orbit=14 size=.6 look=shadow
  show broken 32-48 on=foes at=0,-40>0,10:in size=1.2 turn=0>30 fade=0,8
  use Sparks 32 on=foes at=0,-50
  use Wilt 32 on=foes look=red
  sound fxShatter 32

effect Flare red
  shot comet 22 in=20 at=740,110 from=caster arc=90 size=.5 trail=4
  show glow 22-62 at=740,110>760,150 size=1.2>2.4@46>4.4@50>2 look=gold add fade=2,10
  show glint 22-60 at=740,110>760,150 size=.8>1.3@44>3.4@49>.8 spin=5 look=white
  aura spark 22-47 n=22 at=750,130 area=20,10 by=-70~70,170 look=fire
  show rays 46-62 at=760,150 size=.4>3.4@51:out>4 spin=1.5 look=gold alpha=.85 fade=0,9
  ring ring 48,52 at=760,150 size=5,7 look=gold
  flash #ffe0d0 47 out=10 alpha=.6>0
  show glow 48-62 on=foes at=0,-60 size=1.2 look=white fade=0,10
  storm star 48-62 on=foes n=3 at=0,-60 radius=40,10 size=.5 look=gold
  sound fxShot 2
  sound fxFire 22,47

effect Scan green
  show grid 2-66 n=2 step=270,0 at=770,250 size=1.5,2 alpha=.45
  show slit 4-48 at=770,140>770,430>770,140 size=2.6,.6 trail=3
  show lens 6-52 at=600,210>900,240:inOut>680,310:inOut>780,260:inOut size=1.3
  pop brackets 46-72 on=foes size=1.2
  pop textline 48-72 on=foes n=3 over=2 step=0,12 at=64,-40 size=.14,.4
  sound fxBeep 8,22,36,48
