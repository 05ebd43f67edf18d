# Things that come up from under the target.

effect Bamboo leaf
  spike bamboo 1-36 at=-22,0 turn=-6
  spike bamboo 5-38 at=24,6 turn=7 size=1.15
  use Soil 2,6
  use Foliage 7 on=body size=.7
  sound fxWood 2,6

effect Bamboo2 leaf
  spike bamboo 1-38 n=5 over=13 step=36,0 area=0,10 fan=6 size=1.1~1.5
  use Soil 2,8,14 area=60,0
  use Foliage 6,16 at=0,-140
  sound fxWood 2,5,8,12,15

effect BigRoot wood
  spike gnarl 2-33 at=-34,0 size=1.25
  use Rubble 3 look=earth
  use Pow 4 on=body

effect BigRoot2 shadow
  spike gnarl 3-35 at=34,0 size=-1.3,1.3
  spike root 5-33 at=-44,6 turn=-16 size=.6
  use Rubble 4 look=stone
  use Gloom 5 on=body look=dark size=.7

effect BlackSpikes shadow
  show puddle 1-40 size=.4>1.5@5>1.5
  spike spike 3-36 n=2 step=90,0 fan=-44 size=1.2
  spike spike 6-37 n=2 step=50,0 fan=40 size=1.3
  spike spike 9-38 size=1.7 at=0,8
  use Pow 5,8,11 on=body look=dark size=.8
  sound fxStab 4,7,10

effect BonePillar bone
  spike spine 2-42 size=1.35 wobble=2,0 period=9
  spike rib 4-40 n=2 step=110,0 fan=-20 size=.6
  use Rubble 3 look=stone
  spray bone 35 n=7 at=0,-90 spin=20 size=.7 gravity=190

effect Bones bone
  spike rib 2-42 n=2 step=30,0 at=-56,0 size=.9~1.1
  spike rib 6-44 n=2 step=30,0 at=56,0 size=-1,1
  use Soil 3,7 area=50,0
  burst bone 8 on=body n=4 spin=18 size=.6
  sound fxWood 3,7

effect Cactus bio
  spike cactus 3-40 size=1.1
  use Dust 3 look=sand
  burst needle 5 on=body n=7 aim size=.4 look=sand
  sound fxStab 4

effect Cacti bio
  spike cactus 3-42 at=-56,-4 turn=-9
  spike barrel 7-43 at=60,4 size=1.2
  spike cactus 10-45 at=0,8 size=1.45
  use Dust 3,10 look=sand size=1.2
  burst needle 5,9,12 on=body n=7 aim size=.45 look=sand reach=90~150
  sound fxStab 4,8,11

effect CandyCane red
  spike cane 3-41 at=-26,0 turn=-8 size=1.1
  spike cane 8-43 at=28,4 turn=8 size=-1.2,1.2 look=green
  spray star 5,10 n=5 look=white,red size=.5 spin=14
  sound fxPop 4,9

effect CandyCane2 red
  spike cane 1-38 n=5 over=13 step=38,0 fan=9 area=0,8 size=1.1~1.5 look=red,green,pink,blue,gold
  use Confetti 16 at=0,-60
  use Pow 3,6,9,13,16 on=body look=pink size=.7
  sound fxPop 2,8

effect Eruption lava
  spike vent 1-54 size=1.7
  spike spout 4-40 at=0,-50 size=1.1 pulse=.07 period=4
  spray lavarock 5,8,11 n=3 at=0,-90 size=.35~.6 reach=160~260 gravity=240 spin=12 out=24
  use Flames 5,11 on=body look=fire size=1.2
  aura puff 14-56 n=9 at=0,-190 look=smoke size=1~1.7
  sound fxBlaze 3

effect FireCrystals fire
  show crack 1-54 look=lava
  spike crystal 2-42 in=10 n=3 step=60,0 fan=24 size=.9~1.2 look=red pulse=.03 period=5 fade=0,7
  gather dot 10-31 n=14 life=10 at=0,-60
  use Boom 32 n=3 over=6 step=56,0 at=0,-60 size=.75
  burst shard 35 n=10 at=0,-60 reach=110~190 aim look=red
  sound fxIce 3

