effect Fire1 fire
  gather dot 6 in=5 reach=60~90
  spike Fire 4-28 on=feet size=.75
  use Flames 6
  use Smoke 14 at=0,-50 look=smoke size=.5 alpha=.6

effect Fireball fire
  shot comet 5 in=4 from=-420,-150 size=1.6 trail=2
  use Boom 5 size=1.1
  spike Fire 7-31 on=feet n=3 step=46,0 fan=14 size=.5~.8
  use Flames 5 size=1.6

effect Firestorm fire
  tint #dc3c22 1-44 alpha=.2
  shot comet 6,13,20 in=5 n=3 over=2 at=770,300 area=150,70 from=-380,-480 size=1.5
  spike Fire 5-36 n=5 step=86,0 area=0,26 at=770,270 size=.9~1.2 over=6
  spike Fire 12-38 n=4 step=100,0 area=0,20 at=770,400 size=.9~1.3 over=6
  use Flames 6,13,20 on=foes size=1.4
  aura dot 6-46 n=30 at=770,310 area=220,90 by=40,-240
  sound fxBlaze 4

effect Ice ice
  gather flake 5 in=4 n=6 reach=60~90 size=.6
  pop flake 4-22 size=3.6 spin=2
  use Shatter 5

effect Iceshard ice
  show mist 1-40 at=0,40 size=.8
  gather flake 14 n=10 spin=9
  pop crystal 6-20 n=6 fan=60 size=.3>.75 fade=0,0
  pop crystal 20-38 n=8 fan=45 size=.85~1.1 fade=0,6
  use Shatter 20,28 size=1.4
  sound fxIce 6

effect Icestorm ice
  tint #9fe2f7 1-43 alpha=.22
  shot icicle 7,14,21 in=5 n=5 over=3 at=770,310 area=190,80 from=-260,-520 turn=-90 size=.7~1
  spike crystal 7-38 on=foefeet n=3 step=42,0 fan=28 size=.7~1.1 over=5
  use Shatter 7,14,21 on=foes
  sheet flake 1-42 n=40 life=12 at=620,160 area=380,220 by=220,300 spin=12
  sound fxGale 1

effect Thunder thunder
  use Strike 1,5 size=.75,1
  use Sparks 6 on=body

effect Thunderbolt thunder
  show cloud 1-24 at=0,-280 look=smoke size=1.2 fade=1,6
  use Strike 1 at=-34,0 size=.9,.55
  use Strike 6 at=36,0 size=-.9,.55
  use Strike 11 size=1.8,.6
  show Crackle 12-24 on=body size=1.3
  flash #fffde0 12 alpha=.3>0

effect Thunderstorm thunder
  tint #1e1428 1-35 alpha=.35 fade=6,8
  use Strike 2,7,18 n=2 over=2 at=770,330 area=190,70
  use Strike 12,23 on=foefeet size=1.3,1
  show cloud 1-35 n=4 step=130,0 area=0,18 at=770,40 size=1.3~1.7 look=smoke fade=2,7
  show Crackle 14-34 on=foes size=1.2
  flash #fffde0 3,24 alpha=.35>0

effect Toxic venom
  pop flask 2-23 at=0,-130 turn=0>0@9>150@18:inOut>160 size=1.2
  fall drop 24 n=3 over=3 in=7 out=0 from=10,-100 at=0,-10 turn=90 size=1.5
  use Goo 24
  use Fumes 20 size=1.2
  show skull 27-44 by=0,-80 size=1>1.7 wobble=6,0 look=acid

effect LuckyStar gold
  use Twinkle 1 on=body at=-170,-230
  shot luckystar 22 in=16 out=14 on=body at=0,-30 from=-170,-200 arc=50 aim=no spin=14 then=70,-120 gravity=90 trail=3 fade=2,4
  burst star 22 on=body n=7 spin=14 reach=70~130
  use Thump 22 on=body
  sound fxChime 2

effect StarShower gold
  tint #1a1440 1-51 alpha=.4
  pop glint 2-16 n=7 over=10 at=480,90 area=330,60 size=.3~.5 spin=6
  shot comet 16 in=9 n=14 over=18 at=770,310 area=190,80 from=-430,-420 size=.6~.9 look=gold,pink,plasma
  shot luckystar 22,27,32 in=8 on=foes from=-430,-420 aim=no spin=20 size=.7 trail=2
  burst star 22,27,32 on=foes n=5 spin=12 look=gold,pink,plasma
  use Thump 22,27,32 on=foes
  sound fxChime 3,12

