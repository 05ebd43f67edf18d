effect RazorLeaf3 bio
  spike Twister 2-40 in=10 at=330,360>420,360 size=1.5 look=leaf alpha=.6
  storm leaf,petal 2-38 n=24 at=340,230>420,230 area=0,110 radius=130,30 orbit=24 aim look=leaf,pink
  shot maple 38,43,48 in=6 out=4 n=6 at=770,270 area=130,110 from=-360,-40 then=260,20 aim=no spin=40 size=2.2 trail=1
  use Cut 37,42,47 on=foes turn=-40~40
  sound fxGale 3

effect Seeds holy
  spike flower 2-76 in=12 at=380,360 size=1.7 pulse=.03 period=8 look=gold
  use Charge 16 at=380,240
  burst seed 30-50 n=14 life=9 at=380,240 dir=280~305 reach=380 aim size=1.2 look=gold
  shot seed 48 in=8 n=16 over=21 at=770,300 area=130,80 from=-120,-460 size=1.4 trail=2 look=gold
  use Radiance 48 n=8 over=21 at=770,280 area=120,80 size=.7
  spike sprout 52-70 n=8 over=14 at=770,350 area=150,60 size=.6 look=leaf

effect Ritual dark
  tint #08040e 1-69 alpha=.5
  show Sigil 2-68 at=770,340 size=2.8 look=red
  spike candle 4-54 n=7 over=14 step=70,0 area=0,60 at=770,350 look=violet
  storm rune1,skull,rune2,rune3 14-58 n=8 at=770,310>770,200 radius=220,60>120,30 orbit=7 size=1.3
  spike hand 52-69 in=6 on=foefeet size=1.1 look=shadow
  use Pow 59 on=foes
  sound fxDark 4,30,56

effect Dangler
  show thread 1-2 fade=0,0
  show spider 1-2 size=1.2 fade=0,0

effect Spiders venom
  pop web 2-68 n=2 step=380,0 at=770,40 size=1.7 look=white
  show Dangler 2-62 n=7 over=8 step=62,0 area=0,70 at=770,-120>770,200@26:backOut>770,200@38>770,250@45:in>770,-140:in wobble=5,0 fade=0,0
  use Fumes 44 on=foes size=.7
  sound fxLeaves 4,22

effect SmallFireball fire
  shot comet 14 in=13 on=body from=caster arc=130 size=.8 trail=2
  use Flames 14 on=body size=1.2
  use Pow 14

effect SmallHolyball holy
  shot orb 14 in=13 on=body from=caster arc=170 trail=4
  use Radiance 14
  burst feather 14 n=4 spin=12 look=white

effect Dispel2 dark
  show circle 1-26 on=chosen size=1.6>1@18>1.4 spin=-8
  gather up,star 19 in=14 on=chosen n=6 look=gold,blue size=.8
  pop void 10-24 on=chosen size=.7
  burst shard 20 on=chosen n=10 aim reach=90~150 out=12
  sound fxShatter 20

# The sky drops the largest monolith of all.
effect Doomsday lava
  tint #1c0818 1-98 alpha=.55 fade=6,30
  show sky 2-54 look=doom fade=3,8
  show peaks 2-54 at=0,110 look=shadow fade=3,8
  shot comet 12 in=10 n=8 over=18 at=560,520 area=440,20 from=-300,-620 size=.8~1.3 look=fire
  shot comet 32 in=28 at=740,260 from=-420,-640 size=6 look=fire
  shot stone 32 in=28 out=54 at=700,190 from=-420,-640 turn=90 size=1.9 fade=0,18
  use BigBoom 32 at=770,330 size=1.6
  flash #ffffff 32 out=16 alpha=1>0
  spike Fire 44-94 n=6 step=90,0 at=770,410 size=.6~1.1 look=fire
  sheet dot 36-100 n=40 at=600,420 by=0,-240 look=fire
  sound fxRumble 2,18