effect LaserCrystals wind
  storm gem 1-50 n=3 at=0,-60>0,-220@18:out>0,-220 radius=110,26 orbit=7 size=1.4 look=teal
  use Charge 15 at=0,-220
  ray slit 31-44 n=3 over=5 step=54,0 fan=20 at=0,-130 turn=90 size=1,1.6 look=teal
  use Pow 33,35,38 on=body area=22,18
  use Swirl 38 on=body
  sound fxLaser 31,36

effect Fume fire
  show crack 1-42 look=lava
  burst puff 4-44 n=20 life=17 dir=255~285 reach=130~220 size=1~1.8 look=smoke,shadow,lava fade=1,8
  use Flames 6 at=0,-30

effect GroundBlade steel
  spike rustblade 2-37 at=-46,0 turn=18 size=1.1
  spike rustblade 8-39 at=48,0 turn=-20 size=1.2
  spike rustblade 13-41 at=0,8 size=1.5
  use Soil 3,9,14 area=40,0
  use Cut 3,9,14 on=body turn=-110~-70 size=.7

effect HellFire lava
  show Sigil 1-48 look=red
  spike candle 2-44 n=4 over=4 step=56,0 area=0,14 size=.7 look=fire
  spike Fire 25-50 size=1.5
  spike Fire 26-46 size=.8 look=dark
  show skull 27-50 at=0,-90>0,-250 size=2>3.2 look=fire fade=2,10
  sound fxDark 3
  sound fxBlaze 25

effect Mushroom red
  spike mushroom 3-39 on=feet size=1.5
  spike mushroom 5-37 on=feet n=2 step=140,0 fan=30 size=.55 look=venom
  burst dot 5 on=body n=16 reach=60~140 gravity=30 look=acid out=30
  use Fumes 6 on=body look=venom

effect Rooted
  spike root 3-42 size=1.35
  spike root 5-39 n=2 step=84,0 fan=50 size=.6
  use Rubble 4 look=earth

effect RootSpike leaf
  use Rooted 1
  use Foliage 5 on=body

effect RootSpike2 teal
  spike kelp 4-42 n=4 step=44,0 fan=10 wobble=5,0 look=leaf
  use Rooted 1
  use Splash 4 look=water

effect RootSpike3 lava
  spike Fire 5-40 n=2 step=70,0 size=.7 look=fire
  use Rooted 1
  use Flames 5 on=body look=fire

effect RootSpike4 venom
  spike eyestalk 6-42 n=2 step=120,0 fan=30 size=.8
  use Rooted 1
  use Fumes 5 on=body look=acid

effect Scald steam
  spike spout 4-26 size=.85 pulse=.06 period=4 look=ice
  burst puff 4-34 n=14 life=15 at=0,-70 dir=220~320 reach=70~140 size=1~1.6 fade=1,8
  use Splash 5 look=orange size=.8
  sound fxPoison 5

effect StoneFist stone
  show crack 1-46 size=1.3
  spike fist 2-42 size=1.35
  pop $pick:rune1,rune2,rune3 7-32 at=0,-70 size=.9 look=gold unless=mature
  pop $pick:rune1,rune2,rune3,skull 7-32 at=0,-70 size=.9 look=gold if=mature
  use Rubble 3,30
  use Thump 4 on=body at=0,-50 look=plain

effect Tentacles venom
  show puddle 1-57 size=1.5 look=shadow
  spike tentacle 3-52 at=-54,0 turn=-10>8>-8>6>-10 size=1.1
  spike tentacle 6-54 at=56,0 turn=10>-8>8>-6>10 size=-1.15,1.15
  spike tentacle 9-56 at=0,10 turn=4>-7>7>-4 size=1.35
  use Goo 5,11 on=body size=.7

