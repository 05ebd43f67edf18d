effect Gloopattack1 shadow
  use Goo 41 on=body size=.8

effect Gloopattack2 $own
  use Thump 44 on=body

effect Gloopattack3 shadow
  use Thump 41,47,53,58 on=body size=.7

effect Gloopattack4 stone
  use Rubble 43

effect Gloopspecial1 fire
  use Charge 22 at=0,-100
  shot flame 46,50,54 in=8 on=foes from=caster aim size=1.4 trail=2
  sound fxBlaze 40

effect Gloopspecial2 ice
  shot shard 33,36,38,41 in=6 on=body from=caster aim size=1.5

effect Gloopdefend $own
  use Glitter 22 at=0,-50

effect Gloopmagic1 $own
  use Charge 15 at=0,-70

effect Gloopmagic2 pink
  burst petal 26 at=0,-100 n=12 reach=60~130 spin=12 out=14
  sound fxChime 12

effect Gloopdie shadow
  use Goo 14 at=0,-10
