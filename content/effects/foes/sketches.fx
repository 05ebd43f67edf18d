# The library's sketches: what they strike with is drawn too, in pencil and crayon.

effect Sketchintro none
  sound paper 2
  burst scribble 4-30 at=0,-160 n=6 reach=60~140 spin=4 size=1.2 fade=3,6
  sound paper 30

effect Sketchattack1 none
  burst scribble 37 on=body n=4 reach=40~90 spin=6 out=8
  use Thump 37 on=body size=1.5
  sound fxWhoosh 30
  sound paperh2 37

effect Sketchattack2 none
  use Cut 39,48 on=body
  sound paperh1 39,48

effect Sketchattack3 none
  use Cut 39 on=body size=1.3 turn=90
  sound paperh2 39

effect Sketchattack4 none
  use Cut 39 on=body size=1.1
  use Thump 48 on=body size=1.8
  sound paperh2 48

effect Sketchdefend none
  use Boost 35 at=0,-40
  sound paper 20

effect Sketchmagic1 none
  use Charge 18
  use Boost 35 at=0,-40

effect Sketchmagic2 none
  use Charge 10

effect Sketchmagic3 none
  use Charge 8

# The cat's cannon.
effect Sketchspecial1 bomb
  use Muzzle 31 at=210,-310
  shot shell 31 in=8 on=foes from=caster arc=60 size=.8
  use Boom 31 on=foes size=.9
  sound mechacat 24

effect Sketchspecial2 bomb
  use Muzzle 27,36,45 at=210,-310
  shot shell 27,36,45 in=6 on=foes from=caster arc=40 size=.6
  use Pow 27,36,45 on=foes
  use Pow 34,43,52 on=foes at=-120,20 size=.7 unless=summon

effect Sketchspecial3 none
  use Cut 27,36 on=body size=1.2 turn=0~180
  use Cut 45 on=body size=1.6
  use Thump 45 on=body size=1.5

# The wyrm's breath: a wind drawn in scribbles.
effect Sketchspecial4 wind
  aura scribble 47-82 on=foes n=3 life=10 area=60,60 by=-60,-20 spin=8 size=1.1 fade=2,4
  sound fxWhoosh 49,61,73

effect Sketchdie none
  burst scribble 100-128 at=0,-150 n=8 reach=80~180 spin=8 size=1.2 fade=2,8
  sound paper 60,110
