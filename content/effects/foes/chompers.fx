effect Plantattack1 $own
  use Pow 35 on=body size=1.2
  sound fxStab 35

effect Plantmagic1 $own
  use Charge 20 at=10,-120
  spray dot 38 at=0,-170 n=10 out=13

effect Plantmagic2 $own
  use Soil 21

effect Plantmagic3 thunder
  use Zaps 24 at=70,-150 size=.7

effect Plantspecial1 $own
  ring ring 17,25,33 at=0,-160 size=2.6
  sound fxScream 17

effect Plantspecial2 $own
  shot puff 34,40 in=16 on=foes from=caster n=2 over=3 area=40,40 size=1.7 alpha=.8 unless=summon
  use Fumes 16 at=60,-120

effect Plantintro $own
  use Soil 22
  sound fxLeaves 32

effect Plantdie $own
  use Foliage 38 at=50,-50