effect HydraTail plain
  spike tail 6-25 on=feet size=.85 look=$skin:bio,bio,lava,lava,ice,ice,bone
  use Rubble 5 on=feet look=earth
  use Thump 7 on=body

effect SpiritBomb plasma
  gather paw,spark 1-30 n=30 life=10 at=330,110 reach=200~380
  show bigsun 1-44 at=330,110>330,110@30>770,320:in size=.1>1.2@30>1.6 spin=3 fade=2,0
  show Stars 38-256 fade=4,8
  show planet 42-250 at=640,800 size=3.4 wobble=4,2 period=3 fade=4,8
  show rays 44-248 at=420,130>600,370 size=5 spin=1.4
  show bigsun 42-246 at=420,130>600,370 size=1.3>2.3@230>.6:in spin=2 pulse=.03 period=5
  show catface 46-238 at=420,130>595,362 size=2.6>4.6 alpha=.6 look=violet fade=10,8
  ring ripple 44-244 n=15 life=20 at=620,480 size=9,4
  aura rock 50-244 n=50 life=26 at=620,540 area=380,20 by=-120~120,-520 size=.2~.6 spin=10 look=earth,shadow
  use Boom 70,110,156,200 n=2 over=4 at=620,470 area=300,30 size=1.4
  use BigBoom 243 at=620,380 size=2.2
  flash #ffffff 244 out=16 alpha=1>0
  use Smoke 256 on=foes look=smoke
  show Crackle 256-292 on=foes
  sound fxCharge 2
  sound fxRumble 42,90,140,190
  sound fxMeow 28,230

effect CrashReport
  show monitor 2-366 fade=6,10
  show px-sad 14-270 at=190,130 fade=0,0
  show textline 30-180 n=7 over=90 step=0,30 at=110,330 size=1~1.5,1 fade=0,0
  show frame 150-300 at=250,510 fade=0,0
  show fill 150-300 at=250,510 size=0,1>.3,1@175>.34,1@215>.97,1@235>.97,1@270>1,1@277>1,1 fade=0,0
  show pointer 60-280 at=900,420>700,200@100:inOut>720,220@130>520,500@190:inOut>540,490@230>820,300:inOut fade=0,0
  tint #000000 284-362 alpha=1 fade=8,10
  show slit 288-308 at=500,280 size=5,3>4,.4@298>0,.2 look=white fade=0,0
  pop px-heart 322-356 at=500,270 size=1.6 look=red
  sound fxPixel 2,30,60,90
  sound fxBeep 150,277,322

# A foe's cast is mirrored, but a screen of text must read the right way round.
effect BlueScreen
  use CrashReport 1 at=1000,0 size=-1,1 if=foe
  use CrashReport 1 unless=foe

# The sketch bosses draw their attacks.

effect PencilStab white
  show pencil 1-46 at=60,-520>0,-30@9:in>0,-30@14>-50,-10@19>50,0@24>-40,10@29>20,-260@36:out>0,-30@40:in>40,-420:in turn=12 size=1.5 fade=0,0
  pop scribble 14-44 n=4 over=2 area=56,12 size=1.4,.6
  use Thump 9 on=body
  use Pow 38 on=body
  sound fxStab 40

effect SketchBones white
  shot sketchbone 18,21,27 in=14 out=4 from=-420,-40 arc=90~190 aim=no spin=26 area=20,24
  pop scribble 18-23,21-26,26-31 area=20,20 size=1.4
  sound fxWood 18,21,27

effect SketchRock white
  fall sketchrock 12 out=15 at=0,-48 size=1.4
  burst scribble 12 n=6 dir=180~360 reach=90~140 size=.6 spin=20
  sound fxRock 12

effect SketchSkull white
  show sketchskull 1-30 at=-380,-60>-240,30>-130,-50>0,0@27>10,0 size=1>1.7 fade=4,2
  burst scribble 27 n=7 spin=18 out=14
  ring sketchskull 27 size=3
  sound fxDark 25

