# Weather covers the stage, and marks every fighter on the frame on which it acts.

effect AcidRain acid
  tint #4c6a18 1-63 alpha=.3 fade=10,10
  show cloud 1-63 n=5 step=220,0 at=500,40 size=1.6~2,1.2 wobble=10,0 period=40 look=smoke fade=8,10
  sheet raindrop 4-62 n=170 life=9 at=470,60 area=680,160 by=80,430 turn=79 size=.9~1.3 look=acid fade=1,1
  ring ripple 8-62 n=30 life=10 at=500,380 area=600,90 size=.25~.45 look=acid
  show puddle 30-63 on=allfeet size=.2>.8@41:out>.8 look=acid fade=0,10
  spray drop 41 on=all at=0,-60 n=6 reach=40~80 size=.7 aim
  use Fumes 41 on=all size=.8
  sound fxRain 1,30
  sound fxPoison 41

effect Ash smoke
  tint #3a1c1e 1-50 alpha=.4 fade=8,10
  show glow 1-50 n=4 step=260,0 at=500,20 size=6,2 look=lava alpha=.4 pulse=.06 period=18 fade=8,10
  sheet flake,chip 1-50 n=60 life=30 by=-70,200 wobble=14,0 spin=5 size=.6~1.1 look=smoke,shadow
  sheet spark 1-50 n=34 life=20 by=-50,210 wobble=10,0 size=.5~.9 look=fire add
  gather spark 32 in=9 on=all at=0,-50 n=7 reach=70~120 look=fire
  use Flames 32 on=all at=0,-30 size=.7 look=fire
  aura puff 33-50 on=all n=4 life=14 at=0,-60 by=0,-90 size=.5~.8 alpha=.8
  sound fxWind 2
  sound fxFire 32

effect Earthquake earth
  show crack 12-64 n=6 over=2 step=190,0 area=30,80 at=500,350 size=.4>1.8@34>1.8
  use Dust 3,15,29,44 n=3 at=500,360 area=480,70 look=sand
  spike crag 32-60 n=7 at=500,370 area=520,70 size=.3~.6 turn=-20~20
  use Rubble 47 on=allfeet
  sound fxRumble 2,28

effect EvilGround dark
  tint #1e1428 1-63 alpha=.4
  show haze 1-63 n=7 step=170,0 at=500,400 area=20,16 size=2.8~3.4,1.2~1.5 look=dark alpha=.9 wobble=24,6 period=50 fade=12,12
  spike hand 14-54 n=8 over=8 at=500,380 area=500,60 size=.4~.6 turn=-14~14 look=shadow
  sheet ghost 8-62 n=12 life=28 at=500,420 area=520,60 by=0,-200 wobble=12,0 alpha=.7
  aura skull 38-62 on=all n=1 life=24 area=0,0
  sound fxDark 4,36

effect Fog steam
  tint #e4eaf2 1-73 alpha=.35 fade=22,18
  show mist 1-66 n=9 over=6 at=440,270 area=560,160 by=140,0 size=2.2~3 fade=20,18
  show mist 8-70 n=4 step=300,0 area=30,50 at=560,430 by=-130,0 size=2 fade=20,18
  show mist 44-73 on=all at=0,-50 size=.9>1.2 alpha=.8 fade=6,12
  sound fxWind 4

effect Glitchy neon
  sheet bar 1-36 n=30 life=5 at=500,280 by=50,0 size=1~3 look=neon,plasma,green fade=0,0 if=flashes
  sheet pixel 1-36 n=60 life=14 at=500,280 by=0,20 size=1~3 look=neon,plasma,shadow
  use PixelHit 31 on=all at=0,-40
  sound fxPixel 2,14,28

effect Glitchy2 green
  tint #08200e 1-36 alpha=.3
  sheet textline 1-36 n=18 life=12 at=400,280 by=0,-40 size=.3~.7 alpha=.6
  sheet px-skull,px-heart,px-gem,px-fish,pointer 1-36 n=22 life=12 at=500,280 by=0,30 look=green,neon,plasma
  sheet bar 1-36 n=20 life=4 at=500,280 by=-70,0 size=2~4 look=shadow,green fade=0,0 if=flashes
  use Bits 31 on=all at=0,-40 look=green
  sound fxPixel 2,10,20,30

effect Hail ice
  tint #3c5878 1-56 alpha=.25
  shot snowball,chip 10 in=9 out=7 n=70 over=38 on=stage at=500,360 area=620,110 from=-130,-560 then=26,-60 gravity=50 size=.4~.8 fade=0,3
  use Shatter 22 on=all at=0,-40 size=.6
  sound fxRain 4

effect HighGravity dark
  tint #1e1428 1-48 alpha=.3
  show Downpour 1-46 look=violet
  fall weight 24 in=12 out=18 on=all at=0,-70 size=.7
  ring ripple 25 on=allfeet size=1.7
  use Wilt 26 on=all
  sound fxRumble 2