effect Shine holy
  beam shaft 2-34 in=10 on=feet size=1.5,1.3
  gather spark 24 in=16 n=14 spin=8
  pop sun 6-26 at=0,-150 size=.5 spin=3
  use Radiance 24 size=1.3
  pop glint 26-35 size=2.2>.6

effect Judgement holy
  show Sigil 1-66 size=.3>1.6@14:out>1.6
  pop Wings 8-58 at=0,-250 size=1.7 look=white
  pop eye 12-58 at=0,-250 size=1,0>1,0@18>1,1@26:backOut>1,1 look=gold
  beam pillar 14-30 in=14 size=.15,1
  beam pillar 30-60 size=1.7,1 at=0,6
  ring ripple 32,39,46 size=3.4
  use Radiance 32 on=body size=2
  aura feather 34-70 n=12 at=0,-170 area=110,70 by=0,110 wobble=14,0 spin=5 look=white life=22
  flash #ffffff 32 alpha=.5>0
  sound fxCharge 12
  sound fxBigBoom 31

effect Pulse dark
  gather dot 7 in=6 n=10 reach=70~110
  pop void 2-20 size=.9 pulse=.18 period=6
  ring ring 7,11,15 size=1.9 out=9
  use Gloom 7

effect Pulsar dark
  tint #120a24 1-64 alpha=.5
  show spiral 4-48 at=770,240 size=.5>3.2 spin=-14 alpha=.7
  gather spark 2-44 n=30 life=13 at=770,240 reach=200~320
  show slit 12-48 at=770,240 size=1>5,2 spin=13 look=plasma trail=2
  show void 4-47 at=770,240 size=.3>1.9@40>.5 pulse=.1 period=5
  ring ring 47,50,53 at=770,240 size=6.5 out=12
  use Gloom 47 on=foes size=1.4
  flash #d3a8f5 47 alpha=.5>0
  sound fxCharge 6,26
  sound fxBigBoom 47

effect Spectrum $element
  pop prism 1-25 at=-170,0 size=.8
  ray slit 2-22 at=-290,-44 turn=22 look=white
  ray fan 7-25 in=4 at=-160,0 size=1.1,.9
  use Radiance 11
  burst spark 11 n=12 look=red,orange,gold,green,blue,violet reach=60~130

effect Spectrum2 $element
  show rainbow 1-40 at=770,370 size=1.2>2.3@9:backOut>2.4 alpha=.75
  storm orb 2-34 n=6 at=770,260 radius=200,100>120,60 orbit=15 size=.7 trail=2 look=red,orange,gold,green,blue,violet
  burst spark 8,13,19 on=foes n=6 look=red,orange,gold,green,blue,violet
  use Radiance 8,24 on=foes

effect Hush
  storm rune1,rune2,rune3 1-48 n=6 radius=90,30>80,26@38>10,4 orbit=8 size=.9
  burst dot 8-46 n=16 life=14 reach=70~110 dir=230~310 look=plasma
  pop padlock 44-60 size=1.2 at=0,-20>0,0:bounce
  ring ring 52 size=1.5 out=8
  sound fxDebuff 8
  sound fxMetal 52

effect Syphon violet
  show Sigil 1-58 on=feet
  use Hush 5

effect Syphon2 violet
  show Sigil 1-64 at=770,340 size=2.8
  show void 6-58 at=770,110 size=.2>1.2@50>0 pulse=.08
  gather dot 8-54 n=36 life=16 at=770,110 dir=55~125 reach=200~300 look=plasma
  use Hush 6 on=foes size=.9

effect Bless gold
  show Sigil 1-35 on=feet look=violet
  storm star 2-30 n=5 at=0,50>0,-70 radius=80,22>20,6 orbit=15 spin=10 trail=2
  pop luckystar 24-37 at=0,-100 size=.8
  use Boost 29 look=violet
  use Twinkle 30 at=0,-100 size=1.3
  sound fxChime 3

