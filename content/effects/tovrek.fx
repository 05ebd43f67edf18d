effect Snipe $element
  show reticle 1-22 at=-70,-50>46,24@8:inOut>-12,-8@14:inOut>0,0@18:out>0,0 size=2>1@18>1 turn=-60>0@18>0 look=red fade=3,0
  ray slit 20-27 in=1 at=-240,0 size=3,.7
  use Pow 22 size=1.3
  burst streak 22 n=8 dir=-25~25 reach=120~220 aim out=10
  sound fxBeep 8,14,18
  sound fxShot 21

effect Snipe2 $element
  show slit 1-2 at=-170,0 size=1.6,.5 fade=0,0
  show pow 1-3 size=.5>.9 turn=0~90 fade=0,0
  show brackets 1-3 look=red size=1.2>.9 fade=0,0

effect FlameShot fire
  shot comet 2 in=1 out=2 from=-200,0
  burst flame 2 n=7 dir=-40~40 reach=70~150 turn=90
  use Flames 2

effect FlameBurst fire
  burst flame 1-24 n=36 life=11 at=380,260 dir=-17~17 reach=420~600 turn=90 size=1.6~3 aim fade=2,3
  use Boom 7 on=foes size=.8
  spike Fire 9-34 on=foefeet size=.65
  sound fxBlaze 1

effect BulletHell fire
  shot bullet 4 in=4 n=26 over=16 area=110,100 from=-640,-30~30 size=1.3
  use Muzzle 4 n=8 over=14 area=100,90
  use Boom 8,11 area=70,60 size=.7
  use Boom 14 size=1.4

effect Plasma plasma
  shot orb 3 in=2 out=12 from=-300,0 pulse=.15 period=4 size=1.2
  show Crackle 3-22
  use Zaps 3
  ring cage 15 size=1.4
  use Zaps 15 size=1.6

effect PlasmaWave plasma
  show wave 4-30 n=4 over=8 at=340,260>1080,260 size=1.2>3.4 trail=1
  show arc 6-30 n=5 step=0,56 at=340,260>1080,260 size=1.4 pulse=.3 period=3
  use Zaps 18 on=foes size=1.3
  show Crackle 20-42 on=foes
  sound fxLaser 4

effect PlasmaCross plasma
  use Charge 1
  pop orb 3-16 n=4 fan=90 size=.6
  ray beam 14-38 turn=45 size=.9,1.1
  ray beam 14-38 turn=-45 size=.9,1.1
  show atom 14-42 size=1.6 spin=9
  use Zaps 16,24,32 size=1.8
  sound fxLaser 14

effect DarkBlast dark
  shot comet 3 in=2 from=-320,0 size=1.2
  use Boom 3
  use Gloom 4 size=1.3

effect DarkFlare dark
  tint #120a24 1-30 alpha=.35 fade=6,6
  pop void 1-26 at=770,250 size=1.6>2.6 pulse=.08 period=6
  gather chip 2-24 n=22 life=9 at=770,250 reach=180~280 look=stone spin=20
  show ring 2-8,8-14,14-20 at=770,250 size=5>1.4:in
  use Gloom 8,14 on=foes
  use Pow 20 on=foes size=1.3

effect AntiMatter dark
  storm orb 1-22 n=2 radius=170,110>0,0:in orbit=24 look=white,shadow trail=4 size=1.2
  show atom 2-22 size=2>.6 spin=-8 look=neon alpha=.7
  show void 22-46 size=1>3.4@33:out>3.2@38>0:in
  ring ring 23,28,33 size=5 look=neon
  burst cube 33 n=12 reach=150~260 look=white,shadow spin=12 size=.5~.9 out=20
  use Gloom 23,28,33 size=1.7
  flash #ffffff 23 alpha=.5>0
  sound fxCharge 2
  sound fxBigBoom 33

effect PoisonGas bio
  shot canister 13 in=11 out=28 n=3 over=4 at=770,340 step=120,0 area=0,40 from=-500,-120 arc=170 aim=no turn=0>400@13>400 fade=0,6
  burst puff 16-58 n=30 life=22 at=770,320 area=150,40 reach=50~130 dir=190~350 size=1.6~2.8 alpha=.75 look=bio,acid,venom fade=3,10
  aura skull 26-56 on=foes n=2 life=20 look=acid size=1.1
  sound fxMetal 13
  sound fxPoison 16,27