effect Wafer sand
  spike wafer 3-37 at=-26,0 turn=-10 size=1.1
  spike wafer 9-39 at=28,6 turn=9 size=1.3
  spray chip,confetti 5,11 n=9 at=0,-60 size=.7 spin=20 look=sand,pink,choc
  sound fxWood 4,10

# Things that come down on it.

effect BoulderBomb2 water
  fall mine 26 in=16 out=22 on=feet at=0,-46 from=0,-520 size=1.1 look=teal fade=0,0
  use Splash 26 on=feet
  show glow 32-36,38-41,43-47 on=feet at=0,-52 look=red size=.8 fade=1,1
  use Boom 48 on=body size=1.6
  use Splash 49 on=feet size=2
  sound fxBeep 32,38,43

effect Chocolate choc
  fall chocolate 7 in=6 out=3 from=-40,-300 spin=14 size=1.2
  use Goo 7 size=1.2
  aura drop 12-35 n=6 life=12 by=0,70 turn=90

effect FireRock lava
  show shadow 6-32 on=feet size=.3>1.2
  shot comet 32 in=16 from=-220,-520 size=1.5 look=fire
  shot lavarock 32 in=16 from=-220,-520 aim=no spin=14
  use Flames 32 on=body look=fire size=1.4
  burst chip 32 n=9 look=shadow,lava spin=20 reach=80~150
  sound fxFall 14
  sound fxRock 32

effect IceFall ice
  show mist 1-26 at=0,-290
  fall iceblock 16 out=24 at=-40,-30 turn=-12
  fall iceblock 21 out=22 at=44,-30 turn=14 size=1.1
  fall iceblock 26 out=20 at=0,-96 size=1.35
  use Shatter 16,21,26,38 at=0,-50 area=36,20

effect RockFall stone
  aura chip 1-14 n=5 life=9 at=0,-320 by=0,280 size=.6
  fall rock 16 out=28 at=-42,-28 turn=20 size=.9
  fall rock 21 out=26 at=44,-30 turn=100 look=earth
  fall rock 26 out=24 at=0,-90 turn=200 size=1.3
  use Rubble 16,21,26 area=30,0

effect LuckyStar2 plasma
  shot comet 16 in=12 on=body from=-300,-480 size=1.2
  shot star 16 in=12 out=18 on=body from=-300,-480 aim=no spin=18 size=2 then=60,-80 gravity=150 look=gold fade=0,5
  burst star,spark 16 on=body n=10 reach=70~150 spin=12 look=gold,plasma
  use Thump 16 on=body
  sound fxChime 4

effect Present bomb
  fall gift 14 out=25 on=feet at=-30,0 from=0,-480 size=1.2 wobble=2,0 period=4 look=$skin:red,green,blue fade=0,0
  use Boom 40 on=body size=1.3
  use Confetti 40 on=feet size=1.4
  sound fxThud 14
  sound fxTick 20,27,34

effect Stalactite stone
  aura chip 1-16 n=6 life=10 at=0,-340 by=0,320 size=.5
  show shadow 4-23 size=.3>.9
  fall stalactite 23 out=28 at=0,6 size=1.2
  use Rubble 23

effect Stalactite2 earth
  aura chip 1-18 n=10 life=10 at=0,-340 area=80,20 by=0,320 size=.6
  fall stalactite 23 out=38 at=-52,-2 turn=-6 size=1.1
  fall stalactite 28 out=35 at=54,0 turn=7 size=1.2
  fall stalactite 33 out=32 at=0,12 size=1.7
  use Rubble 23,28,33 area=40,0 size=1.2

# Blasts and missiles.

effect Blast bomb
  use Boom 2 at=0,-50 size=1.1
  use Dust 3 look=sand
  show crack 3-30 size=.8

effect BigBlast bomb
  use BigBoom 2 at=770,270 size=1.1
  use Boom 4 on=foes

