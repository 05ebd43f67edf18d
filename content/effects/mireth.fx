effect Gust wind
  shot wisp 5 in=4 out=9 n=4 over=3 step=0,30 from=-240,0 then=150,-20 fade=1,6
  use Swirl 5
  burst leaf 5 n=4 dir=-50~10 reach=100~170 spin=20 look=leaf

effect Whirlwind wind
  spike Twister 2-26 in=5 size=1.15
  storm leaf 4-25 n=8 at=0,-20 by=0,-190 radius=50,14>110,26 orbit=32 spin=24 look=leaf
  use Swirl 8,12 on=body
  use Dust 4 look=sand alpha=.7

effect Hurricane wind
  tint #2c5a5a 1-36 alpha=.25
  spike Twister 3-36 in=8 at=520,400>800,400@19:out>880,400 size=2.5,2.2
  storm leaf,chip,wisp 4-36 n=18 at=520,250>800,250@19:out>880,250 area=0,140 radius=210,50 orbit=24 spin=20 look=leaf,earth,wind
  sheet line 1-34 n=18 life=7 at=300,280 by=600,0
  use Swirl 19 on=foes size=1.3
  sound fxGale 2

effect Wood wood
  spike log 2-32 size=1.25 turn=4
  show mound 2-33 at=0,8 look=earth
  use Soil 3
  use Pow 4 on=body
  sound fxWood 3

effect Lumber wood
  spike log 2-38 at=-58,-4 turn=-14 size=1.25
  spike log 6-40 at=60,-4 turn=16 size=1.35
  spike stake 10-42 at=0,8 size=1.3
  show mound 2-42 at=0,14 size=1.7,1 look=earth
  use Soil 3,7,11 area=50,0
  use Pow 4,8,12 on=body area=30,20
  sound fxWood 3,7,11

effect RazorLeaf2 leaf
  storm leaf 1-16 n=6 at=-150,-30 radius=10>56 orbit=22 aim size=1.1
  shot leaf 18 in=4 out=5 n=3 step=0,26 from=-150,-30 then=170,30 size=1.4 trail=2
  shot leaf 27 in=5 out=5 n=3 step=22,0 from=170,-130 then=-150,120 size=1.4 trail=2
  use Cut 17 turn=10
  use Cut 26 turn=140
  use Foliage 18,25

effect RazorLeaf leaf
  storm leaf,maple 1-36 n=22 at=400,200 area=10,10 radius=20>150,90@20:out>110,70 orbit=15 aim look=leaf,bio,gold
  shot leaf,maple 36 in=6 out=4 n=30 over=14 at=770,270 area=170,110 from=-380,-140 then=240,80 size=1.3 trail=1 look=leaf,bio,gold
  use Cut 36,42,48 on=foes turn=-30~60
  use Foliage 42 on=foes
  sound fxLeaves 2,18

effect Renew heal
  show Sigil 1-36 on=feet size=.8 look=leaf
  spike sprout 2-35 on=feet n=3 step=52,0 area=0,8 size=1~1.2 look=leaf over=6
  storm leaf 3-23 n=8 at=0,50>0,-70 radius=72,20>26,8 orbit=14 aim size=.9 look=leaf
  show glow 12-34 size=.6>1.9@23:out>1.4 fade=4,10
  pop clover 22-36 at=0,-104 size=1.2 look=green
  burst leaf 23 n=10 reach=60~120 gravity=50 spin=-14~14 out=15 look=leaf
  use Mend 23
  sound fxLeaves 3

effect Remedy heal
  spike flower 1-33 on=feet n=4 step=46,0 area=0,8 size=.7~.9 look=white,pink
  storm blossom 2-22 n=6 at=0,-80>0,30 radius=30,10>76,22 orbit=12 spin=8 size=.8 look=white,pink
  show glow 10-33 size=.6>1.9@22:out>1.4 fade=4,10
  pop halo 18-33 at=0,-100
  burst petal 22 n=12 reach=60~130 gravity=40 spin=-12~12 out=13 look=pink,white
  use Mend 22 size=1.2
  sound fxChime 2

# Arrows. The single shot comes level from the bow; one of a volley drops from above.

effect Level
  shot tipped 3 in=2 out=9 from=-420,-10 trail=1 fade=0,3
  sound fxStab 3

effect Lobbed
  shot tipped 5 in=4 out=9 from=-190,-420 trail=1 fade=0,3
  sound fxStab 5

effect AquaArrow2 water
  shot tipped 3 in=2 out=26 from=-420,-10 fade=0,2
  show bubble 4-28 size=.5>5:out pulse=.06 period=6
  gather drop 6-27 n=12 life=9 aim
  use Droplets 29 size=1.7
  use Splash 29 on=feet size=1.2
  sound fxBubble 5,16

effect AquaArrow water
  use Lobbed 2
  use Droplets 6
  aura bubble 7-30 n=6 life=14 wobble=6,0

effect BombArrow2 bomb
  shot bombarrow 3 in=2 out=7 from=-420,-10 fade=0,0
  burst spark 3-10 n=6 life=4 at=-56,-18 reach=16~30 size=.5
  use Boom 10 size=1.5
  sound fxStab 3