effect AirStrike bomb
  show reticle 2-45 on=feet size=1.3,.5 pulse=.1 period=8 look=red
  show Bomber 8-40 on=stage at=-200,70>1500,50 size=1.3 fade=0,0
  fall shell 46 in=18 out=0 on=feet at=0,-30 from=-120,-330 turn=20>85 look=steel fade=0,0
  use Boom 46 on=feet at=0,-50 size=1.6
  use Rubble 46 on=feet look=earth
  use Smoke 56 on=body look=smoke size=1.2
  sound fxPlane 8
  sound fxFall 28

effect AirStrike2 bomb
  show brackets 2-27 on=body size=1.8>1@10:out>1 look=red
  shot missile 28 in=12 on=body from=-520,-460 arc=-40 look=steel trail=1
  aura puff 17-34 on=body n=5 life=10 at=-170,-130 step=52,44 area=0,0 by=0,-10 look=steam
  use Boom 28 on=body size=1.15
  sound fxFall 14

effect AirStrike3 bomb
  show reticle 4-70 at=770,330 size=3.4,1.2 pulse=.06 period=10 look=red
  show Bomber 8-50 n=3 step=-150,46 at=-300,100>1500,80 size=1.5 fade=0,0
  show shadow 44-71 at=770,330 size=.5>3.4 fade=6,0
  fall shell 71 in=24 out=0 at=770,250 from=-60,-520 turn=70>90 size=2.6 look=red fade=0,0
  spike plume 73-120 in=10 at=770,370 size=1.2 look=smoke fade=0,14
  use BigBoom 71 at=770,280 size=1.3
  use Boom 76 on=foes
  spike Fire 78-116 on=foefeet size=.5 look=fire
  sound fxPlane 8
  sound fxFall 48

effect AirStrike4 neon
  show reticle 2-35 on=feet size=1.4,.5 pulse=.1 period=6
  show Bomber 2-28 on=stage at=-200,50>1500,70 size=1.4 fade=0,0
  fall mine 36 in=17 out=0 on=body from=-100,-300 spin=12 look=shadow fade=0,0
  use Boom 36 on=body size=1.6 look=dark
  show skull 42-70 on=body by=0,-110 size=2>3.4 look=smoke fade=5,12
  sound fxPlane 2

effect Medipack heal
  show chute 1-46 at=0,-430>0,-120@42:out>0,-130 wobble=14,0 period=30 look=orange
  show medkit 1-49 at=0,-410>0,-100@42:out>0,-40:in wobble=14,0 period=30 size=.85 fade=3,1
  use Mend 48 size=1.2
  use Twinkle 49
  sound fxWhoosh 2

effect Yard
  show sky 1-2 look=dusk fade=0,0
  show fortress 1-2 look=shadow at=0,-20 fade=0,0
  show hills 1-2 look=earth at=0,130 fade=0,0

effect TankGuns bomb
  show Yard 1-49 fade=3,3
  show @hero3 3-47 at=-270,346>310,346@13:out>290,346 wobble=0,2 period=3 fade=0,2
  show tank 3-47 at=-200,500>380,500@13:out>360,500 size=1.7 wobble=0,2 period=3 fade=0,2
  show gatling 3-47 n=2 step=-24,54 at=-110,375>470,375@13:out>450,375 size=1.3 wobble=4,0 period=3 fade=0,2
  use Muzzle 14,17,20,23,26,29,32,35,38,41 n=2 step=-24,54 at=570,375 size=1.3
  burst bullet 14-46 n=26 life=6 at=580,375 area=0,30 dir=-3~3 reach=700 size=1.6
  spray chip 14-46 n=16 life=12 at=440,370 look=gold size=.6 dir=200~250 spin=30
  shot bullet 48 in=4 n=40 over=24 at=770,270 area=190,110 from=-800,-40 size=1.4
  use Muzzle 48,52,56,60,64,68,72 on=foes area=40,40
  use Pow 52,62 on=foes
  sound fxRumble 3

effect TankCannon bomb
  show Yard 1-49 fade=3,3
  show @hero3 3-47 at=-270,346>310,346@16:out>310,346@28>210,358@32:out>270,346 fade=0,2
  show tank 3-47 at=-200,500>380,500@16:out>380,500@28>300,500@32:out>340,500 turn=0>0@28>-9@32:out>0 size=1.7 fade=0,2
  use Charge 12 at=640,258 size=.7
  use Boom 29 at=690,258 size=1.3
  show slug 29-35 at=680,258>1300,220 look=steel fade=0,0
  shot slug 52 in=4 at=770,270 from=-800,-160 look=steel trail=2
  sound fxRumble 3

effect Liftoff
  show Exhaust 1-4 at=0,150 turn=-90 size=2.4 fade=0,0
  show rocket 1-4 fade=0,0