effect Nitro bomb
  shot flask 4 in=3 from=-200,-140 aim=no spin=30 look=red
  use Boom 5 size=1.2 look=lava
  burst shard 5 n=6 aim look=ice size=.6

effect FireBlast fire
  ring ring 2 size=4
  burst comet 2 n=8 reach=150~220 aim size=.8 out=12
  pop blast 2-14 size=1.7 spin=4
  use Flames 2 size=1.6
  sound fxBoom 2

effect Ember fire
  shot flame 3 in=2 from=-120,0 turn=-90 trail=2
  use Flames 2 on=body size=.7
  spray chip 3 on=body n=6 reach=40~80 gravity=90 spin=14 size=.5~.8 look=lava out=13
  aura spark 4-19 on=body n=7 life=10 area=30,20 by=0,-70 size=.5~.8 look=fire

effect SnowBlast ice
  ring ring 2 size=3.6
  use Smoke 2 look=steam size=1.5
  burst snowball 2 n=10 reach=120~230 size=.5~1 gravity=50
  use Shatter 3 size=1.4

effect Frost ice
  show mist 1-38 size=.7 look=steam
  gather flake 10 in=9 n=8 spin=10 size=.7
  pop flake 9-36 n=5 over=3 area=44,50 size=1~1.8 turn=0~60 look=white
  use Twinkle 10
  sound fxIce 9

effect Blizzard ice
  storm flake,dot 1-40 n=22 area=0,70 radius=120,30>50,14 orbit=22 spin=12
  show gyre 4-38 n=3 step=0,46 pulse=.2 period=7 look=white
  pop iceblock 35-54 size=2.3 alpha=.75 fade=0,5
  use Shatter 37,44 size=1.4
  sound fxGale 2

effect IceNeedle ice
  pop needle 2-24 n=5 over=2 at=-170,-90 step=16,-26 turn=10 fan=7 fade=0,0
  shot needle 30 in=4 out=20 n=5 step=4,-14 from=-170,-90 fade=0,6
  use Shatter 30
  sound fxIce 3

effect Spark thunder
  show orb 1-17 at=-110,-20>-40,-130>50,-110>0,-70 size=.5 pulse=.2 period=3 trail=3
  use Zaps 17 on=body
  show Crackle 18-30 on=body size=.8
  sound fxZap 2

effect BigSpark thunder
  storm orb 1-19 n=3 at=0,-70 radius=130,70>0,0:in orbit=22 size=.7 trail=3
  show Crackle 3-19 at=0,-70 size=1.3
  pop pow 19-27 at=0,-70 size=1.5 spin=10
  use Zaps 19 at=0,-70 size=2
  sound fxCharge 2

effect BlueBolt plasma
  tint #0e2a62 1-25 alpha=.35 fade=6,6
  show circle 1-22 at=770,70 size=3,.7
  use Strike 7 on=foefeet size=1.7,1 look=blue
  use Strike 9,12 n=2 at=770,350 area=190,50 size=.7,1
  flash #c0dcff 8 alpha=.45>0

effect ThunderBlast thunder
  ring cage 2 at=770,260 size=3.6
  bolt bolt 3 n=8 fan=45 at=770,260 size=.8,.55
  use Zaps 3,7 on=foes size=1.3
  flash #fffde0 3 alpha=.45>0
  sound fxThunder 2

effect PlasmaCage plasma
  show cage 2-54 size=2>1.3@18:out>1.3@23>1.05@26>1.15 pulse=.03 period=4
  storm orb 2-50 n=4 radius=130,36>100,28 orbit=18 size=.4
  show Crackle 22-54 size=1.2
  use Zaps 25,36 size=1.4
  sound fxCharge 4

effect BubbleBlast water
  burst bubble 1-26 n=44 life=12 at=420,260 dir=-18~18 reach=380~600 size=1~2.8 look=water,ice,pink
  use Droplets 6,14 on=foes
  aura bubble 12-38 on=foes n=5 wobble=8,0
  sound fxBubble 1,10