effect BombArrow bomb
  shot bombarrow 5 in=4 out=3 from=-190,-420
  use Boom 8

effect FrostArrow2 ice
  shot tipped 3 in=2 out=22 from=-420,-10
  pop crystal 6-24 n=7 fan=51 size=.1>.8:out fade=0,0
  show mist 4-42 size=.7
  use Shatter 24 size=1.6
  sound fxIce 5

effect FrostArrow ice
  shot tipped 5 in=4 out=17 from=-190,-420
  pop flake 6-21 size=.5>3.2:out spin=3 fade=0,0
  use Shatter 21
  aura dot 22-44 n=8 by=0,50 size=.5
  sound fxIce 6

effect SoulArrow2 holy
  use Level 3
  use Radiance 5
  pop Wings 6-28 at=0,-10 look=white
  show ghost 12-44 by=0,-130 size=1>1.6 wobble=10,0 look=white fade=5,12

effect SoulArrow holy
  use Lobbed 3
  use Radiance 7 size=.8
  aura ghost 9-44 n=3 life=22 wobble=9,0 size=.7~1 look=white

effect SparkArrow2 thunder
  use Level 1
  show Crackle 3-28
  use Strike 9 on=feet size=1.1,1

effect SparkArrow thunder
  use Lobbed 2 on=body
  use Zaps 7 size=1.2

effect PiercingShot $element
  shot tipped 3 in=2 out=6 from=-420,0 then=560,0 size=1.4 trail=3
  ray slit 2-14 in=1 size=3.4,1
  ring ring 3 n=3 over=4 step=70,0 at=70,0 size=.4,1.2
  use Pow 3
  sound fxStab 2

effect ComboShot $element
  shot arrow 4 in=3 out=14 n=3 over=4 step=4,24 from=-440,-10 fade=0,4
  use Pow 4 n=3 over=4 step=4,24 size=.7
  sound fxStab 4,6,8

effect ArrowRain $element
  show arrow 1-9 n=9 over=7 at=260,230>480,-120 area=40,20 turn=-58 fade=0,0
  shot arrow 24 in=7 out=20 n=40 over=16 at=770,330 area=200,80 from=-190,-520 size=.8 fade=0,6
  use Pow 27,31,34 on=foes area=26,26 size=.8
  use Dust 28 on=foefeet look=sand size=.7
  sound fxWhoosh 1,20
  sound fxStab 27,31,34

effect MotherEarth leaf
  tint #1c5a38 1-150 alpha=.3 fade=16,20
  spike vine 4-146 n=11 over=14 step=110,0 at=500,580 size=1~1.5 turn=-10~10
  show rays 28-136 at=470,190 size=4.4 spin=.5 look=holy fade=6,12
  show goddess 24-140 at=470,620>470,290@50:out>470,280 size=.95 fade=10,14
  spike lotus 20-142 in=10 at=470,545 size=1.9 look=pink
  spike flower 48-146 n=14 over=6 at=500,500 area=540,50 size=.45~.7 look=pink,gold,white,violet
  storm blossom,leaf 54-108 n=16 at=470,230 radius=120,40>320,100 orbit=8 spin=8 look=pink,leaf
  use Charge 86 at=470,200 size=2 look=heal
  spike bramble 106-146 on=foefeet n=4 step=40,0 fan=16 size=1~1.4
  pop blossom 109-140 on=foes size=3 spin=2 look=pink
  use Foliage 109 on=foes size=1.6
  sheet petal 104-152 n=44 by=180,200 spin=12 look=pink
  use Mend 116 on=allies
  sound fxRumble 20,106
  sound fxHoly 30

effect MightyOak wood
  tint #16301c 1-206 alpha=.3 fade=14,20
  show crack 8-190 at=330,480 size=1>3.4@30>3.4 look=earth
  spike oak 12-196 in=24 at=330,490 size=1.05 turn=0>0@70>-5@78>5@86>-5@94>4@102>0@110>-14@146:out>16@153:in>-8@174:out>12@181:in>0
  use Rubble 13,22,30 at=330,490 size=1.8 look=earth
  spike root 34-60 on=foefeet n=2 step=60,0 fan=30
  spike gnarl 52-80 on=foefeet at=-40,0 size=1.2
  use Soil 35,53 on=foefeet size=1.3
  shot acorn 84 in=12 out=6 n=22 over=16 at=770,290 area=180,80 from=-380,-260 arc=90 aim=no spin=20 size=1.1 then=40,-50
  use Thump 86,90,94,99 on=foes size=.8
  shot leaf 112 in=7 out=4 n=24 over=6 at=770,260 area=170,110 from=-400,-180 then=200,70 size=1.5 look=leaf
  use Cut 113 on=foes turn=20 look=leaf
  use Rubble 133 at=330,490 size=1.6 look=earth
  fall log 153 in=12 out=18 at=590,320 from=-120,-620 turn=40>90@153>90 size=3.2
  fall acorn 181 in=12 out=14 at=770,250 size=6
  use Rubble 153,181 on=foefeet size=1.6 look=earth
  use Thump 153,181 on=foes size=1.7
  sheet leaf 70-214 n=50 life=30 by=140,240 spin=9 look=leaf,bio
  sound fxRumble 12,133
  sound fxWood 35,53,153,181
