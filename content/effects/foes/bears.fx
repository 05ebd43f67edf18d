effect Bearattack1 none
  slash claws 42 on=body size=1.3
  sound fxSlash 42

effect Bearattack2 none
  use Thump 39 on=body size=1.4

effect Bearattack3 $own
  use Rubble 26 on=feet size=1.4
  use Thump 26 on=body size=1.5

effect Bearattack4 none
  slash claws 35,47,58 on=body size=1.2
  slash claws 42,51,63 on=body size=1.2 turn=80
  sound fxSlash 35,42,51,58

effect Bearattack5 $own
  use Dust 12,22 look=sand
  sound fxRumble 11

effect Bearattack7 fire
  use Charge 32 at=30,-130
  shot flame 54,57,60 in=3 on=body from=caster n=3 area=24,24 size=1.8
  use Flames 54,60 on=body size=1.4

effect Bearmagic1 $own
  use Rubble 14 size=1.1

effect Bearspecial1 earth
  shot blob 83,87,91,96,101,109,117 in=6 on=body from=-130,50 arc=50 n=2 area=26,30 size=1.3
  use Soil 76,84,92,100,108 at=30,0
  use Goo 96,117 on=body

effect Bearhit3 red
  pop anger 10-29 at=-20,-190 size=.8
