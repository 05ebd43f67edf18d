# A slash is one cut of three. The second rank crosses its cut and leaves more behind.

effect DarkSlash dark
  use Cut 2
  use Gloom 3 size=.8
  burst bat 3 n=4 size=.5 reach=60~110 out=10

effect DarkSlash2 dark
  show haze 1-16 size=1.8 look=shadow
  use Cut 2 n=2 fan=70 size=1.3
  pop moon 3-12 size=.9 spin=10
  burst bat 3 n=6 size=.6~.8 reach=80~150 out=13

effect HolySlash holy
  slash cut 2 in=1 turn=90 size=1.1
  slash cut 3 in=1 turn=0 at=0,-20 size=.8
  show glow 2-14 size=1.4 fade=0,8
  burst feather 3 n=5 look=white spin=12
  use Twinkle 3
  sound fxSlash 2

effect HolySlash2 holy
  use Cut 2 n=2 fan=90 size=1.3
  use Radiance 3
  burst feather 3 n=9 look=white spin=12 reach=80~150

effect LightningSlash thunder
  use Cut 2
  bolt arc 3 size=1.6,1
  burst zap 3 n=5 aim

effect LightningSlash2 thunder
  use Cut 2 n=2 fan=60 size=1.3
  use Strike 2 on=feet size=.7,1
  show Crackle 6-34 size=1.1

effect WaterSlash water
  slash wave 2 in=1 turn=-24 size=.8
  use Cut 2 size=.8
  spike crown 3-13 in=1 on=feet size=.6
  use Droplets 3 on=body size=.8

effect WaterSlash2 water
  use Cut 2 n=2 fan=50 size=1.3
  use Splash 3 on=feet
  burst bubble 3 n=8 out=19

effect WindSlash wind
  shot crescent 2,4 in=2 out=7 from=-140,30 then=170,-30 turn=-20 size=.9 trail=2 fade=0,4
  use Cut 2 size=.8
  use Swirl 3 size=.8
  burst leaf 3 n=4 spin=16 look=leaf out=12

effect WindSlash2 wind
  slash claws 3 size=1.5
  use Swirl 3 size=1.2
  burst crescent 3 n=4 aim size=.5 reach=100~150 out=11
  sound fxSlash 2

effect Berserk red
  spike Fire 6-38 in=9 on=feet size=.95 alpha=.6
  pop catface 2-17 at=0,-120 look=red wobble=3,0 period=3
  pop anger 16-42 n=3 over=2 step=52,0 area=0,22 at=0,-80 size=.8 pulse=.2 period=6
  burst puff 16,26 n=2 dir=200~340 at=0,-50 look=steam
  use Pow 16
  sound fxMeow 4
  sound fxBlaze 14

effect Charm pink
  shot heart 15 in=13 from=caster arc=70 aim=no size=1.2 wobble=0,8 period=7
  pop heart 15-32 size=3 pulse=.12 period=8 alpha=.8
  burst heart 15 n=8 size=.5~.9 look=pink,red
  aura paw,heart 20-53 n=8 wobble=8,0
  sound fxMeow 2
  sound fxChime 15

effect StarBlast gold
  ray beam 1-26 in=3 at=760,260 size=1.5,2.6 look=pink
  show star 1-9 n=26 over=18 at=320,260>1150,260 area=0,110 spin=22 size=1~2.4 look=gold,plasma,pink fade=0,0
  use Thump 7,11,15 on=foes
  burst star 15 on=foes n=7 spin=14 out=24 gravity=70
  sound fxLaser 1

effect HealMax heal
  storm catface 2-48 n=9 at=230,200 radius=20>190,110@18:out>170,100@40>20,10:in orbit=7 size=.55 look=ginger,white,smoke
  show Sigil 6-72 on=allyfeet look=gold
  beam shaft 44-70 on=allyfeet size=1.4 look=holy
  use Mend 49 on=allies size=1.2
  pop halo 50-74 on=allies at=0,-100
  sound fxMeow 4,24
  sound fxHoly 46

# The clip itself waits at the top of the stage until frame 52, and then carries the cat.
effect SushiCat white
  show sushi 1-51 at=-420,60>-200,130@14:sine>-80,70@27:sine>0,110@40:sine>0,0:in turn=-12>10>-8>6>0 fade=4,0
  aura spark 4-48 n=12 life=12 at=-150,110 area=190,30 by=0,40 look=gold
  show sushi 52-121 at=0,-20>0,-20@58>0,-70@64:out>0,-20@69:in>0,-70@75:out>0,-20@80:in>0,-90@90:out>0,-20@100:in>0,-60@106:out>0,-20@111:in>0,-110 size=1,1>1,1@56>1.25,.7@58>1,1@61>1,1@67>1.25,.7@69>1,1@72>1,1@78>1.25,.7@80>1,1@83>-1,1@86>-1,1@98>-1.25,.7@100>-1,1@103>-1,1@109>-1.25,.7@111>-1,1@114 fade=0,0
  burst dot 58,69,80 n=8 gravity=60 out=9
  burst heart 100,111 n=5 look=pink size=.6 out=9
  sound fxMeow 6,44,100
  sound fxPop 58,69,80,111

