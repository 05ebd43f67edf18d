effect Wraithattack1 fire
  use Flames 36 on=body size=1.3

effect Wraithattack2 $own
  slash claws 36 on=body
  sound fxSlash 35

effect Wraithattack3 ice
  shot shard 36,40 in=7 on=foes from=caster aim size=1.6
  sound fxWhoosh 29

effect Wraithattack4 leaf
  spike vine 33-54 on=feet size=.7
  use Foliage 36 on=body

effect Wraithattack5 steel
  shot shard 36,39 in=7 on=foes from=caster aim size=1.6
  sound fxWhoosh 29

effect Wraithmagic1 $own
  use Charge 20 at=30,-90

effect Wraithmagic2 dark
  show Sigil 8-66 size=.7

effect Wraithspecial1 steel
  shot mine 23,37,51 in=5 on=body from=caster spin=20 size=.7

effect Wraithspecial2 leaf
  shot leaf 23,37,51 in=5 on=body from=caster n=3 area=20,20 spin=20 size=1.4

effect Wraithspecial3 bone
  shot paperstar 39 in=7 on=foes from=caster spin=24 size=.7

effect Wraithdie $own
  show ghost 17-50 at=0,-90>0,-200 alpha=.7 wobble=8,0
