effect Mammothattack1 none
  use Thump 29 on=body size=1.7

effect Mammothattack2 $own
  use Rubble 27 at=30,0 size=1.8
  use Dust 27 look=sand size=2

effect Mammothattack3 none
  use Dust 11,17 look=sand size=1.4
  use Thump 23 on=body size=2
  sound fxRumble 10

effect Mammothspecial1 smoke
  use Smoke 40,48,56 at=70,-200 size=.6
  sound fxShot 39,47,55

effect Mammothspecial2 smoke
  shot shell 29 in=9 at=260,-760 from=-230,490 aim size=1.6
  use Smoke 21 at=30,-270
  sound fxBoom 20
  sound fxFall 32

effect Mammothspecial3 water
  show drop 23-27 at=180,-120>420,-110 turn=0 size=2.2 aim
  sound fxPop 22

effect Mammothspecial4 water
  show puddle 18-34 size=3
  use Splash 23,62 size=2.2

effect Mammothmagic1 $own
  ring ring 22,28,34,40 at=160,-220 size=3.5 out=12
  sound fxFanfare 22

effect Mammothintro sand
  use Dust 69 size=1.3
  sound fxThud 41,50,58,68

effect Mammothdie sand
  use Dust 16 size=2
