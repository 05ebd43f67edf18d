effect Golemattack1 none
  use Thump 28,32 on=body

effect Golemattack2 none
  use Thump 27,31,40,44,55,59 on=body

effect Golemattack4 $own
  use Rubble 24 at=80,0 size=1.6

effect Golemattack5 $own
  shot rock 21,29,37 in=5 on=foes from=caster spin=24 size=1.2 look=stone
  fall boulder 45 in=5 out=2 on=feet at=0,-60 from=-80,-480 size=1.5 look=stone
  use Rubble 45 on=feet size=1.4
  sound fxWhoosh 15,24,33

effect Golemattack6 none
  use Thump 29,34 on=body
  use Rubble 47 on=feet size=1.3 look=stone

effect Golemmagic1 $own
  use Rubble 15 at=70,0

effect Golemmagic2 $own
  use Zaps 21,27 at=0,-220 size=1.3

effect Golemmagic3 wind
  use Swirl 9,17 at=0,-100 size=1.8

effect Golemspecial1 ice
  shot flake,puff 34,37 in=5 on=foes from=caster n=3 area=30,30 spin=10
  use Shatter 34 on=foes

effect Golemspecial2 $own
  use Soil 12 at=80,0
  burst shard 33 at=70,-100 n=12 reach=90~220 aim out=10
  sound fxShatter 33

effect Golemspecial3 $own
  ring ring 30,34,38,42 at=0,-150 size=3.5 out=12
  use Twinkle 38 on=foes
  sound fxChime 30,38

effect Golemspecial4 water
  use Splash 33 on=feet size=1.4

effect Golemspecial5 sand
  shot puff 38,41 in=6 on=foes from=caster n=3 area=30,30 size=1.4
  use Smoke 38 on=foes
  sound fxGale 34

effect Golemintro stone
  use Rubble 61 size=1.7
  sound fxThud 67

effect Golemdie stone
  use Rubble 21 size=1.6
