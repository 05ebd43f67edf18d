effect Fallenattack1 steel
  use Cut 25 on=body
  use Cut 32 on=body turn=90

effect Fallenattack2 fire
  use Cut 25 on=body
  use Cut 32 on=body turn=90
  use Flames 33 on=body

effect Fallenattack3 steel
  use Cut 20,26,32 on=body size=.9 turn=0~180
  sound fxWhoosh 10

effect Fallenattack4 $own
  use Pow 32 on=body
  sound fxStab 32

effect Fallenattack5 steel
  use Cut 25,36,47,58 on=body turn=0~120

effect Fallenattack6 $own
  use Swirl 14,36,43 at=0,-80

effect Fallenmagic1 $own
  aura bubble 4-30 n=8 life=14 at=0,-110 area=44,30 by=0,-60

effect Fallenmagic2 holy
  use Radiance 24 at=0,-90

effect Fallenmagic3 holy
  use Charge 10 at=20,-170 size=.8

effect Fallenmagic4 $own
  use Soil 18 at=50,0
  ring ripple 18 at=50,0 size=1.8
  sound fxMetal 18

effect Fallenspecial1 wind
  shot wisp 22,25,28 in=5 on=foes from=caster n=2 area=20,30 size=1.4
  use Swirl 22,28 on=foes

effect Fallenspecial2 fire
  use BigBoom 24 at=0,-80
  shot flame 27 in=3 on=foes from=caster size=2
  use Flames 26 on=foes size=1.3

effect Fallenspecial3 fire
  use Smoke 14,26 at=-22,-130 look=smoke size=.5
  use Flames 39 at=0,-90
  sound fxCharge 20

effect Fallenintro $own
  use Charge 36 at=0,-50 size=.8
  sound fxMetal 46,56

effect Fallendie $own
  show ghost 8-44 at=0,-100>0,-220:out alpha=.7 wobble=8,0 fade=4,14
  use Dust 18 look=sand
