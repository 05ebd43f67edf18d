# Pieces that other effects are built from. Most strike on their first frame, and take the palette of their user.

effect Pow
  pop impact 1-6 size=1.1 turn=0~60 fade=0,2
  ring ring 1 size=1.3 out=9
  burst streak 1 n=7 reach=70~120 aim out=9

effect Thump
  use Pow 1
  sound fxThud 1

effect Sparks
  burst spark 1 n=9 reach=50~120 spin=12 out=12

effect Twinkle
  pop glint 1-9 size=.3>1>.2 spin=5
  burst spark 1 n=6 reach=40~80 size=.5~.9

effect Boom
  spray puff 4 n=7 look=smoke reach=50~110 gravity=-30 size=1~1.7 out=19 fade=0,9
  show glow 1-10 size=2>2.6 fade=0,7
  burst blast 2 n=5 reach=45~70 size=.55~.8 spin=4 out=13
  pop blast 1-12 size=1>1.35 spin=3 fade=0,5
  pop pow 1-5 size=1.3 fade=0,2
  burst streak 1 n=9 reach=120~190 aim out=10
  sound fxBoom 1

effect BigBoom
  ring ring 1 size=5 out=12
  use Boom 3 n=4 over=4 area=110,60
  use Boom 1 size=1.9
  spray chip 2 n=10 look=stone reach=200~340 gravity=260 spin=20 out=22
  flash #fff1c9 1 alpha=.45>0
  sound fxBigBoom 1

effect Dust
  burst puff 1 n=4 dir=-22~0 reach=50~110 size=.7~1.2 out=18 fade=0,9
  burst puff 1 n=4 dir=180~202 reach=50~110 size=.7~1.2 out=18 fade=0,9

effect Rubble
  use Dust 1 look=sand alpha=.85
  spray chip 1 n=9 spin=-20~20 size=.8~1.7 out=19
  sound fxRock 1

effect Soil
  use Dust 1 look=sand size=.7 alpha=.8
  spray chip 1 n=6 look=earth spin=15 reach=60~130

effect Splash
  ring ripple 1 size=1.9 out=16
  spike crown 1-14 in=1
  spray drop 1 n=12 reach=110~220 gravity=170 aim out=19
  sound fxSplash 1

effect Droplets
  burst drop 1 n=11 reach=70~140 gravity=60 aim out=16
  ring ring 1 size=1.4
  sound fxSplash 1

effect Shatter
  burst shard 1 n=10 reach=70~150 gravity=50 aim size=.8~1.5 out=14
  burst flake 1 n=5 reach=40~100 spin=8 out=17
  pop glint 1-6 size=1.1
  sound fxShatter 1

effect Flames
  show glow 1-14 size=1.7 fade=0,9
  burst flame 1 n=8 reach=35~85 gravity=-50 size=.8~1.4 out=15
  burst dot 1 n=7 reach=70~130 gravity=-40 size=.5~.8 out=16
  sound fxFire 1

effect Zaps
  show glow 1-8 size=1.5 fade=0,5
  bolt arc 2 n=4 fan=45 turn=0~30 size=.8~1.1
  burst zap 1 n=7 reach=60~120 aim out=10
  sound fxZap 1

effect Strike
  bolt bolt 2 size=1.2
  ring ripple 2 size=1.6
  use Zaps 2 at=0,-14
  sound fxThunder 1

effect Smoke
  burst puff 1 n=9 reach=30~85 gravity=-36 size=1~1.7 spin=-2~2 out=23 fade=1,10

effect Glitter
  aura spark 1-22 n=10 life=13 area=52,50 by=0,-46 spin=9

effect Foliage
  burst leaf 1 n=9 reach=60~130 gravity=50 spin=-22~22 out=17
  sound fxLeaves 1

effect Goo
  pop splat 1-15 size=1.1 turn=0~90 by=0,10 fade=0,7
  burst blob 1 n=8 reach=60~120 gravity=80 size=.5~1 out=17
  sound fxSquelch 1