# Whiskett rides in on the cat who made the world, and it makes the foes' part of it over again. The cat itself, with
# her on its back, is a little figure of the clip's own (@skycat), which the clip asks to cast on its frames 130 and 215.
effect Creator holy
  show sky 20-262 look=day fade=30,10
  show rays 60-258 at=420,220 size=6 spin=.4 fade=30,8
  show cloud 24-260 n=7 step=200,0 area=20,30 at=540,540 by=-120,0 size=1.8~2.4 look=steam fade=24,8
  beam shaft 8-90 in=14 n=4 over=16 step=240,0 at=500,560 size=2,1.5
  show Wings 40-372 at=330,800>330,260@100:out>330,260@250>220,230@266:out>220,230@346>220,-260:in size=2.6 look=white fade=0,0
  show @skycat 40-372 at=380,850>380,310@100:out>380,310@250>270,280@266:out>270,280@346>270,-210:in size=1.15 wobble=0,6 period=40 fade=0,0
  gather spark 118-194 n=50 life=16 at=770,200 reach=160~300 look=gold,teal,pink
  show orb 130-196 at=770,200 size=.2>2.6 pulse=.08 period=6
  pop planet 196-254 at=770,200 spin=1 size=.9>1@240>.2:in
  storm blossom,star,leaf,heart 198-250 n=12 at=770,200 radius=150,50 orbit=8 look=pink,gold,leaf,red
  use Radiance 196,216 at=770,200 size=2.6
  spike flower 340-396 n=12 at=770,360 area=210,60 size=.4~.65 look=pink,gold,white
  show rainbow 344-396 at=770,370 size=2.2 alpha=.7 fade=10,8
  aura clover 376-397 on=allies n=5 life=12 look=green
  sound fxRumble 6,40,80
  sound fxMeow 110,215
  sound fxCharge 130,160,236

effect GodBeam holy
  beam pillar 2-22 in=10 at=770,410 size=.3,1
  beam pillar 6-92 in=20 at=770,420 size=4.2,1.1
  ring ripple 8-90 n=9 life=16 at=770,390 size=6,4
  aura paw,star,feather 12-126 n=50 life=24 at=770,360 area=220,50 by=0,-420 spin=8 size=.8~1.6 look=gold,pink,white
  use Radiance 10,28,46,64,84 at=770,270 area=100,70 size=2
  sound fxLaser 6,36,66

effect Swat
  fall bigpaw 6 in=5 out=9 from=-60,-460 then=20,-560 fade=0,2
  use Thump 6 at=0,-20 size=1.6 look=red
  use Rubble 6 look=stone

# The other cat, who knocks things off tables: the clip asks it to swat on frame 123.
effect Destroyer shadow
  tint #1c0818 100-280 alpha=.4 fade=10,24
  show sky 14-134 look=doom fade=24,12
  show moon 30-132 at=780,130 size=2 look=red fade=20,10
  show peaks 14-134 at=0,120 fade=24,12
  use Strike 34,55,75 at=100~900,450 look=red
  show @skycat 36-262 at=330,850>330,320@90:out>330,320@120>250,290@134:out>250,290@240>250,860:in size=1.25 wobble=0,6 period=40 fade=0,0
  spike Fire 30-256 in=20 n=5 step=110,0 at=260,600 size=1~1.4 look=dark
  use Swat 135,153 at=690,330
  use Swat 142,162 at=860,310
  use Swat 148,171 at=770,390
  use Charge 186,200 at=770,90 size=2.4 look=red
  show void 186-222 at=770,90 size=.2>3 look=red pulse=.08 period=5
  fall bigpaw 228 in=7 out=22 at=770,400 from=0,-640 size=2.6,1.5 then=0,-300 fade=0,8
  slash claws 228 at=770,250 turn=70 size=3.4 look=red out=14
  use BigBoom 228 at=770,330 size=1.4 look=dark
  show paw 240-282 at=770,370 size=9,3.4 alpha=.6 fade=4,16
  sound fxRumble 13,50,204
  sound fxMeow 96,189