effect BoneStar bone
  gather bone 16 n=5 in=14 reach=150~190 spin=20
  show bonestar 14-60 size=1.7>1.4@32>1@35:in>1.3 turn=-200>0@32:out>0 fade=3,10
  show circle 18-58 size=1.5 spin=-3 look=dark
  use Gloom 34 look=dark size=1.5
  burst bone 54 n=8 spin=18 size=.7 out=18
  sound fxWood 15

effect DarkSwoop dark
  show bat 1-32 at=-300,-220>-150,-40@12:in>0,0@18>260,-200:out size=2.4,2>2.4,1>2.4,2.2>2.4,1>2.4,2 trail=4 look=shadow
  slash claws 18 turn=-15 size=1.3
  use Gloom 18
  burst bat 20 n=5 size=.5 reach=90~160 gravity=-60 out=21
  sound fxWhoosh 8

effect Shapes
  show triangle 1-30 n=3 fan=40 size=.4>3@16:out>3.2 spin=7 look=neon,plasma,gold
  storm cube 1-17 n=4 radius=140>20:in orbit=16 spin=10 size=.7
  ring hex 17,21 size=5
  burst triangle,hex,cube 17 n=12 reach=100~190 spin=14 size=.4~.7 out=20 look=neon,plasma,gold
  flash #ffe0ff 17 alpha=.4>0
  sound fxLaser 16

effect Geometry2 neon
  use Shapes 1,45

effect Geometry3 plasma
  show grid 1-38,45-82 at=770,260 size=2.8,2 alpha=.6
  use Shapes 1,45 on=foes

effect Ink shadow
  use Goo 1 size=1.5
  pop splat 3-34 n=3 area=50,46 size=.5~.8 turn=0~90 by=0,22 fade=0,12

effect PaperStars white
  storm paperstar 1-31 n=5 radius=40>150@14:out>150@24>0:in orbit=8 spin=30 look=red,gold,teal,pink,blue fade=3,0
  use Cut 30 n=3 fan=60 size=.8
  burst confetti 31 n=16 spin=20 look=red,gold,teal,white out=19 reach=70~150

effect PaperSword white
  show papersword 1-17 at=-130,-120 size=.1,1>1.1,1.1@9:backOut>1.1,1.1 turn=-60>42:inOut fade=2,0
  shot papersword 21 in=3 out=10 from=-130,-120 size=1.1 fade=0,5
  use Cut 20 turn=42
  burst confetti 21 n=10 gravity=60 spin=16 out=17

effect RazorFeathers wind
  storm feather 1-32 n=16 at=330,170 radius=30>150,80:out orbit=12 aim size=1.2 look=white,teal
  shot feather 32 in=6 out=3 n=36 over=30 at=770,270 area=150,110 from=-440,-170 then=130,50 size=1.5 trail=1 look=white,teal
  use Cut 32,40,48,56 on=foes area=20,30 turn=10~40 size=.7
  sound fxGale 4

effect Sacrifice dark
  show circle 1-22 size=1.1 spin=5 look=red
  shot rustblade 6 in=5 out=9 at=0,-130 from=0,-160 turn=90 fade=0,4
  use Gloom 6
  show heart 8-23 by=0,-90 size=1.3>.5 look=red
  spray drop 6 n=6 size=.5 look=red if=blood

effect SwordDance holy
  storm sword 1-22 n=6 at=0,-30 radius=60,16>130,36 orbit=17 turn=90 size=.8 look=steel fade=4,0
  gather sword 26 in=3 n=6 reach=150 aim size=.9 look=steel fade=0,0
  use Cut 25 n=3 fan=60
  use Radiance 26 size=1.2
  burst sword 30 n=6 reach=150~190 spin=16 size=.7 look=steel out=22
  sound fxMetal 3,12