effect LowGravity plasma
  tint #62e6ff 1-48 alpha=.12
  sheet rock,chip,bubble 1-48 n=28 life=34 at=500,450 area=580,60 by=0,-210 spin=-3~3 size=.25~.55 look=stone,earth,ice
  show ripple 6-26 on=allfeet n=3 over=16 by=0,-150 size=.9
  use Boost 24 on=all

effect Leaves orange
  sheet maple,leaf 1-81 n=60 life=38 at=400,110 by=240,330 wobble=26,6 spin=-8~8 look=orange,red,gold
  storm maple 46-72 on=all n=4 radius=60,20 by=0,-60 size=.7 spin=12
  use Glitter 55 on=all look=gold
  sound fxLeaves 4,50

effect Petals pink
  tint #ff9cc4 1-81 alpha=.1
  sheet petal,petal,blossom 1-81 n=80 life=40 at=600,120 by=-220,300 wobble=22,8 spin=-7~7 size=.6~1 look=pink,white
  storm petal 48-72 on=all n=5 radius=60,20 by=0,-60 size=.8 spin=10 look=pink,white
  use Glitter 55 on=all
  sound fxChime 55

effect Neon neon
  tint #1a1440 1-44 alpha=.5 fade=8,8
  sheet hex,triangle,ring 1-44 n=34 life=20 at=500,380 by=0,-160 spin=4 size=.7~1.2 look=neon,plasma,acid
  show slit 2-40 n=4 step=0,40 at=500,370 by=0,50 size=6,.4 pulse=.1 period=8
  use Boost 30 on=all look=plasma

effect Radiation acid
  tint #8cc81c 1-48 alpha=.25
  show hazard 2-46 at=500,170 size=1.7 spin=2 alpha=.6 fade=10,10
  ring ring 4,16,28 at=500,170 size=9 out=20
  sheet dot 1-48 n=60 at=500,320 by=0,-50 size=.4~.8
  show glow 26-46 on=all size=1.5
  sound fxTick 4,12,17,26,29

effect Rain water
  tint #2c4870 1-70 alpha=.3 fade=10,10
  show cloud 1-70 n=5 step=220,0 at=500,40 size=1.6~2,1.2 wobble=10,0 period=40 look=smoke fade=8,10
  sheet rain 1-70 n=220 life=8 at=460,60 area=680,200 by=90,420 turn=78 size=1~1.5 look=ice fade=1,1
  ring ripple 6-70 n=36 life=10 at=500,380 area=600,90 size=.25~.45 look=ice
  spray drop 44 on=all at=0,-50 n=5 reach=40~70 size=.6 aim
  sound fxRain 1,32

effect SacredGround holy
  show mist 1-50 n=5 step=240,0 at=500,380 size=1.7 fade=12,12
  show Sigil 4-48 on=allfeet size=.8
  sheet spark,feather 2-50 n=40 at=500,440 area=600,80 by=0,-200 spin=5 size=.5~.9 look=holy,white
  beam shaft 21-44 on=allfeet in=3
  use Twinkle 24 on=all at=0,-40
  sound fxHoly 20

effect Sandstorm sand
  tint #d8a858 1-43 alpha=.4
  sheet puff 1-43 n=20 life=16 at=100,330 area=520,190 by=800,-30 size=2~3.6 alpha=.5
  sheet line,dot,wisp 1-43 n=90 life=9 at=200,280 by=620,30 size=.5~1
  burst puff 36 on=allfeet n=5 dir=160~380 reach=40~90 size=.6~1 out=9 fade=0,5
  burst chip 36 on=all at=0,-40 n=6 dir=-30~30 reach=50~90 size=.6~.9 look=sand
  sound fxGale 1

effect Snow ice
  tint #dff2ff 1-54 alpha=.25
  sheet flake,dot,dot 1-54 n=130 life=22 at=340,140 by=330,280 wobble=8,8 spin=8 size=.5~1.1 look=white,ice
  show mound 30-54 on=allfeet at=0,8 size=.9 look=white fade=12,6
  burst flake 45 on=all at=0,-40 n=7 reach=40~90 spin=8 size=.6~.9 look=white,ice
  sound fxGale 2

effect Static thunder
  flash #fffde0 2 out=1 alpha=.5
  tint #2a2450 4-40 alpha=.3
  bolt arc 4-40 n=22 life=6 at=500,230 area=560,220 turn=0~180 size=.6~1.3
  use Zaps 29 on=all size=.8
  sound fxZap 4,16

effect Sunshine gold
  tint #ffe890 1-54 alpha=.18
  show rays 1-54 at=500,70 size=5 spin=.6 fade=12,12
  show sun 1-54 at=500,-90>500,80@16:backOut>500,80@44>500,-90:in size=1.1 wobble=0,3
  use Glitter 24 on=all
  sound fxChime 8

effect Wind wind
  sheet wisp,line,line 1-45 n=44 life=13 at=150,270 area=560,240 by=700,-30 wobble=0,10 size=.9~1.7
  sheet leaf 1-45 n=12 life=20 at=0,300 area=400,180 by=1000,-60 wobble=0,26 spin=22 look=leaf
  use Swirl 28 on=all size=.7
  sound fxGale 1