effect SketchSpear white
  shot sketchspear 10 in=7 out=5 from=-520,-30 then=560,20 size=1.3
  shot sketchspear 17 in=5 out=5 from=460,-90 then=-400,60 size=1.2
  pop scribble 10-16,17-23 size=1.5
  sound fxStab 10,17

effect SketchSpears white
  shot sketchspear 12,16,20 in=8 out=18 n=4 at=770,330 area=170,70 from=-300,-480 fade=0,5
  pop scribble 12-18,16-22,20-26 on=foes area=24,24 size=1.3
  sound fxStab 12,16,20

# The pixel superboss.

effect PixelFish water
  show px-fish 1-41 at=-460,40>-340,-70:out>-230,40:in>-120,-150:out>0,0:in turn=-30>0>30>-10>60 size=1.6 fade=0,0
  use PixelHit 41

effect PixelFork steel
  show px-fork 1-30 at=-230,-130>-150,-90@12>-40,-24@16:in>-110,-66@18>-40,-24@20>-110,-66@22>-30,-18@24>-200,-120 turn=30 size=1.6 fade=0,0
  use Bits 16,20 look=red
  use PixelHit 22 look=red

effect PixelRiceball white
  show px-rice 8-43 on=body at=0,-480>0,-50@19:in>0,-170@23:out>0,-50@27:in>0,-210@32:out>0,-50@36:in>110,-150:out size=1.8 fade=0,0
  use Bits 19,27 on=body
  use PixelHit 36 on=body

effect PixelSwords plasma
  shot px-sword 19,24,30,35 in=9 out=8 n=3 at=770,290 area=160,70 from=0,-520 size=1.6 look=plasma,red,gold
  use Bits 19,24,30 on=foes
  use PixelHit 33 on=foes

# The final boss and its limbs.

effect DevDef flesh
  storm eye 1-22 n=4 radius=110,80>70,60 orbit=12 size=.35
  pop hex 10-26 size=3.4 look=dark
  use Boost 11

effect DevHeal flesh
  gather blob 13 n=10 size=.8
  pop heart 8-26 size=2 pulse=.2 period=7
  use Mend 9 look=venom

effect DevIce violet
  gather icicle 11 in=9 n=6 reach=190 turn=-90 aim size=.7 look=ice fade=3,0
  pop crystal 11-30 n=5 fan=72 size=.8
  pop eye 12-28 size=.4 look=ice
  use Shatter 11,20 look=ice

effect DevTentacle flesh
  show void 1-34 size=1.6,.45
  spike eyestalk 3-33 size=1.45 turn=-8>8>-6>4
  spike tentacle 5-31 n=2 step=100,0 fan=40 size=.75
  use Goo 5 on=body size=.8

effect DevWind violet
  show Eddy 1-34 size=.3>1.8@15>1.8 alpha=.7
  pop eye 6-32 size=.45 look=wind
  slash claws 17,21,25 turn=0~180 size=1.2 look=wind
  use Swirl 17,23 look=wind

effect Recycle2 dark
  pop eye 1-44 size=1.1 turn=0>0@12>180@22:backOut>180 look=red
  show cycle 4-44 size=1.9 spin=-12 alpha=.8
  use Gloom 17
  use Wilt 20

effect DevExplosion dark
  show sky 1-61 look=doom fade=2,0
  use BigBoom 3 at=300,260 size=1.4
  use Boom 14,20,26,32 at=520,280 area=320,140 size=1.7
  burst eye,blob 4-50 n=30 life=18 at=300,280 reach=400~800 size=.4~1 spin=10 look=flesh
  tint #08040e 36-62 alpha=1 fade=22,0

