effect Monolithattack1 stone
  use Dust 8,74 look=sand size=1.2
  use Rubble 37 size=1.6
  sound fxRumble 6
  sound fxThud 37,75

effect Monolithmagic1 $own
  use Charge 4 at=8,-150

effect Monolithspecial1 $own
  aura hex 8-34 n=8 life=14 at=0,-100 area=70,70 by=0,-40
  ring ring 28 at=0,-110 size=4 out=10

effect Monolithspecial4 $own
  aura rune1,rune2,rune3 6-38 n=9 life=14 at=0,-100 area=70,70 by=0,-40
  ring ring 26 at=0,-110 size=4

effect Monolithspecial7 $own
  aura triangle,star 6-42 n=10 life=14 at=0,-100 area=70,70 by=0,-40 spin=6
  ring ring 29 at=0,-110 size=4

effect Gathering
  use Charge 6,15,24 at=8,-136 size=1.6
  ring ring 38 at=8,-136 size=3

effect Monolithspecial2 $own
  use Gathering 1
  use Zaps 38 at=8,-136

effect Monolithspecial5 $own
  use Gathering 1
  use Swirl 38 at=8,-136

effect Monolithspecial8 $own
  use Gathering 1
  use Gloom 38 at=8,-136

effect Monolithspecial3 thunder
  use Zaps 8,15 at=8,-170 size=1.5
  shot comet 23 in=6 on=foes from=caster size=1.4
  use Strike 22,27,33 on=foefeet size=1.4

effect Monolithspecial6 ice
  use Swirl 8,15 at=8,-170 size=1.6
  shot wisp,flake 24,29,34 in=8 on=foes from=caster n=4 area=40,40 size=1.4
  show Twister 20-46 on=foefeet fade=4,8
  sound fxGale 16

effect Monolithspecial9 $own
  show rays 14-46 at=8,-190 size=.5>3 spin=3 fade=6,5
  use Charge 10,22 at=8,-190 size=1.8

effect Monolithintro stone
  use Rubble 83 size=1.8
  use Smoke 88 at=0,-30 look=smoke
  sound fxFall 68
  sound fxBoom 83

effect Monolithdie stone
  use Rubble 14 size=1.5
  burst shard 14 at=0,-130 n=9 reach=70~150 gravity=70 aim look=$own

effect Monolithflee sand
  use Dust 11,17,25 size=1.3
  sound fxRumble 7
