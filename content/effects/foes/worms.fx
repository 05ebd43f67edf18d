effect Wormattack1 $own
  use Thump 38 on=body size=.9

effect Wormattack2 $own
  use Pow 39 on=body size=.8
  sound fxStab 39

effect Wormspecial1 $own
  shot blob 15 in=4 on=body from=caster size=1.2
  sound fxPop 11

effect Wormspecial2 gold
  ring ring 14,20,26 at=24,-76 size=1.5
  sound fxBeep 14,20,26

effect Wormmagic1 pink
  use Glitter 12 at=0,-70
  sound fxChime 24

effect Wormmagic2 bone
  aura rune1,rune2,rune3 8-34 at=40,-50 n=7 life=14 by=0,-70 size=.6

effect Wormdefend $own
  show dome 22-56 at=0,-40 size=.7 alpha=.6

effect Wormintro earth
  use Soil 42