effect Nuke1 fire
  show Yard 1-148 fade=3,4
  show rocket 6-80 at=500,820>500,370@50:out>500,370 fade=0,0
  show glow 10-90 n=2 step=520,0 at=500,400 size=1.2 pulse=.4 period=14 look=red
  pop hazard 12-78 at=170,140 pulse=.08 period=14
  show frame 20-78 at=640,140 size=.5
  show fill 20-78 at=640,140 size=.5,.5>0,.5
  show Liftoff 81-140 at=500,370>500,330@100:in>500,-520:in wobble=3,0 period=3 fade=0,0
  burst puff 76-140 n=44 life=22 at=500,560 dir=175~365 reach=150~420 size=2~4 look=steam,smoke fade=2,9
  use Twinkle 138 at=560,30
  sound fxBeep 20,35,50,65
  sound fxRumble 79,104
  sound fxBlaze 90

effect Nuke2 fire
  show shadow 1-33 at=770,330 size=.4>3 fade=6,0
  fall rocket 33 in=20 out=0 at=770,210 from=-40,-620 turn=176 fade=0,0
  use BigBoom 31 at=770,290 size=1.6
  show sky 33-148 look=doom fade=2,8
  show glow 34-146 at=500,420 size=4>11 fade=2,8
  show peaks 33-148 at=0,150 look=shadow fade=2,8
  spike plume 36-146 in=26 at=500,540 size=1.1>1.45 pulse=.015 period=7 fade=0,10
  ring ripple 40,68,99 at=500,500 size=11,5 out=30
  ring ripple 56,86,116 at=500,250 size=7,3 out=26 look=steam
  show hills 33-148 at=0,190 look=shadow fade=2,8
  spray rock 36-130 n=26 life=30 at=500,540 reach=400~700 gravity=320 size=.2~.5 spin=10 look=shadow
  flash #ffffff 33,144 out=14 alpha=1>0
  use Boom 151 on=foes size=1.3
  tint #c6ee2e 156-185 alpha=.22
  sheet dot 150-184 n=36 look=acid
  pop hazard 171-186 on=foes size=.5
  sound fxFall 12
  sound fxRumble 40,70,100

# A siege cannon is craned in before him and emptied in three courses.
effect Oblivion bomb
  tint #1c0818 1-240 alpha=.45 fade=10,30
  fall cannon 12 in=10 out=214 at=400,290 size=.7 wobble=1.5,0 period=3 look=red fade=0,14
  use Muzzle 17 at=530,290 size=3
  shot slug 20 in=3 at=770,260 from=-240,30 size=1.4 look=steel
  use BigBoom 19 at=770,270
  burst puff 20-160 n=70 life=30 at=770,300 area=150,70 reach=40~110 gravity=-70 size=3~4.4 look=smoke,shadow fade=2,10
  shot missile 50 in=16 n=16 over=30 at=770,280 area=170,90 from=-360,-40 arc=90~230 size=.7 look=steel
  use Boom 50 n=12 over=30 at=770,280 area=170,90
  use Charge 84,96 at=530,290 size=2 look=plasma
  ray beam 110-162 in=4 at=1030,280 turn=-1 size=1.7,3.6 look=plasma
  show glint 110-160 at=530,290 size=2.4 spin=9 look=plasma
  ring wave 112-160 n=9 life=12 at=550,290 by=400,0 size=3 look=plasma
  use Boom 123,136,150 n=2 over=3 at=790,260 area=130,80 size=1.4
  use BigBoom 161 at=770,270 size=1.6
  spike Fire 166-230 on=foefeet size=.55 look=fire
  aura puff 164-226 n=10 life=26 at=520,280 area=8,8 by=20,-120 look=smoke
  spray gear 184 at=420,280 n=6 look=steel spin=20 gravity=300 out=24
  sound fxMetal 12,184
  sound fxLaser 110,130

effect DeathExplosion bomb
  tint #1c0818 1-190 alpha=.4 fade=8,40
  use BigBoom 3 on=caster
  use Boom 10,20,32,44,55 n=3 over=5 at=640,260 area=300,120 size=1.2
  use Boom 11,33,56 on=foes
  spray gear 4-80 n=22 life=26 on=caster reach=300~640 dir=270~350 gravity=380 spin=20 look=steel,gold
  use BigBoom 67 at=740,270 size=1.8
  spike plume 68-180 in=14 at=500,410 size=1.5 look=smoke fade=0,36
  spike Fire 70-170 n=6 step=150,0 area=20,50 at=500,370 size=.4~.7 look=fire
  sheet dot 70-196 n=60 life=34 look=fire,smoke
