# The limit breaks that several heroes can learn. Each takes over the stage.

effect Abzero ice
  tint #0e2a62 1-170 alpha=.55 fade=30,16
  sheet flake,dot 1-100 n=110 life=22 at=300,200 by=420,200 spin=10
  show mist 20-168 n=5 step=230,0 at=500,410 size=2 wobble=30,0 period=70 fade=24,14
  show flake 24-96 at=770,200 size=1>12@80:out>13@90>3:in turn=0>150:out alpha=.85
  gather flake 40-94 n=30 life=14 at=770,200 reach=240~380
  spike crystal 94-158 n=7 step=66,0 fan=9 at=770,370 size=2.2~3.2 alpha=.8 over=2 fade=0,8
  spike crystal 97-156 n=9 step=58,0 fan=12 at=770,420 size=.9~1.6 fade=0,8
  use Shatter 97 on=foes size=1.4
  pop glint 108-118 n=5 over=28 at=770,200 area=190,110 spin=5
  show arc 136-150 n=5 at=770,250 area=150,110 turn=0~180 size=1.6 look=white fade=2,0
  burst shard,iceblock 150 n=34 at=770,250 area=120,80 reach=200~460 gravity=160 spin=14 size=.7~1.5 out=21
  use Shatter 150 on=foes size=2.2
  flash #f2fdff 96,150 out=8
  sound fxGale 2,40
  sound fxIce 60,95
  sound fxBigBoom 150

effect Annihilate dark
  tint #08040e 1-138 alpha=.6 fade=24,24
  show circle 4-84 at=770,260 size=.5>3.6@30:out>3.6 spin=2 look=red
  storm skull 12-82 n=8 at=770,260 radius=300,230>230,190@66>20:in orbit=4 size=1.5 look=bone
  pop reticle 30-82 on=foes spin=4 look=red
  show reaper 30-84 at=420,330>450,270 size=2.3 fade=20,2
  show scythe 36-84 at=520,270 size=2.3 turn=0>-60@76:out>70:in fade=16,0
  tint #08040e 78-114 alpha=1 fade=6,8
  ray slit 86-108 in=1 n=7 over=4 at=640,240 area=200,110 turn=-70~70 size=5,1.2 look=red
  pop skull 98-116 at=770,240 size=9 look=bone fade=0,10
  use Gloom 103 on=foes size=1.8
  aura ghost 110-143 on=foes n=3 life=22 by=0,-150 wobble=9,0 look=white
  sound fxDark 4,40
  sound fxSlash 84,87,90
  sound fxBigBoom 103

# An easel, a flurry of paint, and a picture of what the painter cares for.
effect Studio
  show sky 14-156 look=sand fade=6,6
  show hills 14-156 at=0,150 look=wood fade=6,6
  show easel 18-152 at=500,800>500,270@30:backOut>500,270 size=1.25 fade=0,5
  pop daub 36-100 n=22 over=12 at=500,250 area=130,85 turn=-40~40 size=1~1.4 look=blue,gold,green,red,violet,teal fade=0,14
  pop splat 44-110 n=8 over=30 at=500,280 area=440,220 size=.5~1 look=red,blue,gold,green
  show $hero:painting-lunch,painting-stars,painting-lunch,painting-woods,painting-lunch 66-152 at=500,250 size=1.25 fade=34,5
  show brush 32-112 at=380,180>620,200>390,250>630,270>380,310>610,340>450,200>560,300>700,380 wobble=26,18 period=5 size=1.3 look=red
  use Twinkle 112,120,128 at=500,240 area=170,100 size=1.4 look=gold
  use Confetti 114 n=2 step=560,0 at=500,420 size=1.5
  pop splat 168-182 on=allies n=3 area=30,40 size=.6 look=red,blue,gold
  use Mend 172 on=allies look=heal
  use Boost 180 on=allies look=gold
  sound fxSquelch 36,48,60,72,84
  sound fxFanfare 112

effect ArtAttack
  use Studio 2,201,405

effect BlackHole dark
  tint #08040e 1-220 alpha=.5 fade=30,30
  gather chip,rock 6-86 n=50 life=18 at=770,230 reach=300~600 spin=16 size=.3~.7 look=earth,stone
  show Eddy 4-90 at=770,230 size=.3>6:in alpha=.7
  show void 4-92 at=770,230 size=.1>2.4@70>22:in pulse=.04 period=5
  show Stars 82-186 fade=5,8
  show Eddy 90-172 at=500,280 size=7,2.4 turn=-12 look=orange alpha=.8 fade=10,6
  storm spark,dot 90-168 n=40 life=34 at=500,280 radius=620,240>60,20:in orbit=9 look=gold,plasma,white
  show planet 92-134 at=120,120>300,400@112:sine>500,280:in size=.7,.7>.5,.5@120>.9,.05 spin=6 fade=6,2
  show void 88-172 at=500,280 size=2.6>3@160>0:in look=orange fade=6,0
  ring ring 133,136 at=500,280 size=7 look=orange
  ray slit 164-182 at=500,280 size=7,3 look=white
  ring ring 168,174 at=500,280 size=11 out=16
  flash #ffffff 168 out=14
  use Gloom 184 on=all size=1.4
  fall rock 200 n=9 over=10 at=600,380 area=400,50 size=.3~.6 look=earth,stone spin=8
  sound fxRumble 5,40,70
  sound fxDark 86,133
  sound fxBigBoom 167

