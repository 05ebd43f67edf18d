# Thrown items arrive within the clip's first frames.

effect Bomb bomb
  shot bomb 3 in=2 from=-150,-90 aim=no spin=25
  use Boom 3 size=1.35

effect Shuriken steel
  shot shuriken 3 in=2 out=8 from=-300,-20 aim=no turn=0>200@3>200 trail=2
  use Cut 2 size=.7

effect Brick red
  shot brick 2 in=1 out=12 on=body from=-120,-60 aim=no spin=22 then=-50,-70 gravity=150 fade=0,3
  use Thump 2 look=plain
  burst chip 2 n=5 spin=20

effect Snowball ice
  shot snowball 2 in=1 from=-120,-40
  pop splat 2-16 look=white size=.8 by=0,12
  burst snowball,flake 2 n=8 size=.3~.6 gravity=60
  sound fxSquelch 2

# These fly from their caster's own body, wherever the clip was made.

effect BirdBall fire
  shot px-fire 22 in=21 on=body from=caster size=1.3 pulse=.1 period=4
  use PixelHit 21 on=body

effect BirdSong gold
  shot $pick:px-note,px-notes 41 in=40 on=body from=caster aim=no size=1.3 wobble=0,18 period=14 look=$pick:gold,orange,red
  burst pixel 41 on=body out=4 size=1.4
  sound fxPixel 1,41

effect MermaidSong teal
  shot px-notes,px-heart 40 in=39 n=2 over=1 step=0,30 on=body from=caster aim=no wobble=8,22 period=18 look=$pick:teal,pink,blue,violet,ice
  ring ring 41 on=body out=4
  sound fxPixel 1,41

effect BlackBall shadow
  shot px-ball 33 in=32 on=body from=caster arc=60 aim=no size=1.3 trail=2 look=$pick:shadow,dark,violet,venom,deep
  show px-boom 33-38 on=body size=.6>1 look=dark fade=0,0
  sound fxPixel 33

effect GemThrow gold
  shot px-gem 33 in=32 on=body from=caster arc=130 aim=no spin=12 size=1.3 look=$variant:red,blue,green,gold,violet,white,teal
  burst px-plus 33 on=body n=6 out=5 size=1.4
  sound fxPixel 33

effect BubbleBall water
  shot bubble 44 in=43 on=body from=caster arc=50 aim=no size=.6>2.8@14>2.8 pulse=.08 period=10 wobble=0,10
  burst drop 44 on=body n=10 aim out=9
  ring ring 44 on=body out=8
  sound fxBubble 2
  sound fxSplash 44

effect ChargedOrb
  show orb 1-8 pulse=.12 period=4 fade=0,0
  use Crackle 1 size=.7

effect PlasmaBall thunder
  shot ChargedOrb 48 in=47 on=body from=caster arc=30 aim=no size=.3>1.2@12>1.2
  use Zaps 46 on=body size=1.3
  sound fxCharge 1

effect LaserShot red
  shot slit 6 in=5 on=body from=caster size=.8,1.4 trail=2
  use Pow 6 on=body
  sound fxLaser 1

effect FlyBomb bomb
  shot flybomb 26 in=25 out=25 on=body at=0,-80 from=caster arc=70 aim=no wobble=8,6 period=11 then=0,50 look=red
  use Boom 52 on=body size=1.2
  sound fxBeep 30,39,46

effect FlyBomb2 dark
  shot flybomb 26 in=25 out=26 on=body at=0,-90 from=caster arc=110 aim=no wobble=20,6 period=9 size=1.3 then=0,60 look=shadow
  use Boom 52 on=body size=1.4
  burst skull 53 on=body n=4 look=bone out=19
  sound fxBeep 30,38,44,48

effect FairyBomb pink
  shot fairy 28 in=27 on=body at=70,-60 from=caster arc=90 aim=no wobble=0,9 period=8 trail=3
  storm fairy 29-60 n=1 on=body at=0,-60>0,0 radius=70,24>10,4 orbit=22 size=1>1.5 trail=3 fade=0,0
  use Boom 61 on=body size=1.1
  burst star,heart 61 on=body n=9 spin=10 out=22 look=gold,pink
  sound fxChime 2,30

# These ride on the clip.

effect FallenSword steel
  show sword 1-37 at=0,-90>0,0@14>0,0@21>0,-90@35 turn=-90>-40@12>70@18:in>380 size=1.1 trail=2 look=$skin:teal,holy,dark,ice,fire
  use Cut 15 on=body turn=50

effect FishMissile steel
  shot torpedo 18 in=17 at=-120,-520 from=caster look=$skin:steel,gold,teal,blue,red,violet
  show reticle 12-37 size=1,.4 pulse=.1 period=6 look=red
  shot torpedo 37 in=10 at=0,-30 from=-60,-520 look=$skin:steel,gold,teal,blue,red,violet trail=2
  sound fxWhoosh 1
  sound fxFall 22

effect Rolling
  show boulder 1-18 spin=20 look=$skin:teal,earth,white,shadow,sand fade=0,0

effect BoulderBounce
  show Rolling 1-58 at=0,0>0,-130@9:out>0,-30@17:in>0,-150@24:out>0,-30@31:in>0,-150@38:out>0,-30@44:in>0,-160:out fade=0,2
  use Thump 17,31,44 size=1.2

effect BoulderBowl
  show Rolling 1-19 size=1.1 trail=2 fade=0,0
  use Thump 7 on=body size=1.4
  use Dust 6 on=feet look=sand
  sound fxRumble 1

effect BoulderDirt1 earth
  show boulder 1-18 at=0,0>0,-120@9:out>0,0:in spin=12 fade=0,0
  burst rock 18 n=6 size=.35~.55 gravity=90 spin=14 reach=80~150
  use Rubble 16 on=feet
  use Pow 18

effect BoulderSand sand
  show boulder 1-17 at=0,0>0,-70@8:out>0,0:in spin=16 fade=0,0
  use Smoke 18 size=1.3
  burst dot 18 n=24 reach=70~170 gravity=90 size=.6 out=22
  sound fxRock 18

effect BoulderExplode lava
  show lavarock 1-9 size=1.5>1.9 spin=20 fade=0,0
  use Boom 8 size=1.4
  burst shard 10 n=12 aim reach=120~220 look=shadow size=1.4

effect BoulderBomb bomb
  show bomb 1-17 size=2.2 spin=9 at=0,0>0,-110@8:out>0,0:in fade=0,0
  use BigBoom 17
  sound fxFall 2
