effect Idolattack1 $own
  use Pow 39 on=body
  use Dust 39 at=60,0 look=sand

effect Idolattack2 $own
  use Dust 27 look=sand size=.7
  use Rubble 77 at=50,0
  use Pow 78 on=body size=1.3

effect Idolattack3 holy
  use Radiance 38 on=body

effect Idolattack4 steel
  ring ring 39,44,49 at=0,-100 size=2.2
  sound fxMetal 39,44,49

effect Idolattack5 $own
  use Pow 60 on=body size=1.2 unless=summon

effect Idolattack6 wind
  show Twister 12-44 size=.8
  shot gyre 37 in=8 on=body from=caster unless=summon
  sound fxGale 14

effect Idoldie $own
  use Rubble 16 at=-50,0 size=.7