effect Talisman holy
  storm talisman 1-24 n=4 radius=120,40>90,30 orbit=14 wobble=0,8 size=.8
  pop talisman 24-42 size=1.4 turn=-8
  pop $pick:rune1,rune2,rune3 27-42 at=0,-90 size=1.6 look=red unless=blood
  pop $pick:rune1,rune2,rune3,drop 27-42 at=0,-90 size=1.6 look=red if=blood
  use Radiance 27
  burst flame 28 n=6 look=plasma size=.7

# Charms and curses.

effect Darken shadow
  gather puff 22 in=18 n=10 size=1.2 reach=100~140
  show haze 8-36 size=2.4 fade=12,8
  pop moon 12-35 at=0,-100 size=.7 look=violet
  pop eye 18-32 size=.7,.7>.7,.7@24>.7,0@29>.7,0 look=violet
  sound fxDark 14

effect Lighten holy
  beam shaft 2-34 in=10 on=feet size=1.2
  storm rune1,rune2,rune3 3-30 n=6 at=0,40>0,-40 radius=72,20 orbit=11 size=.7 look=gold
  use Radiance 21 size=.9

effect LifeDrain red
  show maw 4-24 at=0,-70>0,-80@17>0,-16@22:in>0,-16 size=.45
  show maw 4-24 at=0,70>0,80@17>0,16@22:in>0,16 size=.45,-.45
  use Pow 22
  shot heart 43 in=18 n=6 over=4 on=caster from=body arc=-60~90 aim=no size=.7
  ring ring 43 on=caster out=6 look=pink
  sound fxSquelch 22
  sound fxHeal 43

effect Puff steam
  use Smoke 1 size=1.4
  burst leaf 2 n=3 spin=14 look=leaf out=24 gravity=50
  sound fxPop 1

effect Puff2 acid
  use Smoke 1 size=1.2
  burst zap,dot 2 n=10 aim out=22 look=thunder
  sound fxPoison 1

effect Recycle green
  pop cycle 1-44 size=1.3 turn=0>20@10>380@26:inOut>400
  show up 6-40 at=-80,-10>-80,10 turn=0>0@14>180@22:backOut>180 size=1.3 look=blue
  show down 6-40 at=80,10>80,-10 turn=0>0@14>180@22:backOut>180 size=1.3 look=red
  ring ring 17 size=1.8
  sound fxBeep 4,17

effect SetTarget red
  show reticle 1-45 at=90,-70>-60,20@12:inOut>24,-16@22:inOut>0,0@30:out>0,0 size=1.5>1.5@28>1@34:backOut>1
  pop down 32-45 at=0,-110 size=1.4 wobble=0,6 period=8
  ring ring 34 size=1.5
  sound fxBeep 12,22,34

effect Slimify green
  fall slime 11 in=9 out=2 from=0,-280 at=0,-30 size=1.4
  use Goo 11 size=1.3
  spray slime 12 n=4 size=.35 out=20 gravity=170

effect SlowDown violet
  pop clock 2-70 at=0,-110
  show clockhand 4-70 at=0,-110 turn=0>700:strongOut size=1.1
  show snail 14-84 on=feet at=-90,-16>30,-16 look=orange pulse=.04 fade=8,8
  ring ring 20,40,67 at=0,-110 size=1.6 out=18
  use Wilt 67
  sound fxTick 6,11,18,28,42,62

effect SpeedUp gold
  pop hourglass 2-62 at=0,-110 turn=0>0@12>1080:in
  storm streak 24-70 n=6 radius=76,24 by=0,-30 orbit=32 aim trail=2
  pop boot 56-82 at=0,-110 trail=2 wobble=14,0 period=6 look=red
  use Boost 59
  sound fxTick 6,22,34,43,49,53,56

effect SpiderWeb white
  show web 1-26 size=.2>1.25@5:out>1.1 turn=-40>0@5>0 fade=0,7
  burst dot 5 n=6
  sound fxSquelch 4

effect Temper red
  pop sword 1-28 at=0,-70>0,-110:out turn=-90 size=.8 look=steel
  use Twinkle 8 at=0,-150
  use Boost 9