effect Cleanse water
  pop cloud 1-46 at=0,-150 size=.7 look=steam
  aura drop 6-42 n=20 life=10 at=0,-120 area=52,4 by=0,170 turn=90 size=.6 fade=1,2
  aura bubble 14-58 n=14 at=0,40 area=56,20 wobble=7,0 look=ice
  burst puff 30 n=5 look=shadow size=.6 reach=70~110 fade=0,9 out=16
  pop dome 36-52 size=1.1 look=ice
  burst bubble 51 n=10 reach=60~120 size=.6~1 look=ice
  use Twinkle 51 size=1.4 look=ice
  sound fxBubble 8,24
  sound fxHeal 51

# The astronomer's limit: she lights a new star, and it looks down on the battle.
effect Genesis holy
  show Sigil 1-50 on=allyfeet
  gather spark 2-46 n=40 life=14 at=500,130 reach=240~420
  show glow 4-52 at=500,130 size=.3>3@38>14
  show Stars 44-232 fade=6,8
  show haze 60-228 n=5 at=500,250 area=380,120 size=4~5 look=violet,blue,pink alpha=.5 fade=20,8
  gather spark 56-104 n=50 life=18 at=500,240 reach=300~600 look=holy,plasma,pink
  show spiral 56-108 at=500,240 size=5>.3:in spin=9 look=violet alpha=.7 fade=14,2
  ring ring 105,110,139,153 at=500,240 size=9 out=20
  show rays 105-230 at=500,240 size=1>4.6@120:out>5 spin=.5 fade=0,8
  show bigsun 105-230 at=500,240 size=.1>1.1@122:backOut>1.3 spin=-.6 fade=0,8
  storm orb 116-228 n=7 at=500,260 radius=100,20>420,110@150:out>440,120 orbit=2.4 size=.7~1.2 look=red,teal,gold,blue,violet,green,pink trail=2
  show angel 136-230 at=500,330>500,260@165:out>500,250 size=.7>1.15@165:out>1.2 fade=18,8
  show planet 170-230 at=500,900>500,760:out size=3 fade=6,8
  beam pillar 204-232 in=12 at=500,640 size=2.6,1.2
  beam pillar 230-254 on=foefeet size=1.5,1
  use Radiance 235 on=foes size=2
  flash #ffffff 48,105,235 out=9
  pop halo 244-262 on=allies at=0,-100
  ring ring 258 on=allies at=0,-60 size=1.4 out=6
  aura feather 238-262 on=allies n=5 at=0,-80 by=0,90 spin=5 look=white
  sound fxCharge 6,26,80,206
  sound fxBigBoom 105,235
  sound fxHoly 138,244

# Lirien takes a bow. Her pendant is added by the clip, since it can be poked.
effect Kyun pink
  burst heart 2 on=caster n=10 reach=80~200
  show sky 10-138 fade=6,8
  show rays 14-136 at=500,260 size=6 spin=.8 look=white fade=6,8
  sheet heart,star,spark 14-150 n=60 life=34 at=500,400 by=0,-240 wobble=12,0 look=pink,gold,red size=.6~1.4
  storm heart 20-134 n=14 at=500,290 radius=0>250@34:backOut>250 orbit=1.2 size=1.5 pulse=.12 period=15 look=red,white
  show lirien 16-134 at=500,820>500,310@30:backOut>500,310 size=1.05 look=$armor:white,blue,teal,pink,red,gold,green,violet,shadow+$hat:hat1,hat2,hat3,hat4,hat5+$outfit fade=0,5
  pop @hero3 40-130 at=90,500 size=.8
  pop @hero1 44-130 at=240,540 size=.8
  pop @hero4 48-130 at=900,500 size=-.8,.8
  pop @hero5 52-130 at=780,540 size=-.8,.8
  show greeting 30-134 at=590,440 size=1.05 turn=60>-6@38:backOut>12@50:sine>-6@62:sine>12@74:sine>-6@86:sine>12@98:sine>-6@110:sine>12@122:sine>0 look=$armor:white,blue,teal,pink,red,gold,green,violet,shadow fade=3,5
  use Twinkle 78 at=550,215 size=1.5 look=gold
  burst heart 80 at=550,220 n=14 reach=200~460 size=1~2 out=26 look=red,pink
  show curtain 8-140 at=-140,0>170,0@18:out>170,0@128>-140,0:in fade=0,0
  show curtain 8-140 at=1140,0>830,0@18:out>830,0@128>1140,0:in size=-1,1 fade=0,0
  use Mend 142 on=allies
  sound fxFanfare 18
  sound fxChime 78
