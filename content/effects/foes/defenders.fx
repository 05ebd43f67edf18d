effect Defenderattack1 thunder
  use Zaps 24,32 on=body size=1.3

effect Defenderattack2 water
  shot drop 27,31,35 in=4 on=body from=caster n=4 area=24,24 aim size=1.8
  use Splash 27 on=feet

effect Defenderattack3 bomb
  sound fxShot 23,27,31,35,39,43,47,51,55

effect Defenderattack4 red
  use Cut 26 on=body size=1.7

effect Defendermagic1 $own
  use Charge 20 at=6,-110 size=1.4

effect Defenderspecial1 thunder
  show Crackle 16-60 at=-40,-190
  sound fxCharge 18
  sound fxThunder 50

effect Defenderspecial2 wind
  use Swirl 23 at=110,-90

effect Defenderspecial3 red
  use Charge 24 at=0,-200
  shot crescent 54,58,62 in=6 on=foes from=caster size=1.3 trail=2
  sound fxSlash 50

effect Defenderspecial4 wind
  sound fxGale 32

effect Defenderintro $own
  use Dust 58 look=sand size=1.6
  sound fxRumble 40

effect Defenderdie $own
  use Boom 2,11,19 at=0,-120 area=50,50 size=.8
  use Dust 62 look=smoke size=1.6
