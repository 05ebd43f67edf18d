effect Flybotattack1 steel
  use Pow 26 on=body
  sound fxMetal 26

effect Flybotattack4 ice
  shot flake 26,30,34 in=4 on=body from=caster n=2 area=20,20 spin=12
  use Shatter 27 on=body

effect Flybotattack5 water
  shot drop 26,30,34 in=4 on=body from=caster n=3 area=20,20 aim size=1.5
  use Droplets 26,34 on=body

effect Flybotmagic1 $own
  use Charge 14 at=10,-70
  sound fxBeep 8

effect Flybotspecial1 red
  ring ring 20,27,34 at=-20,-98 size=3.4
  sound fxBeep 20,27,34

effect Flybotspecial2 thunder
  show Crackle 16-40 at=-26,-110 size=.7

effect Flybotspecial4 red
  shot slit 23 in=3 on=body from=caster trail=2
  sound fxLaser 20

effect Flybotspecial5 thunder
  use Zaps 21,36 at=60,-44 size=.5

effect Flybotdie steel
  spray gear 14 at=0,-20 n=4 size=.5~.8 spin=16
  use Smoke 16 at=0,-40 look=smoke size=.7
