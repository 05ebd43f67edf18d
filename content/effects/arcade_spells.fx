# The cabinets' bosses cast in blocks.

effect BushyVines leaf
  spike px-vine 9-38 n=3 step=80,0 size=1~1.3
  use Bits 2 size=.6 look=earth
  use Bits 11 on=body

effect ChairStool red
  show shadow 4-39 size=.3>1.4
  fall px-stool 39 in=22 out=6 at=0,-40 from=0,-560 size=2.2 turn=-360>0@39>0 fade=0,0
  burst pixel 39 n=12 at=0,-40 size=1.6 out=6 look=wood,red
  sound fxFall 16
  sound fxPixel 39

effect GlobRoots wood
  spike px-root 4-38 size=1.7
  spike px-root 6-36 n=2 step=170,0 size=-.8,.8
  use Bits 5 look=earth

effect MermaidFish ice
  storm px-icefish 1-38 n=4 at=-190,-80 radius=90,60 orbit=12 aim size=1.2
  shot px-icefish 39,46,53,60 in=5 out=5 from=-170,-80 then=130,70 size=1.4
  use PixelHit 39,46,53,60 area=16,16 size=.8
  aura pixel 62-96 n=14 by=0,60 size=1.2

effect MermaidPoison bio
  aura px-ball 1-26 n=8 life=14 at=0,50 size=.4~.7 look=venom,bio
  show px-skull 14-37 size=.6>1.8@27>1.8 fade=0,0
  use Bits 27 look=venom

effect MermaidWater water
  spike px-water 2-48 size=1.7 pulse=.05 period=6
  spray pixel 4-54 n=30 life=16 at=0,-190 size=1.4
  sound fxPixel 3,20

effect RobboExplosion thunder
  show px-boom 2-12 size=1>2>1.5>2.2 fade=0,0
  use Bits 3 size=1.6 look=plasma

effect SlimeHand violet
  show puddle 1-44 size=.3>1.2@9>1.2
  spike px-hand 9-42 size=1.7
  use Bits 11 on=body

effect SlimeSlash violet
  show px-slash 10-15 size=1>2 fade=0,0
  show px-slash 14-20 size=-2,2 fade=0,0
  show px-plus 2-10 at=60,-50 size=1>2 look=white
  use Bits 12

effect SlimeSwords ice
  storm px-sword 1-32 n=3 at=0,-150 radius=90,24 orbit=13 turn=90 size=1.2
  shot px-sword 36 in=4 out=14 from=-90,-150 size=1.2
  shot px-sword 41 in=4 out=10 from=90,-150 size=1.2
  shot px-sword 47 in=4 out=6 from=0,-170 size=1.4
  use Bits 36,41
  show px-boom 47-52 fade=0,0

effect TeethTeeth white
  spike px-tooth 1-42 n=3 over=6 step=76,0 size=1.3~1.6
  use Bits 3,6,9 on=body look=red

effect TeethTentacles flesh
  spike px-tentacle 9-42 on=feet size=1.6
  use Bits 11

effect TeethTentacles2 venom
  spike px-tentacle 9-40 on=feet at=-56,0 size=1.5
  spike px-tentacle 16-43 on=feet at=56,0 size=-1.6,1.6
  use Bits 11,18

effect TeethTentacles3 red
  spike px-tentacle 9-33 on=feet n=3 over=10 step=92,0 size=1.4~1.7
  use Bits 11,16
  use PixelHit 21

effect TotomHeal heal
  aura px-plus 1-36 n=12 at=0,30 size=1~1.8
  pop px-heart 20-38 at=0,-60 size=1.5 look=pink
  sound fxPixel 4,25

effect TotomVines bio
  spike px-thorn 2-34 on=feet at=-44,0 size=1.3
  spike px-thorn 18-38 on=feet at=44,4 size=1.6
  use Bits 4,20

effect TotomWood wood
  spike px-log 8-32 n=3 over=8 step=78,0 size=1.1~1.4
  use Bits 10,14,18 on=body