effect Deletion
  show Stars 2-258 fade=6,10
  show planet 8-150 at=400,280 size=1.5 turn=0>12 fade=12,0
  show bin 60-240 at=820,760>820,400@80:backOut>820,400@196>820,414@200>820,400@206>820,400 size=1.5
  show brackets 104-150 at=400,280 size=4.4>3.4@110:out>3.4 look=plasma fade=0,0
  show planet 151-198 at=400,280>800,190@184:inOut>820,390:in size=1.5>.5@184:inOut>.3 turn=12 fade=0,2
  show pointer 40-226 at=1100,80>440,300@100:inOut>440,300@150>820,200@184:inOut>820,200@200>1100,60:in size=1.5
  use Bits 198 at=820,330 size=2 look=water
  show frame 200-246 at=150,280
  show fill 200-246 at=150,280 size=0,1>1,1@235>1,1
  sheet pixel 200-276 n=90 life=16 at=500,280 by=0,-50 size=2~5 look=neon,plasma,shadow,green
  sound fxTick 104,150
  sound fxPixel 198,215,235

effect DeleteEarth
  use Deletion 1 at=1000,0 size=-1,1

effect SliceEarth flesh
  tint #08040e 1-12 alpha=1 fade=0,8 if=foe
  show Stars 1-198 fade=5,6
  show eye 14-100 n=2 step=420,0 at=500,90 size=1.8,0>1.8,1.8@36:out>1.8,1.8 fade=4,8
  show planet 6-101 at=500,300 size=1.3>1.6 fade=10,0
  use Charge 44 at=120,300 size=2
  ray slit 63-78 at=500,300 size=6,2 look=white
  show slit 70-102 at=500,300 size=1.3,.2>1.5,1.2 look=lava
  show glow 102-190 at=500,300 size=3>7 look=lava
  show halfplanet 102-196 at=500,300>430,190:out turn=0>-14 size=1.6 fade=0,6
  show halfplanet 102-196 at=500,300>570,420:out turn=180>170 size=1.6 fade=0,6
  burst lavarock,chip 102-190 n=40 life=30 at=500,300 area=130,6 reach=240~560 size=.3~.8 spin=8 look=lava
  ring ripple 102,118 at=500,300 size=10,3 out=30 look=fire
  flash #ffffff 65,102,196 out=10
  use Cut 197,202,207 on=foes size=2
  use Boom 198 on=foes look=lava
  sound fxSlash 64
  sound fxBigBoom 102
  sound fxRumble 120,160

# All that it swallowed comes back out, and the world is put together again. The picture holds still from frame 330.
effect ReturnEarth holy
  show Stars 1-464 fade=0,0
  show void 4-110 at=500,280 size=3.4>3@70>0:in wobble=5,3 period=3 look=flesh
  show eye 4-92 at=500,280 size=1.6,1.6>1.6,1.6@60>1.6,0 look=flesh
  beam shaft 24-110 n=9 over=4 in=30 fan=40 at=500,280 turn=180 size=1,1.6
  ring ring 108,116 at=500,280 size=11 out=26
  flash #ffffff 108 out=18
  burst pixel,spark,stone 108 n=70 at=500,280 reach=240~600 size=.3~1.4 spin=4 out=60 look=water,leaf,holy
  gather pixel 160-270 n=110 life=30 at=500,280 reach=360~640 size=1.5~3 look=water,leaf,sand
  show halfplanet 190-268 at=440,150>500,280:inOut turn=-16>0 size=1.5 fade=30,0
  show halfplanet 190-268 at=560,410>500,280:inOut turn=166>180 size=1.5 fade=30,0
  show rays 268-464 at=380,170 size=0>5@300:out>5 fade=0,0
  show bigsun 268-464 at=470,250>370,165@325:out>370,165 size=.6 fade=6,0
  show planet 268-464 at=500,280 size=1.5 fade=0,0
  use Radiance 268 at=500,280 size=4
  tint #ffffff 380-464 alpha=1 fade=40,0
  sound fxRumble 6,50
  sound fxBigBoom 108
  sound fxChime 170,210,240
