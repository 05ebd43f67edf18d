effect Handattack1 earth
  use Soil 18,41,88
  sound fxWhoosh 49,59,70

effect Handattack2 earth
  use Soil 18,41,73
  sound fxWhoosh 40

effect Handattack3 earth
  use Soil 18,41,84
  sound fxWhoosh 61

effect Handspecial1 $own
  burst clover 25 at=0,-120 n=6 reach=50~110 spin=8 look=green if=skeleton
  use Flames 25 at=0,-90 if=magma
  shot skull 25 in=5 out=8 on=body from=caster look=dark if=zombie

effect Handspecial2 $own
  use Charge 8 at=0,-150 size=.7

effect Handintro earth
  use Soil 33
  sound fxRock 33

effect Handdie earth
  use Soil 27,82 size=.8

effect Handflee earth
  use Soil 20
