effect Wyrmattack1 none
  use Thump 19 on=body size=1.5

effect Wyrmattack2 none
  use Thump 19,26,33 on=body size=1.3

effect Wyrmattack4 white
  use Cut 18,25,32 on=body turn=0~120

effect Wyrmmagic1 $own
  use Charge 12 at=10,-250 size=1.2
  ring ring 27,33 at=10,-250 size=3

effect Wyrmmagic2 dark
  aura skull 8-34 n=6 life=14 at=10,-190 area=70,50 by=0,-50 size=.7
  sound fxDark 26

effect Wyrmspecial1 smoke
  shot puff 28,32,36 in=5 on=foes from=caster n=3 area=30,30 size=1.6
  use Smoke 28 on=foes size=1.3
  sound fxGale 24

effect Wyrmspecial2 fire
  shot flame 30,33,36,39 in=5 on=foes from=caster n=3 area=26,26 size=1.7
  sound fxBlaze 25

effect Wyrmspecial3 lava
  use Charge 10 at=30,-190 size=1.6
  shot lavarock,flame 29,32,35,38 in=4 on=foes from=caster n=3 area=30,30 size=1.6 spin=14
  use Boom 29 on=foes
  sound fxBlaze 25

effect Wyrmspecial4 ice
  shot wisp,flake 32,35,38 in=5 on=foes from=caster n=3 area=30,36 size=1.4
  sound fxGale 27

effect Wyrmspecial5 ice
  use Charge 22 at=10,-230 size=1.2
  shot shard 45,48,51,54 in=4 on=foes from=caster size=2.2 aim
  sound fxIce 41

effect Wyrmspecial6 white
  shot wisp,confetti 32,35,38 in=5 on=foes from=caster n=3 area=30,36 size=1.4
  sound fxGale 27

effect Wyrmintro earth
  use Rubble 35 size=1.6

effect Wyrmhit3 $own
  burst shard 2 at=14,-175 n=10 reach=60~130 gravity=50 aim
  use Smoke 33 at=-90,-20 size=.8
  use Twinkle 40 at=24,-195

effect Wyrmdie sand
  use Dust 15 at=110,0 size=1.8

effect Wyrmflee earth
  use Soil 20 size=1.6
