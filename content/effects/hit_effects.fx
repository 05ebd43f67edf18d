# Marks on whoever has been struck. Most are turned at random, so what must fall or rise plays "on" the body.

effect EffectSmash plain
  use Thump 1
  burst star 1 n=4 size=.6 spin=14 look=gold

effect EffectSmash2 bomb
  pop pow 1-8 size=1.2
  burst puff 2 n=6 look=smoke size=.8 fade=0,7
  use Sparks 1
  sound fxBoom 1

effect EffectSmash2Red red
  pop pow 1-5 size=1.1 fade=0,1
  burst streak 1 n=6 aim out=4
  sound fxThud 1

effect EffectSmash3 steel
  use Thump 1 size=1.3
  spray gear 1 n=4 size=.6 spin=20 out=15

effect EffectSlap plain
  pop impact 1-6 size=.9
  ring wave 1 n=2 fan=180 by=0,0 size=1.1
  burst dot 1 n=5
  sound fxPop 1

effect EffectSlap2 pink
  pop paw 1-12 size=2.6
  use Pow 1 size=.8
  sound fxPop 1

effect EffectStab plain
  slash slit 2 in=1
  pop glint 1-6 size=.7
  burst streak 1 n=5 dir=-30~30 aim out=9
  sound fxStab 1

effect EffectStab2 steel
  slash slit 2 in=1 n=2 fan=50 size=1.15
  use Sparks 1 look=fire
  sound fxStab 1

effect EffectCircle holy
  ring circle 1 size=1.3 spin=6 out=14
  use Twinkle 1
  sound fxChime 1

effect EffectFeathers white
  burst feather 1 n=8 spin=10 reach=60~130 out=16
  use Radiance 1 look=holy size=.7

effect EffectLeaves leaf
  use Foliage 1
  slash cut 2 in=1 size=.8

effect EffectPixels plasma
  use PixelHit 1 look=neon
  burst pixel 1,21 n=10 size=1.5 look=neon,plasma,gold
  sound fxPixel 21

effect EffectBomb bomb
  use Boom 1 on=body size=.9
  use Sparks 1

effect EffectDark dark
  use Gloom 1
  slash claws 2 in=1
  burst bat 3 on=body n=3 size=.5 out=24 gravity=-50

effect EffectDark2 dark
  use Gloom 1 size=1.1
  show skull 4-28 on=body by=0,-70 size=1.2 fade=3,12

effect EffectPurple venom
  pop impact 1-7
  burst shard 1 n=10 aim out=18 reach=70~140
  sound fxShatter 1

effect EffectDevourer flesh
  use Goo 1 size=1.1
  ring void 1 size=1.8 look=dark
  burst eye 2 n=4 size=.25 out=28 reach=70~120

effect EffectEarth earth
  use Pow 1 look=sand
  use Rubble 1 on=body size=.9

effect EffectEarth2 earth
  show crack 1-34 on=feet size=1.3
  spike crag 1-24 on=feet n=4 step=44,0 fan=22 size=.35~.6
  use Rubble 1 on=feet size=1.3

effect EffectFire fire
  use Flames 1 on=body
  pop impact 1-5

effect EffectFire2 fire
  pop blast 1-9 size=.8 spin=6
  burst flame 1 on=body n=6 gravity=-30 out=11
  sound fxFire 1

effect EffectFire3 lava
  spike Fire 1-17 on=feet size=.9 look=fire
  use Flames 1 on=body size=1.5

effect EffectIce ice
  pop flake 1-13 size=2.6 spin=4
  burst dot 1 n=8 look=white
  sound fxIce 1

effect EffectIce2 ice
  pop crystal 1-10 n=5 fan=72 size=.5
  use Shatter 2

effect EffectThunder thunder
  use Zaps 1 size=1.1

effect EffectThunder2 thunder
  bolt bolt 2 n=3 fan=120 size=.5,.24
  use Sparks 1
  sound fxZap 1

effect EffectWater water
  use Droplets 1 on=body
  aura bubble 3-34 on=body n=6 wobble=6,0

effect EffectWater2 water
  pop splat 1-10 size=.9
  use Droplets 1 on=body size=1.1

effect EffectWater3 water
  use Splash 1 on=feet size=1.5
  use Droplets 2 on=body size=1.4

effect EffectWind wind
  use Swirl 1
  aura leaf 2-28 n=3 by=70,-50 spin=16 look=leaf

effect EffectWind2 wind
  spike Twister 1-22 on=feet size=.8
  use Swirl 1 size=.8

