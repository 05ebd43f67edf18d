effect Bushattack1 $own
  use Thump 25 on=body
  use Foliage 25 on=body size=.7

effect Bushattack2 $own
  use Thump 25 on=body

effect Bushattack3 dark
  use Cut 30,38,46 on=body turn=0~180 size=.8
  use Foliage 28,40 at=0,-50

effect Bushattack4 sand
  use Dust 25,33 at=40,0
  use Smoke 25 on=body size=.8
  sound fxWhoosh 24

effect Bushmagic1 $own
  use Foliage 14,34 at=0,-50 size=.7

effect Bushspecial1 $own
  shot dot 22 in=10 on=foes from=caster n=9 over=3 area=60,60 arc=60
  use Fumes 20 on=foes alpha=.7
  use Foliage 10 at=0,-50 size=.7

effect Bushspecial2 $own
  use Bushspecial1 1

effect Bushintro $own
  use Soil 48
  use Foliage 60 at=0,-50 size=.6

effect Bushhit2 $own
  burst leaf 2 at=0,-45 n=8 size=.55 reach=50~100 gravity=50 spin=-22~22 out=17

effect Bushdie $own
  use Foliage 2,47 at=0,-35 size=.65
