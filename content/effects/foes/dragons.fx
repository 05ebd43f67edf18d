effect Dragonattack1 none
  use Thump 22 on=body
  sound fxWhoosh 9

effect Dragonattack2 none
  use Thump 22 on=body
  sound fxWhoosh 8

effect Dragonattack4 earth
  use Rubble 25 at=40,0 size=1.9

effect Dragonattack5 none
  use Thump 18 on=body

effect Dragonattack6 none
  use Thump 14 on=body

effect Dragonmagic1 $own
  ring ring 24,30,36,42 at=70,-250 size=2.4 out=12
  sound fxScream 23

effect Dragonspecial1 bio
  burst puff,bubble 28-46 life=9 at=165,-115 dir=-12~18 reach=320~480 n=26 size=.9~1.7 fade=1,3
  use Fumes 32 on=foes

effect Dragonspecial2 fire
  burst flame,blast 36-53 life=9 at=165,-115 dir=-12~18 reach=320~480 n=26 size=.7~1.3 fade=1,3
  sound fxBlaze 36

effect Dragonspecial3 fire
  use Flames 25,29,33 at=170,-110 size=1.5

effect Dragonspecial4 fire
  use Charge 28,38 at=80,-240 size=1.5
  use Flames 56,62,68 at=190,-120 size=1.5

effect Dragonspecial5 wind
  shot wisp 28,34,40 in=7 on=foes from=caster n=3 area=30,40 size=1.6
  sound fxGale 22

effect Dragonspecial6 white
  burst feather 11 at=0,-190 n=12 reach=110~220 spin=12 out=20

effect Dragonspecial7 holy
  show rays 30-60 at=80,-240 size=.4>2.2 spin=3 fade=6,3
  use Charge 34,44 at=80,-240 size=1.5

effect Dragonspecial8 water
  burst drop,bubble 27-45 life=9 at=165,-115 dir=-12~18 reach=320~480 n=34 size=1.2~2.2 aim fade=1,3
  use Droplets 39 on=foes

effect Dragonspecial9 water
  use Charge 28,38 at=80,-240 size=1.5
  use Droplets 56,62,68 at=190,-120 size=1.5

effect Dragonintro sand
  use Dust 71 size=2
  sound fxWhoosh 59
  sound fxThud 71

effect Dragondie sand
  use Dust 19 size=2.2

effect Dragonflee sand
  use Dust 7 size=1.8
  sound fxWhoosh 7,16