effect EffectWind3 wind
  storm crescent 1-16 n=3 radius=30>80 orbit=30 aim size=.6
  use Swirl 1

effect EffectPoison bio
  use Goo 1 on=body size=.8
  aura bubble 4-34 on=body n=6 size=.4~.8

effect EffectPoison2 venom
  use Fumes 1 on=body size=1.2

effect EffectPoison3 venom
  use Goo 1 on=body size=.8
  use Fumes 3 on=body look=bio size=.8
  show skull 8-34 on=body by=0,-70 look=acid fade=3,12

# These take the colour and the shape of the weapon's element.

effect Mote
  show spark 1-2 fade=0,0 if=none
  show flame 1-2 fade=0,0 if=fire size=.7
  show flake 1-2 fade=0,0 if=ice
  show zap 1-2 fade=0,0 if=thunder
  show drop 1-2 fade=0,0 if=water
  show chip 1-2 fade=0,0 if=earth
  show wisp 1-2 fade=0,0 if=wind size=.5
  show bubble 1-2 fade=0,0 if=bio size=.7
  show pow 1-2 fade=0,0 if=bomb size=.25
  show star 1-2 fade=0,0 if=holy size=.7
  show bat 1-2 fade=0,0 if=dark size=.5

effect EffectElement $element
  ring ring 1 size=1.2
  burst Mote 1 n=7 spin=8 out=22 reach=60~120

effect EffectElement2 $element
  aura Mote 1-30 n=7 life=16 area=50,36 by=0,-56 spin=5

effect EffectElement3 $element
  show glow 1-12 size=1.6 fade=0,8
  spray Mote 1 n=11 spin=10 out=26

effect EffectRevenge red
  beam pillar 1-14 in=1 size=.7,.5
  spike crown 1-15 in=1 size=1.3
  pop anger 2-15 at=0,-150 size=1.2

effect EffectUnleash $weapon
  slash cut 2 in=1 n=2 fan=90 size=2 out=12
  use Radiance 1 size=1.5
  burst shard 1 n=10 aim reach=110~200 out=16

effect EffectStar gold
  pop star 1-12 size=4 spin=6
  burst star 2 n=8 spin=14 reach=90~160 out=22 look=gold,pink,plasma
  use Thump 1

effect EffectStar2 violet
  pop star 1-8 size=2.2 spin=-8
  burst spark,star 1 n=6 spin=12 size=.6 out=20
  sound fxChime 1

effect EffectHaste gold
  pop clock 1-20 at=0,-90 size=.6
  show clockhand 2-20 at=0,-90 size=.7 spin=50
  use Boost 3

effect Harden stone
  gather chip 11 in=10 n=10 size=1.4
  pop hex 10-32 size=3 look=steel
  use Boost 12 look=blue
  sound fxRock 10

effect EffectItem gold
  show rays 1-30 at=-70,-150>-70,-210@9:out>-70,-216 size=.5 spin=4
  pop $item 1-32 at=-70,-150>-70,-210@9:backOut>-70,-216
  use Twinkle 6 at=-54,-226 size=.6

# Breath that sweeps a whole side.

effect BearFire fire
  spike Fire 1-18 n=7 over=5 step=70,0 area=0,60 at=770,350 size=.6~1
  use Flames 3 on=foes

effect DragonFire fire
  burst blast,flame 1-22 n=24 life=9 at=420,250 dir=-8~24 reach=380~600 size=.8~1.5 spin=8 fade=1,3
  use Flames 3 on=foes size=1.4
  sound fxBlaze 1

effect DragonLight holy
  ray beam 1-24 at=780,260 turn=6 size=1.4,2.6
  use Radiance 3,12 on=foes size=1.3
  sound fxLaser 1

effect DragonWater water
  burst drop,bubble 1-26 n=40 life=9 at=420,250 dir=-6~22 reach=380~600 size=1.6~2.8 aim fade=1,3
  use Splash 3,13 on=foefeet size=1.3
  sound fxWave 1

# The standby heroes are struck just off the edge of the stage.
effect BackupHit plain
  use Thump 2 n=2 over=3 step=0,110 at=985,260 size=1.5
  burst star,puff 3 n=10 at=1000,260 area=0,60 dir=140~220 reach=90~200 spin=10 look=gold,steam out=17

effect RedFlash
  flash #c81e28 1-16 alpha=.8>.7>0

effect WhiteFlash
  flash #ffffff 1-3 alpha=.9>.3

effect WhiteFlash2
  flash #ffffff 1-15 alpha=.95>0
