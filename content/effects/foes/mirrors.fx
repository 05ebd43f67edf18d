effect GlassFlies white
  burst shard 1 n=12 reach=60~140 gravity=90 spin=14 out=16

effect Mirrorattack1 $own
  use Thump 42 on=body

effect Mirrorattack2 dark
  pop skull 54-70 on=body size=1.3
  use Gloom 57 on=body

effect Mirrorattack3 dark
  use Gloom 62 on=body size=1.3

effect Mirrorattack4 white
  use GlassFlies 32 at=0,-70
  sound fxShatter 32
  shot shard 54,57,60 in=8 on=foes from=caster n=2 area=30,40 aim size=1.5
  sound fxShatter 54

effect Mirrorattack5 fire
  shot slit 42 in=4 on=body from=caster look=holy
  use Flames 42,50 on=body

effect Mirrorattack6 leaf
  use Cut 44,50,58 on=body

effect Mirrorattack7 fire
  shot flame 57,61,65 in=6 on=body from=caster aim size=1.6
  use Flames 57 on=body size=1.3

effect Mirrorattack8 dark
  slash claws 42,48,57 on=body turn=-30~30
  sound fxSlash 42,48,57

effect Mirrormagic1 $own
  use Charge 25 at=0,-70

effect Mirrormagic2 holy
  use Radiance 41 at=0,-70

effect Mirrorspecial1 leaf
  shot leaf 43 in=12 on=foes from=caster n=4 over=4 area=50,50 spin=16 then=80,0

effect Mirrorspecial2 holy
  use Charge 18 at=0,-100
  use Radiance 38 on=foes

effect Mirrorspecial3 holy
  shot feather 43 in=12 on=foes from=caster n=4 over=4 area=50,50 spin=12 then=80,0

effect Mirrorhit1 white
  use GlassFlies 1 at=0,-70 if=glass-flies

effect Mirrorhit2 white
  use GlassFlies 1 at=0,-70 size=1.3 if=glass-flies

effect Mirrordie white
  use GlassFlies 1 at=0,-70 if=glass-flies
  use GlassFlies 16 at=0,-20 size=.6
