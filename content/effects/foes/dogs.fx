effect Dogattack1 none
  use Pow 27 on=body size=.9
  sound fxStab 27

effect Dogattack2 none
  pop paw 30-38 on=body size=1.3
  use Thump 30 on=body

effect Dogmagic1 dark
  show Sigil 6-46

effect Dogmagic2 holy
  show Sigil 6-42

effect Dogmagic3 thunder
  show Crackle 10-40 at=0,-46 size=1.3
  use Charge 15 at=0,-46

effect Dogmagic4 dark
  show Sigil 6-44 size=1.3
  use Charge 20 at=0,-90

effect Dogspecial1 fire
  show Fire 12-30 size=.8
  use Flames 26,30 on=body size=1.4

effect Dogspecial2 ice
  use Glitter 10 at=0,-100
  use Shatter 26 on=body size=1.4

effect Dogspecial3 ice
  ring ring 22,27,32 at=24,-110 size=2
  sound fxScream 22

effect Dogspecial4 gold
  show bone 12-44 at=44,-68 size=1>1@30>.3 turn=20 look=bone
  sound fxTick 16,25,34

effect Dogspecial5 pink
  shot heart 38 in=14 on=foes from=caster arc=60 size=1.2 unless=summon
  aura heart 14-40 at=10,-100 n=5 life=14 by=0,-50 size=.7
  sound fxChime 18

effect Dogspecial6 thunder
  show Crackle 8-28 at=0,-46 size=1.4
  use Charge 10 at=0,-46

effect Dogspecial7 wind
  use Dust 8,18,28 look=sand size=.7
  sound fxWhoosh 9,24
