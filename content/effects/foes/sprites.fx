effect Spriteattack1 $own
  use Thump 36 on=body size=.8

effect Spriteattack2 earth
  use Soil 19
  use Rubble 37 on=feet

effect Spritemagic1 wind
  use Swirl 24 at=0,-80

effect Spritemagic2 thunder
  use Charge 12 at=0,-56

effect Spritemagic3 earth
  use Rubble 20 size=.8

effect Spritemagic4 ice
  use Twinkle 21 at=0,-70

effect Spritespecial1 wind
  use Swirl 18,28 at=0,-80

effect Spritespecial2 wind
  shot wisp 49 in=9 on=foes from=caster n=3 over=3 area=40,40 aim then=80,0
  sound fxGale 40

effect Spritespecial3 thunder
  show Crackle 12-42 at=0,-54
  sound fxCharge 14

effect Spritespecial4 fire
  shot flame 35,39,43 in=4 on=body from=caster aim size=1.3
  use Flames 37,43 on=body

effect Spritespecial5 smoke
  shot puff 30 in=8 on=foes from=caster n=3 area=40,40 size=1.8 alpha=.85
  sound fxWhoosh 22

effect Spritespecial6 fire
  spray dot 30 at=0,-90 n=12 out=14
  sound fxFire 30

effect Spritespecial7 ice
  shot flake 40 in=5 on=body from=caster n=5 over=4 area=24,24 spin=12
  use Shatter 40 on=body

effect Spritespecial8 ice
  use Glitter 16 at=0,-80

effect Spritespecial9 thunder
  use Zaps 24 at=0,-66 size=.7

effect Spriteintro $own
  use Twinkle 23 at=0,-54

effect Spritedie $own
  use Sparks 52 at=0,-24