effect Fumes
  burst puff 1 n=6 reach=25~70 gravity=-30 size=.9~1.5 alpha=.8 out=22 fade=1,10
  aura bubble 2-26 n=7 life=14 by=0,-70 wobble=6,0 size=.4~.9
  sound fxPoison 1

effect Gloom
  show haze 1-18 size=2 look=shadow fade=0,10
  ring void 1 size=1.5 out=10
  burst flame 1 n=8 reach=50~100 gravity=-36 size=.6~1.1 out=16
  sound fxDark 1

effect Radiance
  show rays 1-16 size=.8>1.5:out spin=2 fade=0,9
  ring ring 1 size=1.6
  use Twinkle 1 size=1.3
  sound fxHoly 1

effect Swirl
  ring spiral 1 size=1.5 spin=-26 out=13
  burst wisp 1 n=5 reach=60~110 aim size=.7~1 out=13
  sound fxWind 1

effect Cut
  slash cut 2 size=1.15 in=1
  burst streak 2 n=5 reach=50~100 aim out=7
  sound fxSlash 1

effect Charge
  gather streak 13 n=12 aim over=4
  show glow 1-17 size=.3>1.4 fade=4,1
  sound fxCharge 1

effect Mend
  show glow 1-18 size=1.8 fade=2,10
  aura cross 1-22 n=7 life=14 at=0,20 area=46,30
  sound fxHeal 1

effect Boost
  aura up 1-17 n=6 life=11 at=0,30 area=56,26 by=0,-100 size=.8~1.1 fade=2,4
  ring ring 1 size=1.5
  sound fxBuff 1

effect Wilt
  aura down 1-17 n=6 life=11 at=0,-60 area=56,26 by=0,100 size=.8~1.1 fade=2,4
  sound fxDebuff 1

effect Bits
  burst pixel 1 n=12 reach=50~120 size=1~1.8 out=11 fade=0,0
  sound fxPixel 1

effect PixelHit
  show px-boom 1-6 size=.6>.6>1.1>1.1 fade=0,0
  use Bits 1

effect Confetti
  spray confetti 1 n=22 look=red,gold,teal,pink,blue reach=90~230 gravity=130 spin=-30~30 out=22
  spray streamer 1 n=5 look=pink,gold,teal reach=100~190 aim out=20
  sound fxPop 1

# These go round for as long as they are shown.

effect Wheel
  show circle 1-60 spin=6 fade=0,0

effect Sigil
  show Wheel 1-60 size=1.25,.4 fade=0,0

effect Eddy
  show spiral 1-20 spin=-18 fade=0,0

effect Fire
  show blaze 1-8 size=1,1>.92,1.1>1.05,.95>1,1 fade=0,0
  show flame 1-8 at=-30,-110>-38,-190 size=.9>.2 fade=1,2
  show flame 1-8 at=30,-70>42,-150 size=.7>.2 fade=1,2

effect Twister
  show tornado 1-10 turn=-4>4>-4 size=1,1>.9,1.04>1,1 alpha=.85 fade=0,0
  show gyre 1-10 at=0,-20>0,-100 size=.45>.9 fade=2,0
  show gyre 1-10 at=0,-100>0,-180 size=.9>1.3 fade=0,3

effect Crackle
  bolt arc 1-4 n=2 area=20,30 turn=0~180 size=.7 fade=0,0
  bolt arc 5-8 n=2 area=20,30 turn=0~180 size=.8 fade=0,0

effect Wings
  show wing 1-16 at=14,0 turn=-14>12:sine>-14:sine fade=0,0
  show wing 1-16 at=-14,0 size=-1,1 turn=14>-12:sine>14:sine fade=0,0

effect Exhaust
  show comet 1-4 at=-20,0 look=fire size=.7,.45>.9,.55 turn=0 fade=0,0

effect Muzzle
  pop impact 1-3 look=bomb size=.7 turn=0~90 fade=0,1
  sound fxShot 1

effect Bomber
  show plane 1-12 wobble=0,3 period=12 fade=0,0

effect Stars shadow
  show night 1-2 fade=0,0

effect Downpour
  aura line 1-24 n=14 life=8 at=500,60 area=600,200 by=0,520 turn=90 size=1.2~2.4 fade=1,2
