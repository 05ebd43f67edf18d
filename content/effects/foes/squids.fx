effect Squidattack1 $own
  sound fxWhoosh 13

effect Squidattack2 thunder
  show Crackle 4-18 at=70,-130

effect Squidattack3 venom
  sound fxWhoosh 13

effect Squidmagic1 $own
  use Charge 14 at=0,-130 size=1.4

effect Squidspecial1 water
  shot drop 41,45,49 in=6 on=foes from=caster n=2 area=30,30 aim size=1.8
  use Droplets 41,45,49 on=body size=.8

effect Squidspecial2 dark
  ring ring 18,23,28 at=10,-66 size=3.4
  use Gloom 31 on=foes

effect Squidspecial3 shadow
  shot blob 20 in=6 on=body from=caster n=3 over=3 size=1.6
  sound fxSquelch 14

effect Squidspecial4 water
  spray drop 12 at=30,-46 n=6 aim out=10
  sound fxSplash 12

effect Squidspecial5 smoke
  burst puff 14 at=40,-46 n=4 out=12

effect Squidintro water
  show puddle 28-84 size=.3>1.8@46>1.8
  use Splash 50 size=1.6

effect Squidhit3 $own
  spray tentacle 2 at=0,-70 n=2 size=.5 reach=180~240 spin=16 out=24 look=$skin:green,violet,pink

effect Squiddie steam
  use Dust 69 look=sand size=1.4
  aura wisp 90-150 at=0,-70 n=8 life=24 area=70,20 by=0,-80

effect Squidflee water
  use Splash 20 size=1.5