effect DeathMetal dark
  tint #08040e 10-236 alpha=.62 fade=24,30
  beam shaft 36-180 n=4 step=230,0 at=450,540 size=2.4,1.5 wobble=90,0 period=30 look=red,violet
  spike speaker 34-196 in=8 n=2 step=400,0 at=300,470 size=1.8 pulse=.05 period=7 look=red
  spike Fire 44-180 n=5 step=120,0 at=300,500 size=.9~1.2 look=lava
  show rocker 34-200 at=300,800>300,300@46:backOut>300,300@186>300,800:in size=1.7 turn=-5 wobble=0,12 period=8 look=red fade=0,0
  show guitar 34-200 at=310,880>310,380@46:backOut>310,380@150>330,220@160:out>480,430@166:in>480,430@186>480,900:in turn=-22>-22@150>-120@160:out>30@166:in>30 size=1.6 look=red fade=0,0
  ring wave 45,59,74,88,103,119,135,151 at=520,330 by=400,0 size=4 out=16 look=red
  burst skull,notes,bat 46-160 n=54 life=20 at=420,320 dir=-40~20 reach=360~620 size=1~1.6 look=bone,red,violet
  use Strike 162 on=foefeet size=1.4,1 look=red
  use BigBoom 166 at=770,270 size=1.4
  show skull 170-214 at=770,250>770,170 size=6>9 look=smoke fade=5,22
  use Mend 240 on=allies look=red
  ring ring 256 on=allies size=1.4 out=7 look=red
  sound fxRiff 45,78,111,140

# A satellite wakes, finds the battle from orbit, and fires.
effect Ion plasma
  show Stars 1-306 fade=6,8
  show planet 6-304 at=620,900>560,790 size=3.6 turn=0>-14 fade=8,8
  show satellite 10-300 at=-200,120>500,150@72:out>500,150@248>500,110@256:out>500,130 turn=-70>-20@72:out>0@90:backOut>0 size=1.5 fade=0,6
  use Twinkle 74,88 n=2 step=260,0 at=500,135
  show reticle 96-250 at=380,470>620,500@130:inOut>470,450@160:inOut>500,470@180:out>500,470 size=1.3,.6 pulse=.08 period=8 look=red
  show frame 110-250 at=740,250 size=.4
  show fill 110-250 at=740,250 size=0,.4>.4,.4@244>.4,.4
  gather streak 130-246 n=80 life=12 at=500,235 reach=140~300 aim
  show orb 130-250 at=500,235 size=.1>1.9 pulse=.1 period=4
  show Crackle 190-250 at=500,235 size=1.6
  beam pillar 247-300 at=500,220 turn=180 size=1.1,.44
  ring ripple 254,266,278,290 at=500,480 size=4.4 out=18
  tint #0e2a62 300-410 alpha=.5 fade=6,26
  beam pillar 306-318 in=8 at=770,400 size=.3,1
  beam pillar 315-384 in=3 at=770,420 size=4.4,1.1
  ring ripple 317-384 n=8 life=14 at=770,390 size=7,4
  aura rock 318-384 n=22 life=18 at=770,390 area=240,30 by=0,-480 spin=14 size=.2~.5 look=shadow
  use BigBoom 378 at=770,290 size=1.3
  show Crackle 384-430 on=foes
  use Boost 421 on=allies
  flash #ffffff 248,317 out=9
  sound fxBeep 74,88,130,160,180
  sound fxCharge 186,208,230
  sound fxLaser 248,316,346

effect Rapture $element
  tint #120a24 1-176 alpha=.5 fade=14,28
  slash cut 4 at=770,260 size=3.4 turn=60
  show crack 4-160 at=770,370 size=1>4.4@42>4.4 fade=2,20
  use Charge 22 at=770,360 size=2.4
  beam pillar 41-140 in=6 at=770,400 size=3.4,1 alpha=.75
  show Wings 46-150 at=770,190 size=3.4 fade=8,14
  show cut 44-140 n=18 life=14 at=770,390 by=0,-480 size=2~2.8 turn=-14~14 fade=2,4
  storm sword 46-136 n=6 at=770,310>770,200 radius=250,56 orbit=11 turn=-90 size=1.1
  aura rock 44-150 n=26 life=26 at=770,380 area=230,30 by=0,-460 spin=9 size=.2~.55 look=stone
  use Cut 3,49,70,91,112 on=foes turn=-80~-40 size=1.3
  use Pow 60,81,102,123 on=foes
  use BigBoom 132 at=770,250 size=1.3
  sheet feather 132-182 n=26 life=28 by=30,220 spin=5 look=white
  sound fxRumble 4,43,90

