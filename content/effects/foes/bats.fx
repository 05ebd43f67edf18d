effect Batattack2 red
  use Pow 32 on=body size=.8
  gather drop 42 at=0,-60 n=6 size=.6 if=blood
  sound fxStab 32

effect Batattack3 wind
  sound fxWhoosh 12

effect Batattack4 ice
  sound fxWhoosh 13

effect Batattack5 ice
  use Shatter 34 on=body

effect Batattack6 thunder
  use Zaps 29,37 on=body

effect Batmagic1 $own
  use Charge 18 at=0,-62

effect Batmagic2 thunder
  use Zaps 27 at=0,-220

effect Batspecial1 dark
  ring ring 33,38,43,48 at=0,-62 size=3 out=14
  sound fxScream 33

effect Batspecial2 dark
  shot ring 28,31 in=9 on=body from=caster size=.5,.9
  pop reticle 29-39 on=body size=.8 look=red
  sound fxBeep 30