effect Planted
  fall holysword 8 in=7 out=104 from=0,-600 fade=0,10
  use Radiance 8 at=0,-40 size=1.5
  use Rubble 8 look=stone
  sound fxMetal 8

# Six swords stake out a ring, and the seventh falls in its middle.
effect SevenSwords holy
  tint #1a1440 1-296 alpha=.55 fade=30,30
  storm sword 14-100 n=7 at=500,240>500,220@80>620,-260:in radius=20>230,130@44:out>230,130 orbit=5 turn=-90 size=1.2 look=fire,ice,thunder,water,bio,dark,holy trail=1
  show rays 24-92 at=500,230 size=3 spin=1 fade=14,10
  show Sigil 100-270 at=770,340 size=2.8 fade=60,14
  use Planted 99 at=700,270 size=.75 look=fire
  use Planted 115 at=860,275 size=.75 look=ice
  use Planted 126 at=590,335 size=.85 look=thunder
  use Planted 136 at=955,345 size=.85 look=water
  use Planted 148 at=680,415 size=.95 look=bio
  use Planted 158 at=865,420 size=.95 look=dark
  beam pillar 170-200 in=20 at=770,350 size=.5,1
  fall skysword 200 in=14 out=62 at=770,370 from=0,-800 size=1.5 look=gold fade=0,12
  beam pillar 203-256 in=4 at=770,420 size=4,1.1 alpha=.95
  use Cut 208,217,227,236,245 n=2 fan=80 at=770,260 area=80,60 turn=0~180 size=2.2 look=gold
  use BigBoom 200,252 at=770,310 size=1.2
  sheet feather,spark 250-308 n=36 life=26 by=20,200 spin=5 look=white,gold
  sound fxChime 14,40,66

effect Supernova fire
  tint #8c1c30 1-310 alpha=.35 fade=30,26
  show bigsun 2-92 at=500,150 size=.1>1.2@70>5:in spin=1
  gather flame 6-80 n=44 life=14 at=500,150 reach=260~520
  show Stars 82-280 fade=6,6
  storm orb 88-206 n=5 at=500,290 radius=430,110 orbit=1.4 size=.5~.9 look=blue,earth,teal,sand,violet
  show bigsun 86-146 at=500,280 size=1>1.7 spin=.5 pulse=.02 fade=6,10
  show bigsun 132-196 at=500,280 size=1.6>2.3@176>.05:strongIn spin=.8 pulse=.03 period=7 look=lava fade=14,0
  spray comet 96-176 n=16 life=22 at=500,280 dir=0~360 reach=220~340 gravity=0 aim size=.7
  show glint 194-208 at=500,280 size=.3>1.4>.2 look=plasma fade=0,0
  show rays 208-276 at=500,280 size=1>8:out spin=.6 look=white
  ring ripple 208,220 at=500,280 size=13,6 turn=-14 out=44 look=plasma
  show blast 208-280 at=500,280 size=.3>4@230:out>13:in spin=.8 fade=0,6
  burst comet 208-270 n=40 life=18 at=500,280 reach=500~760 aim size=1~1.8 look=fire,neon,plasma
  flash #ffffff 208,276 out=14 alpha=1>0
  use Boom 278 on=all size=1.3
  spike Fire 280-314 on=allfeet size=.7
  sound fxBlaze 7,49,110
  sound fxCharge 176
  sound fxBigBoom 208,277
  sound fxRumble 232

effect Tsunami water
  tint #0e2a62 1-342 alpha=.35 fade=30,26
  sheet rain 4-100 n=90 life=8 at=400,150 by=200,420 turn=65 look=ice
  show swell 36-100 at=-420,620>300,560@60:out>800,560@74>1600,600 size=1.3>1.9@62>1.7 fade=0,0
  use Splash 71 on=foefeet size=2
  show sea 62-334 at=0,640>-60,400@100:out>-120,330@200>-60,-50@222:inOut>-120,-50@296>0,640:in wobble=20,8 period=40 alpha=.72 fade=0,0
  show swell 88-130,128-170,165-207 at=-300,600>1500,600 size=1.2 fade=0,0
  show swell 194-240 at=-520,680>1700,680 size=2.5 fade=0,0
  use Splash 109,149,186,218 on=foes size=1.6
  show sky 214-316 look=deep fade=8,16
  beam shaft 222-304 n=4 step=260,0 at=500,520 size=2,1.4 turn=8 look=ice alpha=.6
  show Eddy 226-280 at=770,250 size=1>4.4@255>2 alpha=.6
  show torpedo 224-280 n=12 over=26 at=-200,300>1250,260 area=60,190 size=.4~.9 wobble=0,10 look=orange,gold,teal,pink fade=0,0
  spike kelp 220-312 n=9 step=130,0 at=500,580 size=1~1.6 wobble=7,0 period=30 look=leaf
  sheet bubble 218-316 n=50 at=500,460 by=20,-320 life=28 look=ice
  use Droplets 255,265 at=770,250 size=2.6
  show puddle 316-348 on=foefeet size=1.3 fade=6,10
  sound fxRumble 16,44
  sound fxWave 52,96,136,172,204
  sound fxBubble 230,262,290
